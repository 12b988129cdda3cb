package java.awt.image;

import java.awt.Transparency;
import java.awt.color.ColorSpace;

/**
 * Turns pixel values into color components and back. A pixel is an int (for models whose pixel fits
 * one) or an array of the transfer type, as a raster's getDataElements gives it.
 */
public abstract class ColorModel implements Transparency {
    private static ColorModel rgbDefault;

    protected int pixel_bits;
    protected int transferType;

    int[] nBits;
    int numComponents;
    int numColorComponents;
    ColorSpace colorSpace;
    int transparency;
    boolean supportsAlpha;
    boolean isAlphaPremultiplied;

    public ColorModel(int bits) {
        this(bits, new int[] {8, 8, 8, 8}, ColorSpace.getInstance(ColorSpace.CS_sRGB), true, false,
             Transparency.TRANSLUCENT, transferTypeOf(bits));
    }

    protected ColorModel(int pixel_bits, int[] bits, ColorSpace cspace, boolean hasAlpha,
                         boolean isAlphaPremultiplied, int transparency, int transferType) {
        if (pixel_bits < 1) {
            throw new IllegalArgumentException("Number of bits must be > 0");
        }
        if (bits != null) {
            for (int b : bits) {
                if (b < 0) {
                    throw new IllegalArgumentException("Number of bits must be >= 0");
                }
            }
        }
        if (transparency < Transparency.OPAQUE || transparency > Transparency.TRANSLUCENT) {
            throw new IllegalArgumentException("Unknown transparency: " + transparency);
        }
        this.pixel_bits = pixel_bits;
        this.colorSpace = cspace;
        this.numColorComponents = cspace.getNumComponents();
        this.numComponents = numColorComponents + (hasAlpha ? 1 : 0);
        this.supportsAlpha = hasAlpha;
        if (bits != null && bits.length < numComponents) {
            throw new IllegalArgumentException("Number of color/alpha components should be " + numComponents
                                               + " but length of bits array is " + bits.length);
        }
        this.nBits = bits != null ? java.util.Arrays.copyOf(bits, numComponents) : null;
        this.isAlphaPremultiplied = hasAlpha && isAlphaPremultiplied;
        this.transparency = transparency;
        this.transferType = transferType;
    }

    static int transferTypeOf(int bits) {
        return bits <= 8 ? DataBuffer.TYPE_BYTE : bits <= 16 ? DataBuffer.TYPE_USHORT : DataBuffer.TYPE_INT;
    }

    public static ColorModel getRGBdefault() {
        synchronized (ColorModel.class) {
            if (rgbDefault == null) {
                rgbDefault = new DirectColorModel(32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
            }
            return rgbDefault;
        }
    }

    public final boolean hasAlpha() {
        return supportsAlpha;
    }

    public final boolean isAlphaPremultiplied() {
        return isAlphaPremultiplied;
    }

    public final int getTransferType() {
        return transferType;
    }

    public int getPixelSize() {
        return pixel_bits;
    }

    public int getComponentSize(int componentIdx) {
        if (nBits == null) {
            throw new NullPointerException("Number of bits array is null.");
        }
        return nBits[componentIdx];
    }

    public int[] getComponentSize() {
        return nBits != null ? nBits.clone() : null;
    }

    @Override
    public int getTransparency() {
        return transparency;
    }

    public int getNumComponents() {
        return numComponents;
    }

    public int getNumColorComponents() {
        return numColorComponents;
    }

    public final ColorSpace getColorSpace() {
        return colorSpace;
    }

    public abstract int getRed(int pixel);

    public abstract int getGreen(int pixel);

    public abstract int getBlue(int pixel);

    public abstract int getAlpha(int pixel);

    public int getRGB(int pixel) {
        return getAlpha(pixel) << 24 | getRed(pixel) << 16 | getGreen(pixel) << 8 | getBlue(pixel);
    }

    /** The pixel held in a one-element transfer array, for models whose pixel fits an int. */
    final int pixelOf(Object inData) {
        switch (transferType) {
        case DataBuffer.TYPE_BYTE:
            return ((byte[]) inData)[0] & 0xff;
        case DataBuffer.TYPE_USHORT:
            return ((short[]) inData)[0] & 0xffff;
        case DataBuffer.TYPE_INT:
            return ((int[]) inData)[0];
        default:
            throw new UnsupportedOperationException("This method has not been implemented for transferType "
                                                    + transferType);
        }
    }

    /** Puts a pixel into a one-element transfer array, made when pixel is null. */
    final Object storePixel(int value, Object pixel) {
        switch (transferType) {
        case DataBuffer.TYPE_BYTE: {
            byte[] out = pixel == null ? new byte[1] : (byte[]) pixel;
            out[0] = (byte) value;
            return out;
        }
        case DataBuffer.TYPE_USHORT: {
            short[] out = pixel == null ? new short[1] : (short[]) pixel;
            out[0] = (short) value;
            return out;
        }
        case DataBuffer.TYPE_INT: {
            int[] out = pixel == null ? new int[1] : (int[]) pixel;
            out[0] = value;
            return out;
        }
        default:
            throw new UnsupportedOperationException("This method has not been implemented for transferType "
                                                    + transferType);
        }
    }

    public int getRed(Object inData) {
        return getRed(pixelOf(inData));
    }

    public int getGreen(Object inData) {
        return getGreen(pixelOf(inData));
    }

    public int getBlue(Object inData) {
        return getBlue(pixelOf(inData));
    }

    public int getAlpha(Object inData) {
        return getAlpha(pixelOf(inData));
    }

    public int getRGB(Object inData) {
        return getAlpha(inData) << 24 | getRed(inData) << 16 | getGreen(inData) << 8 | getBlue(inData);
    }

    public Object getDataElements(int rgb, Object pixel) {
        throw new UnsupportedOperationException("This method is not supported by this color model.");
    }

    public int[] getComponents(int pixel, int[] components, int offset) {
        throw new UnsupportedOperationException("This method is not supported by this color model.");
    }

    public int[] getComponents(Object pixel, int[] components, int offset) {
        throw new UnsupportedOperationException("This method is not supported by this color model.");
    }

    public int getDataElement(int[] components, int offset) {
        throw new UnsupportedOperationException("This method is not supported by this color model.");
    }

    public Object getDataElements(int[] components, int offset, Object obj) {
        throw new UnsupportedOperationException("This method has not been implemented for this color model.");
    }

    public WritableRaster createCompatibleWritableRaster(int w, int h) {
        throw new UnsupportedOperationException("This method is not supported by this color model");
    }

    public SampleModel createCompatibleSampleModel(int w, int h) {
        throw new UnsupportedOperationException("This method is not supported by this color model");
    }

    public boolean isCompatibleRaster(Raster raster) {
        throw new UnsupportedOperationException("This method has not been implemented for this ColorModel.");
    }

    public boolean isCompatibleSampleModel(SampleModel sm) {
        throw new UnsupportedOperationException("This method is not supported by this color model");
    }

    public ColorModel coerceData(WritableRaster raster, boolean isAlphaPremultiplied) {
        throw new UnsupportedOperationException("This method is not supported by this color model");
    }

    public WritableRaster getAlphaRaster(WritableRaster raster) {
        return null;
    }

    public void finalize() {
    }

    @Override
    public boolean equals(Object obj) {
        if (!(obj instanceof ColorModel)) {
            return false;
        }
        ColorModel cm = (ColorModel) obj;
        return this == cm || supportsAlpha == cm.hasAlpha() && isAlphaPremultiplied == cm.isAlphaPremultiplied()
            && pixel_bits == cm.getPixelSize() && transparency == cm.getTransparency()
            && numComponents == cm.getNumComponents() && java.util.Arrays.equals(nBits, cm.getComponentSize());
    }

    @Override
    public int hashCode() {
        int result = (supportsAlpha ? 2 : 3) + (isAlphaPremultiplied ? 4 : 5) + pixel_bits * 6 + transparency * 7
            + numComponents * 8;
        if (nBits != null) {
            for (int i = 0; i < numComponents; i++) {
                result = result + nBits[i] * (i + 9);
            }
        }
        return result;
    }

    @Override
    public String toString() {
        return "ColorModel: #pixelBits = " + pixel_bits + " numComponents = " + numComponents + " color space = "
            + colorSpace + " transparency = " + transparency + " has alpha = " + supportsAlpha + " isAlphaPre = "
            + isAlphaPremultiplied;
    }
}
