package java.awt.image;

import java.awt.Transparency;
import java.awt.color.ColorSpace;

/** A color model whose components lie in one int pixel under bit masks. */
public abstract class PackedColorModel extends ColorModel {
    final int[] maskArray;
    final int[] maskOffsets;

    public PackedColorModel(ColorSpace space, int bits, int[] colorMaskArray, int alphaMask,
                            boolean isAlphaPremultiplied, int trans, int transferType) {
        super(bits, sizes(colorMaskArray, alphaMask), space, alphaMask != 0, isAlphaPremultiplied, trans,
              transferType);
        if (bits < 1 || bits > 32) {
            throw new IllegalArgumentException("Number of bits must be between 1 and 32.");
        }
        int n = colorMaskArray.length + (alphaMask != 0 ? 1 : 0);
        maskArray = new int[n];
        maskOffsets = new int[n];
        for (int i = 0; i < colorMaskArray.length; i++) {
            setMask(i, colorMaskArray[i]);
        }
        if (alphaMask != 0) {
            setMask(colorMaskArray.length, alphaMask);
        }
    }

    public PackedColorModel(ColorSpace space, int bits, int rmask, int gmask, int bmask, int amask,
                            boolean isAlphaPremultiplied, int trans, int transferType) {
        this(space, bits, new int[] {rmask, gmask, bmask}, amask, isAlphaPremultiplied, trans, transferType);
        if (space.getType() != ColorSpace.TYPE_RGB) {
            throw new IllegalArgumentException("ColorSpace must be TYPE_RGB.");
        }
    }

    private static int[] sizes(int[] colorMasks, int alphaMask) {
        int[] out = new int[colorMasks.length + (alphaMask != 0 ? 1 : 0)];
        for (int i = 0; i < colorMasks.length; i++) {
            out[i] = Integer.bitCount(colorMasks[i]);
        }
        if (alphaMask != 0) {
            out[colorMasks.length] = Integer.bitCount(alphaMask);
        }
        return out;
    }

    private void setMask(int i, int mask) {
        int offset = mask == 0 ? 0 : Integer.numberOfTrailingZeros(mask);
        if (mask != 0 && mask >>> offset != (int) ((1L << Integer.bitCount(mask)) - 1)) {
            throw new IllegalArgumentException("Mask " + Integer.toHexString(mask) + " must be contiguous");
        }
        maskArray[i] = mask;
        maskOffsets[i] = offset;
    }

    public final int getMask(int index) {
        return maskArray[index];
    }

    public final int[] getMasks() {
        return maskArray.clone();
    }

    @Override
    public SampleModel createCompatibleSampleModel(int w, int h) {
        return new SinglePixelPackedSampleModel(transferType, w, h, maskArray);
    }

    @Override
    public boolean isCompatibleSampleModel(SampleModel sm) {
        if (!(sm instanceof SinglePixelPackedSampleModel) || sm.getNumBands() != numComponents
            || sm.getTransferType() != transferType) {
            return false;
        }
        return java.util.Arrays.equals(((SinglePixelPackedSampleModel) sm).getBitMasks(), maskArray);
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
    public boolean equals(Object obj) {
        return obj instanceof PackedColorModel && super.equals(obj)
            && java.util.Arrays.equals(maskArray, ((PackedColorModel) obj).maskArray);
    }

    @Override
    public int hashCode() {
        return super.hashCode();
    }

    static int transparencyOf(int amask) {
        return amask == 0 ? Transparency.OPAQUE : Transparency.TRANSLUCENT;
    }
}
