package java.awt.image;

/** Each sample of a pixel in its own data element: a bank, a band offset, a pixel and a line stride. */
public class ComponentSampleModel extends SampleModel {
    protected int[] bandOffsets;
    protected int[] bankIndices;
    protected int numBands;
    protected int numBanks;
    protected int scanlineStride;
    protected int pixelStride;

    public ComponentSampleModel(int dataType, int w, int h, int pixelStride, int scanlineStride,
                                int[] bandOffsets) {
        this(dataType, w, h, pixelStride, scanlineStride, new int[bandOffsets.length], bandOffsets);
    }

    public ComponentSampleModel(int dataType, int w, int h, int pixelStride, int scanlineStride,
                                int[] bankIndices, int[] bandOffsets) {
        super(dataType, w, h, bandOffsets.length);
        if (pixelStride < 0) {
            throw new IllegalArgumentException("Pixel stride must be >= 0");
        }
        if (scanlineStride < 0) {
            throw new IllegalArgumentException("Scanline stride must be >= 0");
        }
        if (bankIndices.length != bandOffsets.length) {
            throw new IllegalArgumentException("Length of bandOffsets must equal length of bankIndices.");
        }
        this.pixelStride = pixelStride;
        this.scanlineStride = scanlineStride;
        this.bandOffsets = bandOffsets.clone();
        this.bankIndices = bankIndices.clone();
        this.numBands = bandOffsets.length;
        int maxBank = 0;
        for (int bank : bankIndices) {
            if (bank < 0) {
                throw new IllegalArgumentException("Index of bank 0 is less than 0 (" + bank + ")");
            }
            maxBank = Math.max(maxBank, bank);
        }
        this.numBanks = maxBank + 1;
    }

    private int index(int x, int y, int b) {
        return y * scanlineStride + x * pixelStride + bandOffsets[b];
    }

    @Override
    public int getNumDataElements() {
        return getNumBands();
    }

    @Override
    public int[] getSampleSize() {
        int[] sizes = new int[numBands];
        java.util.Arrays.fill(sizes, DataBuffer.getDataTypeSize(dataType));
        return sizes;
    }

    @Override
    public int getSampleSize(int band) {
        return DataBuffer.getDataTypeSize(dataType);
    }

    public final int[] getBankIndices() {
        return bankIndices.clone();
    }

    public final int[] getBandOffsets() {
        return bandOffsets.clone();
    }

    public final int getScanlineStride() {
        return scanlineStride;
    }

    public final int getPixelStride() {
        return pixelStride;
    }

    public int getOffset(int x, int y) {
        return y * scanlineStride + x * pixelStride + bandOffsets[0];
    }

    public int getOffset(int x, int y, int b) {
        return index(x, y, b);
    }

    /** Band offsets moved so that the least is 0. */
    static int[] fromZero(int[] offsets) {
        int min = Integer.MAX_VALUE;
        for (int o : offsets) {
            min = Math.min(min, o);
        }
        int[] out = offsets.clone();
        for (int i = 0; i < out.length; i++) {
            out[i] -= min;
        }
        return out;
    }

    @Override
    public SampleModel createCompatibleSampleModel(int w, int h) {
        if (numBanks > 1) {
            return new BandedSampleModel(dataType, w, h, w, bankIndices, fromZero(bandOffsets));
        }
        int[] offsets = fromZero(bandOffsets);
        int stride = Math.max(pixelStride, 1);
        return new ComponentSampleModel(dataType, w, h, stride, stride * w, offsets);
    }

    @Override
    public SampleModel createSubsetSampleModel(int[] bands) {
        int[] banks = new int[bands.length];
        int[] offsets = new int[bands.length];
        for (int i = 0; i < bands.length; i++) {
            banks[i] = bankIndices[bands[i]];
            offsets[i] = bandOffsets[bands[i]];
        }
        return new ComponentSampleModel(dataType, width, height, pixelStride, scanlineStride, banks, offsets);
    }

    @Override
    public DataBuffer createDataBuffer() {
        int maxOffset = 0;
        for (int o : bandOffsets) {
            maxOffset = Math.max(maxOffset, o);
        }
        int size = (height - 1) * scanlineStride + (width - 1) * pixelStride + maxOffset + 1;
        return newDataBuffer(dataType, size, numBanks);
    }

    @Override
    public Object getDataElements(int x, int y, Object obj, DataBuffer data) {
        checkCoordinates(x, y);
        int type = getTransferType();
        Object out = obj != null ? obj : newTransferArray(type, numBands);
        for (int b = 0; b < numBands; b++) {
            putTransferElement(type, out, b, data.getElemDouble(bankIndices[b], index(x, y, b)));
        }
        return out;
    }

    @Override
    public void setDataElements(int x, int y, Object obj, DataBuffer data) {
        checkCoordinates(x, y);
        int type = getTransferType();
        for (int b = 0; b < numBands; b++) {
            double v = transferElement(type, obj, b);
            if (type == DataBuffer.TYPE_FLOAT || type == DataBuffer.TYPE_DOUBLE) {
                data.setElemDouble(bankIndices[b], index(x, y, b), v);
            } else {
                data.setElem(bankIndices[b], index(x, y, b), (int) v);
            }
        }
    }

    @Override
    public int getSample(int x, int y, int b, DataBuffer data) {
        checkCoordinates(x, y);
        return data.getElem(bankIndices[b], index(x, y, b));
    }

    @Override
    public float getSampleFloat(int x, int y, int b, DataBuffer data) {
        checkCoordinates(x, y);
        return data.getElemFloat(bankIndices[b], index(x, y, b));
    }

    @Override
    public double getSampleDouble(int x, int y, int b, DataBuffer data) {
        checkCoordinates(x, y);
        return data.getElemDouble(bankIndices[b], index(x, y, b));
    }

    @Override
    public void setSample(int x, int y, int b, int s, DataBuffer data) {
        checkCoordinates(x, y);
        data.setElem(bankIndices[b], index(x, y, b), s);
    }

    @Override
    public void setSample(int x, int y, int b, float s, DataBuffer data) {
        checkCoordinates(x, y);
        data.setElemFloat(bankIndices[b], index(x, y, b), s);
    }

    @Override
    public void setSample(int x, int y, int b, double s, DataBuffer data) {
        checkCoordinates(x, y);
        data.setElemDouble(bankIndices[b], index(x, y, b), s);
    }

    @Override
    public boolean equals(Object o) {
        if (!(o instanceof ComponentSampleModel) || o.getClass() != getClass()) {
            return false;
        }
        ComponentSampleModel that = (ComponentSampleModel) o;
        return width == that.width && height == that.height && numBands == that.numBands
            && dataType == that.dataType && pixelStride == that.pixelStride
            && scanlineStride == that.scanlineStride && java.util.Arrays.equals(bandOffsets, that.bandOffsets)
            && java.util.Arrays.equals(bankIndices, that.bankIndices);
    }

    @Override
    public int hashCode() {
        return ((width * 31 + height) * 31 + dataType) * 31 + java.util.Arrays.hashCode(bandOffsets)
            + pixelStride * 7 + scanlineStride * 13;
    }
}
