package java.awt.image;

import java.awt.Point;
import java.awt.color.ColorSpace;
import sun.awt.image.SRGBCurve;

/**
 * Each color component and the alpha in a sample of its own. Works in the sRGB space and in the
 * linear gray space (a gray sample is a linear luminance).
 */
public class ComponentColorModel extends ColorModel {
    private final boolean gray;
    private final boolean floating;

    public ComponentColorModel(ColorSpace colorSpace, int[] bits, boolean hasAlpha, boolean isAlphaPremultiplied,
                               int transparency, int transferType) {
        super(pixelBits(bits, colorSpace, hasAlpha, transferType), bitsOf(bits, colorSpace, hasAlpha, transferType),
              colorSpace, hasAlpha, isAlphaPremultiplied, transparency, transferType);
        int type = colorSpace.getType();
        if (!colorSpace.isCS_sRGB() && type != ColorSpace.TYPE_GRAY) {
            throw new UnsupportedOperationException("ComponentColorModel in a color space other than sRGB or gray");
        }
        this.gray = type == ColorSpace.TYPE_GRAY;
        this.floating = transferType == DataBuffer.TYPE_FLOAT || transferType == DataBuffer.TYPE_DOUBLE;
    }

    public ComponentColorModel(ColorSpace colorSpace, boolean hasAlpha, boolean isAlphaPremultiplied,
                               int transparency, int transferType) {
        this(colorSpace, null, hasAlpha, isAlphaPremultiplied, transparency, transferType);
    }

    private static int[] bitsOf(int[] bits, ColorSpace cs, boolean hasAlpha, int transferType) {
        if (bits != null) {
            return bits;
        }
        int n = cs.getNumComponents() + (hasAlpha ? 1 : 0);
        int[] out = new int[n];
        java.util.Arrays.fill(out, DataBuffer.getDataTypeSize(transferType));
        return out;
    }

    private static int pixelBits(int[] bits, ColorSpace cs, boolean hasAlpha, int transferType) {
        int sum = 0;
        for (int b : bitsOf(bits, cs, hasAlpha, transferType)) {
            sum += b;
        }
        return Math.max(sum, 1);
    }

    /** Component i of a pixel as a value from 0 to 1. */
    private float normalized(Object pixel, int i) {
        double v = SampleModel.transferElement(transferType, pixel, i);
        if (floating) {
            return (float) v;
        }
        if (transferType == DataBuffer.TYPE_SHORT) {
            return (float) (v / 32767);
        }
        return (float) (v / ((1L << nBits[i]) - 1));
    }

    private static int to8(float v) {
        float c = v < 0 ? 0 : v > 1 ? 1 : v;
        return (int) (c * 255.0f + 0.5f);
    }

    /** Color component c of a pixel as an 8-bit sRGB value. */
    private int color(Object pixel, int c) {
        int i = gray ? 0 : c;
        if (gray && !floating && !isAlphaPremultiplied && transferType != DataBuffer.TYPE_SHORT) {
            int bits = nBits[0];
            return SRGBCurve.grayToSRGB8((int) SampleModel.transferElement(transferType, pixel, 0), bits);
        }
        if (isAlphaPremultiplied && !floating && nBits[i] == 8 && nBits[numComponents - 1] == 8) {
            int a = (int) SampleModel.transferElement(transferType, pixel, numComponents - 1);
            int c8 = (int) SampleModel.transferElement(transferType, pixel, i);
            return a == 0 ? 0 : (int) (c8 * 255.0f / a + 0.5f);
        }
        float v = normalized(pixel, i);
        if (isAlphaPremultiplied) {
            float a = normalized(pixel, numComponents - 1);
            v = a == 0 ? 0 : v / a;
        }
        if (!gray && !floating && nBits[i] == 8 && !isAlphaPremultiplied) {
            return (int) SampleModel.transferElement(transferType, pixel, i);
        }
        return gray ? to8((float) SRGBCurve.encode(v < 0 ? 0 : v > 1 ? 1 : v)) : to8(v);
    }

    private void checkOne() {
        if (numComponents > 1) {
            throw new IllegalArgumentException("More than one component per pixel");
        }
    }

    @Override
    public int getRed(int pixel) {
        checkOne();
        return getRed(storePixel(pixel, null));
    }

    @Override
    public int getGreen(int pixel) {
        checkOne();
        return getGreen(storePixel(pixel, null));
    }

    @Override
    public int getBlue(int pixel) {
        checkOne();
        return getBlue(storePixel(pixel, null));
    }

    @Override
    public int getAlpha(int pixel) {
        checkOne();
        return 255;
    }

    @Override
    public int getRGB(int pixel) {
        checkOne();
        return getRGB(storePixel(pixel, null));
    }

    @Override
    public int getRed(Object inData) {
        return color(inData, 0);
    }

    @Override
    public int getGreen(Object inData) {
        return color(inData, 1);
    }

    @Override
    public int getBlue(Object inData) {
        return color(inData, 2);
    }

    @Override
    public int getAlpha(Object inData) {
        if (!supportsAlpha) {
            return 255;
        }
        int i = numComponents - 1;
        if (!floating && nBits[i] == 8) {
            return (int) SampleModel.transferElement(transferType, inData, i);
        }
        return to8(normalized(inData, i));
    }

    @Override
    public int getRGB(Object inData) {
        int a = getAlpha(inData);
        if (gray) {
            int g = color(inData, 0);
            return a << 24 | g << 16 | g << 8 | g;
        }
        return a << 24 | color(inData, 0) << 16 | color(inData, 1) << 8 | color(inData, 2);
    }

    /** Stores a component from 0 to 1 as sample i of a pixel. */
    private void store(Object pixel, int i, float v) {
        double value;
        if (floating) {
            value = v;
        } else if (transferType == DataBuffer.TYPE_SHORT) {
            value = (int) (v * 32767 + 0.5f);
        } else {
            value = (int) (v * ((1L << nBits[i]) - 1) + 0.5f);
        }
        SampleModel.putTransferElement(transferType, pixel, i, value);
    }

    @Override
    public Object getDataElements(int rgb, Object pixel) {
        Object out = pixel != null ? pixel : SampleModel.newTransferArray(transferType, numComponents);
        int r = rgb >> 16 & 0xff;
        int g = rgb >> 8 & 0xff;
        int b = rgb & 0xff;
        int a = rgb >>> 24;
        float factor = isAlphaPremultiplied ? a / 255.0f : 1.0f;
        if (gray) {
            boolean integral = !floating && transferType != DataBuffer.TYPE_SHORT;
            if (integral && !isAlphaPremultiplied) {
                SampleModel.putTransferElement(transferType, out, 0, SRGBCurve.srgbToGray(r, g, b, nBits[0]));
            } else {
                double y = SRGBCurve.luminance(SRGBCurve.decode(r / 255.0), SRGBCurve.decode(g / 255.0),
                                               SRGBCurve.decode(b / 255.0));
                store(out, 0, (float) y * factor);
            }
        } else {
            int[] c = {r, g, b};
            for (int i = 0; i < 3; i++) {
                if (!floating && nBits[i] == 8) {
                    int v = isAlphaPremultiplied ? (int) (c[i] * factor + 0.5f) : c[i];
                    SampleModel.putTransferElement(transferType, out, i, v);
                } else {
                    store(out, i, c[i] / 255.0f * factor);
                }
            }
        }
        if (supportsAlpha) {
            int i = numComponents - 1;
            if (!floating && nBits[i] == 8) {
                SampleModel.putTransferElement(transferType, out, i, a);
            } else {
                store(out, i, a / 255.0f);
            }
        }
        return out;
    }

    @Override
    public int[] getComponents(int pixel, int[] components, int offset) {
        checkOne();
        int[] out = components != null ? components : new int[offset + 1];
        out[offset] = pixel;
        return out;
    }

    @Override
    public int[] getComponents(Object pixel, int[] components, int offset) {
        if (floating) {
            throw new IllegalArgumentException("This method has not been implemented for transferType "
                                               + transferType);
        }
        int[] out = components != null ? components : new int[offset + numComponents];
        for (int i = 0; i < numComponents; i++) {
            out[offset + i] = (int) SampleModel.transferElement(transferType, pixel, i);
        }
        return out;
    }

    @Override
    public int getDataElement(int[] components, int offset) {
        checkOne();
        return components[offset];
    }

    @Override
    public Object getDataElements(int[] components, int offset, Object obj) {
        Object out = obj != null ? obj : SampleModel.newTransferArray(transferType, numComponents);
        for (int i = 0; i < numComponents; i++) {
            SampleModel.putTransferElement(transferType, out, i, components[offset + i]);
        }
        return out;
    }

    @Override
    public WritableRaster createCompatibleWritableRaster(int w, int h) {
        return Raster.createWritableRaster(createCompatibleSampleModel(w, h), new Point(0, 0));
    }

    @Override
    public SampleModel createCompatibleSampleModel(int w, int h) {
        int[] offsets = new int[numComponents];
        for (int i = 0; i < numComponents; i++) {
            offsets[i] = i;
        }
        return new PixelInterleavedSampleModel(transferType, w, h, numComponents, w * numComponents, offsets);
    }

    @Override
    public boolean isCompatibleSampleModel(SampleModel sm) {
        return sm instanceof ComponentSampleModel && sm.getNumBands() == numComponents
            && sm.getTransferType() == transferType;
    }

    @Override
    public boolean isCompatibleRaster(Raster raster) {
        SampleModel sm = raster.getSampleModel();
        if (!(sm instanceof ComponentSampleModel) || sm.getNumBands() != numComponents) {
            return false;
        }
        for (int i = 0; i < numComponents; i++) {
            if (sm.getSampleSize(i) < nBits[i]) {
                return false;
            }
        }
        return raster.getTransferType() == transferType;
    }

    @Override
    public WritableRaster getAlphaRaster(WritableRaster raster) {
        if (!hasAlpha()) {
            return null;
        }
        return raster.createWritableChild(raster.getMinX(), raster.getMinY(), raster.getWidth(),
                                          raster.getHeight(), raster.getMinX(), raster.getMinY(),
                                          new int[] {raster.getNumBands() - 1});
    }

    @Override
    public ColorModel coerceData(WritableRaster raster, boolean isAlphaPremultiplied) {
        if (!supportsAlpha || this.isAlphaPremultiplied == isAlphaPremultiplied) {
            return this;
        }
        int w = raster.getWidth();
        int h = raster.getHeight();
        int alphaIndex = numComponents - 1;
        double max = floating ? 1.0 : (double) ((1L << nBits[alphaIndex]) - 1);
        double[] px = null;
        for (int y = raster.getMinY(); y < raster.getMinY() + h; y++) {
            for (int x = raster.getMinX(); x < raster.getMinX() + w; x++) {
                px = raster.getPixel(x, y, px);
                double a = px[alphaIndex] / max;
                for (int c = 0; c < alphaIndex; c++) {
                    if (isAlphaPremultiplied) {
                        px[c] = floating ? px[c] * a : (int) (px[c] * a + 0.5);
                    } else if (a != 0) {
                        px[c] = floating ? px[c] / a : (int) (px[c] / a + 0.5);
                    }
                }
                raster.setPixel(x, y, px);
            }
        }
        return new ComponentColorModel(colorSpace, nBits, supportsAlpha, isAlphaPremultiplied, transparency,
                                       transferType);
    }

    @Override
    public boolean equals(Object obj) {
        return obj instanceof ComponentColorModel && super.equals(obj)
            && transferType == ((ComponentColorModel) obj).transferType;
    }

    @Override
    public int hashCode() {
        return super.hashCode();
    }

}
