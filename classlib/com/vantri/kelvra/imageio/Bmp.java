package com.vantri.kelvra.imageio;

import java.awt.image.BufferedImage;
import java.awt.image.ColorModel;
import java.awt.image.DirectColorModel;
import java.awt.image.IndexColorModel;
import java.awt.image.WritableRaster;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import javax.imageio.IIOException;

/**
 * Windows bitmaps: uncompressed 1, 4, 8 (palette), 16 and 32 (bit fields) and 24-bit images with a
 * BITMAPINFOHEADER or later header, rows bottom-up (or top-down with a negative height).
 */
public final class Bmp {
    private static final int BI_RGB = 0;
    private static final int BI_BITFIELDS = 3;

    private Bmp() {
    }

    public static boolean matches(byte[] data) {
        return data.length >= 2 && data[0] == 'B' && data[1] == 'M';
    }

    private static int u16(byte[] d, int p) {
        return d[p] & 0xff | (d[p + 1] & 0xff) << 8;
    }

    private static int s32(byte[] d, int p) {
        return u16(d, p) | u16(d, p + 2) << 16;
    }

    public static BufferedImage read(byte[] d) throws IOException {
        if (d.length < 54) {
            throw new IIOException("Unexpected end of bitmap data");
        }
        int dataOffset = s32(d, 10);
        int headerSize = s32(d, 14);
        if (headerSize < 40) {
            throw new UnsupportedOperationException("BMP with a " + headerSize + "-byte header");
        }
        int w = s32(d, 18);
        int rawHeight = s32(d, 22);
        boolean topDown = rawHeight < 0;
        int h = Math.abs(rawHeight);
        int bits = u16(d, 28);
        int compression = s32(d, 30);
        int colorsUsed = s32(d, 46);
        if (w <= 0 || h <= 0) {
            throw new IIOException("Invalid bitmap size " + w + "x" + rawHeight);
        }
        int stride = (w * bits + 31) / 32 * 4;
        if ((long) dataOffset + (long) stride * h > d.length) {
            throw new IIOException("Unexpected end of bitmap data");
        }
        BufferedImage img;
        if (bits <= 8 && compression == BI_RGB) {
            // the palette runs from the header's end to the pixels: without a count of colors used, it
            // holds as many as fit there, at most 1 << bits
            int room = (dataOffset - 14 - headerSize) / 4;
            int n = colorsUsed != 0 ? colorsUsed : Math.min(1 << bits, room);
            if (n <= 0 || 14 + headerSize + 4 * n > d.length) {
                throw new IIOException("Invalid bitmap palette");
            }
            int[] argb = new int[n];
            int p = 14 + headerSize;
            for (int i = 0; i < n; i++, p += 4) {
                argb[i] = 0xff000000 | (d[p + 2] & 0xff) << 16 | (d[p + 1] & 0xff) << 8 | d[p] & 0xff;
            }
            IndexColorModel icm = Pixels.palette(bits, argb);
            img = bits == 8 && Pixels.isGrayRamp(icm) ? new BufferedImage(w, h, BufferedImage.TYPE_BYTE_GRAY)
                : Pixels.indexed(w, h, bits, icm);
            WritableRaster r = img.getRaster();
            int mask = (1 << bits) - 1;
            for (int y = 0; y < h; y++) {
                int row = dataOffset + stride * (topDown ? y : h - 1 - y);
                for (int x = 0; x < w; x++) {
                    int bit = x * bits;
                    int v = (d[row + bit / 8] & 0xff) >> 8 - bits - bit % 8 & mask;
                    r.setSample(x, y, 0, v);
                }
            }
        } else if (bits == 24 && compression == BI_RGB) {
            img = new BufferedImage(w, h, BufferedImage.TYPE_3BYTE_BGR);
            for (int y = 0; y < h; y++) {
                int p = dataOffset + stride * (topDown ? y : h - 1 - y);
                for (int x = 0; x < w; x++, p += 3) {
                    img.setRGB(x, y, (d[p + 2] & 0xff) << 16 | (d[p + 1] & 0xff) << 8 | d[p] & 0xff);
                }
            }
        } else if ((bits == 16 || bits == 32) && (compression == BI_RGB || compression == BI_BITFIELDS)) {
            int rm;
            int gm;
            int bm;
            if (compression == BI_BITFIELDS) {
                int p = headerSize == 40 ? 54 : 14 + 40;
                rm = s32(d, p);
                gm = s32(d, p + 4);
                bm = s32(d, p + 8);
            } else if (bits == 16) {
                rm = 0x7c00;
                gm = 0x03e0;
                bm = 0x001f;
            } else {
                rm = 0xff0000;
                gm = 0xff00;
                bm = 0xff;
            }
            if (bits == 16 && rm == 0xf800 && gm == 0x07e0 && bm == 0x1f) {
                img = new BufferedImage(w, h, BufferedImage.TYPE_USHORT_565_RGB);
            } else if (bits == 16 && rm == 0x7c00 && gm == 0x03e0 && bm == 0x1f) {
                img = new BufferedImage(w, h, BufferedImage.TYPE_USHORT_555_RGB);
            } else {
                DirectColorModel cm = new DirectColorModel(bits, rm, gm, bm);
                img = new BufferedImage(cm, cm.createCompatibleWritableRaster(w, h), false, null);
            }
            WritableRaster r = img.getRaster();
            for (int y = 0; y < h; y++) {
                int p = dataOffset + stride * (topDown ? y : h - 1 - y);
                for (int x = 0; x < w; x++) {
                    int v = bits == 16 ? u16(d, p + 2 * x) : s32(d, p + 4 * x);
                    r.setDataElements(x, y, r.getTransferType() == java.awt.image.DataBuffer.TYPE_USHORT
                                      ? (Object) new short[] {(short) v} : (Object) new int[] {v});
                }
            }
        } else {
            throw new UnsupportedOperationException("BMP of " + bits + " bits with compression " + compression);
        }
        return img;
    }

    /** Whether write can encode the image: a bitmap has no alpha and at most 8 bits a component. */
    public static boolean canWrite(BufferedImage img) {
        ColorModel cm = img.getColorModel();
        if (cm.hasAlpha()) {
            return false;
        }
        for (int size : cm.getComponentSize()) {
            if (size > 8) {
                return false;
            }
        }
        return true;
    }

    private static void le16(ByteArrayOutputStream o, int v) {
        o.write(v);
        o.write(v >> 8);
    }

    private static void le32(ByteArrayOutputStream o, int v) {
        le16(o, v);
        le16(o, v >> 16);
    }

    public static void write(BufferedImage img, OutputStream out) throws IOException {
        int w = img.getWidth();
        int h = img.getHeight();
        ColorModel cm = img.getColorModel();
        int type = img.getType();
        int bits;
        int[] palette = null;
        int[] masks = null;
        if (cm instanceof IndexColorModel) {
            IndexColorModel icm = (IndexColorModel) cm;
            int size = icm.getMapSize();
            bits = size <= 2 ? 1 : size <= 16 ? 4 : 8;
            palette = new int[size];
            icm.getRGBs(palette);
        } else if (type == BufferedImage.TYPE_BYTE_GRAY) {
            bits = 8;
            palette = new int[256];
            for (int i = 0; i < 256; i++) {
                palette[i] = i * 0x010101;
            }
        } else if (type == BufferedImage.TYPE_USHORT_565_RGB) {
            bits = 16;
            masks = ((DirectColorModel) cm).getMasks();
        } else if (type == BufferedImage.TYPE_USHORT_555_RGB) {
            bits = 16;      // 5-5-5 is what a 16-bit bitmap without bit fields holds
        } else {
            bits = 24;
        }
        int stride = (w * bits + 31) / 32 * 4;
        int headerEnd = 54 + (palette != null ? palette.length * 4 : 0) + (masks != null ? 12 : 0);
        int imageSize = stride * h;
        ByteArrayOutputStream o = new ByteArrayOutputStream(headerEnd + imageSize);
        o.write('B');
        o.write('M');
        le32(o, headerEnd + imageSize);
        le32(o, 0);
        le32(o, headerEnd);
        le32(o, 40);
        le32(o, w);
        le32(o, h);
        le16(o, 1);
        le16(o, bits);
        le32(o, masks != null ? BI_BITFIELDS : BI_RGB);
        le32(o, imageSize);
        le32(o, 0);
        le32(o, 0);
        le32(o, 0);
        le32(o, palette != null ? palette.length : masks != null ? 3 : 0);     // the colors "important"
        if (palette != null) {
            for (int c : palette) {
                o.write(c);
                o.write(c >> 8);
                o.write(c >> 16);
                o.write(0xff);
            }
        }
        if (masks != null) {
            for (int m : masks) {
                le32(o, m);
            }
        }
        WritableRaster r = img.getRaster();
        byte[] row = new byte[stride];
        for (int y = h - 1; y >= 0; y--) {
            java.util.Arrays.fill(row, (byte) 0);
            for (int x = 0; x < w; x++) {
                if (bits == 24) {
                    int rgb = img.getRGB(x, y);
                    row[3 * x] = (byte) rgb;
                    row[3 * x + 1] = (byte) (rgb >> 8);
                    row[3 * x + 2] = (byte) (rgb >> 16);
                } else if (bits == 16) {
                    int v = ((short[]) r.getDataElements(x, y, null))[0];
                    row[2 * x] = (byte) v;
                    row[2 * x + 1] = (byte) (v >> 8);
                } else {
                    int v = r.getSample(x, y, 0);
                    int bit = x * bits;
                    row[bit / 8] |= (byte) (v << 8 - bits - bit % 8);
                }
            }
            o.write(row, 0, stride);
        }
        o.writeTo(out);
    }
}
