package java.awt;

import java.awt.color.ColorSpace;

/** A color in the sRGB space with an alpha, kept as one packed ARGB int. */
public class Color implements Transparency, java.io.Serializable {
    private static final long serialVersionUID = 118526816881161077L;
    private static final double FACTOR = 0.7;

    public static final Color white = new Color(255, 255, 255);
    public static final Color WHITE = white;
    public static final Color lightGray = new Color(192, 192, 192);
    public static final Color LIGHT_GRAY = lightGray;
    public static final Color gray = new Color(128, 128, 128);
    public static final Color GRAY = gray;
    public static final Color darkGray = new Color(64, 64, 64);
    public static final Color DARK_GRAY = darkGray;
    public static final Color black = new Color(0, 0, 0);
    public static final Color BLACK = black;
    public static final Color red = new Color(255, 0, 0);
    public static final Color RED = red;
    public static final Color pink = new Color(255, 175, 175);
    public static final Color PINK = pink;
    public static final Color orange = new Color(255, 200, 0);
    public static final Color ORANGE = orange;
    public static final Color yellow = new Color(255, 255, 0);
    public static final Color YELLOW = yellow;
    public static final Color green = new Color(0, 255, 0);
    public static final Color GREEN = green;
    public static final Color magenta = new Color(255, 0, 255);
    public static final Color MAGENTA = magenta;
    public static final Color cyan = new Color(0, 255, 255);
    public static final Color CYAN = cyan;
    public static final Color blue = new Color(0, 0, 255);
    public static final Color BLUE = blue;

    private final int value;
    /** The components the color was made from in a space other than sRGB, else null. */
    private final float[] components;
    private final ColorSpace space;
    /** The sRGB components and alpha as given in floats (or converted from another space), else null. */
    private final float[] frgb;

    public Color(int r, int g, int b) {
        this(r, g, b, 255);
    }

    public Color(int r, int g, int b, int a) {
        this(r, g, b, a, null);
    }

    private Color(int r, int g, int b, int a, float[] frgb) {
        check(a, r, g, b);
        value = (a & 0xff) << 24 | (r & 0xff) << 16 | (g & 0xff) << 8 | b & 0xff;
        components = null;
        space = null;
        this.frgb = frgb;
    }

    public Color(int rgb) {
        value = 0xff000000 | rgb;
        components = null;
        space = null;
        frgb = null;
    }

    public Color(int rgba, boolean hasalpha) {
        value = hasalpha ? rgba : 0xff000000 | rgba;
        components = null;
        space = null;
        frgb = null;
    }

    public Color(float r, float g, float b) {
        this(r, g, b, 1.0f);
    }

    public Color(float r, float g, float b, float a) {
        this(scale(r), scale(g), scale(b), scale(a), new float[] {r, g, b, a});
        checkFloat(a, r, g, b);
    }

    public Color(ColorSpace cspace, float[] components, float alpha) {
        int n = cspace.getNumComponents();
        String bad = "";
        if (components.length < n) {
            throw new ArrayIndexOutOfBoundsException(n - 1);
        }
        float[] kept = new float[n];
        for (int i = 0; i < n; i++) {
            if (components[i] < 0.0f || components[i] > 1.0f) {
                bad += " Component " + i;
            }
            kept[i] = components[i];
        }
        if (alpha < 0.0f || alpha > 1.0f) {
            bad += " Alpha";
        }
        if (!bad.isEmpty()) {
            throw new IllegalArgumentException("Color parameter outside of expected range:" + bad);
        }
        float[] rgb = cspace.toRGB(kept);
        value = scale(alpha) << 24 | scale(rgb[0]) << 16 | scale(rgb[1]) << 8 | scale(rgb[2]);
        this.components = kept;
        this.space = cspace;
        this.frgb = new float[] {rgb[0], rgb[1], rgb[2], alpha};
    }

    private static int scale(float f) {
        return (int) (f * 255 + 0.5);
    }

    private static void check(int a, int r, int g, int b) {
        String bad = "";
        if (a < 0 || a > 255) {
            bad += " Alpha";
        }
        if (r < 0 || r > 255) {
            bad += " Red";
        }
        if (g < 0 || g > 255) {
            bad += " Green";
        }
        if (b < 0 || b > 255) {
            bad += " Blue";
        }
        if (!bad.isEmpty()) {
            throw new IllegalArgumentException("Color parameter outside of expected range:" + bad);
        }
    }

    private static void checkFloat(float a, float r, float g, float b) {
        String bad = "";
        if (a < 0.0f || a > 1.0f) {
            bad += " Alpha";
        }
        if (r < 0.0f || r > 1.0f) {
            bad += " Red";
        }
        if (g < 0.0f || g > 1.0f) {
            bad += " Green";
        }
        if (b < 0.0f || b > 1.0f) {
            bad += " Blue";
        }
        if (!bad.isEmpty()) {
            throw new IllegalArgumentException("Color parameter outside of expected range:" + bad);
        }
    }

    public int getRed() {
        return value >> 16 & 0xff;
    }

    public int getGreen() {
        return value >> 8 & 0xff;
    }

    public int getBlue() {
        return value & 0xff;
    }

    public int getAlpha() {
        return value >>> 24;
    }

    public int getRGB() {
        return value;
    }

    public Color brighter() {
        int r = getRed();
        int g = getGreen();
        int b = getBlue();
        int alpha = getAlpha();
        // a component below i would stay at or below it after the division: it is raised to i first
        int i = (int) (1.0 / (1.0 - FACTOR));
        if (r == 0 && g == 0 && b == 0) {
            return new Color(i, i, i, alpha);
        }
        r = r > 0 && r < i ? i : r;
        g = g > 0 && g < i ? i : g;
        b = b > 0 && b < i ? i : b;
        return new Color(Math.min((int) (r / FACTOR), 255), Math.min((int) (g / FACTOR), 255),
                         Math.min((int) (b / FACTOR), 255), alpha);
    }

    public Color darker() {
        return new Color(Math.max((int) (getRed() * FACTOR), 0), Math.max((int) (getGreen() * FACTOR), 0),
                         Math.max((int) (getBlue() * FACTOR), 0), getAlpha());
    }

    @Override
    public int hashCode() {
        return value;
    }

    @Override
    public boolean equals(Object obj) {
        return obj instanceof Color && ((Color) obj).getRGB() == value;
    }

    @Override
    public String toString() {
        return getClass().getName() + "[r=" + getRed() + ",g=" + getGreen() + ",b=" + getBlue() + "]";
    }

    public static Color decode(String nm) throws NumberFormatException {
        int i = Integer.decode(nm).intValue();
        return new Color(i >> 16 & 0xff, i >> 8 & 0xff, i & 0xff);
    }

    public static Color getColor(String nm) {
        return getColor(nm, null);
    }

    public static Color getColor(String nm, Color v) {
        Integer intval = Integer.getInteger(nm);
        if (intval == null) {
            return v;
        }
        int i = intval.intValue();
        return new Color(i >> 16 & 0xff, i >> 8 & 0xff, i & 0xff);
    }

    public static Color getColor(String nm, int v) {
        Integer intval = Integer.getInteger(nm);
        int i = intval != null ? intval.intValue() : v;
        return new Color(i >> 16 & 0xff, i >> 8 & 0xff, i & 0xff);
    }

    public static int HSBtoRGB(float hue, float saturation, float brightness) {
        int r = 0;
        int g = 0;
        int b = 0;
        if (saturation == 0) {
            r = g = b = (int) (brightness * 255.0f + 0.5f);
        } else {
            float h = (hue - (float) Math.floor(hue)) * 6.0f;
            float f = h - (float) Math.floor(h);
            float p = brightness * (1.0f - saturation);
            float q = brightness * (1.0f - saturation * f);
            float t = brightness * (1.0f - saturation * (1.0f - f));
            float[] rgb;
            switch ((int) h) {
            case 0:
                rgb = new float[] {brightness, t, p};
                break;
            case 1:
                rgb = new float[] {q, brightness, p};
                break;
            case 2:
                rgb = new float[] {p, brightness, t};
                break;
            case 3:
                rgb = new float[] {p, q, brightness};
                break;
            case 4:
                rgb = new float[] {t, p, brightness};
                break;
            case 5:
                rgb = new float[] {brightness, p, q};
                break;
            default:
                rgb = new float[3];
                break;
            }
            r = (int) (rgb[0] * 255.0f + 0.5f);
            g = (int) (rgb[1] * 255.0f + 0.5f);
            b = (int) (rgb[2] * 255.0f + 0.5f);
        }
        return 0xff000000 | r << 16 | (g & 0xff) << 8 | b & 0xff;
    }

    public static float[] RGBtoHSB(int r, int g, int b, float[] hsbvals) {
        float[] hsb = hsbvals == null ? new float[3] : hsbvals;
        int cmax = Math.max(r, Math.max(g, b));
        int cmin = Math.min(r, Math.min(g, b));
        float brightness = cmax / 255.0f;
        float saturation = cmax != 0 ? (float) (cmax - cmin) / cmax : 0;
        float hue = 0;
        if (saturation != 0) {
            float span = cmax - cmin;
            float redc = (cmax - r) / span;
            float greenc = (cmax - g) / span;
            float bluec = (cmax - b) / span;
            if (r == cmax) {
                hue = bluec - greenc;
            } else if (g == cmax) {
                hue = 2.0f + redc - bluec;
            } else {
                hue = 4.0f + greenc - redc;
            }
            hue = hue / 6.0f;
            if (hue < 0) {
                hue = hue + 1.0f;
            }
        }
        hsb[0] = hue;
        hsb[1] = saturation;
        hsb[2] = brightness;
        return hsb;
    }

    public static Color getHSBColor(float h, float s, float b) {
        return new Color(HSBtoRGB(h, s, b));
    }

    public float[] getRGBComponents(float[] compArray) {
        float[] f = compArray == null ? new float[4] : compArray;
        if (frgb != null) {
            System.arraycopy(frgb, 0, f, 0, 4);
            return f;
        }
        f[0] = getRed() / 255f;
        f[1] = getGreen() / 255f;
        f[2] = getBlue() / 255f;
        f[3] = getAlpha() / 255f;
        return f;
    }

    public float[] getRGBColorComponents(float[] compArray) {
        float[] f = compArray == null ? new float[3] : compArray;
        if (frgb != null) {
            System.arraycopy(frgb, 0, f, 0, 3);
            return f;
        }
        f[0] = getRed() / 255f;
        f[1] = getGreen() / 255f;
        f[2] = getBlue() / 255f;
        return f;
    }

    public float[] getComponents(float[] compArray) {
        if (components == null) {
            return getRGBComponents(compArray);
        }
        int n = components.length;
        float[] f = compArray == null ? new float[n + 1] : compArray;
        System.arraycopy(components, 0, f, 0, n);
        f[n] = frgb[3];
        return f;
    }

    public float[] getColorComponents(float[] compArray) {
        if (components == null) {
            return getRGBColorComponents(compArray);
        }
        int n = components.length;
        float[] f = compArray == null ? new float[n] : compArray;
        System.arraycopy(components, 0, f, 0, n);
        return f;
    }

    public float[] getComponents(ColorSpace cspace, float[] compArray) {
        float[] converted = cspace.fromRGB(getRGBColorComponents(null));
        int n = converted.length;
        float[] f = compArray == null ? new float[n + 1] : compArray;
        System.arraycopy(converted, 0, f, 0, n);
        f[n] = getAlpha() / 255f;
        return f;
    }

    public float[] getColorComponents(ColorSpace cspace, float[] compArray) {
        float[] converted = cspace.fromRGB(getRGBColorComponents(null));
        float[] f = compArray == null ? new float[converted.length] : compArray;
        System.arraycopy(converted, 0, f, 0, converted.length);
        return f;
    }

    public ColorSpace getColorSpace() {
        return space != null ? space : ColorSpace.getInstance(ColorSpace.CS_sRGB);
    }

    @Override
    public int getTransparency() {
        int alpha = getAlpha();
        return alpha == 0xff ? OPAQUE : alpha == 0 ? BITMASK : TRANSLUCENT;
    }
}
