package java.awt.geom;

import java.awt.Shape;

/**
 * A 2D affine transform [[m00, m01, m02], [m10, m11, m12]].
 *
 * <p>{@code state} records which parts of the matrix are not those of the identity (APPLY_*
 * bits); the arithmetic skips the parts that are, so that a translation never multiplies a
 * coordinate by zero (an infinite coordinate stays infinite). {@code type} caches getType()'s
 * flags, TYPE_UNKNOWN until they are computed or known from the way the transform was built.
 */
public class AffineTransform implements Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 1330973210523860834L;

    public static final int TYPE_IDENTITY = 0;
    public static final int TYPE_TRANSLATION = 1;
    public static final int TYPE_UNIFORM_SCALE = 2;
    public static final int TYPE_GENERAL_SCALE = 4;
    public static final int TYPE_MASK_SCALE = TYPE_UNIFORM_SCALE | TYPE_GENERAL_SCALE;
    public static final int TYPE_FLIP = 64;
    public static final int TYPE_QUADRANT_ROTATION = 8;
    public static final int TYPE_GENERAL_ROTATION = 16;
    public static final int TYPE_MASK_ROTATION = TYPE_QUADRANT_ROTATION | TYPE_GENERAL_ROTATION;
    public static final int TYPE_GENERAL_TRANSFORM = 32;

    private static final int TYPE_UNKNOWN = -1;
    private static final int APPLY_IDENTITY = 0;
    private static final int APPLY_TRANSLATE = 1;
    private static final int APPLY_SCALE = 2;
    private static final int APPLY_SHEAR = 4;

    double m00;
    double m10;
    double m01;
    double m11;
    double m02;
    double m12;
    transient int state;
    private transient int type;

    public AffineTransform() {
        m00 = m11 = 1.0;
    }

    public AffineTransform(AffineTransform tx) {
        m00 = tx.m00;
        m10 = tx.m10;
        m01 = tx.m01;
        m11 = tx.m11;
        m02 = tx.m02;
        m12 = tx.m12;
        state = tx.state;
        type = tx.type;
    }

    public AffineTransform(float m00, float m10, float m01, float m11, float m02, float m12) {
        this((double) m00, m10, m01, m11, m02, m12);
    }

    public AffineTransform(float[] flatmatrix) {
        this(flatmatrix[0], flatmatrix[1], flatmatrix[2], flatmatrix[3],
             flatmatrix.length > 5 ? flatmatrix[4] : 0.0, flatmatrix.length > 5 ? flatmatrix[5] : 0.0);
    }

    public AffineTransform(double m00, double m10, double m01, double m11, double m02, double m12) {
        this.m00 = m00;
        this.m10 = m10;
        this.m01 = m01;
        this.m11 = m11;
        this.m02 = m02;
        this.m12 = m12;
        updateState();
    }

    public AffineTransform(double[] flatmatrix) {
        this(flatmatrix[0], flatmatrix[1], flatmatrix[2], flatmatrix[3],
             flatmatrix.length > 5 ? flatmatrix[4] : 0.0, flatmatrix.length > 5 ? flatmatrix[5] : 0.0);
    }

    public static AffineTransform getTranslateInstance(double tx, double ty) {
        AffineTransform t = new AffineTransform();
        t.setToTranslation(tx, ty);
        return t;
    }

    public static AffineTransform getRotateInstance(double theta) {
        AffineTransform t = new AffineTransform();
        t.setToRotation(theta);
        return t;
    }

    public static AffineTransform getRotateInstance(double theta, double anchorx, double anchory) {
        AffineTransform t = new AffineTransform();
        t.setToRotation(theta, anchorx, anchory);
        return t;
    }

    public static AffineTransform getRotateInstance(double vecx, double vecy) {
        AffineTransform t = new AffineTransform();
        t.setToRotation(vecx, vecy);
        return t;
    }

    public static AffineTransform getRotateInstance(double vecx, double vecy, double anchorx, double anchory) {
        AffineTransform t = new AffineTransform();
        t.setToRotation(vecx, vecy, anchorx, anchory);
        return t;
    }

    public static AffineTransform getQuadrantRotateInstance(int numquadrants) {
        AffineTransform t = new AffineTransform();
        t.setToQuadrantRotation(numquadrants);
        return t;
    }

    public static AffineTransform getQuadrantRotateInstance(int numquadrants, double anchorx, double anchory) {
        AffineTransform t = new AffineTransform();
        t.setToQuadrantRotation(numquadrants, anchorx, anchory);
        return t;
    }

    public static AffineTransform getScaleInstance(double sx, double sy) {
        AffineTransform t = new AffineTransform();
        t.setToScale(sx, sy);
        return t;
    }

    public static AffineTransform getShearInstance(double shx, double shy) {
        AffineTransform t = new AffineTransform();
        t.setToShear(shx, shy);
        return t;
    }

    /** Recomputes state from the matrix; the type becomes unknown unless it is the identity or a translation. */
    void updateState() {
        if (m01 == 0.0 && m10 == 0.0) {
            if (m00 == 1.0 && m11 == 1.0) {
                if (m02 == 0.0 && m12 == 0.0) {
                    state = APPLY_IDENTITY;
                    type = TYPE_IDENTITY;
                } else {
                    state = APPLY_TRANSLATE;
                    type = TYPE_TRANSLATION;
                }
                return;
            }
            state = APPLY_SCALE;
        } else if (m00 == 0.0 && m11 == 0.0) {
            state = APPLY_SHEAR;
        } else {
            state = APPLY_SHEAR | APPLY_SCALE;
        }
        if (m02 != 0.0 || m12 != 0.0) {
            state |= APPLY_TRANSLATE;
        }
        type = TYPE_UNKNOWN;
    }

    public int getType() {
        if (type == TYPE_UNKNOWN) {
            type = calculateType();
        }
        return type;
    }

    private int calculateType() {
        int ret = (state & APPLY_TRANSLATE) != 0 ? TYPE_TRANSLATION : TYPE_IDENTITY;
        switch (state & ~APPLY_TRANSLATE) {
            case APPLY_SHEAR | APPLY_SCALE: {
                double a = m00;
                double b = m01;
                double c = m10;
                double d = m11;
                if (a * b + c * d != 0) {
                    return TYPE_GENERAL_TRANSFORM;   // the axes' images are not perpendicular
                }
                boolean flip = (a >= 0.0) != (d >= 0.0);
                ret |= TYPE_GENERAL_ROTATION | (flip ? TYPE_FLIP : 0);
                if (flip ? (a != -d || b != c) : (a != d || b != -c)) {
                    ret |= TYPE_GENERAL_SCALE;
                } else if (a * d - b * c != 1.0) {
                    ret |= TYPE_UNIFORM_SCALE;
                }
                return ret;
            }
            case APPLY_SHEAR: {
                double b = m01;
                double c = m10;
                if ((b >= 0.0) != (c >= 0.0)) {
                    ret |= TYPE_QUADRANT_ROTATION;
                    if (b != -c) {
                        ret |= TYPE_GENERAL_SCALE;
                    } else if (b != 1.0 && b != -1.0) {
                        ret |= TYPE_UNIFORM_SCALE;
                    }
                } else {
                    ret |= TYPE_QUADRANT_ROTATION | TYPE_FLIP;
                    if (b != c) {
                        ret |= TYPE_GENERAL_SCALE;
                    } else if (b != 1.0 && b != -1.0) {
                        ret |= TYPE_UNIFORM_SCALE;
                    }
                }
                return ret;
            }
            case APPLY_SCALE: {
                double a = m00;
                double d = m11;
                if ((a >= 0.0) == (d >= 0.0)) {
                    if (a >= 0.0) {
                        ret |= a != d ? TYPE_GENERAL_SCALE : TYPE_UNIFORM_SCALE;
                    } else {
                        ret |= TYPE_QUADRANT_ROTATION;
                        if (a != d) {
                            ret |= TYPE_GENERAL_SCALE;
                        } else if (a != -1.0) {
                            ret |= TYPE_UNIFORM_SCALE;
                        }
                    }
                } else {
                    ret |= TYPE_FLIP;
                    if (a != -d) {
                        ret |= TYPE_GENERAL_SCALE;
                    } else if (a != 1.0 && a != -1.0) {
                        ret |= TYPE_UNIFORM_SCALE;
                    }
                }
                return ret;
            }
            default:
                return ret;
        }
    }

    public double getDeterminant() {
        switch (state & ~APPLY_TRANSLATE) {
            case APPLY_SHEAR | APPLY_SCALE:
                return m00 * m11 - m01 * m10;
            case APPLY_SHEAR:
                return -(m01 * m10);
            case APPLY_SCALE:
                return m00 * m11;
            default:
                return 1.0;
        }
    }

    public void getMatrix(double[] flatmatrix) {
        flatmatrix[0] = m00;
        flatmatrix[1] = m10;
        flatmatrix[2] = m01;
        flatmatrix[3] = m11;
        if (flatmatrix.length > 5) {
            flatmatrix[4] = m02;
            flatmatrix[5] = m12;
        }
    }

    public double getScaleX() {
        return m00;
    }

    public double getScaleY() {
        return m11;
    }

    public double getShearX() {
        return m01;
    }

    public double getShearY() {
        return m10;
    }

    public double getTranslateX() {
        return m02;
    }

    public double getTranslateY() {
        return m12;
    }

    /** Concatenates a translation: the origin moves to where (tx, ty) maps now. */
    public void translate(double tx, double ty) {
        double[] d = {tx, ty};
        deltaTransform(d, 0, d, 0, 1);
        int old = state;
        m02 = (old & APPLY_TRANSLATE) != 0 ? d[0] + m02 : d[0];
        m12 = (old & APPLY_TRANSLATE) != 0 ? d[1] + m12 : d[1];
        int kept = type;
        updateState();
        if ((old & ~APPLY_TRANSLATE) != APPLY_IDENTITY) {
            // the cached flags stay, gaining or losing the translation (a general transform's
            // flag is taken away by subtraction, as ever: it becomes 31)
            boolean had = (old & APPLY_TRANSLATE) != 0;
            boolean has = (state & APPLY_TRANSLATE) != 0;
            type = kept;
            if (had && !has && kept != TYPE_UNKNOWN) {
                type = kept - TYPE_TRANSLATION;
            } else if (!had && has && kept != TYPE_UNKNOWN) {
                type = kept | TYPE_TRANSLATION;
            }
        }
    }

    private void rotate90() {
        double t = m00;
        m00 = m01;
        m01 = -t;
        t = m10;
        m10 = m11;
        m11 = -t;
        updateState();
    }

    private void rotate180() {
        m00 = -m00;
        m11 = -m11;
        if ((state & APPLY_SHEAR) != 0) {
            m01 = -m01;
            m10 = -m10;
        }
        updateState();
    }

    private void rotate270() {
        double t = m00;
        m00 = -m01;
        m01 = t;
        t = m10;
        m10 = -m11;
        m11 = t;
        updateState();
    }

    /** Concatenates the rotation by (cos, sin), the angle's exact quarter turns done without rounding. */
    private void rotateBy(double sin, double cos) {
        double a = m00;
        double b = m01;
        m00 = cos * a + sin * b;
        m01 = -sin * a + cos * b;
        a = m10;
        b = m11;
        m10 = cos * a + sin * b;
        m11 = -sin * a + cos * b;
        updateState();
    }

    public void rotate(double theta) {
        double sin = Math.sin(theta);
        if (sin == 1.0) {
            rotate90();
        } else if (sin == -1.0) {
            rotate270();
        } else {
            double cos = Math.cos(theta);
            if (cos == -1.0) {
                rotate180();
            } else if (cos != 1.0) {
                rotateBy(sin, cos);
            }
        }
    }

    public void rotate(double theta, double anchorx, double anchory) {
        translate(anchorx, anchory);
        rotate(theta);
        translate(-anchorx, -anchory);
    }

    public void rotate(double vecx, double vecy) {
        if (vecy == 0.0) {
            if (vecx < 0.0) {
                rotate180();
            }
        } else if (vecx == 0.0) {
            if (vecy > 0.0) {
                rotate90();
            } else {
                rotate270();
            }
        } else {
            double len = Math.sqrt(vecx * vecx + vecy * vecy);
            rotateBy(vecy / len, vecx / len);
        }
    }

    public void rotate(double vecx, double vecy, double anchorx, double anchory) {
        translate(anchorx, anchory);
        rotate(vecx, vecy);
        translate(-anchorx, -anchory);
    }

    public void quadrantRotate(int numquadrants) {
        switch (numquadrants & 3) {
            case 1:
                rotate90();
                break;
            case 2:
                rotate180();
                break;
            case 3:
                rotate270();
                break;
            default:
                break;
        }
    }

    public void quadrantRotate(int numquadrants, double anchorx, double anchory) {
        switch (numquadrants & 3) {
            case 1:
                m02 += anchorx * (m00 - m01) + anchory * (m01 + m00);
                m12 += anchorx * (m10 - m11) + anchory * (m11 + m10);
                rotate90();
                break;
            case 2:
                m02 += anchorx * (m00 + m00) + anchory * (m01 + m01);
                m12 += anchorx * (m10 + m10) + anchory * (m11 + m11);
                rotate180();
                break;
            case 3:
                m02 += anchorx * (m00 + m01) + anchory * (m01 - m00);
                m12 += anchorx * (m10 + m11) + anchory * (m11 - m10);
                rotate270();
                break;
            default:
                break;
        }
    }

    public void scale(double sx, double sy) {
        if ((state & APPLY_SHEAR) != 0) {
            if ((state & APPLY_SCALE) != 0) {
                m00 *= sx;
                m11 *= sy;
            }
            m01 *= sy;
            m10 *= sx;
        } else if ((state & APPLY_SCALE) != 0) {
            m00 *= sx;
            m11 *= sy;
        } else {
            m00 = sx;
            m11 = sy;
        }
        updateState();
    }

    public void shear(double shx, double shy) {
        double a = m00;
        double b = m01;
        double c = m10;
        double d = m11;
        switch (state & ~APPLY_TRANSLATE) {
            case APPLY_SHEAR | APPLY_SCALE:
                m00 = a + b * shy;
                m01 = a * shx + b;
                m10 = c + d * shy;
                m11 = c * shx + d;
                break;
            case APPLY_SHEAR:
                m00 = b * shy;
                m11 = c * shx;
                break;
            case APPLY_SCALE:
                m01 = a * shx;
                m10 = d * shy;
                break;
            default:
                m01 = shx;
                m10 = shy;
                break;
        }
        updateState();
    }

    public void setToIdentity() {
        m00 = m11 = 1.0;
        m10 = m01 = m02 = m12 = 0.0;
        state = APPLY_IDENTITY;
        type = TYPE_IDENTITY;
    }

    public void setToTranslation(double tx, double ty) {
        setTransform(1.0, 0.0, 0.0, 1.0, tx, ty);
    }

    /** A rotation by theta; the angles whose sine or cosine is exactly 1 or -1 give exact quarter turns. */
    public void setToRotation(double theta) {
        double sin = Math.sin(theta);
        double cos = Math.cos(theta);
        int t;
        if (sin == 1.0 || sin == -1.0) {
            cos = 0.0;
            t = TYPE_QUADRANT_ROTATION;
        } else if (cos == -1.0) {
            sin = 0.0;
            t = TYPE_QUADRANT_ROTATION;
        } else if (cos == 1.0) {
            sin = 0.0;
            t = TYPE_IDENTITY;
        } else {
            t = TYPE_GENERAL_ROTATION;
        }
        setRotation(sin, cos, t);
    }

    private void setRotation(double sin, double cos, int knownType) {
        m00 = cos;
        m10 = sin;
        m01 = -sin;
        m11 = cos;
        m02 = 0.0;
        m12 = 0.0;
        updateState();
        type = knownType;
    }

    /** Moves the rotation's fixed point to the anchor. */
    private void anchor(double anchorx, double anchory) {
        double sin = m10;
        double oneMinusCos = 1.0 - m00;
        m02 = anchorx * oneMinusCos + anchory * sin;
        m12 = anchory * oneMinusCos - anchorx * sin;
        if (m02 != 0.0 || m12 != 0.0) {
            state |= APPLY_TRANSLATE;
            type |= TYPE_TRANSLATION;
        }
    }

    public void setToRotation(double theta, double anchorx, double anchory) {
        setToRotation(theta);
        anchor(anchorx, anchory);
    }

    public void setToRotation(double vecx, double vecy) {
        if (vecy == 0) {
            if (vecx < 0.0) {
                setRotation(0.0, -1.0, TYPE_QUADRANT_ROTATION);
            } else {
                setRotation(0.0, 1.0, TYPE_IDENTITY);
            }
        } else if (vecx == 0) {
            setRotation(vecy > 0.0 ? 1.0 : -1.0, 0.0, TYPE_QUADRANT_ROTATION);
        } else {
            double len = Math.sqrt(vecx * vecx + vecy * vecy);
            setRotation(vecy / len, vecx / len, TYPE_GENERAL_ROTATION);
        }
    }

    public void setToRotation(double vecx, double vecy, double anchorx, double anchory) {
        setToRotation(vecx, vecy);
        anchor(anchorx, anchory);
    }

    public void setToQuadrantRotation(int numquadrants) {
        switch (numquadrants & 3) {
            case 1:
                setRotation(1.0, 0.0, TYPE_QUADRANT_ROTATION);
                break;
            case 2:
                setRotation(0.0, -1.0, TYPE_QUADRANT_ROTATION);
                m01 = 0.0;
                break;
            case 3:
                setRotation(-1.0, 0.0, TYPE_QUADRANT_ROTATION);
                break;
            default:
                setToIdentity();
                break;
        }
    }

    public void setToQuadrantRotation(int numquadrants, double anchorx, double anchory) {
        setToQuadrantRotation(numquadrants);
        switch (numquadrants & 3) {
            case 1:
                m02 = anchorx + anchory;
                m12 = anchory - anchorx;
                break;
            case 2:
                m02 = anchorx + anchorx;
                m12 = anchory + anchory;
                break;
            case 3:
                m02 = anchorx - anchory;
                m12 = anchory + anchorx;
                break;
            default:
                return;
        }
        if (m02 != 0.0 || m12 != 0.0) {
            state |= APPLY_TRANSLATE;
            type |= TYPE_TRANSLATION;
        }
    }

    public void setToScale(double sx, double sy) {
        setTransform(sx, 0.0, 0.0, sy, 0.0, 0.0);
    }

    public void setToShear(double shx, double shy) {
        setTransform(1.0, shy, shx, 1.0, 0.0, 0.0);
    }

    public void setTransform(AffineTransform tx) {
        m00 = tx.m00;
        m10 = tx.m10;
        m01 = tx.m01;
        m11 = tx.m11;
        m02 = tx.m02;
        m12 = tx.m12;
        state = tx.state;
        type = tx.type;
    }

    public void setTransform(double m00, double m10, double m01, double m11, double m02, double m12) {
        this.m00 = m00;
        this.m10 = m10;
        this.m01 = m01;
        this.m11 = m11;
        this.m02 = m02;
        this.m12 = m12;
        updateState();
    }

    /** this = this x Tx: Tx applies first. */
    public void concatenate(AffineTransform tx) {
        if (tx.state == APPLY_IDENTITY) {
            return;
        }
        if (state == APPLY_IDENTITY) {
            setTransform(tx);
            return;
        }
        double[] p = {tx.m02, tx.m12};
        transform(p, 0, p, 0, 1);
        double a = m00;
        double b = m01;
        double c = m10;
        double d = m11;
        m00 = a * tx.m00 + b * tx.m10;
        m01 = a * tx.m01 + b * tx.m11;
        m10 = c * tx.m00 + d * tx.m10;
        m11 = c * tx.m01 + d * tx.m11;
        m02 = p[0];
        m12 = p[1];
        updateState();
    }

    /** this = Tx x this: Tx applies last. */
    public void preConcatenate(AffineTransform tx) {
        AffineTransform t = new AffineTransform(tx);
        t.concatenate(this);
        setTransform(t);
        updateState();
    }

    /** A new transform; the entries a pure scale, shear or translation leaves out are plain zeros. */
    public AffineTransform createInverse() throws NoninvertibleTransformException {
        AffineTransform t = new AffineTransform(this);
        t.invert();
        switch (state & ~APPLY_TRANSLATE) {
            case APPLY_SHEAR:
                t.m00 = t.m11 = 0.0;
                break;
            case APPLY_SCALE:
                t.m01 = t.m10 = 0.0;
                break;
            case APPLY_IDENTITY:
                t.m01 = t.m10 = 0.0;
                t.m00 = t.m11 = 1.0;
                break;
            default:
                break;
        }
        if ((state & APPLY_TRANSLATE) == 0) {
            t.m02 = t.m12 = 0.0;
        }
        return t;
    }

    public void invert() throws NoninvertibleTransformException {
        double a = m00;
        double b = m01;
        double tx = m02;
        double c = m10;
        double d = m11;
        double ty = m12;
        switch (state) {
            case APPLY_SHEAR | APPLY_SCALE | APPLY_TRANSLATE:
            case APPLY_SHEAR | APPLY_SCALE: {
                double det = a * d - b * c;
                checkDeterminant(det);
                m00 = d / det;
                m10 = -c / det;
                m01 = -b / det;
                m11 = a / det;
                if ((state & APPLY_TRANSLATE) != 0) {
                    m02 = (b * ty - d * tx) / det;
                    m12 = (c * tx - a * ty) / det;
                }
                break;
            }
            case APPLY_SHEAR | APPLY_TRANSLATE:
            case APPLY_SHEAR:
                checkNonZero(b, c);
                m10 = 1.0 / b;
                m01 = 1.0 / c;
                if ((state & APPLY_TRANSLATE) != 0) {
                    m02 = -ty / c;
                    m12 = -tx / b;
                }
                break;
            case APPLY_SCALE | APPLY_TRANSLATE:
            case APPLY_SCALE:
                checkNonZero(a, d);
                m00 = 1.0 / a;
                m11 = 1.0 / d;
                if ((state & APPLY_TRANSLATE) != 0) {
                    m02 = -tx / a;
                    m12 = -ty / d;
                }
                break;
            case APPLY_TRANSLATE:
                m02 = -tx;
                m12 = -ty;
                break;
            default:
                break;
        }
        updateState();
    }

    /** The determinant of a pure scale or pure shear is zero exactly when one of its two entries is. */
    private static void checkNonZero(double a, double b) throws NoninvertibleTransformException {
        if (a == 0.0 || b == 0.0) {
            throw new NoninvertibleTransformException("Determinant is 0");
        }
    }

    private static void checkDeterminant(double det) throws NoninvertibleTransformException {
        if (Math.abs(det) <= Double.MIN_VALUE) {
            throw new NoninvertibleTransformException("Determinant is " + det);
        }
    }

    /** The image of (x, y), or of the vector (x, y) when delta is set. */
    private double mapX(double x, double y, boolean delta) {
        double r;
        switch (state & ~APPLY_TRANSLATE) {
            case APPLY_SHEAR | APPLY_SCALE:
                r = x * m00 + y * m01;
                break;
            case APPLY_SHEAR:
                r = y * m01;
                break;
            case APPLY_SCALE:
                r = x * m00;
                break;
            default:
                r = x;
                break;
        }
        return !delta && (state & APPLY_TRANSLATE) != 0 ? r + m02 : r;
    }

    private double mapY(double x, double y, boolean delta) {
        double r;
        switch (state & ~APPLY_TRANSLATE) {
            case APPLY_SHEAR | APPLY_SCALE:
                r = x * m10 + y * m11;
                break;
            case APPLY_SHEAR:
                r = x * m10;
                break;
            case APPLY_SCALE:
                r = y * m11;
                break;
            default:
                r = y;
                break;
        }
        return !delta && (state & APPLY_TRANSLATE) != 0 ? r + m12 : r;
    }

    public Point2D transform(Point2D ptSrc, Point2D ptDst) {
        if (ptDst == null) {
            ptDst = ptSrc instanceof Point2D.Double ? new Point2D.Double() : new Point2D.Float();
        }
        double x = ptSrc.getX();
        double y = ptSrc.getY();
        ptDst.setLocation(mapX(x, y, false), mapY(x, y, false));
        return ptDst;
    }

    public void transform(Point2D[] ptSrc, int srcOff, Point2D[] ptDst, int dstOff, int numPts) {
        while (--numPts >= 0) {
            Point2D src = ptSrc[srcOff++];
            double x = src.getX();
            double y = src.getY();
            Point2D dst = ptDst[dstOff++];
            if (dst == null) {
                dst = src instanceof Point2D.Double ? new Point2D.Double() : new Point2D.Float();
                ptDst[dstOff - 1] = dst;
            }
            dst.setLocation(mapX(x, y, false), mapY(x, y, false));
        }
    }

    /** Maps numPts points from src to dst; overlapping ranges of one array are handled by copying the source first. */
    private void map(double[] src, int srcOff, double[] dst, int dstOff, int numPts, boolean delta) {
        if (numPts <= 0) {
            return;
        }
        if (src == dst && srcOff < dstOff && dstOff < srcOff + numPts * 2) {
            System.arraycopy(src, srcOff, dst, dstOff, numPts * 2);
            srcOff = dstOff;
        }
        for (int i = 0; i < numPts; i++) {
            double x = src[srcOff + 2 * i];
            double y = src[srcOff + 2 * i + 1];
            dst[dstOff + 2 * i] = mapX(x, y, delta);
            dst[dstOff + 2 * i + 1] = mapY(x, y, delta);
        }
    }

    public void transform(float[] srcPts, int srcOff, float[] dstPts, int dstOff, int numPts) {
        if (srcPts == dstPts && srcOff < dstOff && dstOff < srcOff + numPts * 2) {
            System.arraycopy(srcPts, srcOff, dstPts, dstOff, numPts * 2);
            srcOff = dstOff;
        }
        for (int i = 0; i < numPts; i++) {
            double x = srcPts[srcOff + 2 * i];
            double y = srcPts[srcOff + 2 * i + 1];
            dstPts[dstOff + 2 * i] = (float) mapX(x, y, false);
            dstPts[dstOff + 2 * i + 1] = (float) mapY(x, y, false);
        }
    }

    public void transform(double[] srcPts, int srcOff, double[] dstPts, int dstOff, int numPts) {
        map(srcPts, srcOff, dstPts, dstOff, numPts, false);
    }

    public void transform(float[] srcPts, int srcOff, double[] dstPts, int dstOff, int numPts) {
        for (int i = 0; i < numPts; i++) {
            double x = srcPts[srcOff + 2 * i];
            double y = srcPts[srcOff + 2 * i + 1];
            dstPts[dstOff + 2 * i] = mapX(x, y, false);
            dstPts[dstOff + 2 * i + 1] = mapY(x, y, false);
        }
    }

    public void transform(double[] srcPts, int srcOff, float[] dstPts, int dstOff, int numPts) {
        for (int i = 0; i < numPts; i++) {
            double x = srcPts[srcOff + 2 * i];
            double y = srcPts[srcOff + 2 * i + 1];
            dstPts[dstOff + 2 * i] = (float) mapX(x, y, false);
            dstPts[dstOff + 2 * i + 1] = (float) mapY(x, y, false);
        }
    }

    public Point2D inverseTransform(Point2D ptSrc, Point2D ptDst) throws NoninvertibleTransformException {
        double[] p = {ptSrc.getX(), ptSrc.getY()};
        inverseTransform(p, 0, p, 0, 1);
        if (ptDst == null) {
            ptDst = ptSrc instanceof Point2D.Double ? new Point2D.Double() : new Point2D.Float();
        }
        ptDst.setLocation(p[0], p[1]);
        return ptDst;
    }

    /** Solves the matrix for each point: subtracts the translation, then divides out the linear part. */
    public void inverseTransform(double[] srcPts, int srcOff, double[] dstPts, int dstOff, int numPts)
            throws NoninvertibleTransformException {
        if (srcPts == dstPts && srcOff < dstOff && dstOff < srcOff + numPts * 2) {
            System.arraycopy(srcPts, srcOff, dstPts, dstOff, numPts * 2);
            srcOff = dstOff;
        }
        double a = m00;
        double b = m01;
        double c = m10;
        double d = m11;
        int linear = state & ~APPLY_TRANSLATE;
        double det = a * d - b * c;
        if (linear == (APPLY_SHEAR | APPLY_SCALE)) {
            checkDeterminant(det);
        } else if (linear == APPLY_SHEAR) {
            checkNonZero(b, c);
        } else if (linear == APPLY_SCALE) {
            checkNonZero(a, d);
        }
        boolean shift = (state & APPLY_TRANSLATE) != 0;
        for (int i = 0; i < numPts; i++) {
            double x = srcPts[srcOff + 2 * i];
            double y = srcPts[srcOff + 2 * i + 1];
            if (shift) {
                x -= m02;
                y -= m12;
            }
            double rx;
            double ry;
            switch (linear) {
                case APPLY_SHEAR | APPLY_SCALE:
                    rx = (x * d - y * b) / det;
                    ry = (y * a - x * c) / det;
                    break;
                case APPLY_SHEAR:
                    rx = y / c;
                    ry = x / b;
                    break;
                case APPLY_SCALE:
                    rx = x / a;
                    ry = y / d;
                    break;
                default:
                    rx = x;
                    ry = y;
                    break;
            }
            dstPts[dstOff + 2 * i] = rx;
            dstPts[dstOff + 2 * i + 1] = ry;
        }
    }

    public Point2D deltaTransform(Point2D ptSrc, Point2D ptDst) {
        if (ptDst == null) {
            ptDst = ptSrc instanceof Point2D.Double ? new Point2D.Double() : new Point2D.Float();
        }
        double x = ptSrc.getX();
        double y = ptSrc.getY();
        ptDst.setLocation(mapX(x, y, true), mapY(x, y, true));
        return ptDst;
    }

    public void deltaTransform(double[] srcPts, int srcOff, double[] dstPts, int dstOff, int numPts) {
        map(srcPts, srcOff, dstPts, dstOff, numPts, true);
    }

    public Shape createTransformedShape(Shape pSrc) {
        if (pSrc == null) {
            return null;
        }
        return new Path2D.Double(pSrc, this);
    }

    public boolean isIdentity() {
        return state == APPLY_IDENTITY || getType() == TYPE_IDENTITY;
    }

    /** Rounds to 15 decimal places, as toString prints the entries. */
    private static double round15(double v) {
        return Math.rint(v * 1E15) / 1E15;
    }

    @Override
    public String toString() {
        return "AffineTransform[[" + round15(m00) + ", " + round15(m01) + ", " + round15(m02) + "], ["
                + round15(m10) + ", " + round15(m11) + ", " + round15(m12) + "]]";
    }

    /** The matrix is the serialized form; the flags follow from it. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
    }

    private void readObject(java.io.ObjectInputStream s) throws ClassNotFoundException, java.io.IOException {
        s.defaultReadObject();
        updateState();
    }

    @Override
    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    @Override
    public int hashCode() {
        long bits = Double.doubleToLongBits(m00);
        bits = bits * 31 + Double.doubleToLongBits(m01);
        bits = bits * 31 + Double.doubleToLongBits(m02);
        bits = bits * 31 + Double.doubleToLongBits(m10);
        bits = bits * 31 + Double.doubleToLongBits(m11);
        bits = bits * 31 + Double.doubleToLongBits(m12);
        return ((int) bits) ^ ((int) (bits >> 32));
    }

    @Override
    public boolean equals(Object obj) {
        if (!(obj instanceof AffineTransform)) {
            return false;
        }
        AffineTransform a = (AffineTransform) obj;
        return m00 == a.m00 && m01 == a.m01 && m02 == a.m02 && m10 == a.m10 && m11 == a.m11 && m12 == a.m12;
    }
}
