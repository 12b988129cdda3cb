package java.awt.image;

import java.awt.Point;
import java.awt.Rectangle;

/**
 * A rectangle of pixels: a sample model over a data buffer, placed at (minX, minY). A child shares
 * its parent's buffer; the sample model translation maps the raster's coordinates to the model's.
 */
public class Raster {
    protected SampleModel sampleModel;
    protected DataBuffer dataBuffer;
    protected int minX;
    protected int minY;
    protected int width;
    protected int height;
    protected int sampleModelTranslateX;
    protected int sampleModelTranslateY;
    protected int numBands;
    protected int numDataElements;
    protected Raster parent;

    protected Raster(SampleModel sampleModel, Point origin) {
        this(sampleModel, sampleModel.createDataBuffer(), origin);
    }

    protected Raster(SampleModel sampleModel, DataBuffer dataBuffer, Point origin) {
        this(sampleModel, dataBuffer,
             new Rectangle(origin.x, origin.y, sampleModel.getWidth(), sampleModel.getHeight()), origin, null);
    }

    protected Raster(SampleModel sampleModel, DataBuffer dataBuffer, Rectangle aRegion,
                     Point sampleModelTranslate, Raster parent) {
        if (sampleModel == null || dataBuffer == null || aRegion == null || sampleModelTranslate == null) {
            throw new NullPointerException("SampleModel, dataBuffer, aRegion and sampleModelTranslate cannot be null");
        }
        this.sampleModel = sampleModel;
        this.dataBuffer = dataBuffer;
        this.minX = aRegion.x;
        this.minY = aRegion.y;
        this.width = aRegion.width;
        this.height = aRegion.height;
        if (width <= 0 || height <= 0) {
            throw new RasterFormatException("negative or zero " + (width <= 0 ? "width" : "height"));
        }
        if ((long) minX + width > Integer.MAX_VALUE) {
            throw new RasterFormatException("overflow condition for X coordinates of Raster");
        }
        if ((long) minY + height > Integer.MAX_VALUE) {
            throw new RasterFormatException("overflow condition for Y coordinates of Raster");
        }
        this.sampleModelTranslateX = sampleModelTranslate.x;
        this.sampleModelTranslateY = sampleModelTranslate.y;
        this.numBands = sampleModel.getNumBands();
        this.numDataElements = sampleModel.getNumDataElements();
        this.parent = parent;
    }

    private static Point origin(Point location) {
        return location != null ? location : new Point(0, 0);
    }

    private static void checkInterleavedType(int dataType) {
        if (dataType != DataBuffer.TYPE_BYTE && dataType != DataBuffer.TYPE_USHORT) {
            throw new IllegalArgumentException("Unsupported data type " + dataType);
        }
    }

    public static WritableRaster createInterleavedRaster(int dataType, int w, int h, int bands, Point location) {
        if (w <= 0 || h <= 0) {
            throw new IllegalArgumentException("w and h must be > 0");
        }
        int[] offsets = new int[bands];
        for (int i = 0; i < bands; i++) {
            offsets[i] = i;
        }
        return createInterleavedRaster(dataType, w, h, w * bands, bands, offsets, location);
    }

    public static WritableRaster createInterleavedRaster(int dataType, int w, int h, int scanlineStride,
                                                         int pixelStride, int[] bandOffsets, Point location) {
        checkInterleavedType(dataType);
        if (w <= 0 || h <= 0) {
            throw new IllegalArgumentException("w and h must be > 0");
        }
        int maxOffset = 0;
        for (int o : bandOffsets) {
            maxOffset = Math.max(maxOffset, o);
        }
        long size = (long) scanlineStride * (h - 1) + (long) pixelStride * (w - 1) + maxOffset + 1;
        if (size > Integer.MAX_VALUE) {
            throw new IllegalArgumentException("Dimensions (width=" + w + " height=" + h + ") are too large");
        }
        DataBuffer buffer = SampleModel.newDataBuffer(dataType, (int) size, 1);
        return createInterleavedRaster(buffer, w, h, scanlineStride, pixelStride, bandOffsets, location);
    }

    public static WritableRaster createInterleavedRaster(DataBuffer dataBuffer, int w, int h, int scanlineStride,
                                                         int pixelStride, int[] bandOffsets, Point location) {
        if (dataBuffer == null) {
            throw new NullPointerException("DataBuffer cannot be null");
        }
        checkInterleavedType(dataBuffer.getDataType());
        if (dataBuffer.getNumBanks() != 1) {
            throw new RasterFormatException("DataBuffer for InterleavedRasters must only have 1 bank.");
        }
        SampleModel model = new PixelInterleavedSampleModel(dataBuffer.getDataType(), w, h, pixelStride,
                                                            scanlineStride, bandOffsets);
        return new WritableRaster(model, dataBuffer, origin(location));
    }

    public static WritableRaster createBandedRaster(int dataType, int w, int h, int bands, Point location) {
        if (w <= 0 || h <= 0) {
            throw new IllegalArgumentException("w and h must be positive");
        }
        if (bands < 1) {
            throw new ArrayIndexOutOfBoundsException("Number of bands (" + bands + ") must be greater than 0");
        }
        int[] banks = new int[bands];
        for (int i = 0; i < bands; i++) {
            banks[i] = i;
        }
        return createBandedRaster(dataType, w, h, w, banks, new int[bands], location);
    }

    public static WritableRaster createBandedRaster(int dataType, int w, int h, int scanlineStride,
                                                    int[] bankIndices, int[] bandOffsets, Point location) {
        if (w <= 0 || h <= 0) {
            throw new IllegalArgumentException("w and h must be positive");
        }
        BandedSampleModel model = new BandedSampleModel(dataType, w, h, scanlineStride, bankIndices, bandOffsets);
        return new WritableRaster(model, model.createDataBuffer(), origin(location));
    }

    public static WritableRaster createBandedRaster(DataBuffer dataBuffer, int w, int h, int scanlineStride,
                                                    int[] bankIndices, int[] bandOffsets, Point location) {
        if (dataBuffer == null) {
            throw new NullPointerException("DataBuffer cannot be null");
        }
        SampleModel model = new BandedSampleModel(dataBuffer.getDataType(), w, h, scanlineStride, bankIndices,
                                                  bandOffsets);
        return new WritableRaster(model, dataBuffer, origin(location));
    }

    public static WritableRaster createPackedRaster(int dataType, int w, int h, int[] bandMasks, Point location) {
        SampleModel model = new SinglePixelPackedSampleModel(dataType, w, h, bandMasks);
        return new WritableRaster(model, model.createDataBuffer(), origin(location));
    }

    public static WritableRaster createPackedRaster(int dataType, int w, int h, int bands, int bitsPerBand,
                                                    Point location) {
        if (bands <= 0) {
            throw new IllegalArgumentException("Number of bands (" + bands + ") must be greater than 0");
        }
        if (bitsPerBand <= 0) {
            throw new IllegalArgumentException("Bits per band (" + bitsPerBand + ") must be greater than 0");
        }
        if (bands == 1) {
            SampleModel model = new MultiPixelPackedSampleModel(dataType, w, h, bitsPerBand);
            return new WritableRaster(model, model.createDataBuffer(), origin(location));
        }
        if (bitsPerBand * bands > DataBuffer.getDataTypeSize(dataType)) {
            throw new IllegalArgumentException("bitsPerBand(" + bitsPerBand + ") * bands is  greater than data type "
                                               + "size.");
        }
        int[] masks = new int[bands];
        int mask = (1 << bitsPerBand) - 1;
        int shift = (bands - 1) * bitsPerBand;
        for (int i = 0; i < bands; i++) {
            masks[i] = mask << shift;
            shift -= bitsPerBand;
        }
        return createPackedRaster(dataType, w, h, masks, location);
    }

    public static WritableRaster createPackedRaster(DataBuffer dataBuffer, int w, int h, int scanlineStride,
                                                    int[] bandMasks, Point location) {
        if (dataBuffer == null) {
            throw new NullPointerException("DataBuffer cannot be null");
        }
        SampleModel model = new SinglePixelPackedSampleModel(dataBuffer.getDataType(), w, h, scanlineStride,
                                                             bandMasks);
        return new WritableRaster(model, dataBuffer, origin(location));
    }

    public static WritableRaster createPackedRaster(DataBuffer dataBuffer, int w, int h, int bitsPerPixel,
                                                    Point location) {
        if (dataBuffer == null) {
            throw new NullPointerException("DataBuffer cannot be null");
        }
        SampleModel model = new MultiPixelPackedSampleModel(dataBuffer.getDataType(), w, h, bitsPerPixel);
        return new WritableRaster(model, dataBuffer, origin(location));
    }

    public static Raster createRaster(SampleModel sm, DataBuffer db, Point location) {
        if (sm == null || db == null) {
            throw new NullPointerException("SampleModel and DataBuffer cannot be null");
        }
        return new Raster(sm, db, origin(location));
    }

    public static WritableRaster createWritableRaster(SampleModel sm, Point location) {
        if (sm == null) {
            throw new NullPointerException("SampleModel cannot be null");
        }
        return new WritableRaster(sm, origin(location));
    }

    public static WritableRaster createWritableRaster(SampleModel sm, DataBuffer db, Point location) {
        if (sm == null || db == null) {
            throw new NullPointerException("SampleModel and DataBuffer cannot be null");
        }
        return new WritableRaster(sm, db, origin(location));
    }

    public Raster getParent() {
        return parent;
    }

    public final int getSampleModelTranslateX() {
        return sampleModelTranslateX;
    }

    public final int getSampleModelTranslateY() {
        return sampleModelTranslateY;
    }

    public WritableRaster createCompatibleWritableRaster() {
        return new WritableRaster(sampleModel.createCompatibleSampleModel(width, height), new Point(0, 0));
    }

    public WritableRaster createCompatibleWritableRaster(int w, int h) {
        if (w <= 0 || h <= 0) {
            throw new RasterFormatException("negative " + (w <= 0 ? "width" : "height"));
        }
        return new WritableRaster(sampleModel.createCompatibleSampleModel(w, h), new Point(0, 0));
    }

    public WritableRaster createCompatibleWritableRaster(Rectangle rect) {
        if (rect == null) {
            throw new NullPointerException("Rect cannot be null");
        }
        return createCompatibleWritableRaster(rect.x, rect.y, rect.width, rect.height);
    }

    public WritableRaster createCompatibleWritableRaster(int x, int y, int w, int h) {
        WritableRaster ret = createCompatibleWritableRaster(w, h);
        return ret.createWritableChild(0, 0, w, h, x, y, null);
    }

    public Raster createTranslatedChild(int childMinX, int childMinY) {
        return createChild(minX, minY, width, height, childMinX, childMinY, null);
    }

    public Raster createChild(int parentX, int parentY, int width, int height, int childMinX, int childMinY,
                              int[] bandList) {
        checkChild(parentX, parentY, width, height, false);
        SampleModel model = bandList == null ? sampleModel : sampleModel.createSubsetSampleModel(bandList);
        int dx = childMinX - parentX;
        int dy = childMinY - parentY;
        return new Raster(model, dataBuffer, new Rectangle(childMinX, childMinY, width, height),
                          new Point(sampleModelTranslateX + dx, sampleModelTranslateY + dy), this);
    }

    /** Throws for a child rectangle that is not inside this raster (the writable child's texts differ). */
    final void checkChild(int parentX, int parentY, int width, int height, boolean writable) {
        String the = writable ? "" : "the ";
        String of = writable ? "" : "of ";
        String raster = writable ? "raster" : "Raster";
        if (parentX < minX) {
            throw new RasterFormatException("x lies outside " + the + "raster");
        }
        if (parentY < minY) {
            throw new RasterFormatException("y lies outside " + the + "raster");
        }
        if ((long) parentX + width > (long) this.width + minX) {
            throw new RasterFormatException("(x + width) is outside " + of + raster);
        }
        if ((long) parentY + height > (long) this.height + minY) {
            throw new RasterFormatException("(y + height) is outside " + of + raster);
        }
    }

    public Rectangle getBounds() {
        return new Rectangle(minX, minY, width, height);
    }

    public final int getMinX() {
        return minX;
    }

    public final int getMinY() {
        return minY;
    }

    public final int getWidth() {
        return width;
    }

    public final int getHeight() {
        return height;
    }

    public final int getNumBands() {
        return numBands;
    }

    public final int getNumDataElements() {
        return sampleModel.getNumDataElements();
    }

    public final int getTransferType() {
        return sampleModel.getTransferType();
    }

    public DataBuffer getDataBuffer() {
        return dataBuffer;
    }

    public SampleModel getSampleModel() {
        return sampleModel;
    }

    /** The model's x of raster x: out-of-raster pixels are out of the model's range too. */
    private int mx(int x) {
        return x < minX || x >= minX + width ? -1 : x - sampleModelTranslateX;
    }

    private int my(int y) {
        return y < minY || y >= minY + height ? -1 : y - sampleModelTranslateY;
    }

    /** Throws for a rectangle outside the raster. */
    final void checkArea(int x, int y, int w, int h) {
        if (x < minX || y < minY || w < 0 || h < 0 || (long) x + w > (long) minX + width
            || (long) y + h > (long) minY + height) {
            throw new ArrayIndexOutOfBoundsException("Coordinate out of bounds!");
        }
    }

    public Object getDataElements(int x, int y, Object outData) {
        return sampleModel.getDataElements(mx(x), my(y), outData, dataBuffer);
    }

    public Object getDataElements(int x, int y, int w, int h, Object outData) {
        checkArea(x, y, w, h);
        return sampleModel.getDataElements(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, outData,
                                           dataBuffer);
    }

    public int[] getPixel(int x, int y, int[] iArray) {
        return sampleModel.getPixel(mx(x), my(y), iArray, dataBuffer);
    }

    public float[] getPixel(int x, int y, float[] fArray) {
        return sampleModel.getPixel(mx(x), my(y), fArray, dataBuffer);
    }

    public double[] getPixel(int x, int y, double[] dArray) {
        return sampleModel.getPixel(mx(x), my(y), dArray, dataBuffer);
    }

    public int[] getPixels(int x, int y, int w, int h, int[] iArray) {
        checkArea(x, y, w, h);
        return sampleModel.getPixels(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, iArray,
                                     dataBuffer);
    }

    public float[] getPixels(int x, int y, int w, int h, float[] fArray) {
        checkArea(x, y, w, h);
        return sampleModel.getPixels(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, fArray,
                                     dataBuffer);
    }

    public double[] getPixels(int x, int y, int w, int h, double[] dArray) {
        checkArea(x, y, w, h);
        return sampleModel.getPixels(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, dArray,
                                     dataBuffer);
    }

    public int getSample(int x, int y, int b) {
        return sampleModel.getSample(mx(x), my(y), b, dataBuffer);
    }

    public float getSampleFloat(int x, int y, int b) {
        return sampleModel.getSampleFloat(mx(x), my(y), b, dataBuffer);
    }

    public double getSampleDouble(int x, int y, int b) {
        return sampleModel.getSampleDouble(mx(x), my(y), b, dataBuffer);
    }

    public int[] getSamples(int x, int y, int w, int h, int b, int[] iArray) {
        checkArea(x, y, w, h);
        return sampleModel.getSamples(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, b, iArray,
                                      dataBuffer);
    }

    public float[] getSamples(int x, int y, int w, int h, int b, float[] fArray) {
        checkArea(x, y, w, h);
        return sampleModel.getSamples(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, b, fArray,
                                      dataBuffer);
    }

    public double[] getSamples(int x, int y, int w, int h, int b, double[] dArray) {
        checkArea(x, y, w, h);
        return sampleModel.getSamples(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, b, dArray,
                                      dataBuffer);
    }

    /** The model's coordinates of raster coordinates, for WritableRaster. */
    final int modelX(int x) {
        return mx(x);
    }

    final int modelY(int y) {
        return my(y);
    }
}
