import java.awt.image.BufferedImage;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.File;
import java.io.IOException;
import java.util.Arrays;
import java.util.zip.CRC32;
import java.util.zip.Deflater;
import javax.imageio.ImageIO;

/**
 * ImageIO: PNG and BMP written from each image type and read back (BMP bytes compared through their
 * checksum, PNG through the decoded pixels), PNG files made here with every line filter, bit depth
 * and color type read, files, unknown data and formats, and the argument checks.
 */
public class Main {
    interface Action {
        Object run() throws Exception;
    }

    static void attempt(String label, Action a) {
        try {
            System.out.println(label + ": " + a.run());
        } catch (Exception e) {
            System.out.println(label + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static long crc(byte[] b) {
        CRC32 c = new CRC32();
        c.update(b);
        return c.getValue();
    }

    static long pixels(BufferedImage img) {
        int[] rgb = img.getRGB(0, 0, img.getWidth(), img.getHeight(), null, 0, img.getWidth());
        CRC32 c = new CRC32();
        for (int v : rgb) {
            c.update(v >>> 24);
            c.update(v >> 16);
            c.update(v >> 8);
            c.update(v);
        }
        return c.getValue();
    }

    static BufferedImage pattern(int type, int w, int h) {
        BufferedImage b = new BufferedImage(w, h, type);
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                b.setRGB(x, y, (x * 7 + y * 3) << 24 | (x * 13) << 16 | (y * 11) << 8 | (x * y) & 0xff);
            }
        }
        return b;
    }

    public static void main(String[] args) throws Exception {
        int[] types = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100, 101};
        for (int type : types) {
            BufferedImage src = type < 100 ? pattern(type, 37, 23) : paletted(type == 100, 37, 23);
            // a 16-color palette in bytes goes to a 4-bit bitmap whose pixels the JDK does not read back as
            // written: that case is left out
            for (String format : type == 101 ? new String[] {"png"} : new String[] {"png", "bmp"}) {
                ByteArrayOutputStream out = new ByteArrayOutputStream();
                boolean ok = ImageIO.write(src, format, out);
                String line = "type " + type + " " + format + " written=" + ok;
                if (ok && src.isAlphaPremultiplied() && format.equals("png")) {
                    // what a premultiplied image's colors become in the file is left out: only that it is written
                } else if (ok) {
                    byte[] bytes = out.toByteArray();
                    BufferedImage back = ImageIO.read(new ByteArrayInputStream(bytes));
                    if (format.equals("bmp")) {
                        line += " length=" + bytes.length + " crc=" + Long.toHexString(crc(bytes));
                    }
                    line += " read type=" + back.getType() + " " + back.getWidth() + "x" + back.getHeight()
                        + " same pixels=" + (pixels(back) == pixels(src)) + " pixels=" + Long.toHexString(pixels(back));
                }
                System.out.println(line);
            }
        }
        handMadePngs();
        files();
        checks();
    }

    /** An image of a 16-color palette: packed 4 bits a pixel, or a byte a pixel. */
    static BufferedImage paletted(boolean packed, int w, int h) {
        int size = 16;
        byte[] r = new byte[size];
        byte[] g = new byte[size];
        byte[] b = new byte[size];
        for (int i = 0; i < size; i++) {
            r[i] = (byte) (i * 61 + 5);
            g[i] = (byte) (i * 17 + 100);
            b[i] = (byte) (255 - i * 13);
        }
        java.awt.image.IndexColorModel icm = new java.awt.image.IndexColorModel(4, size, r, g, b);
        BufferedImage img = new BufferedImage(w, h, packed ? BufferedImage.TYPE_BYTE_BINARY
                                                              : BufferedImage.TYPE_BYTE_INDEXED, icm);
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                img.getRaster().setSample(x, y, 0, (x * 3 + y * 5) % size);
            }
        }
        return img;
    }

    /** A PNG of the given header fields, lines (each starting with its filter byte) and extra chunks. */
    static byte[] png(int w, int h, int depth, int colorType, byte[] lines, byte[]... chunks) throws IOException {
        ByteArrayOutputStream file = new ByteArrayOutputStream();
        file.write(new byte[] {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
        ByteArrayOutputStream ihdr = new ByteArrayOutputStream();
        DataOutputStream d = new DataOutputStream(ihdr);
        d.writeInt(w);
        d.writeInt(h);
        d.write(new byte[] {(byte) depth, (byte) colorType, 0, 0, 0});
        chunk(file, "IHDR", ihdr.toByteArray());
        for (byte[] c : chunks) {
            chunk(file, new String(c, 0, 4, "ISO-8859-1"), Arrays.copyOfRange(c, 4, c.length));
        }
        Deflater def = new Deflater();
        def.setInput(lines);
        def.finish();
        byte[] buf = new byte[lines.length + 64];
        int n = def.deflate(buf);
        def.end();
        chunk(file, "IDAT", Arrays.copyOf(buf, n));
        chunk(file, "IEND", new byte[0]);
        return file.toByteArray();
    }

    static void chunk(ByteArrayOutputStream file, String type, byte[] data) throws IOException {
        DataOutputStream o = new DataOutputStream(file);
        o.writeInt(data.length);
        o.writeBytes(type);
        o.write(data);
        CRC32 c = new CRC32();
        c.update(type.getBytes("ISO-8859-1"));
        c.update(data);
        o.writeInt((int) c.getValue());
    }

    static byte[] lines(int h, int stride, int seed) {
        byte[] out = new byte[h * (stride + 1)];
        int v = seed;
        for (int y = 0; y < h; y++) {
            out[y * (stride + 1)] = (byte) (y % 5);
            for (int i = 1; i <= stride; i++) {
                v = v * 1103515245 + 12345;
                out[y * (stride + 1) + i] = (byte) (v >>> 23);
            }
        }
        return out;
    }

    static byte[] bytes(String type, int... values) {
        byte[] out = new byte[4 + values.length];
        for (int i = 0; i < 4; i++) {
            out[i] = (byte) type.charAt(i);
        }
        for (int i = 0; i < values.length; i++) {
            out[4 + i] = (byte) values[i];
        }
        return out;
    }

    static void show(String label, byte[] data) {
        attempt(label, () -> {
            BufferedImage img = ImageIO.read(new ByteArrayInputStream(data));
            StringBuilder sb = new StringBuilder("type=" + img.getType() + " bands=" + img.getRaster().getNumBands()
                                                 + " alpha=" + img.getColorModel().hasAlpha() + " pixels="
                                                 + Long.toHexString(pixels(img)) + " first:");
            for (int x = 0; x < Math.min(4, img.getWidth()); x++) {
                sb.append(' ').append(Integer.toHexString(img.getRGB(x, 0)));
            }
            return sb;
        });
    }

    static void handMadePngs() throws IOException {
        int w = 7;
        int h = 6;
        show("gray8", png(w, h, 8, 0, lines(h, w, 1)));
        show("gray1", png(w, h, 1, 0, lines(h, 1, 2)));
        show("gray2", png(w, h, 2, 0, lines(h, 2, 3)));
        show("gray4", png(w, h, 4, 0, lines(h, 4, 4)));
        show("rgb8", png(w, h, 8, 2, lines(h, w * 3, 5)));
        show("rgba8", png(w, h, 8, 6, lines(h, w * 4, 6)));
        show("palette4", png(w, h, 4, 3, lines(h, 4, 7), bytes("PLTE", palette(16))));
        show("palette8 tRNS", png(w, h, 8, 3, lines(h, w, 8), bytes("PLTE", palette(256)),
                                  bytes("tRNS", 0, 128, 255, 7)));
        show("palette2 tRNS", png(w, h, 2, 3, lines(h, 2, 9), bytes("PLTE", palette(4)), bytes("tRNS", 10, 0)));
        show("bad filter", png(w, 1, 8, 0, new byte[] {9, 1, 2, 3, 4, 5, 6, 7}));
        show("short data", png(w, h, 8, 0, new byte[] {0, 1, 2}));
    }

    static int[] palette(int n) {
        int[] out = new int[n * 3];
        for (int i = 0; i < out.length; i++) {
            out[i] = i * 37 + 11 & 0xff;
        }
        return out;
    }

    static void files() throws IOException {
        File dir = new File(System.getProperty("java.io.tmpdir"));
        File f = File.createTempFile("img18", ".png", dir);
        BufferedImage src = pattern(BufferedImage.TYPE_INT_ARGB, 5, 4);
        System.out.println("file written " + ImageIO.write(src, "PNG", f));
        BufferedImage back = ImageIO.read(f);
        System.out.println("file read " + back.getType() + " same " + (pixels(back) == pixels(src)));
        System.out.println("url read " + (pixels(ImageIO.read(f.toURI().toURL())) == pixels(src)));
        f.delete();
        File none = new File(dir, "img18-none-" + System.nanoTime() + ".xyz");
        System.out.println("unknown format " + ImageIO.write(src, "xyz", none) + " file made " + none.exists());
        System.out.println("mixed case " + ImageIO.write(src, "Png", new ByteArrayOutputStream()));
        System.out.println("bmp with alpha " + ImageIO.write(src, "bmp", new ByteArrayOutputStream()));
        attempt("missing file", () -> ImageIO.read(none));
        System.out.println("not an image " + ImageIO.read(new ByteArrayInputStream("hello".getBytes("US-ASCII"))));
        System.out.println("empty " + ImageIO.read(new ByteArrayInputStream(new byte[0])));
    }

    static void checks() {
        attempt("read null file", () -> ImageIO.read((File) null));
        attempt("read null stream", () -> ImageIO.read((java.io.InputStream) null));
        attempt("write null format", () -> ImageIO.write(new BufferedImage(1, 1, 1), null, new ByteArrayOutputStream()));
        attempt("write null output", () -> ImageIO.write(new BufferedImage(1, 1, 1), "png", (File) null));
        for (String[] names : new String[][] {ImageIO.getReaderFormatNames(), ImageIO.getWriterFormatNames()}) {
            java.util.List<String> list = Arrays.asList(names);
            System.out.println("names " + list.contains("png") + " " + list.contains("PNG") + " " + list.contains("bmp")
                               + " " + list.contains("BMP") + " " + list.contains("Png"));
        }
    }
}
