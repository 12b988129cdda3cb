package java.awt.image;

import java.awt.Point;
import java.awt.color.ColorSpace;

/** Red, green, blue and alpha under bit masks of one int pixel, in sRGB. */
public class DirectColorModel extends PackedColorModel {
    public DirectColorModel(int bits, int rmask, int gmask, int bmask) {
        this(bits, rmask, gmask, bmask, 0);
    }

    public DirectColorModel(int bits, int rmask, int gmask, int bmask, int amask) {
        super(ColorSpace.getInstance(ColorSpace.CS_sRGB), bits, rmask, gmask, bmask, amask, false,
              transparencyOf(amask), transferTypeOf(bits));
    }

    public DirectColorModel(ColorSpace space, int bits, int rmask, int gmask, int bmask, int amask,
                            boolean isAlphaPremultiplied, int transferType) {
        super(space, bits, rmask, gmask, bmask, amask, isAlphaPremultiplied, transparencyOf(amask), transferType);
        if (!space.isCS_sRGB()) {
            throw new UnsupportedOperationException("DirectColorModel in a color space other than sRGB");
        }
    }

    public final int getRedMask() {
        return maskArray[0];
    }

    public final int getGreenMask() {
        return maskArray[1];
    }

    public final int getBlueMask() {
        return maskArray[2];
    }

    public final int getAlphaMask() {
        return supportsAlpha ? maskArray[3] : 0;
    }

    /** Component i of a pixel as stored, in its own bits. */
    private int raw(int pixel, int i) {
        return (pixel & maskArray[i]) >>> maskOffsets[i];
    }

    /** Component i of a pixel scaled to 8 bits. */
    private int scaled(int pixel, int i) {
        int c = raw(pixel, i);
        int bits = nBits[i];
        return bits == 8 ? c : (int) (c * 255.0f / ((1 << bits) - 1) + 0.5f);
    }

    private int color(int pixel, int i) {
        int c = scaled(pixel, i);
        if (isAlphaPremultiplied) {
            int a = scaled(pixel, 3);
            return a == 0 ? 0 : (int) (c * 255.0f / a + 0.5f);
        }
        return c;
    }

    @Override
    public final int getRed(int pixel) {
        return color(pixel, 0);
    }

    @Override
    public final int getGreen(int pixel) {
        return color(pixel, 1);
    }

    @Override
    public final int getBlue(int pixel) {
        return color(pixel, 2);
    }

    @Override
    public final int getAlpha(int pixel) {
        return supportsAlpha ? scaled(pixel, 3) : 255;
    }

    @Override
    public final int getRGB(int pixel) {
        return getAlpha(pixel) << 24 | getRed(pixel) << 16 | getGreen(pixel) << 8 | getBlue(pixel);
    }

    @Override
    public int getRGB(Object inData) {
        return getRGB(pixelOf(inData));
    }

    /** An 8-bit component in the bits of component i, at its place under the mask. */
    private int place(int c, int i) {
        int bits = nBits[i];
        int v = bits == 8 ? c : (int) (c * (((1 << bits) - 1) / 255.0f) + 0.5f);
        return v << maskOffsets[i] & maskArray[i];
    }

    /** The pixel of an sRGB color. */
    int pixelOfRGB(int rgb) {
        int r = rgb >> 16 & 0xff;
        int g = rgb >> 8 & 0xff;
        int b = rgb & 0xff;
        int a = rgb >>> 24;
        if (isAlphaPremultiplied) {
            float factor = a / 255.0f;
            r = (int) (r * factor + 0.5f);
            g = (int) (g * factor + 0.5f);
            b = (int) (b * factor + 0.5f);
        }
        int pixel = place(r, 0) | place(g, 1) | place(b, 2);
        return supportsAlpha ? pixel | place(a, 3) : pixel;
    }

    @Override
    public Object getDataElements(int rgb, Object pixel) {
        return storePixel(pixelOfRGB(rgb), pixel);
    }

    @Override
    public final int[] getComponents(int pixel, int[] components, int offset) {
        int[] out = components != null ? components : new int[offset + numComponents];
        for (int i = 0; i < numComponents; i++) {
            out[offset + i] = raw(pixel, i);
        }
        return out;
    }

    @Override
    public final int[] getComponents(Object pixel, int[] components, int offset) {
        return getComponents(pixelOf(pixel), components, offset);
    }

    @Override
    public int getDataElement(int[] components, int offset) {
        int pixel = 0;
        for (int i = 0; i < numComponents; i++) {
            pixel |= components[offset + i] << maskOffsets[i] & maskArray[i];
        }
        return pixel;
    }

    @Override
    public Object getDataElements(int[] components, int offset, Object obj) {
        return storePixel(getDataElement(components, offset), obj);
    }

    @Override
    public final WritableRaster createCompatibleWritableRaster(int w, int h) {
        if (w <= 0 || h <= 0) {
            throw new IllegalArgumentException("Width (" + w + ") and height (" + h + ") cannot be <= 0");
        }
        int[] masks = supportsAlpha ? new int[] {maskArray[0], maskArray[1], maskArray[2], maskArray[3]}
                                    : new int[] {maskArray[0], maskArray[1], maskArray[2]};
        int type = pixel_bits > 16 ? DataBuffer.TYPE_INT
            : pixel_bits > 8 ? DataBuffer.TYPE_USHORT : DataBuffer.TYPE_BYTE;
        return Raster.createPackedRaster(type, w, h, masks, new Point(0, 0));
    }

    @Override
    public boolean isCompatibleRaster(Raster raster) {
        return isCompatibleSampleModel(raster.getSampleModel());
    }

    @Override
    public final ColorModel coerceData(WritableRaster raster, boolean isAlphaPremultiplied) {
        if (!supportsAlpha || this.isAlphaPremultiplied == isAlphaPremultiplied) {
            return this;
        }
        int w = raster.getWidth();
        int h = raster.getHeight();
        int x0 = raster.getMinX();
        int y0 = raster.getMinY();
        int[] px = null;
        for (int y = y0; y < y0 + h; y++) {
            for (int x = x0; x < x0 + w; x++) {
                px = raster.getPixel(x, y, px);
                int aBits = nBits[3];
                float a = px[3] / (float) ((1 << aBits) - 1);
                for (int c = 0; c < 3; c++) {
                    if (isAlphaPremultiplied) {
                        px[c] = (int) (px[c] * a + 0.5f);
                    } else if (a != 0) {
                        px[c] = (int) (px[c] / a + 0.5f);
                    }
                }
                raster.setPixel(x, y, px);
            }
        }
        return new DirectColorModel(colorSpace, pixel_bits, maskArray[0], maskArray[1], maskArray[2], maskArray[3],
                                    isAlphaPremultiplied, transferType);
    }

    @Override
    public String toString() {
        return "DirectColorModel: rmask=" + Integer.toHexString(getRedMask()) + " gmask="
            + Integer.toHexString(getGreenMask()) + " bmask=" + Integer.toHexString(getBlueMask()) + " amask="
            + Integer.toHexString(getAlphaMask());
    }
}
