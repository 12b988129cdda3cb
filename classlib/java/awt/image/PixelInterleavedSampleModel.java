package java.awt.image;

/** A component sample model whose samples of a pixel lie next to each other in one bank. */
public class PixelInterleavedSampleModel extends ComponentSampleModel {
    public PixelInterleavedSampleModel(int dataType, int w, int h, int pixelStride, int scanlineStride,
                                       int[] bandOffsets) {
        super(dataType, w, h, pixelStride, scanlineStride, bandOffsets);
        int min = Integer.MAX_VALUE;
        int max = Integer.MIN_VALUE;
        for (int o : bandOffsets) {
            min = Math.min(min, o);
            max = Math.max(max, o);
        }
        if (max - min > scanlineStride) {
            throw new IllegalArgumentException("Offsets between bands must be less than the scanline  stride");
        }
        if (pixelStride * w > scanlineStride) {
            throw new IllegalArgumentException("Pixel stride times width must be less than or equal to the "
                                               + "scanline stride");
        }
        if (pixelStride < max - min) {
            throw new IllegalArgumentException("Pixel stride must be greater than or equal to the offsets between "
                                               + "bands");
        }
    }

    @Override
    public SampleModel createCompatibleSampleModel(int w, int h) {
        int[] offsets = fromZero(bandOffsets);
        return new PixelInterleavedSampleModel(dataType, w, h, pixelStride, pixelStride * w, offsets);
    }

    @Override
    public SampleModel createSubsetSampleModel(int[] bands) {
        int[] offsets = new int[bands.length];
        for (int i = 0; i < bands.length; i++) {
            offsets[i] = bandOffsets[bands[i]];
        }
        return new PixelInterleavedSampleModel(dataType, width, height, pixelStride, scanlineStride, offsets);
    }
}
