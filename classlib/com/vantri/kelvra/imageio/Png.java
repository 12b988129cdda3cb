package com.vantri.kelvra.imageio;

import java.awt.Transparency;
import java.awt.color.ColorSpace;
import java.awt.image.BufferedImage;
import java.awt.image.ColorModel;
import java.awt.image.ComponentColorModel;
import java.awt.image.DataBuffer;
import java.awt.image.IndexColorModel;
import java.awt.image.Raster;
import java.awt.image.WritableRaster;
import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.util.zip.CRC32;
import java.util.zip.DataFormatException;
import java.util.zip.Deflater;
import java.util.zip.Inflater;
import javax.imageio.IIOException;

/**
 * Portable Network Graphics, not interlaced: gray (1 to 16 bits), RGB (8, 16), palette (1 to 8,
 * with tRNS alpha), gray with alpha and RGBA (8, 16). The writer filters each line with the filter
 * whose output has the least sum of magnitudes and deflates the lines with zlib.
 */
public final class Png {
    private static final byte[] SIGNATURE = {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    private static final int GRAY = 0;
    private static final int RGB = 2;
    private static final int PALETTE = 3;
    private static final int GRAY_ALPHA = 4;
    private static final int RGBA = 6;

    private Png() {
    }

    public static boolean matches(byte[] data) {
        if (data.length < 8) {
            return false;
        }
        for (int i = 0; i < 8; i++) {
            if (data[i] != SIGNATURE[i]) {
                return false;
            }
        }
        return true;
    }

    private static int be32(byte[] d, int p) {
        return (d[p] & 0xff) << 24 | (d[p + 1] & 0xff) << 16 | (d[p + 2] & 0xff) << 8 | d[p + 3] & 0xff;
    }

    public static BufferedImage read(byte[] d) throws IOException {
        int p = 8;
        int w = 0;
        int h = 0;
        int depth = 0;
        int colorType = -1;
        int[] palette = null;
        byte[] alphas = null;
        ByteArrayOutputStream idat = new ByteArrayOutputStream();
        while (true) {
            if (p + 8 > d.length) {
                throw new IIOException("Error reading PNG metadata");
            }
            int length = be32(d, p);
            String type = new String(d, p + 4, 4, "ISO-8859-1");
            int body = p + 8;
            if (length < 0 || body + length + 4 > d.length) {
                throw new IIOException("Error reading PNG metadata");
            }
            if (type.equals("IHDR")) {
                w = be32(d, body);
                h = be32(d, body + 4);
                depth = d[body + 8];
                colorType = d[body + 9];
                if (d[body + 12] != 0) {
                    throw new UnsupportedOperationException("PNG Adam7 interlace");
                }
                if (w <= 0 || h <= 0) {
                    throw new IIOException("Image width or height <= 0!");
                }
            } else if (type.equals("PLTE")) {
                palette = new int[length / 3];
                for (int i = 0; i < palette.length; i++) {
                    int q = body + 3 * i;
                    palette[i] = 0xff000000 | (d[q] & 0xff) << 16 | (d[q + 1] & 0xff) << 8 | d[q + 2] & 0xff;
                }
            } else if (type.equals("tRNS")) {
                alphas = java.util.Arrays.copyOfRange(d, body, body + length);
            } else if (type.equals("IDAT")) {
                idat.write(d, body, length);
            } else if (type.equals("IEND")) {
                break;
            }
            p = body + length + 4;
        }
        if (colorType < 0) {
            throw new IIOException("Error reading PNG metadata");
        }
        int channels = colorType == RGB ? 3 : colorType == GRAY_ALPHA ? 2 : colorType == RGBA ? 4 : 1;
        int bpp = Math.max(1, channels * depth / 8);
        int stride = (w * channels * depth + 7) / 8;
        byte[] raw = inflate(idat.toByteArray(), (stride + 1) * h);
        byte[] prior = new byte[stride];
        byte[] line = new byte[stride];
        BufferedImage img = imageFor(w, h, depth, colorType, palette, alphas);
        WritableRaster r = img.getRaster();
        int[] px = new int[channels];
        for (int y = 0; y < h; y++) {
            int q = y * (stride + 1);
            unfilter(raw[q], raw, q + 1, line, prior, bpp);
            for (int x = 0; x < w; x++) {
                for (int c = 0; c < channels; c++) {
                    px[c] = sample(line, x * channels + c, depth);
                }
                if (r.getNumBands() == channels) {
                    r.setPixel(x, y, px);
                } else {
                    r.setSample(x, y, 0, px[0]);
                }
            }
            byte[] t = prior;
            prior = line;
            line = t;
        }
        return img;
    }

    private static int sample(byte[] line, int i, int depth) {
        switch (depth) {
        case 16:
            return (line[2 * i] & 0xff) << 8 | line[2 * i + 1] & 0xff;
        case 8:
            return line[i] & 0xff;
        default:
            int bit = i * depth;
            return (line[bit / 8] & 0xff) >> 8 - depth - bit % 8 & (1 << depth) - 1;
        }
    }

    private static BufferedImage imageFor(int w, int h, int depth, int colorType, int[] palette, byte[] alphas)
        throws IIOException {
        ColorSpace srgb = ColorSpace.getInstance(ColorSpace.CS_sRGB);
        ColorSpace gray = ColorSpace.getInstance(ColorSpace.CS_GRAY);
        switch (colorType) {
        case GRAY:
            if (depth == 8) {
                return new BufferedImage(w, h, BufferedImage.TYPE_BYTE_GRAY);
            }
            if (depth == 16) {
                return new BufferedImage(w, h, BufferedImage.TYPE_USHORT_GRAY);
            }
            if (depth == 1 || depth == 2 || depth == 4) {
                int n = 1 << depth;
                int[] ramp = new int[n];
                for (int i = 0; i < n; i++) {
                    ramp[i] = 0xff000000 | i * 255 / (n - 1) * 0x010101;
                }
                return Pixels.indexed(w, h, depth, Pixels.palette(depth, ramp));
            }
            break;
        case PALETTE:
            if (palette == null) {
                throw new IIOException("Required PLTE chunk missing");
            }
            if (depth == 1 || depth == 2 || depth == 4 || depth == 8) {
                int[] argb = palette.clone();
                if (alphas != null) {
                    for (int i = 0; i < Math.min(alphas.length, argb.length); i++) {
                        argb[i] = argb[i] & 0xffffff | (alphas[i] & 0xff) << 24;
                    }
                }
                return Pixels.indexed(w, h, depth, Pixels.palette(depth, argb));
            }
            break;
        case RGB:
            if (depth == 8) {
                return new BufferedImage(w, h, BufferedImage.TYPE_3BYTE_BGR);
            }
            if (depth == 16) {
                return custom(srgb, false, w, h);
            }
            break;
        case RGBA:
            if (depth == 8) {
                return new BufferedImage(w, h, BufferedImage.TYPE_4BYTE_ABGR);
            }
            if (depth == 16) {
                return custom(srgb, true, w, h);
            }
            break;
        case GRAY_ALPHA:
            if (depth == 8 || depth == 16) {
                ComponentColorModel cm = new ComponentColorModel(gray, new int[] {depth, depth}, true, false,
                    Transparency.TRANSLUCENT, depth == 8 ? DataBuffer.TYPE_BYTE : DataBuffer.TYPE_USHORT);
                return new BufferedImage(cm, cm.createCompatibleWritableRaster(w, h), false, null);
            }
            break;
        default:
            break;
        }
        throw new IIOException("Unsupported PNG color type " + colorType + " with bit depth " + depth);
    }

    private static BufferedImage custom(ColorSpace cs, boolean alpha, int w, int h) {
        int n = alpha ? 4 : 3;
        int[] bits = new int[n];
        java.util.Arrays.fill(bits, 16);
        ComponentColorModel cm = new ComponentColorModel(cs, bits, alpha, false,
                                                         alpha ? Transparency.TRANSLUCENT : Transparency.OPAQUE,
                                                         DataBuffer.TYPE_USHORT);
        return new BufferedImage(cm, cm.createCompatibleWritableRaster(w, h), false, null);
    }

    private static byte[] inflate(byte[] data, int size) throws IIOException {
        Inflater inflater = new Inflater();
        try {
            inflater.setInput(data);
            byte[] out = new byte[size];
            int n = 0;
            while (n < size) {
                int k = inflater.inflate(out, n, size - n);
                if (k == 0 && (inflater.finished() || inflater.needsInput() || inflater.needsDictionary())) {
                    throw new IIOException("Error reading PNG image data");
                }
                n += k;
            }
            return out;
        } catch (DataFormatException e) {
            IIOException x = new IIOException("Error reading PNG image data");
            x.initCause(e);
            throw x;
        } finally {
            inflater.end();
        }
    }

    private static int paeth(int a, int b, int c) {
        int p = a + b - c;
        int pa = Math.abs(p - a);
        int pb = Math.abs(p - b);
        int pc = Math.abs(p - c);
        return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    }

    private static void unfilter(int filter, byte[] src, int off, byte[] line, byte[] prior, int bpp)
        throws IIOException {
        int n = line.length;
        for (int i = 0; i < n; i++) {
            int x = src[off + i] & 0xff;
            int a = i >= bpp ? line[i - bpp] & 0xff : 0;
            int b = prior[i] & 0xff;
            int c = i >= bpp ? prior[i - bpp] & 0xff : 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                x += a;
                break;
            case 2:
                x += b;
                break;
            case 3:
                x += (a + b) >> 1;
                break;
            case 4:
                x += paeth(a, b, c);
                break;
            default:
                throw new IIOException("Error reading PNG image data",
                                       new IIOException("Unknown row filter type (= " + filter + ")!"));
            }
            line[i] = (byte) x;
        }
    }

    /** Any image can be written: what PNG cannot hold directly goes as RGB or RGBA. */
    public static boolean canWrite(BufferedImage img) {
        return true;
    }

    public static void write(BufferedImage img, OutputStream out) throws IOException {
        int w = img.getWidth();
        int h = img.getHeight();
        ColorModel cm = img.getColorModel();
        int type = img.getType();
        int colorType;
        int depth = 8;
        IndexColorModel icm = null;
        if (cm instanceof IndexColorModel && img.getSampleModel().getSampleSize(0) <= 8) {
            icm = (IndexColorModel) cm;
            depth = img.getSampleModel().getSampleSize(0);     // the raster's bits, not the palette's size
            colorType = Pixels.isBlackWhite(icm) ? GRAY : PALETTE;
        } else if (type == BufferedImage.TYPE_BYTE_GRAY) {
            colorType = GRAY;
        } else if (type == BufferedImage.TYPE_USHORT_GRAY) {
            colorType = GRAY;
            depth = 16;
        } else {
            colorType = cm.hasAlpha() ? RGBA : RGB;
        }
        int channels = colorType == RGB ? 3 : colorType == RGBA ? 4 : 1;
        int bpp = Math.max(1, channels * depth / 8);
        int stride = (w * channels * depth + 7) / 8;

        ByteArrayOutputStream file = new ByteArrayOutputStream();
        file.write(SIGNATURE);
        ByteArrayOutputStream chunk = new ByteArrayOutputStream();
        DataOutputStream c = new DataOutputStream(chunk);
        c.writeInt(w);
        c.writeInt(h);
        c.writeByte(depth);
        c.writeByte(colorType);
        c.writeByte(0);
        c.writeByte(0);
        c.writeByte(0);
        writeChunk(file, "IHDR", chunk.toByteArray());
        if (colorType == PALETTE) {
            int size = icm.getMapSize();
            chunk.reset();
            boolean alpha = false;
            for (int i = 0; i < size; i++) {
                int rgb = icm.getRGB(i);
                chunk.write(rgb >> 16);
                chunk.write(rgb >> 8);
                chunk.write(rgb);
                alpha |= rgb >>> 24 != 0xff;
            }
            writeChunk(file, "PLTE", chunk.toByteArray());
            if (alpha) {
                chunk.reset();
                for (int i = 0; i < size; i++) {
                    chunk.write(icm.getAlpha(i));
                }
                writeChunk(file, "tRNS", chunk.toByteArray());
            }
        }

        Raster r = img.getRaster();
        Deflater deflater = new Deflater(9);
        ByteArrayOutputStream packed = new ByteArrayOutputStream();
        byte[] prior = new byte[stride];
        byte[] line = new byte[stride];
        byte[][] filtered = new byte[5][stride + 1];
        byte[] buf = new byte[8192];
        try {
            for (int y = 0; y < h; y++) {
                java.util.Arrays.fill(line, (byte) 0);
                for (int x = 0; x < w; x++) {
                    if (colorType == RGB || colorType == RGBA) {
                        int argb = img.getRGB(x, y);
                        int q = x * channels;
                        line[q] = (byte) (argb >> 16);
                        line[q + 1] = (byte) (argb >> 8);
                        line[q + 2] = (byte) argb;
                        if (colorType == RGBA) {
                            line[q + 3] = (byte) (argb >>> 24);
                        }
                    } else if (depth == 16) {
                        int v = r.getSample(x, y, 0);
                        line[2 * x] = (byte) (v >> 8);
                        line[2 * x + 1] = (byte) v;
                    } else {
                        int v = r.getSample(x, y, 0);
                        int bit = x * depth;
                        line[bit / 8] |= (byte) (v << 8 - depth - bit % 8);
                    }
                }
                byte[] best = filter(line, prior, bpp, filtered);
                deflater.setInput(best, 0, stride + 1);
                while (!deflater.needsInput()) {
                    int k = deflater.deflate(buf);
                    packed.write(buf, 0, k);
                }
                byte[] t = prior;
                prior = line;
                line = t;
            }
            deflater.finish();
            while (!deflater.finished()) {
                int k = deflater.deflate(buf);
                packed.write(buf, 0, k);
            }
        } finally {
            deflater.end();
        }
        writeChunk(file, "IDAT", packed.toByteArray());
        writeChunk(file, "IEND", new byte[0]);
        file.writeTo(out);
    }

    /** The line filtered each of the five ways; the one whose bytes have the least sum of magnitudes. */
    private static byte[] filter(byte[] line, byte[] prior, int bpp, byte[][] out) {
        int n = line.length;
        byte[] best = null;
        long bestSum = Long.MAX_VALUE;
        for (int f = 0; f < 5; f++) {
            byte[] o = out[f];
            o[0] = (byte) f;
            long sum = 0;
            for (int i = 0; i < n; i++) {
                int x = line[i] & 0xff;
                int a = i >= bpp ? line[i - bpp] & 0xff : 0;
                int b = prior[i] & 0xff;
                int c = i >= bpp ? prior[i - bpp] & 0xff : 0;
                int v;
                switch (f) {
                case 0:
                    v = x;
                    break;
                case 1:
                    v = x - a;
                    break;
                case 2:
                    v = x - b;
                    break;
                case 3:
                    v = x - ((a + b) >> 1);
                    break;
                default:
                    v = x - paeth(a, b, c);
                    break;
                }
                o[i + 1] = (byte) v;
                sum += Math.abs((int) (byte) v);
            }
            if (sum < bestSum) {
                bestSum = sum;
                best = o;
            }
        }
        return best;
    }

    private static void writeChunk(ByteArrayOutputStream file, String type, byte[] data) throws IOException {
        DataOutputStream o = new DataOutputStream(file);
        byte[] name = type.getBytes("ISO-8859-1");
        o.writeInt(data.length);
        o.write(name);
        o.write(data);
        CRC32 crc = new CRC32();
        crc.update(name);
        crc.update(data);
        o.writeInt((int) crc.getValue());
    }
}
