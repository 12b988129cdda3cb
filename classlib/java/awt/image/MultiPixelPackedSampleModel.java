package java.awt.image;

/** One-band pixels of 1, 2 or 4 bits (or a larger power of two) packed several to a data element. */
public class MultiPixelPackedSampleModel extends SampleModel {
    private final int pixelBitStride;
    private final int bitMask;
    private final int elementBits;
    private final int scanlineStride;
    private final int dataBitOffset;

    public MultiPixelPackedSampleModel(int dataType, int w, int h, int numberOfBits) {
        this(dataType, w, h, numberOfBits,
             (w * numberOfBits + DataBuffer.getDataTypeSize(dataType) - 1) / DataBuffer.getDataTypeSize(dataType),
             0);
        if (dataType != DataBuffer.TYPE_BYTE && dataType != DataBuffer.TYPE_USHORT
            && dataType != DataBuffer.TYPE_INT) {
            throw new IllegalArgumentException("Unsupported data type " + dataType);
        }
    }

    public MultiPixelPackedSampleModel(int dataType, int w, int h, int numberOfBits, int scanlineStride,
                                       int dataBitOffset) {
        super(dataType, w, h, 1);
        if (dataType != DataBuffer.TYPE_BYTE && dataType != DataBuffer.TYPE_USHORT
            && dataType != DataBuffer.TYPE_INT) {
            throw new IllegalArgumentException("Unsupported data type " + dataType);
        }
        elementBits = DataBuffer.getDataTypeSize(dataType);
        if (numberOfBits <= 0 || Integer.bitCount(numberOfBits) != 1 || numberOfBits > elementBits) {
            throw new RasterFormatException("Number of bits per pixel must be a power of 2 no greater than "
                                            + elementBits);
        }
        this.pixelBitStride = numberOfBits;
        this.bitMask = (1 << numberOfBits) - 1;
        this.scanlineStride = scanlineStride;
        this.dataBitOffset = dataBitOffset;
    }

    @Override
    public int getNumDataElements() {
        return 1;
    }

    @Override
    public int getTransferType() {
        return pixelBitStride > 16 ? DataBuffer.TYPE_INT
            : pixelBitStride > 8 ? DataBuffer.TYPE_USHORT : DataBuffer.TYPE_BYTE;
    }

    @Override
    public int[] getSampleSize() {
        return new int[] {pixelBitStride};
    }

    @Override
    public int getSampleSize(int band) {
        return pixelBitStride;
    }

    public int getOffset(int x, int y) {
        return y * scanlineStride + (x * pixelBitStride + dataBitOffset) / elementBits;
    }

    public int getBitOffset(int x) {
        return (x * pixelBitStride + dataBitOffset) % elementBits;
    }

    public int getScanlineStride() {
        return scanlineStride;
    }

    public int getPixelBitStride() {
        return pixelBitStride;
    }

    public int getDataBitOffset() {
        return dataBitOffset;
    }

    @Override
    public SampleModel createCompatibleSampleModel(int w, int h) {
        return new MultiPixelPackedSampleModel(dataType, w, h, pixelBitStride);
    }

    @Override
    public SampleModel createSubsetSampleModel(int[] bands) {
        if (bands != null && bands.length != 1) {
            throw new RasterFormatException("MultiPixelPackedSampleModel has only one band.");
        }
        return createCompatibleSampleModel(width, height);
    }

    @Override
    public DataBuffer createDataBuffer() {
        return newDataBuffer(dataType, scanlineStride * height, 1);
    }

    @Override
    public int getSample(int x, int y, int b, DataBuffer data) {
        if (x < 0 || y < 0 || x >= width || y >= height || b != 0) {
            throw new ArrayIndexOutOfBoundsException("Coordinate out of bounds!");
        }
        int bit = dataBitOffset + x * pixelBitStride;
        int element = data.getElem(y * scanlineStride + bit / elementBits);
        int shift = elementBits - bit % elementBits - pixelBitStride;
        return element >> shift & bitMask;
    }

    @Override
    public void setSample(int x, int y, int b, int s, DataBuffer data) {
        if (x < 0 || y < 0 || x >= width || y >= height || b != 0) {
            throw new ArrayIndexOutOfBoundsException("Coordinate out of bounds!");
        }
        int bit = dataBitOffset + x * pixelBitStride;
        int i = y * scanlineStride + bit / elementBits;
        int shift = elementBits - bit % elementBits - pixelBitStride;
        int element = data.getElem(i);
        element = element & ~(bitMask << shift) | (s & bitMask) << shift;
        data.setElem(i, element);
    }

    @Override
    public Object getDataElements(int x, int y, Object obj, DataBuffer data) {
        int type = getTransferType();
        Object out = obj != null ? obj : newTransferArray(type, 1);
        putTransferElement(type, out, 0, getSample(x, y, 0, data));
        return out;
    }

    @Override
    public void setDataElements(int x, int y, Object obj, DataBuffer data) {
        setSample(x, y, 0, (int) transferElement(getTransferType(), obj, 0), data);
    }

    @Override
    public boolean equals(Object o) {
        if (!(o instanceof MultiPixelPackedSampleModel)) {
            return false;
        }
        MultiPixelPackedSampleModel that = (MultiPixelPackedSampleModel) o;
        return width == that.width && height == that.height && dataType == that.dataType
            && pixelBitStride == that.pixelBitStride && scanlineStride == that.scanlineStride
            && dataBitOffset == that.dataBitOffset;
    }

    @Override
    public int hashCode() {
        return ((width * 31 + height) * 31 + dataType) * 31 + pixelBitStride * 7 + scanlineStride;
    }
}
