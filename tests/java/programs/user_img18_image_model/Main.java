import java.awt.Color;
import java.awt.Point;
import java.awt.Transparency;
import java.awt.image.BufferedImage;
import java.awt.image.ColorModel;
import java.awt.image.DataBuffer;
import java.awt.image.DataBufferByte;
import java.awt.image.DataBufferDouble;
import java.awt.image.DataBufferFloat;
import java.awt.image.DataBufferInt;
import java.awt.image.DataBufferShort;
import java.awt.image.DataBufferUShort;
import java.awt.image.DirectColorModel;
import java.awt.image.IndexColorModel;
import java.awt.image.Raster;
import java.awt.image.WritableRaster;

/**
 * The image model: colors, the conversions of every BufferedImage type between sRGB ints and its
 * stored samples, bulk access, subimages sharing pixels, data buffers and rasters.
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

    static final int[] COLORS = {
        0xff000000, 0xffffffff, 0xffff0000, 0xff00ff00, 0xff0000ff, 0xff808080, 0xff123456, 0xffabcdef,
        0x80ff8040, 0x00ffffff, 0x7f102030, 0x01fefefe, 0xc0c0c0c0, 0xff7f7f7f, 0xff010203, 0x40000000,
    };

    public static void main(String[] args) {
        colors();
        hsb();
        for (int type = 1; type <= 13; type++) {
            imageType(type);
        }
        grayRamp();
        indexedPalette();
        bulk();
        subimages();
        buffers();
        rasters();
        errors();
    }

    static void colors() {
        Color[] cs = {Color.RED, Color.darkGray, new Color(10, 20, 30), new Color(0x80123456, true),
                      new Color(0.25f, 0.5f, 0.75f), new Color(1, 2, 3, 4), Color.BLACK, new Color(200, 1, 0)};
        for (Color c : cs) {
            System.out.println(c + " rgb=" + Integer.toHexString(c.getRGB()) + " a=" + c.getAlpha()
                               + " brighter=" + c.brighter() + " darker=" + c.darker() + " trans="
                               + c.getTransparency() + " hash=" + c.hashCode());
        }
        Color c = new Color(3, 3, 3);
        for (int i = 0; i < 6; i++) {
            c = c.brighter();
            System.out.print(c.getRed() + " ");
        }
        System.out.println();
        for (int i = 0; i < 6; i++) {
            c = c.darker();
            System.out.print(c.getRed() + " ");
        }
        System.out.println();
        float[] f = new Color(0.1f, 0.2f, 0.3f, 0.4f).getRGBComponents(null);
        System.out.println("float components " + f[0] + " " + f[1] + " " + f[2] + " " + f[3]);
        f = new Color(26, 51, 77, 102).getRGBComponents(null);
        System.out.println("int components " + f[0] + " " + f[1] + " " + f[2] + " " + f[3]);
        System.out.println("equals " + new Color(1, 2, 3).equals(new Color(0x010203)) + " "
                           + new Color(1, 2, 3).equals(new Color(0x01010203, true)));
        String[] decode = {"#ff8000", "0x123456", "077", "16777215", "-1", "zz"};
        for (String s : decode) {
            attempt("decode " + s, () -> Color.decode(s));
        }
        attempt("bad int", () -> new Color(256, -1, 3, 300));
        attempt("bad float", () -> new Color(1.5f, 0.5f, -0.1f));
        attempt("bad float small", () -> new Color(1.001f, 0.5f, 0.5f));
    }

    static void hsb() {
        int[] rgbs = {0xff0000, 0x00ff00, 0x0000ff, 0x808080, 0x123456, 0xabcdef, 0xff8000, 0x00ffff, 0x7f00ff, 0};
        for (int rgb : rgbs) {
            float[] hsb = Color.RGBtoHSB(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff, null);
            int back = Color.HSBtoRGB(hsb[0], hsb[1], hsb[2]);
            System.out.println("hsb " + Integer.toHexString(rgb) + " " + hsb[0] + " " + hsb[1] + " " + hsb[2] + " -> "
                               + Integer.toHexString(back));
        }
        float[][] hsbs = {{0.5f, 0.5f, 0.5f}, {1.25f, 1f, 1f}, {-0.3f, 0.7f, 0.2f}, {0.9999f, 0.01f, 0.99f},
                          {0.33f, 0f, 0.6f}};
        for (float[] h : hsbs) {
            System.out.println("rgb of " + h[0] + "," + h[1] + "," + h[2] + " = "
                               + Integer.toHexString(Color.HSBtoRGB(h[0], h[1], h[2])) + " "
                               + Color.getHSBColor(h[0], h[1], h[2]));
        }
    }

    static String samples(BufferedImage img, int x, int y) {
        int[] px = img.getRaster().getPixel(x, y, (int[]) null);
        return java.util.Arrays.toString(px);
    }

    static void imageType(int type) {
        BufferedImage img = new BufferedImage(4, 4, type);
        ColorModel cm = img.getColorModel();
        WritableRaster r = img.getRaster();
        System.out.println("type " + img.getType() + " " + cm.getClass().getName() + " bits=" + cm.getPixelSize()
                           + " comps=" + cm.getNumComponents() + " alpha=" + cm.hasAlpha() + " pre="
                           + cm.isAlphaPremultiplied() + " trans=" + cm.getTransparency() + " tt="
                           + cm.getTransferType() + " bands=" + r.getNumBands() + " elems=" + r.getNumDataElements()
                           + " buffer=" + r.getDataBuffer().getClass().getName() + " size="
                           + r.getDataBuffer().getSize() + " sampleModel=" + r.getSampleModel().getClass().getName()
                           + " sizes=" + java.util.Arrays.toString(r.getSampleModel().getSampleSize()));
        if (cm instanceof DirectColorModel) {
            System.out.println("  " + cm);
        }
        if (type == BufferedImage.TYPE_USHORT_GRAY) {
            return;     // its 16-bit gray of a color may differ by one from the JDK's color management
        }
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < COLORS.length; i++) {
            int x = i % 4;
            int y = i / 4;
            img.setRGB(x, y, COLORS[i]);
            sb.append(Integer.toHexString(COLORS[i])).append("->").append(Integer.toHexString(img.getRGB(x, y)))
              .append(samples(img, x, y)).append(' ');
            if (x == 3) {
                System.out.println("  " + sb);
                sb.setLength(0);
            }
        }
    }

    static void grayRamp() {
        for (int type : new int[] {BufferedImage.TYPE_BYTE_GRAY, BufferedImage.TYPE_USHORT_565_RGB,
                                   BufferedImage.TYPE_USHORT_555_RGB, BufferedImage.TYPE_INT_ARGB_PRE,
                                   BufferedImage.TYPE_4BYTE_ABGR_PRE}) {
            BufferedImage img = new BufferedImage(256, 1, type);
            long sum = 0;
            for (int v = 0; v < 256; v++) {
                int rgb = (v * 7 & 0xff) << 24 | v << 16 | (255 - v) << 8 | v * 3 & 0xff;
                img.setRGB(v, 0, rgb);
                int back = img.getRGB(v, 0);
                sum = sum * 31 + back;
                for (int b = 0; b < img.getRaster().getNumBands(); b++) {
                    sum = sum * 17 + img.getRaster().getSample(v, 0, b);
                }
            }
            System.out.println("ramp type " + type + " " + Long.toHexString(sum));
        }
        BufferedImage gray = new BufferedImage(256, 1, BufferedImage.TYPE_BYTE_GRAY);
        StringBuilder sb = new StringBuilder();
        for (int v = 0; v < 256; v += 5) {
            gray.getRaster().setSample(v, 0, 0, v);
            sb.append(gray.getRGB(v, 0) & 0xff).append(' ');
        }
        System.out.println("gray to sRGB " + sb);
        BufferedImage ushort = new BufferedImage(1, 1, BufferedImage.TYPE_USHORT_GRAY);
        sb.setLength(0);
        for (int v = 0; v < 65536; v += 2731) {
            ushort.getRaster().setSample(0, 0, 0, v);
            sb.append(ushort.getRGB(0, 0) & 0xff).append(' ');
        }
        System.out.println("ushort gray to sRGB " + sb);
    }

    static void indexedPalette() {
        BufferedImage img = new BufferedImage(1, 1, BufferedImage.TYPE_BYTE_INDEXED);
        IndexColorModel icm = (IndexColorModel) img.getColorModel();
        int[] rgbs = new int[icm.getMapSize()];
        icm.getRGBs(rgbs);
        System.out.println("palette " + Integer.toHexString(rgbs[0]) + " " + Integer.toHexString(rgbs[215]) + " "
                           + Integer.toHexString(rgbs[216]) + " " + Integer.toHexString(rgbs[255]) + " hash "
                           + java.util.Arrays.hashCode(rgbs) + " transparent " + icm.getTransparentPixel());
        byte[] r = {0, (byte) 255, 0, 0, (byte) 128};
        byte[] g = {0, 0, (byte) 255, 0, (byte) 128};
        byte[] b = {0, 0, 0, (byte) 255, (byte) 128};
        byte[] a = {(byte) 255, (byte) 255, (byte) 255, 0, (byte) 128};
        IndexColorModel opaque = new IndexColorModel(3, 5, r, g, b);
        IndexColorModel alpha = new IndexColorModel(3, 5, r, g, b, a);
        IndexColorModel trans = new IndexColorModel(3, 5, r, g, b, 2);
        for (IndexColorModel m : new IndexColorModel[] {opaque, alpha, trans}) {
            System.out.print("icm trans=" + m.getTransparency() + " alpha=" + m.hasAlpha() + " tp="
                             + m.getTransparentPixel() + " comps=" + m.getNumComponents() + " :");
            for (int c : COLORS) {
                System.out.print(" " + (((byte[]) m.getDataElements(c, null))[0]));
            }
            System.out.println();
        }
        BufferedImage bin = new BufferedImage(9, 1, BufferedImage.TYPE_BYTE_BINARY);
        int[] probes = {0xff000000, 0xffffffff, 0xff00ff00, 0xffc80000, 0xff0000ff, 0xff808080, 0xff7f7f7f,
                        0xff00007f, 0x00ffffff};
        for (int i = 0; i < probes.length; i++) {
            bin.setRGB(i, 0, probes[i]);
        }
        System.out.println("binary " + java.util.Arrays.toString(bin.getRaster().getPixels(0, 0, 9, 1, (int[]) null))
                           + " bytes " + java.util.Arrays.toString(((DataBufferByte) bin.getRaster().getDataBuffer())
                                                                     .getData()));
    }

    static void bulk() {
        BufferedImage img = new BufferedImage(5, 3, BufferedImage.TYPE_INT_ARGB);
        int[] src = new int[40];
        for (int i = 0; i < src.length; i++) {
            src[i] = 0x01000000 * i + 0x10203 * i;
        }
        img.setRGB(1, 1, 3, 2, src, 2, 7);
        int[] out = img.getRGB(0, 0, 5, 3, null, 1, 6);
        StringBuilder sb = new StringBuilder("bulk len=" + out.length + ":");
        for (int v : out) {
            sb.append(' ').append(Integer.toHexString(v));
        }
        System.out.println(sb);
        BufferedImage bgr = new BufferedImage(3, 2, BufferedImage.TYPE_3BYTE_BGR);
        bgr.setRGB(0, 0, 3, 2, new int[] {0x112233, 0x445566, 0x778899, 0xaabbcc, 0xddeeff, 0x010203}, 0, 3);
        System.out.println("bgr bytes " + java.util.Arrays.toString(((DataBufferByte) bgr.getRaster()
                                                                        .getDataBuffer()).getData()));
        attempt("bulk outside", () -> img.getRGB(3, 0, 3, 1, null, 0, 3));
    }

    static void subimages() {
        BufferedImage img = new BufferedImage(6, 5, BufferedImage.TYPE_INT_RGB);
        for (int y = 0; y < 5; y++) {
            for (int x = 0; x < 6; x++) {
                img.setRGB(x, y, x * 16 + y);
            }
        }
        BufferedImage sub = img.getSubimage(2, 1, 3, 3);
        BufferedImage subsub = sub.getSubimage(1, 1, 2, 2);
        System.out.println("sub " + sub.getWidth() + "x" + sub.getHeight() + " type " + sub.getType() + " "
                           + Integer.toHexString(sub.getRGB(0, 0)) + " " + Integer.toHexString(subsub.getRGB(1, 1))
                           + " minX " + sub.getRaster().getMinX() + " translate "
                           + sub.getRaster().getSampleModelTranslateX() + "," + sub.getRaster().getSampleModelTranslateY()
                           + " parent " + (sub.getRaster().getParent() == img.getRaster()));
        subsub.setRGB(0, 0, 0xabcdef);
        System.out.println("shared " + Integer.toHexString(img.getRGB(3, 2)) + " "
                           + (sub.getRaster().getDataBuffer() == img.getRaster().getDataBuffer()));
        attempt("sub outside x", () -> img.getSubimage(4, 0, 3, 1));
        attempt("sub outside y", () -> img.getSubimage(0, 3, 1, 3));
        attempt("sub negative", () -> img.getSubimage(-1, 0, 1, 1));
        attempt("sub pixel outside", () -> sub.getRGB(3, 0));
        attempt("pixel outside", () -> img.getRGB(6, 0));
        attempt("set outside", () -> {
            img.setRGB(0, -1, 0);
            return "set";
        });
        BufferedImage gsub = new BufferedImage(4, 4, BufferedImage.TYPE_BYTE_GRAY).getSubimage(1, 1, 2, 2);
        BufferedImage bsub = new BufferedImage(4, 4, BufferedImage.TYPE_4BYTE_ABGR).getSubimage(1, 1, 2, 2);
        BufferedImage xsub = new BufferedImage(4, 4, BufferedImage.TYPE_BYTE_BINARY).getSubimage(1, 1, 2, 2);
        System.out.println("sub types " + gsub.getType() + " " + bsub.getType() + " " + xsub.getType());
    }

    static void buffers() {
        DataBuffer[] bs = {new DataBufferByte(new byte[] {-1, 2, -128, 4}, 3, 1),
                           new DataBufferUShort(new short[] {-1, 2, -32768}, 3),
                           new DataBufferShort(new short[] {-1, 2, -32768}, 3),
                           new DataBufferInt(new int[][] {{1, 2}, {-3, 4}}, 2, new int[] {0, 1}),
                           new DataBufferFloat(new float[] {1.75f, -2.5f, 3e10f}, 3),
                           new DataBufferDouble(new double[] {1.75, -2.5, 1e300}, 3)};
        for (DataBuffer b : bs) {
            StringBuilder sb = new StringBuilder(b.getClass().getName() + " type=" + b.getDataType() + " banks="
                                                 + b.getNumBanks() + " size=" + b.getSize() + " offset="
                                                 + b.getOffset() + " bits=" + DataBuffer.getDataTypeSize(b.getDataType())
                                                 + ":");
            for (int i = 0; i < b.getSize() - (b.getNumBanks() > 1 ? 1 : 0); i++) {
                sb.append(' ').append(b.getElem(i)).append('/').append(b.getElemFloat(i)).append('/')
                  .append(b.getElemDouble(b.getNumBanks() - 1, i));
            }
            b.setElem(0, 70000);
            b.setElemDouble(1, 2.9);
            sb.append(" after set ").append(b.getElem(0)).append(' ').append(b.getElemDouble(1));
            System.out.println(sb);
        }
        attempt("type size", () -> DataBuffer.getDataTypeSize(7));
        attempt("ushort null", () -> new DataBufferUShort((short[]) null, 3));
    }

    static void rasters() {
        WritableRaster r = Raster.createInterleavedRaster(DataBuffer.TYPE_BYTE, 3, 2, 3, new Point(5, 7));
        r.setPixel(6, 8, new int[] {1, 300, -1});
        r.setSample(5, 7, 2, 9);
        System.out.println("interleaved " + r.getBounds() + " " + java.util.Arrays.toString(r.getPixel(6, 8, (int[]) null))
                           + " " + java.util.Arrays.toString(((DataBufferByte) r.getDataBuffer()).getData()));
        WritableRaster child = r.createWritableChild(6, 7, 2, 2, 0, 0, new int[] {2, 0});
        System.out.println("child bands " + child.getNumBands() + " " + java.util.Arrays.toString(
            child.getPixels(0, 0, 2, 2, (int[]) null)));
        WritableRaster packed = Raster.createPackedRaster(DataBuffer.TYPE_USHORT, 2, 2, 3, 5, null);
        packed.setPixel(1, 1, new int[] {31, 1, 40});
        System.out.println("packed " + java.util.Arrays.toString(packed.getPixel(1, 1, (int[]) null)) + " "
                           + java.util.Arrays.toString(((DataBufferUShort) packed.getDataBuffer()).getData()));
        WritableRaster bits = Raster.createPackedRaster(DataBuffer.TYPE_BYTE, 5, 2, 1, 2, null);
        bits.setSamples(0, 0, 5, 2, 0, new int[] {1, 2, 3, 0, 1, 3, 3, 2, 1, 0});
        System.out.println("2-bit " + java.util.Arrays.toString(((DataBufferByte) bits.getDataBuffer()).getData())
                           + " " + java.util.Arrays.toString(bits.getSamples(1, 0, 3, 2, 0, (int[]) null)));
        WritableRaster banded = Raster.createBandedRaster(DataBuffer.TYPE_INT, 2, 2, 2, null);
        banded.setPixels(0, 0, 2, 2, new int[] {1, 2, 3, 4, 5, 6, 7, 8});
        System.out.println("banded " + banded.getDataBuffer().getNumBanks() + " "
                           + java.util.Arrays.toString(((DataBufferInt) banded.getDataBuffer()).getData(1)));
        WritableRaster copy = r.createCompatibleWritableRaster();
        copy.setRect(-5, -7, r);
        System.out.println("copy " + copy.getBounds() + " " + java.util.Arrays.toString(copy.getPixels(0, 0, 3, 2,
                                                                                                       (int[]) null)));
        attempt("child outside", () -> r.createChild(4, 7, 1, 1, 0, 0, null));
        attempt("child too wide", () -> r.createChild(6, 7, 3, 1, 0, 0, null));
        attempt("child too high", () -> r.createChild(5, 8, 1, 2, 0, 0, null));
        attempt("pixel outside", () -> r.getPixel(0, 0, (int[]) null));
        attempt("interleaved int", () -> Raster.createInterleavedRaster(DataBuffer.TYPE_INT, 2, 2, 1, null));
    }

    static void errors() {
        attempt("bad type", () -> new BufferedImage(1, 1, 14));
        attempt("zero width", () -> new BufferedImage(0, 1, BufferedImage.TYPE_INT_RGB));
        attempt("zero height", () -> new BufferedImage(1, 0, BufferedImage.TYPE_BYTE_GRAY));
        attempt("transparency", () -> Transparency.BITMASK + " " + new BufferedImage(1, 1, 2).getTransparency());
        attempt("property", () -> new BufferedImage(1, 1, 1).getProperty("x") == java.awt.Image.UndefinedProperty);
        attempt("names", () -> new BufferedImage(1, 1, 1).getPropertyNames());
        attempt("rgb default", () -> ColorModel.getRGBdefault());
    }
}
