package java.awt.geom;

import java.awt.Rectangle;
import java.awt.Shape;

/** A quadratic curve segment; as a shape, the area between it and its chord. */
public abstract class QuadCurve2D implements Shape, Cloneable {
    public static class Float extends QuadCurve2D implements java.io.Serializable {
        private static final long serialVersionUID = -8511188402130719609L;

        public float x1;
        public float y1;
        public float ctrlx;
        public float ctrly;
        public float x2;
        public float y2;

        public Float() {
        }

        public Float(float x1, float y1, float ctrlx, float ctrly, float x2, float y2) {
            setCurve(x1, y1, ctrlx, ctrly, x2, y2);
        }

        @Override
        public double getX1() {
            return x1;
        }

        @Override
        public double getY1() {
            return y1;
        }

        @Override
        public Point2D getP1() {
            return new Point2D.Float(x1, y1);
        }

        @Override
        public double getCtrlX() {
            return ctrlx;
        }

        @Override
        public double getCtrlY() {
            return ctrly;
        }

        @Override
        public Point2D getCtrlPt() {
            return new Point2D.Float(ctrlx, ctrly);
        }

        @Override
        public double getX2() {
            return x2;
        }

        @Override
        public double getY2() {
            return y2;
        }

        @Override
        public Point2D getP2() {
            return new Point2D.Float(x2, y2);
        }

        @Override
        public void setCurve(double x1, double y1, double ctrlx, double ctrly, double x2, double y2) {
            setCurve((float) x1, (float) y1, (float) ctrlx, (float) ctrly, (float) x2, (float) y2);
        }

        public void setCurve(float x1, float y1, float ctrlx, float ctrly, float x2, float y2) {
            this.x1 = x1;
            this.y1 = y1;
            this.ctrlx = ctrlx;
            this.ctrly = ctrly;
            this.x2 = x2;
            this.y2 = y2;
        }

        @Override
        public Rectangle2D getBounds2D() {
            float left = Math.min(Math.min(x1, x2), ctrlx);
            float top = Math.min(Math.min(y1, y2), ctrly);
            float right = Math.max(Math.max(x1, x2), ctrlx);
            float bottom = Math.max(Math.max(y1, y2), ctrly);
            return new Rectangle2D.Float(left, top, right - left, bottom - top);
        }
    }

    public static class Double extends QuadCurve2D implements java.io.Serializable {
        private static final long serialVersionUID = 4217149928428559721L;

        public double x1;
        public double y1;
        public double ctrlx;
        public double ctrly;
        public double x2;
        public double y2;

        public Double() {
        }

        public Double(double x1, double y1, double ctrlx, double ctrly, double x2, double y2) {
            setCurve(x1, y1, ctrlx, ctrly, x2, y2);
        }

        @Override
        public double getX1() {
            return x1;
        }

        @Override
        public double getY1() {
            return y1;
        }

        @Override
        public Point2D getP1() {
            return new Point2D.Double(x1, y1);
        }

        @Override
        public double getCtrlX() {
            return ctrlx;
        }

        @Override
        public double getCtrlY() {
            return ctrly;
        }

        @Override
        public Point2D getCtrlPt() {
            return new Point2D.Double(ctrlx, ctrly);
        }

        @Override
        public double getX2() {
            return x2;
        }

        @Override
        public double getY2() {
            return y2;
        }

        @Override
        public Point2D getP2() {
            return new Point2D.Double(x2, y2);
        }

        @Override
        public void setCurve(double x1, double y1, double ctrlx, double ctrly, double x2, double y2) {
            this.x1 = x1;
            this.y1 = y1;
            this.ctrlx = ctrlx;
            this.ctrly = ctrly;
            this.x2 = x2;
            this.y2 = y2;
        }

        @Override
        public Rectangle2D getBounds2D() {
            double left = Math.min(Math.min(x1, x2), ctrlx);
            double top = Math.min(Math.min(y1, y2), ctrly);
            double right = Math.max(Math.max(x1, x2), ctrlx);
            double bottom = Math.max(Math.max(y1, y2), ctrly);
            return new Rectangle2D.Double(left, top, right - left, bottom - top);
        }
    }

    protected QuadCurve2D() {
    }

    public abstract double getX1();

    public abstract double getY1();

    public abstract Point2D getP1();

    public abstract double getCtrlX();

    public abstract double getCtrlY();

    public abstract Point2D getCtrlPt();

    public abstract double getX2();

    public abstract double getY2();

    public abstract Point2D getP2();

    public abstract void setCurve(double x1, double y1, double ctrlx, double ctrly, double x2, double y2);

    public void setCurve(double[] coords, int offset) {
        setCurve(coords[offset], coords[offset + 1], coords[offset + 2], coords[offset + 3],
                 coords[offset + 4], coords[offset + 5]);
    }

    public void setCurve(Point2D p1, Point2D cp, Point2D p2) {
        setCurve(p1.getX(), p1.getY(), cp.getX(), cp.getY(), p2.getX(), p2.getY());
    }

    public void setCurve(Point2D[] pts, int offset) {
        setCurve(pts[offset], pts[offset + 1], pts[offset + 2]);
    }

    public void setCurve(QuadCurve2D c) {
        setCurve(c.getX1(), c.getY1(), c.getCtrlX(), c.getCtrlY(), c.getX2(), c.getY2());
    }

    /** The square of the control point's distance from the chord. */
    public static double getFlatnessSq(double x1, double y1, double ctrlx, double ctrly, double x2, double y2) {
        return Line2D.ptSegDistSq(x1, y1, x2, y2, ctrlx, ctrly);
    }

    public static double getFlatness(double x1, double y1, double ctrlx, double ctrly, double x2, double y2) {
        return Line2D.ptSegDist(x1, y1, x2, y2, ctrlx, ctrly);
    }

    public static double getFlatnessSq(double[] coords, int offset) {
        return getFlatnessSq(coords[offset], coords[offset + 1], coords[offset + 2], coords[offset + 3],
                             coords[offset + 4], coords[offset + 5]);
    }

    public static double getFlatness(double[] coords, int offset) {
        return getFlatness(coords[offset], coords[offset + 1], coords[offset + 2], coords[offset + 3],
                           coords[offset + 4], coords[offset + 5]);
    }

    public double getFlatnessSq() {
        return getFlatnessSq(getX1(), getY1(), getCtrlX(), getCtrlY(), getX2(), getY2());
    }

    public double getFlatness() {
        return getFlatness(getX1(), getY1(), getCtrlX(), getCtrlY(), getX2(), getY2());
    }

    public void subdivide(QuadCurve2D left, QuadCurve2D right) {
        subdivide(this, left, right);
    }

    /** Halves src at t = 1/2; either half may be null, and either may be src itself. */
    public static void subdivide(QuadCurve2D src, QuadCurve2D left, QuadCurve2D right) {
        double[] c = {src.getX1(), src.getY1(), src.getCtrlX(), src.getCtrlY(), src.getX2(), src.getY2()};
        double[] l = new double[6];
        double[] r = new double[6];
        subdivide(c, 0, l, 0, r, 0);
        if (left != null) {
            left.setCurve(l, 0);
        }
        if (right != null) {
            right.setCurve(r, 0);
        }
    }

    /** Halves the curve at src[srcoff..]; all of it is read before anything is written, so the arrays may overlap. */
    public static void subdivide(double[] src, int srcoff, double[] left, int leftoff, double[] right, int rightoff) {
        FlatteningPathIterator.subdivideQuad(src, srcoff, left, leftoff, right, rightoff);
    }

    public static int solveQuadratic(double[] eqn) {
        return solveQuadratic(eqn, eqn);
    }

    /**
     * The real roots of eqn[2] x^2 + eqn[1] x + eqn[0] into res: -1 when the equation is constant,
     * else the count. The root of larger magnitude comes from the formula, the other from the
     * product of the roots, which keeps it accurate.
     */
    public static int solveQuadratic(double[] eqn, double[] res) {
        double a = eqn[2];
        double b = eqn[1];
        double c = eqn[0];
        int roots = 0;
        if (a == 0.0) {
            if (b == 0.0) {
                return -1;
            }
            res[roots++] = -c / b;
        } else {
            double d = b * b - 4.0 * a * c;
            if (d < 0.0) {
                return 0;
            }
            d = Math.sqrt(d);
            if (b < 0.0) {
                d = -d;
            }
            double q = (b + d) / -2.0;
            res[roots++] = q / a;
            if (q != 0.0) {
                res[roots++] = c / q;
            }
        }
        return roots;
    }

    /**
     * Finds the parameter t at which the line from the start through (x, y), taken parallel to
     * the curve's axis direction, meets the chord, and compares (x, y) with the curve's and the
     * chord's points there: inside when it lies between them.
     */
    @Override
    public boolean contains(double x, double y) {
        double x1 = getX1();
        double y1 = getY1();
        double xc = getCtrlX();
        double yc = getCtrlY();
        double x2 = getX2();
        double y2 = getY2();
        double kx = x1 - 2 * xc + x2;
        double ky = y1 - 2 * yc + y2;
        double dx = x - x1;
        double dy = y - y1;
        double dxl = x2 - x1;
        double dyl = y2 - y1;
        double t0 = (dx * ky - dy * kx) / (dxl * ky - dyl * kx);
        if (t0 < 0 || t0 > 1 || t0 != t0) {
            return false;
        }
        double xb = kx * t0 * t0 + 2 * (xc - x1) * t0 + x1;
        double yb = ky * t0 * t0 + 2 * (yc - y1) * t0 + y1;
        double xl = dxl * t0 + x1;
        double yl = dyl * t0 + y1;
        return (x >= xb && x < xl) || (x >= xl && x < xb) || (y >= yb && y < yl) || (y >= yl && y < yb);
    }

    @Override
    public boolean contains(Point2D p) {
        return contains(p.getX(), p.getY());
    }

    /** The band count of the rectangle over the chord and the curve. */
    private int rectCrossings(double x, double y, double w, double h) {
        int n = Crossings.rectForLine(0, x, y, x + w, y + h, getX1(), getY1(), getX2(), getY2());
        if (n == Crossings.RECT_INTERSECTS) {
            return n;
        }
        return Crossings.rectForQuad(n, x, y, x + w, y + h, getX2(), getY2(), getCtrlX(), getCtrlY(),
                                     getX1(), getY1(), 0);
    }

    @Override
    public boolean intersects(double x, double y, double w, double h) {
        if (w <= 0 || h <= 0) {
            return false;
        }
        return rectCrossings(x, y, w, h) != 0;
    }

    @Override
    public boolean intersects(Rectangle2D r) {
        return intersects(r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }

    @Override
    public boolean contains(double x, double y, double w, double h) {
        if (w <= 0 || h <= 0) {
            return false;
        }
        return contains(x, y) && contains(x + w, y) && contains(x + w, y + h) && contains(x, y + h);
    }

    @Override
    public boolean contains(Rectangle2D r) {
        return contains(r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }

    @Override
    public Rectangle getBounds() {
        return getBounds2D().getBounds();
    }

    @Override
    public PathIterator getPathIterator(AffineTransform at) {
        final double[] pts = {getX1(), getY1(), getCtrlX(), getCtrlY(), getX2(), getY2()};
        return new SegmentIterator(at, "quad iterator") {
            @Override
            int count() {
                return 2;
            }

            @Override
            int segment(int i, double[] out) {
                System.arraycopy(pts, 2 * i, out, 0, 2 + 2 * i);
                return i == 0 ? SEG_MOVETO : SEG_QUADTO;
            }
        };
    }

    @Override
    public PathIterator getPathIterator(AffineTransform at, double flatness) {
        return new FlatteningPathIterator(getPathIterator(at), flatness);
    }

    @Override
    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }
}
