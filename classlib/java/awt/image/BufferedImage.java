package java.awt.image;

import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.Image;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Transparency;
import java.awt.color.ColorSpace;
import java.util.Hashtable;
import java.util.Vector;
import sun.awt.image.ImageGraphics;

/** An image held in memory: a color model over one writable raster. */
public class BufferedImage extends Image implements RenderedImage, Transparency {
    public static final int TYPE_CUSTOM = 0;
    public static final int TYPE_INT_RGB = 1;
    public static final int TYPE_INT_ARGB = 2;
    public static final int TYPE_INT_ARGB_PRE = 3;
    public static final int TYPE_INT_BGR = 4;
    public static final int TYPE_3BYTE_BGR = 5;
    public static final int TYPE_4BYTE_ABGR = 6;
    public static final int TYPE_4BYTE_ABGR_PRE = 7;
    public static final int TYPE_USHORT_565_RGB = 8;
    public static final int TYPE_USHORT_555_RGB = 9;
    public static final int TYPE_BYTE_GRAY = 10;
    public static final int TYPE_USHORT_GRAY = 11;
    public static final int TYPE_BYTE_BINARY = 12;
    public static final int TYPE_BYTE_INDEXED = 13;

    private final int imageType;
    private ColorModel colorModel;
    private final WritableRaster raster;
    private final Hashtable<?, ?> properties;

    public BufferedImage(int width, int height, int imageType) {
        this.imageType = imageType;
        ColorSpace srgb = ColorSpace.getInstance(ColorSpace.CS_sRGB);
        Point origin = new Point(0, 0);
        switch (imageType) {
        case TYPE_INT_RGB:
            colorModel = new DirectColorModel(24, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
            break;
        case TYPE_INT_ARGB:
            colorModel = ColorModel.getRGBdefault();
            break;
        case TYPE_INT_ARGB_PRE:
            colorModel = new DirectColorModel(srgb, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000, true,
                                              DataBuffer.TYPE_INT);
            break;
        case TYPE_INT_BGR:
            colorModel = new DirectColorModel(24, 0x000000ff, 0x0000ff00, 0x00ff0000);
            break;
        case TYPE_3BYTE_BGR:
            colorModel = new ComponentColorModel(srgb, new int[] {8, 8, 8}, false, false, Transparency.OPAQUE,
                                                 DataBuffer.TYPE_BYTE);
            break;
        case TYPE_4BYTE_ABGR:
        case TYPE_4BYTE_ABGR_PRE:
            colorModel = new ComponentColorModel(srgb, new int[] {8, 8, 8, 8}, true,
                                                 imageType == TYPE_4BYTE_ABGR_PRE, Transparency.TRANSLUCENT,
                                                 DataBuffer.TYPE_BYTE);
            break;
        case TYPE_USHORT_565_RGB:
            colorModel = new DirectColorModel(16, 0xf800, 0x07e0, 0x001f);
            break;
        case TYPE_USHORT_555_RGB:
            colorModel = new DirectColorModel(15, 0x7c00, 0x03e0, 0x001f);
            break;
        case TYPE_BYTE_GRAY:
        case TYPE_USHORT_GRAY: {
            int bits = imageType == TYPE_BYTE_GRAY ? 8 : 16;
            colorModel = new ComponentColorModel(ColorSpace.getInstance(ColorSpace.CS_GRAY), new int[] {bits},
                                                 false, true, Transparency.OPAQUE,
                                                 bits == 8 ? DataBuffer.TYPE_BYTE : DataBuffer.TYPE_USHORT);
            break;
        }
        case TYPE_BYTE_BINARY: {
            byte[] bw = {0, (byte) 0xff};
            colorModel = new IndexColorModel(1, 2, bw, bw, bw);
            break;
        }
        case TYPE_BYTE_INDEXED:
            colorModel = new IndexColorModel(8, 256, cubeAndGrays(), 0, false, -1, DataBuffer.TYPE_BYTE);
            break;
        default:
            throw new IllegalArgumentException("Unknown image type " + imageType);
        }
        raster = colorModel instanceof DirectColorModel ? colorModel.createCompatibleWritableRaster(width, height)
            : rasterFor(imageType, width, height, origin);
        properties = null;
    }

    public BufferedImage(int width, int height, int imageType, IndexColorModel cm) {
        if (cm.hasAlpha() && cm.isAlphaPremultiplied()) {
            throw new IllegalArgumentException("This image types do not have premultiplied alpha.");
        }
        Point origin = new Point(0, 0);
        switch (imageType) {
        case TYPE_BYTE_BINARY: {
            int size = cm.getMapSize();
            int bits = size <= 2 ? 1 : size <= 4 ? 2 : size <= 16 ? 4 : 0;
            if (bits == 0) {
                throw new IllegalArgumentException("Color map for TYPE_BYTE_BINARY must have no more than 16 entries");
            }
            raster = Raster.createPackedRaster(DataBuffer.TYPE_BYTE, width, height, 1, bits, origin);
            break;
        }
        case TYPE_BYTE_INDEXED:
            raster = Raster.createInterleavedRaster(DataBuffer.TYPE_BYTE, width, height, 1, origin);
            break;
        default:
            throw new IllegalArgumentException("Invalid image type (" + imageType + ").  Image type must"
                                               + " be either TYPE_BYTE_BINARY or  TYPE_BYTE_INDEXED");
        }
        if (!cm.isCompatibleRaster(raster)) {
            throw new IllegalArgumentException("Incompatible image type and IndexColorModel");
        }
        this.imageType = imageType;
        this.colorModel = cm;
        this.properties = null;
    }

    public BufferedImage(ColorModel cm, WritableRaster raster, boolean isRasterPremultiplied,
                         Hashtable<?, ?> properties) {
        if (!cm.isCompatibleRaster(raster)) {
            throw new IllegalArgumentException("Raster " + raster + " is incompatible with ColorModel " + cm);
        }
        if (raster.minX != 0 || raster.minY != 0) {
            throw new IllegalArgumentException("Raster " + raster + " has minX or minY not equal to zero: "
                                               + raster.minX + " " + raster.minY);
        }
        this.raster = raster;
        this.properties = properties;
        this.colorModel = cm.isAlphaPremultiplied() == isRasterPremultiplied || !cm.hasAlpha() ? cm
            : cm.coerceData(raster, cm.isAlphaPremultiplied());
        this.imageType = typeOf(colorModel, raster);
    }

    /** The 6x6x6 color cube, then grays, that a TYPE_BYTE_INDEXED image gets. */
    private static int[] cubeAndGrays() {
        int[] cmap = new int[256];
        int i = 0;
        for (int r = 0; r < 256; r += 51) {
            for (int g = 0; g < 256; g += 51) {
                for (int b = 0; b < 256; b += 51) {
                    cmap[i++] = r << 16 | g << 8 | b;
                }
            }
        }
        int step = 256 / (256 - i);
        int gray = step * 3;
        for (; i < 256; i++) {
            cmap[i] = gray << 16 | gray << 8 | gray;
            gray += step;
        }
        return cmap;
    }

    private static WritableRaster rasterFor(int type, int w, int h, Point origin) {
        switch (type) {
        case TYPE_3BYTE_BGR:
            return Raster.createInterleavedRaster(DataBuffer.TYPE_BYTE, w, h, w * 3, 3, new int[] {2, 1, 0}, origin);
        case TYPE_4BYTE_ABGR:
        case TYPE_4BYTE_ABGR_PRE:
            return Raster.createInterleavedRaster(DataBuffer.TYPE_BYTE, w, h, w * 4, 4, new int[] {3, 2, 1, 0},
                                                  origin);
        case TYPE_BYTE_GRAY:
        case TYPE_BYTE_INDEXED:
            return Raster.createInterleavedRaster(DataBuffer.TYPE_BYTE, w, h, 1, origin);
        case TYPE_USHORT_GRAY:
            return Raster.createInterleavedRaster(DataBuffer.TYPE_USHORT, w, h, 1, origin);
        default:
            return Raster.createPackedRaster(DataBuffer.TYPE_BYTE, w, h, 1, 1, origin);
        }
    }

    /** The TYPE_ constant that a color model and raster make, TYPE_CUSTOM when none fits. */
    private static int typeOf(ColorModel cm, WritableRaster raster) {
        SampleModel sm = raster.getSampleModel();
        int bands = raster.getNumBands();
        if (cm instanceof DirectColorModel && sm instanceof SinglePixelPackedSampleModel) {
            DirectColorModel dcm = (DirectColorModel) cm;
            int r = dcm.getRedMask();
            int g = dcm.getGreenMask();
            int b = dcm.getBlueMask();
            int a = dcm.getAlphaMask();
            int type = sm.getDataType();
            if (type == DataBuffer.TYPE_INT && g == 0xff00) {
                if (r == 0xff0000 && b == 0xff) {
                    if (a == 0xff000000) {
                        return dcm.isAlphaPremultiplied() ? TYPE_INT_ARGB_PRE : TYPE_INT_ARGB;
                    }
                    return a == 0 ? TYPE_INT_RGB : TYPE_CUSTOM;
                }
                if (r == 0xff && b == 0xff0000 && a == 0) {
                    return TYPE_INT_BGR;
                }
            } else if (type == DataBuffer.TYPE_USHORT && a == 0 && b == 0x1f) {
                if (r == 0xf800 && g == 0x7e0) {
                    return TYPE_USHORT_565_RGB;
                }
                if (r == 0x7c00 && g == 0x3e0) {
                    return TYPE_USHORT_555_RGB;
                }
            }
            return TYPE_CUSTOM;
        }
        if (cm instanceof IndexColorModel && bands == 1) {
            if (sm instanceof MultiPixelPackedSampleModel && sm.getDataType() == DataBuffer.TYPE_BYTE) {
                return TYPE_BYTE_BINARY;
            }
            if (sm instanceof PixelInterleavedSampleModel && sm.getDataType() == DataBuffer.TYPE_BYTE
                && cm.getPixelSize() == 8) {
                return TYPE_BYTE_INDEXED;
            }
            return TYPE_CUSTOM;
        }
        if (cm instanceof ComponentColorModel && sm instanceof PixelInterleavedSampleModel) {
            PixelInterleavedSampleModel csm = (PixelInterleavedSampleModel) sm;
            int[] offsets = csm.getBandOffsets();
            int stride = csm.getPixelStride();
            boolean srgb = cm.getColorSpace().isCS_sRGB();
            if (cm.getColorSpace().getType() == ColorSpace.TYPE_GRAY && bands == 1 && !cm.hasAlpha()) {
                if (sm.getDataType() == DataBuffer.TYPE_BYTE && cm.getComponentSize(0) == 8) {
                    return TYPE_BYTE_GRAY;
                }
                if (sm.getDataType() == DataBuffer.TYPE_USHORT && cm.getComponentSize(0) == 16) {
                    return TYPE_USHORT_GRAY;
                }
            }
            if (srgb && sm.getDataType() == DataBuffer.TYPE_BYTE) {
                if (bands == 3 && stride == 3 && offsets[0] == 2 && offsets[1] == 1 && offsets[2] == 0) {
                    return TYPE_3BYTE_BGR;
                }
                if (bands == 4 && stride == 4 && offsets[0] == 3 && offsets[1] == 2 && offsets[2] == 1
                    && offsets[3] == 0) {
                    return cm.isAlphaPremultiplied() ? TYPE_4BYTE_ABGR_PRE : TYPE_4BYTE_ABGR;
                }
            }
        }
        return TYPE_CUSTOM;
    }

    public int getType() {
        return imageType;
    }

    @Override
    public ColorModel getColorModel() {
        return colorModel;
    }

    public WritableRaster getRaster() {
        return raster;
    }

    public WritableRaster getAlphaRaster() {
        return colorModel.getAlphaRaster(raster);
    }

    public int getRGB(int x, int y) {
        return colorModel.getRGB(raster.getDataElements(x, y, null));
    }

    public int[] getRGB(int startX, int startY, int w, int h, int[] rgbArray, int offset, int scansize) {
        int[] out = rgbArray != null ? rgbArray : new int[offset + h * scansize];
        Object pixel = null;
        int row = offset;
        for (int y = startY; y < startY + h; y++, row += scansize) {
            int k = row;
            for (int x = startX; x < startX + w; x++) {
                pixel = raster.getDataElements(x, y, pixel);
                out[k++] = colorModel.getRGB(pixel);
            }
        }
        return out;
    }

    public synchronized void setRGB(int x, int y, int rgb) {
        raster.setDataElements(x, y, colorModel.getDataElements(rgb, null));
    }

    public void setRGB(int startX, int startY, int w, int h, int[] rgbArray, int offset, int scansize) {
        Object pixel = null;
        int row = offset;
        for (int y = startY; y < startY + h; y++, row += scansize) {
            int k = row;
            for (int x = startX; x < startX + w; x++) {
                pixel = colorModel.getDataElements(rgbArray[k++], pixel);
                raster.setDataElements(x, y, pixel);
            }
        }
    }

    @Override
    public int getWidth() {
        return raster.getWidth();
    }

    @Override
    public int getHeight() {
        return raster.getHeight();
    }

    @Override
    public int getWidth(ImageObserver observer) {
        return raster.getWidth();
    }

    @Override
    public int getHeight(ImageObserver observer) {
        return raster.getHeight();
    }

    @Override
    public Object getProperty(String name, ImageObserver observer) {
        return getProperty(name);
    }

    @Override
    public Object getProperty(String name) {
        if (name == null) {
            throw new NullPointerException("null property name is not allowed");
        }
        if (properties == null) {
            return Image.UndefinedProperty;
        }
        Object o = properties.get(name);
        return o != null ? o : Image.UndefinedProperty;
    }

    @Override
    public String[] getPropertyNames() {
        if (properties == null || properties.isEmpty()) {
            return null;
        }
        Vector<String> names = new Vector<>();
        for (Object key : properties.keySet()) {
            if (key instanceof String) {
                names.add((String) key);
            }
        }
        return names.isEmpty() ? null : names.toArray(new String[names.size()]);
    }

    @Override
    public Graphics getGraphics() {
        return createGraphics();
    }

    public Graphics2D createGraphics() {
        return new ImageGraphics(this);
    }

    public BufferedImage getSubimage(int x, int y, int w, int h) {
        return new BufferedImage(colorModel, raster.createWritableChild(x, y, w, h, 0, 0, null),
                                 colorModel.isAlphaPremultiplied(), properties);
    }

    public boolean isAlphaPremultiplied() {
        return colorModel.isAlphaPremultiplied();
    }

    public void coerceData(boolean isAlphaPremultiplied) {
        if (colorModel.hasAlpha() && colorModel.isAlphaPremultiplied() != isAlphaPremultiplied) {
            colorModel = colorModel.coerceData(raster, isAlphaPremultiplied);
        }
    }

    @Override
    public String toString() {
        return "BufferedImage@" + Integer.toHexString(hashCode()) + ": type = " + imageType + " " + colorModel + " "
            + raster;
    }

    @Override
    public Vector<RenderedImage> getSources() {
        return null;
    }

    @Override
    public SampleModel getSampleModel() {
        return raster.getSampleModel();
    }

    @Override
    public int getMinX() {
        return raster.getMinX();
    }

    @Override
    public int getMinY() {
        return raster.getMinY();
    }

    @Override
    public int getNumXTiles() {
        return 1;
    }

    @Override
    public int getNumYTiles() {
        return 1;
    }

    @Override
    public int getMinTileX() {
        return 0;
    }

    @Override
    public int getMinTileY() {
        return 0;
    }

    @Override
    public int getTileWidth() {
        return raster.getWidth();
    }

    @Override
    public int getTileHeight() {
        return raster.getHeight();
    }

    @Override
    public int getTileGridXOffset() {
        return raster.getSampleModelTranslateX();
    }

    @Override
    public int getTileGridYOffset() {
        return raster.getSampleModelTranslateY();
    }

    @Override
    public Raster getTile(int tileX, int tileY) {
        if (tileX == 0 && tileY == 0) {
            return raster;
        }
        throw new ArrayIndexOutOfBoundsException("BufferedImages only have one tile with index 0,0");
    }

    public WritableRaster getWritableTile(int tileX, int tileY) {
        return raster;
    }

    public void releaseWritableTile(int tileX, int tileY) {
    }

    public boolean isTileWritable(int tileX, int tileY) {
        if (tileX == 0 && tileY == 0) {
            return true;
        }
        throw new IllegalArgumentException("Only 1 tile in image");
    }

    public Point[] getWritableTileIndices() {
        return new Point[] {new Point(0, 0)};
    }

    public boolean hasTileWriters() {
        return true;
    }

    @Override
    public Raster getData() {
        WritableRaster copy = raster.createCompatibleWritableRaster(raster.getWidth(), raster.getHeight());
        copy.setRect(raster);
        return copy;
    }

    @Override
    public Raster getData(Rectangle rect) {
        WritableRaster copy = raster.createCompatibleWritableRaster(rect.x, rect.y, rect.width, rect.height);
        copy.setRect(raster);
        return copy;
    }

    @Override
    public WritableRaster copyData(WritableRaster outRaster) {
        if (outRaster == null) {
            return (WritableRaster) getData();
        }
        outRaster.setRect(raster);
        return outRaster;
    }

    public void setData(Raster r) {
        raster.setRect(r);
    }

    @Override
    public int getTransparency() {
        return colorModel.getTransparency();
    }
}
