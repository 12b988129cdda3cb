package java.awt.image;

/** All samples of a pixel packed into one data element, each under its own bit mask. */
public class SinglePixelPackedSampleModel extends SampleModel {
    private final int[] bitMasks;
    private final int[] bitOffsets;
    private final int[] bitSizes;
    private final int scanlineStride;

    public SinglePixelPackedSampleModel(int dataType, int w, int h, int[] bitMasks) {
        this(dataType, w, h, w, bitMasks);
    }

    public SinglePixelPackedSampleModel(int dataType, int w, int h, int scanlineStride, int[] bitMasks) {
        super(dataType, w, h, bitMasks.length);
        if (dataType != DataBuffer.TYPE_BYTE && dataType != DataBuffer.TYPE_USHORT
            && dataType != DataBuffer.TYPE_INT) {
            throw new IllegalArgumentException("Unsupported data type " + dataType);
        }
        this.scanlineStride = scanlineStride;
        this.bitMasks = bitMasks.clone();
        this.bitOffsets = new int[numBands];
        this.bitSizes = new int[numBands];
        int maxMask = (int) ((1L << DataBuffer.getDataTypeSize(dataType)) - 1);
        for (int i = 0; i < numBands; i++) {
            int mask = bitMasks[i] & maxMask;
            this.bitMasks[i] = mask;
            if (mask != 0) {
                int offset = Integer.numberOfTrailingZeros(mask);
                int size = Integer.bitCount(mask);
                if (mask >>> offset != (int) ((1L << size) - 1)) {
                    throw new IllegalArgumentException("Mask " + Integer.toHexString(bitMasks[i])
                                                       + " must be contiguous");
                }
                bitOffsets[i] = offset;
                bitSizes[i] = size;
            }
        }
    }

    @Override
    public int getNumDataElements() {
        return 1;
    }

    @Override
    public int[] getSampleSize() {
        return bitSizes.clone();
    }

    @Override
    public int getSampleSize(int band) {
        return bitSizes[band];
    }

    public int getOffset(int x, int y) {
        return y * scanlineStride + x;
    }

    public int[] getBitOffsets() {
        return bitOffsets.clone();
    }

    public int[] getBitMasks() {
        return bitMasks.clone();
    }

    public int getScanlineStride() {
        return scanlineStride;
    }

    @Override
    public SampleModel createCompatibleSampleModel(int w, int h) {
        return new SinglePixelPackedSampleModel(dataType, w, h, bitMasks);
    }

    @Override
    public SampleModel createSubsetSampleModel(int[] bands) {
        if (bands.length > numBands) {
            throw new RasterFormatException("There are only " + numBands + " bands");
        }
        int[] masks = new int[bands.length];
        for (int i = 0; i < bands.length; i++) {
            masks[i] = bitMasks[bands[i]];
        }
        return new SinglePixelPackedSampleModel(dataType, width, height, scanlineStride, masks);
    }

    @Override
    public DataBuffer createDataBuffer() {
        return newDataBuffer(dataType, scanlineStride * (height - 1) + width, 1);
    }

    @Override
    public Object getDataElements(int x, int y, Object obj, DataBuffer data) {
        checkCoordinates(x, y);
        int type = getTransferType();
        Object out = obj != null ? obj : newTransferArray(type, 1);
        putTransferElement(type, out, 0, data.getElem(y * scanlineStride + x));
        return out;
    }

    @Override
    public void setDataElements(int x, int y, Object obj, DataBuffer data) {
        checkCoordinates(x, y);
        data.setElem(y * scanlineStride + x, (int) transferElement(getTransferType(), obj, 0));
    }

    @Override
    public int getSample(int x, int y, int b, DataBuffer data) {
        checkCoordinates(x, y);
        return (data.getElem(y * scanlineStride + x) & bitMasks[b]) >>> bitOffsets[b];
    }

    @Override
    public void setSample(int x, int y, int b, int s, DataBuffer data) {
        checkCoordinates(x, y);
        int i = y * scanlineStride + x;
        int v = data.getElem(i) & ~bitMasks[b] | (s << bitOffsets[b]) & bitMasks[b];
        data.setElem(i, v);
    }

    @Override
    public boolean equals(Object o) {
        if (!(o instanceof SinglePixelPackedSampleModel)) {
            return false;
        }
        SinglePixelPackedSampleModel that = (SinglePixelPackedSampleModel) o;
        return width == that.width && height == that.height && numBands == that.numBands
            && dataType == that.dataType && scanlineStride == that.scanlineStride
            && java.util.Arrays.equals(bitMasks, that.bitMasks);
    }

    @Override
    public int hashCode() {
        return ((width * 31 + height) * 31 + dataType) * 31 + java.util.Arrays.hashCode(bitMasks)
            + scanlineStride;
    }
}
