package sun.awt.image;

/**
 * The sRGB transfer curve and the gray conversions built on it, shared by the color spaces and the
 * color models. A gray sample is a linear luminance; its sRGB value is the curve's encoding of it.
 */
public final class SRGBCurve {
    private static byte[] gray8ToSRGB;
    private static char[] srgb8ToLinear16;

    private SRGBCurve() {
    }

    /** A linear intensity in [0, 1] to its sRGB encoding. */
    public static double encode(double linear) {
        return linear <= 0.0031308 ? 12.92 * linear : 1.055 * Math.pow(linear, 1 / 2.4) - 0.055;
    }

    /** An sRGB encoded value in [0, 1] to its linear intensity. */
    public static double decode(double encoded) {
        return encoded <= 0.04045 ? encoded / 12.92 : Math.pow((encoded + 0.055) / 1.055, 2.4);
    }

    /** The luminance of a linear RGB color. */
    public static double luminance(double r, double g, double b) {
        return 0.2125 * r + 0.7154 * g + 0.0721 * b;
    }

    /** The 8-bit sRGB value of an 8-bit linear gray sample. */
    public static int gray8ToSRGB8(int gray) {
        byte[] lut = gray8ToSRGB;
        if (lut == null) {
            lut = new byte[256];
            for (int i = 0; i < 256; i++) {
                lut[i] = (byte) (int) (encode(i / 255.0) * 255 + 0.5);
            }
            gray8ToSRGB = lut;
        }
        return lut[gray & 0xff] & 0xff;
    }

    /** The 8-bit sRGB value of a linear gray sample of the given bits. */
    public static int grayToSRGB8(int gray, int bits) {
        if (bits == 8) {
            return gray8ToSRGB8(gray);
        }
        return (int) (encode(gray / (double) ((1 << bits) - 1)) * 255 + 0.5);
    }

    /** The 16-bit linear intensity of an 8-bit sRGB component. */
    public static int linear16(int c) {
        char[] lut = srgb8ToLinear16;
        if (lut == null) {
            lut = new char[256];
            for (int i = 0; i < 256; i++) {
                lut[i] = (char) (int) (decode(i / 255.0) * 65535 + 0.5);
            }
            srgb8ToLinear16 = lut;
        }
        return lut[c & 0xff];
    }

    /** The linear gray sample of the given bits for an sRGB color (8 bits a component). */
    public static int srgbToGray(int r, int g, int b, int bits) {
        double y16 = luminance(linear16(r), linear16(g), linear16(b));
        if (bits == 16) {
            return (int) (y16 + 0.5);
        }
        return (int) (y16 / 65535 * ((1 << bits) - 1) + 0.5);
    }
}
