package java.awt.image;

/** A component sample model with each band in its own bank. */
public final class BandedSampleModel extends ComponentSampleModel {
    public BandedSampleModel(int dataType, int w, int h, int numBands) {
        this(dataType, w, h, w, sequence(numBands), new int[numBands]);
    }

    public BandedSampleModel(int dataType, int w, int h, int scanlineStride, int[] bankIndices,
                             int[] bandOffsets) {
        super(dataType, w, h, 1, scanlineStride, bankIndices, bandOffsets);
    }

    private static int[] sequence(int n) {
        int[] out = new int[n];
        for (int i = 0; i < n; i++) {
            out[i] = i;
        }
        return out;
    }

    @Override
    public SampleModel createCompatibleSampleModel(int w, int h) {
        return new BandedSampleModel(dataType, w, h, w, bankIndices, fromZero(bandOffsets));
    }

    @Override
    public SampleModel createSubsetSampleModel(int[] bands) {
        int[] banks = new int[bands.length];
        int[] offsets = new int[bands.length];
        for (int i = 0; i < bands.length; i++) {
            banks[i] = bankIndices[bands[i]];
            offsets[i] = bandOffsets[bands[i]];
        }
        return new BandedSampleModel(dataType, width, height, scanlineStride, banks, offsets);
    }

    @Override
    public DataBuffer createDataBuffer() {
        int maxOffset = 0;
        for (int o : bandOffsets) {
            maxOffset = Math.max(maxOffset, o);
        }
        return newDataBuffer(dataType, (height - 1) * scanlineStride + width + maxOffset, numBanks);
    }
}
