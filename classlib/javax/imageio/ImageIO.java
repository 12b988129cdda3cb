package javax.imageio;

import com.vantri.kelvra.imageio.Bmp;
import com.vantri.kelvra.imageio.Png;
import java.awt.image.BufferedImage;
import java.awt.image.RenderedImage;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.URL;

/**
 * Reads and writes images by format: PNG and BMP. The codecs work on the whole encoded image in
 * memory (com.vantri.kelvra.imageio); a read tells the format from the data's first bytes.
 */
public final class ImageIO {
    private static final String[] FORMAT_NAMES = {"png", "PNG", "bmp", "BMP"};
    private static final String[] SUFFIXES = {"png", "bmp"};
    private static final String[] MIME_TYPES = {"image/png", "image/x-png", "image/vnd.wap.wbmp", "image/bmp"};
    private static boolean useCache = true;
    private static File cacheDirectory;

    private ImageIO() {
    }

    public static void scanForPlugins() {
    }

    public static void setUseCache(boolean useCache) {
        ImageIO.useCache = useCache;
    }

    public static boolean getUseCache() {
        return useCache;
    }

    public static void setCacheDirectory(File cacheDirectory) {
        if (cacheDirectory != null && !cacheDirectory.isDirectory()) {
            throw new IllegalArgumentException("Not a directory!");
        }
        ImageIO.cacheDirectory = cacheDirectory;
    }

    public static File getCacheDirectory() {
        return cacheDirectory;
    }

    public static String[] getReaderFormatNames() {
        return FORMAT_NAMES.clone();
    }

    public static String[] getWriterFormatNames() {
        return FORMAT_NAMES.clone();
    }

    public static String[] getReaderFileSuffixes() {
        return SUFFIXES.clone();
    }

    public static String[] getWriterFileSuffixes() {
        return SUFFIXES.clone();
    }

    public static String[] getReaderMIMETypes() {
        return MIME_TYPES.clone();
    }

    public static String[] getWriterMIMETypes() {
        return MIME_TYPES.clone();
    }

    public static BufferedImage read(File input) throws IOException {
        if (input == null) {
            throw new IllegalArgumentException("input == null!");
        }
        if (!input.canRead()) {
            throw new IIOException("Can't read input file!");
        }
        try (InputStream in = new java.io.FileInputStream(input)) {
            return decode(readAll(in));
        }
    }

    public static BufferedImage read(InputStream input) throws IOException {
        if (input == null) {
            throw new IllegalArgumentException("input == null!");
        }
        return decode(readAll(input));
    }

    public static BufferedImage read(URL input) throws IOException {
        if (input == null) {
            throw new IllegalArgumentException("input == null!");
        }
        InputStream in;
        try {
            in = input.openStream();
        } catch (IOException e) {
            throw new IIOException("Can't get input stream from URL!", e);
        }
        try {
            return decode(readAll(in));
        } finally {
            in.close();
        }
    }

    private static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[8192];
        int n;
        while ((n = in.read(buf)) != -1) {
            out.write(buf, 0, n);
        }
        return out.toByteArray();
    }

    private static BufferedImage decode(byte[] data) throws IOException {
        if (Png.matches(data)) {
            return Png.read(data);
        }
        if (Bmp.matches(data)) {
            return Bmp.read(data);
        }
        return null;
    }

    /** The format's codec number: 0 PNG, 1 BMP, -1 none (format names are matched exactly). */
    private static int codec(String formatName) {
        for (int i = 0; i < FORMAT_NAMES.length; i++) {
            if (FORMAT_NAMES[i].equals(formatName)) {
                return i / 2;
            }
        }
        return -1;
    }

    private static BufferedImage buffered(RenderedImage im) {
        if (im instanceof BufferedImage) {
            return (BufferedImage) im;
        }
        throw new UnsupportedOperationException("ImageIO.write of a RenderedImage that is not a BufferedImage");
    }

    private static boolean canWrite(int codec, BufferedImage img) {
        return codec == 0 ? Png.canWrite(img) : codec == 1 && Bmp.canWrite(img);
    }

    private static void encode(int codec, BufferedImage img, OutputStream out) throws IOException {
        if (codec == 0) {
            Png.write(img, out);
        } else {
            Bmp.write(img, out);
        }
    }

    public static boolean write(RenderedImage im, String formatName, OutputStream output) throws IOException {
        if (im == null) {
            throw new IllegalArgumentException("im == null!");
        }
        if (formatName == null) {
            throw new IllegalArgumentException("formatName == null!");
        }
        if (output == null) {
            throw new IllegalArgumentException("output == null!");
        }
        int codec = codec(formatName);
        BufferedImage img = buffered(im);
        if (codec < 0 || !canWrite(codec, img)) {
            return false;
        }
        encode(codec, img, output);
        output.flush();
        return true;
    }

    public static boolean write(RenderedImage im, String formatName, File output) throws IOException {
        if (output == null) {
            throw new IllegalArgumentException("output == null!");
        }
        if (im == null) {
            throw new IllegalArgumentException("im == null!");
        }
        if (formatName == null) {
            throw new IllegalArgumentException("formatName == null!");
        }
        int codec = codec(formatName);
        BufferedImage img = buffered(im);
        if (codec < 0 || !canWrite(codec, img)) {
            return false;
        }
        output.delete();
        try (OutputStream out = new FileOutputStream(output)) {
            encode(codec, img, out);
        }
        return true;
    }
}
