package java.awt.image;

import java.awt.Point;
import java.awt.Transparency;
import java.awt.color.ColorSpace;
import java.math.BigInteger;

/** Pixels that index a table of sRGB colors with alpha. */
public class IndexColorModel extends ColorModel {
    private int[] rgb;
    private int mapSize;
    private int transparentIndex = -1;
    private BigInteger validBits;
    /** Every entry opaque and gray: colors are matched by their gray level. */
    private boolean allGrayOpaque;

    public IndexColorModel(int bits, int size, byte[] r, byte[] g, byte[] b) {
        this(bits, size, r, g, b, (byte[]) null);
    }

    public IndexColorModel(int bits, int size, byte[] r, byte[] g, byte[] b, int trans) {
        this(bits, size, r, g, b, (byte[]) null);
        setTransparentIndex(trans);
    }

    public IndexColorModel(int bits, int size, byte[] r, byte[] g, byte[] b, byte[] a) {
        super(bits, components(a != null), ColorSpace.getInstance(ColorSpace.CS_sRGB), a != null, false,
              Transparency.OPAQUE, transferTypeOf(bits));
        checkBits(bits, size);
        int[] table = new int[size];
        for (int i = 0; i < size; i++) {
            int alpha = a != null ? a[i] & 0xff : 0xff;
            table[i] = alpha << 24 | (r[i] & 0xff) << 16 | (g[i] & 0xff) << 8 | b[i] & 0xff;
        }
        setTable(table, size);
    }

    public IndexColorModel(int bits, int size, byte[] cmap, int start, boolean hasalpha) {
        this(bits, size, cmap, start, hasalpha, -1);
    }

    public IndexColorModel(int bits, int size, byte[] cmap, int start, boolean hasalpha, int trans) {
        super(bits, components(hasalpha), ColorSpace.getInstance(ColorSpace.CS_sRGB), hasalpha, false,
              Transparency.OPAQUE, transferTypeOf(bits));
        checkBits(bits, size);
        int[] table = new int[size];
        int j = start;
        for (int i = 0; i < size; i++) {
            int r = cmap[j++] & 0xff;
            int g = cmap[j++] & 0xff;
            int b = cmap[j++] & 0xff;
            int alpha = hasalpha ? cmap[j++] & 0xff : 0xff;
            table[i] = alpha << 24 | r << 16 | g << 8 | b;
        }
        setTable(table, size);
        setTransparentIndex(trans);
    }

    public IndexColorModel(int bits, int size, int[] cmap, int start, boolean hasalpha, int trans, int transferType) {
        super(bits, components(hasalpha), ColorSpace.getInstance(ColorSpace.CS_sRGB), hasalpha, false,
              Transparency.OPAQUE, checkedTransferType(transferType));
        checkBits(bits, size);
        int[] table = new int[size];
        for (int i = 0; i < size; i++) {
            table[i] = hasalpha ? cmap[start + i] : 0xff000000 | cmap[start + i];
        }
        setTable(table, size);
        setTransparentIndex(trans);
    }

    public IndexColorModel(int bits, int size, int[] cmap, int start, int transferType, BigInteger validBits) {
        super(bits, components(true), ColorSpace.getInstance(ColorSpace.CS_sRGB), true, false,
              Transparency.OPAQUE, checkedTransferType(transferType));
        checkBits(bits, size);
        int[] table = new int[size];
        System.arraycopy(cmap, start, table, 0, size);
        setTable(table, size);
        if (validBits != null) {
            for (int i = 0; i < size; i++) {
                if (!validBits.testBit(i)) {
                    this.validBits = validBits;
                    break;
                }
            }
        }
    }

    private static int[] components(boolean alpha) {
        return alpha ? new int[] {8, 8, 8, 8} : new int[] {8, 8, 8};
    }

    private static int checkedTransferType(int transferType) {
        if (transferType != DataBuffer.TYPE_BYTE && transferType != DataBuffer.TYPE_USHORT) {
            throw new IllegalArgumentException("transferType must be eitherDataBuffer.TYPE_BYTE or "
                                               + "DataBuffer.TYPE_USHORT");
        }
        return transferType;
    }

    private static void checkBits(int bits, int size) {
        if (bits < 1 || bits > 16) {
            throw new IllegalArgumentException("Number of bits must be between 1 and 16.");
        }
        if (size < 1) {
            throw new IllegalArgumentException("Map size (" + size + ") must be >= 1");
        }
    }

    /** Takes the table and works out the transparency and whether the model has alpha. */
    private void setTable(int[] table, int size) {
        int[] full = new int[Math.max(size, 256)];
        System.arraycopy(table, 0, full, 0, size);
        rgb = full;
        mapSize = size;
        int kind = Transparency.OPAQUE;
        for (int i = 0; i < size; i++) {
            int alpha = table[i] >>> 24;
            if (alpha == 0) {
                if (transparentIndex < 0) {
                    transparentIndex = i;
                }
                kind = Math.max(kind, Transparency.BITMASK);
            } else if (alpha != 0xff) {
                kind = Transparency.TRANSLUCENT;
            }
        }
        setKind(kind);
        computeGray();
    }

    private void setKind(int kind) {
        transparency = kind;
        boolean alpha = kind != Transparency.OPAQUE;
        supportsAlpha = alpha;
        numComponents = alpha ? 4 : 3;
        nBits = components(alpha);
    }

    private void setTransparentIndex(int trans) {
        if (trans < 0 || trans >= mapSize) {
            return;
        }
        rgb[trans] &= 0x00ffffff;
        transparentIndex = trans;
        if (transparency == Transparency.OPAQUE) {
            setKind(Transparency.BITMASK);
        }
        computeGray();
    }

    private void computeGray() {
        if (transparency != Transparency.OPAQUE) {
            allGrayOpaque = false;
            return;
        }
        for (int i = 0; i < mapSize; i++) {
            int c = rgb[i];
            int r = c >> 16 & 0xff;
            if (r != (c >> 8 & 0xff) || r != (c & 0xff)) {
                allGrayOpaque = false;
                return;
            }
        }
        allGrayOpaque = true;
    }

    public final int getMapSize() {
        return mapSize;
    }

    public final int getTransparentPixel() {
        return transparentIndex;
    }

    public final void getReds(byte[] r) {
        for (int i = 0; i < mapSize; i++) {
            r[i] = (byte) (rgb[i] >> 16);
        }
    }

    public final void getGreens(byte[] g) {
        for (int i = 0; i < mapSize; i++) {
            g[i] = (byte) (rgb[i] >> 8);
        }
    }

    public final void getBlues(byte[] b) {
        for (int i = 0; i < mapSize; i++) {
            b[i] = (byte) rgb[i];
        }
    }

    public final void getAlphas(byte[] a) {
        for (int i = 0; i < mapSize; i++) {
            a[i] = (byte) (rgb[i] >>> 24);
        }
    }

    public final void getRGBs(int[] rgb) {
        System.arraycopy(this.rgb, 0, rgb, 0, mapSize);
    }

    @Override
    public int getTransparency() {
        return transparency;
    }

    @Override
    public final int getRed(int pixel) {
        return rgb[pixel & 0xffff] >> 16 & 0xff;
    }

    @Override
    public final int getGreen(int pixel) {
        return rgb[pixel & 0xffff] >> 8 & 0xff;
    }

    @Override
    public final int getBlue(int pixel) {
        return rgb[pixel & 0xffff] & 0xff;
    }

    @Override
    public final int getAlpha(int pixel) {
        return rgb[pixel & 0xffff] >>> 24;
    }

    @Override
    public final int getRGB(int pixel) {
        return rgb[pixel & 0xffff];
    }

    @Override
    public int getRGB(Object inData) {
        return getRGB(pixelOf(inData));
    }

    private boolean valid(int i) {
        return validBits == null || validBits.testBit(i);
    }

    /** The index of the entry nearest an sRGB color. */
    int indexOf(int color) {
        int r = color >> 16 & 0xff;
        int g = color >> 8 & 0xff;
        int b = color & 0xff;
        int a = color >>> 24;
        if (allGrayOpaque) {
            // entries are told apart by gray level alone, the color by its weighted gray
            int gray = (r * 77 + g * 150 + b * 29 + 128) / 256;
            int best = 0;
            int bestDistance = 256;
            for (int i = 0; i < mapSize; i++) {
                if (rgb[i] == 0) {
                    continue;
                }
                int d = Math.abs((rgb[i] & 0xff) - gray);
                if (d < bestDistance) {
                    best = i;
                    bestDistance = d;
                    if (d == 0) {
                        break;
                    }
                }
            }
            return best;
        }
        if (transparency == Transparency.OPAQUE) {
            for (int i = 0; i < mapSize; i++) {
                if (rgb[i] == color && color != 0) {
                    return i;
                }
            }
            return nearest(r, g, b, -1, true);
        }
        if (a == 0 && transparentIndex >= 0) {
            return transparentIndex;
        }
        for (int i = 0; i < mapSize; i++) {
            if (rgb[i] == color && valid(i)) {
                return i;
            }
        }
        return nearest(r, g, b, a, false);
    }

    /** The first entry at the least squared distance (alpha counted when a >= 0). */
    private int nearest(int r, int g, int b, int a, boolean skipZero) {
        int best = 0;
        long bestDistance = Long.MAX_VALUE;
        for (int i = 0; i < mapSize; i++) {
            int c = rgb[i];
            if (skipZero && c == 0 || !valid(i)) {
                continue;
            }
            long dr = (c >> 16 & 0xff) - r;
            long dg = (c >> 8 & 0xff) - g;
            long db = (c & 0xff) - b;
            long d = dr * dr + dg * dg + db * db;
            if (a >= 0) {
                long da = (c >>> 24) - a;
                d += da * da;
            }
            if (d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        return best;
    }

    @Override
    public synchronized Object getDataElements(int rgb, Object pixel) {
        return storePixel(indexOf(rgb), pixel);
    }

    @Override
    public int[] getComponents(int pixel, int[] components, int offset) {
        int[] out = components != null ? components : new int[offset + numComponents];
        out[offset] = getRed(pixel);
        out[offset + 1] = getGreen(pixel);
        out[offset + 2] = getBlue(pixel);
        if (supportsAlpha && out.length - offset > 3) {
            out[offset + 3] = getAlpha(pixel);
        }
        return out;
    }

    @Override
    public int[] getComponents(Object pixel, int[] components, int offset) {
        return getComponents(pixelOf(pixel), components, offset);
    }

    @Override
    public int getDataElement(int[] components, int offset) {
        int color = components[offset] << 16 | components[offset + 1] << 8 | components[offset + 2];
        color |= supportsAlpha ? components[offset + 3] << 24 : 0xff000000;
        return indexOf(color);
    }

    @Override
    public Object getDataElements(int[] components, int offset, Object pixel) {
        return storePixel(getDataElement(components, offset), pixel);
    }

    @Override
    public WritableRaster createCompatibleWritableRaster(int w, int h) {
        if (pixel_bits == 1 || pixel_bits == 2 || pixel_bits == 4) {
            return Raster.createPackedRaster(DataBuffer.TYPE_BYTE, w, h, 1, pixel_bits, new Point(0, 0));
        } else if (pixel_bits <= 8) {
            return Raster.createInterleavedRaster(DataBuffer.TYPE_BYTE, w, h, 1, new Point(0, 0));
        } else if (pixel_bits <= 16) {
            return Raster.createInterleavedRaster(DataBuffer.TYPE_USHORT, w, h, 1, new Point(0, 0));
        }
        throw new UnsupportedOperationException("This method is not supported  for pixel bits > 16.");
    }

    @Override
    public boolean isCompatibleRaster(Raster raster) {
        int size = raster.getSampleModel().getSampleSize(0);
        return raster.getTransferType() == transferType && raster.getNumBands() == 1
            && (1 << size) >= mapSize;
    }

    @Override
    public SampleModel createCompatibleSampleModel(int w, int h) {
        if (pixel_bits == 1 || pixel_bits == 2 || pixel_bits == 4) {
            return new MultiPixelPackedSampleModel(transferType, w, h, pixel_bits);
        }
        return new ComponentSampleModel(transferType, w, h, 1, w, new int[] {0});
    }

    @Override
    public boolean isCompatibleSampleModel(SampleModel sm) {
        return (sm instanceof ComponentSampleModel || sm instanceof MultiPixelPackedSampleModel)
            && sm.getTransferType() == transferType && sm.getNumBands() == 1;
    }

    public BigInteger getValidPixels() {
        if (validBits != null) {
            return validBits;
        }
        return BigInteger.ONE.shiftLeft(mapSize).subtract(BigInteger.ONE);
    }

    public boolean isValid(int pixel) {
        return pixel >= 0 && pixel < mapSize && valid(pixel);
    }

    public boolean isValid() {
        return validBits == null;
    }

    public BufferedImage convertToIntDiscrete(Raster raster, boolean forceARGB) {
        int w = raster.getWidth();
        int h = raster.getHeight();
        boolean argb = forceARGB || transparency == Transparency.TRANSLUCENT;
        ColorModel cm = argb ? ColorModel.getRGBdefault() : new DirectColorModel(24, 0xff0000, 0xff00, 0xff);
        BufferedImage out = new BufferedImage(cm, cm.createCompatibleWritableRaster(w, h), false, null);
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                out.setRGB(x, y, getRGB(raster.getSample(raster.getMinX() + x, raster.getMinY() + y, 0)));
            }
        }
        return out;
    }

    @Override
    public String toString() {
        return "IndexColorModel: #pixelBits = " + pixel_bits + " numComponents = " + numComponents
            + " color space = " + colorSpace + " transparency = " + transparency + " transIndex   = "
            + transparentIndex + " has alpha = " + supportsAlpha + " isAlphaPre = " + isAlphaPremultiplied;
    }
}
