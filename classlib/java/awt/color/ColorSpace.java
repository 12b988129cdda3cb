package java.awt.color;

import sun.awt.image.SRGBCurve;

/**
 * A color space: the meaning of a color's components. The library has the sRGB, linear RGB and
 * linear gray spaces; each converts to and from sRGB through the sRGB transfer curve.
 */
public abstract class ColorSpace implements java.io.Serializable {
    private static final long serialVersionUID = -409452704308689724L;

    public static final int TYPE_XYZ = 0;
    public static final int TYPE_Lab = 1;
    public static final int TYPE_Luv = 2;
    public static final int TYPE_YCbCr = 3;
    public static final int TYPE_Yxy = 4;
    public static final int TYPE_RGB = 5;
    public static final int TYPE_GRAY = 6;
    public static final int TYPE_HSV = 7;
    public static final int TYPE_HLS = 8;
    public static final int TYPE_CMYK = 9;
    public static final int TYPE_CMY = 11;
    public static final int TYPE_2CLR = 12;
    public static final int TYPE_3CLR = 13;
    public static final int TYPE_4CLR = 14;
    public static final int TYPE_5CLR = 15;
    public static final int TYPE_6CLR = 16;
    public static final int TYPE_7CLR = 17;
    public static final int TYPE_8CLR = 18;
    public static final int TYPE_9CLR = 19;
    public static final int TYPE_ACLR = 20;
    public static final int TYPE_BCLR = 21;
    public static final int TYPE_CCLR = 22;
    public static final int TYPE_DCLR = 23;
    public static final int TYPE_ECLR = 24;
    public static final int TYPE_FCLR = 25;

    public static final int CS_sRGB = 1000;
    public static final int CS_LINEAR_RGB = 1004;
    public static final int CS_CIEXYZ = 1001;
    public static final int CS_PYCC = 1002;
    public static final int CS_GRAY = 1003;

    private static ColorSpace sRGB;
    private static ColorSpace linearRGB;
    private static ColorSpace gray;

    private final int type;
    private final int numComponents;

    protected ColorSpace(int type, int numcomponents) {
        this.type = type;
        this.numComponents = numcomponents;
    }

    public static ColorSpace getInstance(int colorspace) {
        synchronized (ColorSpace.class) {
            switch (colorspace) {
            case CS_sRGB:
                if (sRGB == null) {
                    sRGB = new Builtin(TYPE_RGB, 3, CS_sRGB);
                }
                return sRGB;
            case CS_LINEAR_RGB:
                if (linearRGB == null) {
                    linearRGB = new Builtin(TYPE_RGB, 3, CS_LINEAR_RGB);
                }
                return linearRGB;
            case CS_GRAY:
                if (gray == null) {
                    gray = new Builtin(TYPE_GRAY, 1, CS_GRAY);
                }
                return gray;
            case CS_CIEXYZ:
            case CS_PYCC:
                throw new UnsupportedOperationException("ColorSpace.getInstance(" + colorspace + ")");
            default:
                throw new IllegalArgumentException("Unknown color space");
            }
        }
    }

    public boolean isCS_sRGB() {
        return this == sRGB;
    }

    public abstract float[] toRGB(float[] colorvalue);

    public abstract float[] fromRGB(float[] rgbvalue);

    public abstract float[] toCIEXYZ(float[] colorvalue);

    public abstract float[] fromCIEXYZ(float[] colorvalue);

    public int getType() {
        return type;
    }

    public int getNumComponents() {
        return numComponents;
    }

    public String getName(int idx) {
        if (idx < 0 || idx > numComponents - 1) {
            throw new IllegalArgumentException("Component index out of range: " + idx);
        }
        switch (type) {
        case TYPE_RGB:
            return new String[] {"Red", "Green", "Blue"}[idx];
        case TYPE_GRAY:
            return "Gray";
        default:
            return "Unnamed color component(" + idx + ")";
        }
    }

    public float getMinValue(int component) {
        checkComponent(component);
        return 0.0f;
    }

    public float getMaxValue(int component) {
        checkComponent(component);
        return 1.0f;
    }

    private void checkComponent(int component) {
        if (component < 0 || component > numComponents - 1) {
            throw new IllegalArgumentException("Component index out of range: " + component);
        }
    }

    private static float clamp(float v) {
        return v < 0 ? 0 : v > 1 ? 1 : v;
    }

    /** The library's built-in spaces, told apart by their CS_ number. */
    private static final class Builtin extends ColorSpace {
        private static final long serialVersionUID = 1L;
        private final int which;

        Builtin(int type, int numComponents, int which) {
            super(type, numComponents);
            this.which = which;
        }

        @Override
        public float[] toRGB(float[] v) {
            switch (which) {
            case CS_sRGB:
                return new float[] {clamp(v[0]), clamp(v[1]), clamp(v[2])};
            case CS_LINEAR_RGB:
                return new float[] {(float) SRGBCurve.encode(clamp(v[0])), (float) SRGBCurve.encode(clamp(v[1])),
                                    (float) SRGBCurve.encode(clamp(v[2]))};
            default:
                float g = (float) SRGBCurve.encode(clamp(v[0]));
                return new float[] {g, g, g};
            }
        }

        @Override
        public float[] fromRGB(float[] v) {
            switch (which) {
            case CS_sRGB:
                return new float[] {clamp(v[0]), clamp(v[1]), clamp(v[2])};
            case CS_LINEAR_RGB:
                return new float[] {(float) SRGBCurve.decode(clamp(v[0])), (float) SRGBCurve.decode(clamp(v[1])),
                                    (float) SRGBCurve.decode(clamp(v[2]))};
            default:
                return new float[] {(float) SRGBCurve.luminance(SRGBCurve.decode(clamp(v[0])),
                    SRGBCurve.decode(clamp(v[1])), SRGBCurve.decode(clamp(v[2])))};
            }
        }

        @Override
        public float[] toCIEXYZ(float[] colorvalue) {
            throw new UnsupportedOperationException("ColorSpace.toCIEXYZ");
        }

        @Override
        public float[] fromCIEXYZ(float[] colorvalue) {
            throw new UnsupportedOperationException("ColorSpace.fromCIEXYZ");
        }
    }
}
