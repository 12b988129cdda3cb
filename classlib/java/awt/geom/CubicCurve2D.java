package java.awt.geom;

import java.awt.Rectangle;
import java.awt.Shape;
import java.util.Arrays;

/** A cubic curve segment; as a shape, the area between it and its chord, by the even-odd rule. */
public abstract class CubicCurve2D implements Shape, Cloneable {
    public static class Float extends CubicCurve2D implements java.io.Serializable {
        private static final long serialVersionUID = -1272015596714244385L;

        public float x1;
        public float y1;
        public float ctrlx1;
        public float ctrly1;
        public float ctrlx2;
        public float ctrly2;
        public float x2;
        public float y2;

        public Float() {
        }

        public Float(float x1, float y1, float ctrlx1, float ctrly1, float ctrlx2, float ctrly2, float x2, float y2) {
            setCurve(x1, y1, ctrlx1, ctrly1, ctrlx2, ctrly2, x2, y2);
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
        public double getCtrlX1() {
            return ctrlx1;
        }

        @Override
        public double getCtrlY1() {
            return ctrly1;
        }

        @Override
        public double getCtrlX2() {
            return ctrlx2;
        }

        @Override
        public double getCtrlY2() {
            return ctrly2;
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
        public Point2D getP1() {
            return new Point2D.Float(x1, y1);
        }

        @Override
        public Point2D getCtrlP1() {
            return new Point2D.Float(ctrlx1, ctrly1);
        }

        @Override
        public Point2D getCtrlP2() {
            return new Point2D.Float(ctrlx2, ctrly2);
        }

        @Override
        public Point2D getP2() {
            return new Point2D.Float(x2, y2);
        }

        @Override
        public void setCurve(double x1, double y1, double ctrlx1, double ctrly1, double ctrlx2, double ctrly2, double x2, double y2) {
            setCurve((float) x1, (float) y1, (float) ctrlx1, (float) ctrly1, (float) ctrlx2, (float) ctrly2, (float) x2, (float) y2);
        }

        public void setCurve(float x1, float y1, float ctrlx1, float ctrly1, float ctrlx2, float ctrly2, float x2, float y2) {
            this.x1 = x1;
            this.y1 = y1;
            this.ctrlx1 = ctrlx1;
            this.ctrly1 = ctrly1;
            this.ctrlx2 = ctrlx2;
            this.ctrly2 = ctrly2;
            this.x2 = x2;
            this.y2 = y2;
        }

        @Override
        public Rectangle2D getBounds2D() {
            float left = Math.min(Math.min(x1, x2), Math.min(ctrlx1, ctrlx2));
            float top = Math.min(Math.min(y1, y2), Math.min(ctrly1, ctrly2));
            float right = Math.max(Math.max(x1, x2), Math.max(ctrlx1, ctrlx2));
            float bottom = Math.max(Math.max(y1, y2), Math.max(ctrly1, ctrly2));
            return new Rectangle2D.Float(left, top, right - left, bottom - top);
        }
    }

    public static class Double extends CubicCurve2D implements java.io.Serializable {
        private static final long serialVersionUID = -4202960122839707295L;

        public double x1;
        public double y1;
        public double ctrlx1;
        public double ctrly1;
        public double ctrlx2;
        public double ctrly2;
        public double x2;
        public double y2;

        public Double() {
        }

        public Double(double x1, double y1, double ctrlx1, double ctrly1, double ctrlx2, double ctrly2, double x2, double y2) {
            setCurve(x1, y1, ctrlx1, ctrly1, ctrlx2, ctrly2, x2, y2);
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
        public double getCtrlX1() {
            return ctrlx1;
        }

        @Override
        public double getCtrlY1() {
            return ctrly1;
        }

        @Override
        public double getCtrlX2() {
            return ctrlx2;
        }

        @Override
        public double getCtrlY2() {
            return ctrly2;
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
        public Point2D getP1() {
            return new Point2D.Double(x1, y1);
        }

        @Override
        public Point2D getCtrlP1() {
            return new Point2D.Double(ctrlx1, ctrly1);
        }

        @Override
        public Point2D getCtrlP2() {
            return new Point2D.Double(ctrlx2, ctrly2);
        }

        @Override
        public Point2D getP2() {
            return new Point2D.Double(x2, y2);
        }

        @Override
        public void setCurve(double x1, double y1, double ctrlx1, double ctrly1, double ctrlx2, double ctrly2, double x2, double y2) {
            this.x1 = x1;
            this.y1 = y1;
            this.ctrlx1 = ctrlx1;
            this.ctrly1 = ctrly1;
            this.ctrlx2 = ctrlx2;
            this.ctrly2 = ctrly2;
            this.x2 = x2;
            this.y2 = y2;
        }

        @Override
        public Rectangle2D getBounds2D() {
            double left = Math.min(Math.min(x1, x2), Math.min(ctrlx1, ctrlx2));
            double top = Math.min(Math.min(y1, y2), Math.min(ctrly1, ctrly2));
            double right = Math.max(Math.max(x1, x2), Math.max(ctrlx1, ctrlx2));
            double bottom = Math.max(Math.max(y1, y2), Math.max(ctrly1, ctrly2));
            return new Rectangle2D.Double(left, top, right - left, bottom - top);
        }
    }

    protected CubicCurve2D() {
    }

    public abstract double getX1();

    public abstract double getY1();

    public abstract Point2D getP1();

    public abstract double getCtrlX1();

    public abstract double getCtrlY1();

    public abstract Point2D getCtrlP1();

    public abstract double getCtrlX2();

    public abstract double getCtrlY2();

    public abstract Point2D getCtrlP2();

    public abstract double getX2();

    public abstract double getY2();

    public abstract Point2D getP2();

    public abstract void setCurve(double x1, double y1, double ctrlx1, double ctrly1,
                                  double ctrlx2, double ctrly2, double x2, double y2);

    public void setCurve(double[] coords, int offset) {
        setCurve(coords[offset], coords[offset + 1], coords[offset + 2], coords[offset + 3],
                 coords[offset + 4], coords[offset + 5], coords[offset + 6], coords[offset + 7]);
    }

    public void setCurve(Point2D p1, Point2D cp1, Point2D cp2, Point2D p2) {
        setCurve(p1.getX(), p1.getY(), cp1.getX(), cp1.getY(), cp2.getX(), cp2.getY(), p2.getX(), p2.getY());
    }

    public void setCurve(Point2D[] pts, int offset) {
        setCurve(pts[offset], pts[offset + 1], pts[offset + 2], pts[offset + 3]);
    }

    public void setCurve(CubicCurve2D c) {
        setCurve(c.getX1(), c.getY1(), c.getCtrlX1(), c.getCtrlY1(), c.getCtrlX2(), c.getCtrlY2(), c.getX2(), c.getY2());
    }

    private double[] coords() {
        return new double[] {getX1(), getY1(), getCtrlX1(), getCtrlY1(), getCtrlX2(), getCtrlY2(), getX2(), getY2()};
    }

    /** The square of the farther control point's distance from the chord. */
    public static double getFlatnessSq(double x1, double y1, double ctrlx1, double ctrly1,
                                       double ctrlx2, double ctrly2, double x2, double y2) {
        return Math.max(Line2D.ptSegDistSq(x1, y1, x2, y2, ctrlx1, ctrly1),
                        Line2D.ptSegDistSq(x1, y1, x2, y2, ctrlx2, ctrly2));
    }

    public static double getFlatness(double x1, double y1, double ctrlx1, double ctrly1,
                                     double ctrlx2, double ctrly2, double x2, double y2) {
        return Math.sqrt(getFlatnessSq(x1, y1, ctrlx1, ctrly1, ctrlx2, ctrly2, x2, y2));
    }

    public static double getFlatnessSq(double[] coords, int offset) {
        return FlatteningPathIterator.cubicFlatnessSq(coords, offset);
    }

    public static double getFlatness(double[] coords, int offset) {
        return Math.sqrt(getFlatnessSq(coords, offset));
    }

    public double getFlatnessSq() {
        return getFlatnessSq(coords(), 0);
    }

    public double getFlatness() {
        return Math.sqrt(getFlatnessSq());
    }

    public void subdivide(CubicCurve2D left, CubicCurve2D right) {
        subdivide(this, left, right);
    }

    /** Halves src at t = 1/2; either half may be null, and either may be src itself. */
    public static void subdivide(CubicCurve2D src, CubicCurve2D left, CubicCurve2D right) {
        double[] l = new double[8];
        double[] r = new double[8];
        subdivide(src.coords(), 0, l, 0, r, 0);
        if (left != null) {
            left.setCurve(l, 0);
        }
        if (right != null) {
            right.setCurve(r, 0);
        }
    }

    /** Halves the curve at src[srcoff..]; all of it is read before anything is written, so the arrays may overlap. */
    public static void subdivide(double[] src, int srcoff, double[] left, int leftoff, double[] right, int rightoff) {
        FlatteningPathIterator.subdivideCubic(src, srcoff, left, leftoff, right, rightoff);
    }

    public static int solveCubic(double[] eqn) {
        return solveCubic(eqn, eqn);
    }

    /**
     * The real roots of eqn[3] x^3 + ... + eqn[0] into res (a quadratic when eqn[3] is zero).
     * Roots come from the trigonometric form (three real roots) or Cardano's (one, or two when
     * two coincide); then they are polished against the critical points: by Newton's method
     * within each monotone stretch, or by bisection when the count and the critical points
     * disagree. Equal roots are reported once.
     */
    public static int solveCubic(double[] eqn, double[] res) {
        double d = eqn[3];
        if (d == 0) {
            return QuadCurve2D.solveQuadratic(eqn, res);
        }
        double a = eqn[2] / d;
        double b = eqn[1] / d;
        double c = eqn[0] / d;
        double sqA = a * a;
        double p = 1.0 / 3 * (-1.0 / 3 * sqA + b);
        double q = 1.0 / 2 * (2.0 / 27 * a * sqA - 1.0 / 3 * a * b + c);
        double cbP = p * p * p;
        double disc = q * q + cbP;
        double sub = 1.0 / 3 * a;
        int num;
        if (disc < 0) {
            double phi = 1.0 / 3 * Math.acos(-q / Math.sqrt(-cbP));
            double t = 2 * Math.sqrt(-p);
            if (res == eqn) {
                eqn = Arrays.copyOf(eqn, 4);
            }
            res[0] = t * Math.cos(phi);
            res[1] = -t * Math.cos(phi + Math.PI / 3);
            res[2] = -t * Math.cos(phi - Math.PI / 3);
            num = 3;
            for (int i = 0; i < num; ++i) {
                res[i] -= sub;
            }
        } else {
            double sqrtD = Math.sqrt(disc);
            double u = Math.cbrt(sqrtD - q);
            double v = -Math.cbrt(sqrtD + q);
            double uv = u + v;
            num = 1;
            double err = 1200000000 * Math.ulp(Math.abs(uv) + Math.abs(sub));
            if (within(disc, 0, err) || within(u, v, err)) {
                if (res == eqn) {
                    eqn = Arrays.copyOf(eqn, 4);
                }
                res[1] = -(uv / 2) - sub;
                num = 2;
            }
            res[0] = uv - sub;
        }
        if (num > 1) {
            num = fixRoots(eqn, res, num);
        }
        if (num > 2 && (res[2] == res[1] || res[2] == res[0])) {
            num--;
        }
        if (num > 1 && res[1] == res[0]) {
            res[1] = res[--num];
        }
        return num;
    }

    private static int fixRoots(double[] eqn, double[] res, int num) {
        double[] crit = {eqn[1], 2 * eqn[2], 3 * eqn[3]};
        int critCount = QuadCurve2D.solveQuadratic(crit, crit);
        if (critCount == 2 && crit[0] == crit[1]) {
            critCount--;
        }
        if (critCount == 2 && crit[0] > crit[1]) {
            double t = crit[0];
            crit[0] = crit[1];
            crit[1] = t;
        }
        if (num == 3) {
            double xe = rootUpperBound(eqn);
            double x0 = -xe;
            Arrays.sort(res, 0, num);
            if (critCount == 2) {
                res[0] = refineRootWithHint(eqn, x0, crit[0], res[0]);
                res[1] = refineRootWithHint(eqn, crit[0], crit[1], res[1]);
                res[2] = refineRootWithHint(eqn, crit[1], xe, res[2]);
                return 3;
            } else if (critCount == 1) {
                // the signs at minus and plus infinity
                double fxe = eqn[3];
                double fx0 = -fxe;
                double x1 = crit[0];
                double fx1 = evaluate(eqn, 3, x1);
                if (oppositeSigns(fx0, fx1)) {
                    res[0] = bisectRootWithHint(eqn, x0, x1, res[0]);
                } else if (oppositeSigns(fx1, fxe)) {
                    res[0] = bisectRootWithHint(eqn, x1, xe, res[2]);
                } else {
                    res[0] = x1;
                }
            } else if (critCount == 0) {
                res[0] = bisectRootWithHint(eqn, x0, xe, res[1]);
            }
        } else if (num == 2 && critCount == 2) {
            // a double root lies at a critical point: keep whichever of it and the computed one is closer to a zero
            double goodRoot = res[0];
            double badRoot = res[1];
            double x1 = crit[0];
            double x2 = crit[1];
            double x = Math.abs(x1 - goodRoot) > Math.abs(x2 - goodRoot) ? x1 : x2;
            double fx = evaluate(eqn, 3, x);
            if (within(fx, 0, 10000000 * Math.ulp(x))) {
                double badRootFx = evaluate(eqn, 3, badRoot);
                res[1] = Math.abs(badRootFx) < Math.abs(fx) ? badRoot : x;
                return 2;
            }
        }
        return 1;
    }

    /** Newton's method from t, kept only when it stays near t and within [min, max]. */
    private static double refineRootWithHint(double[] eqn, double min, double max, double t) {
        if (!inInterval(t, min, max)) {
            return t;
        }
        double[] deriv = {eqn[1], 2 * eqn[2], 3 * eqn[3]};
        double origt = t;
        for (int i = 0; i < 3; i++) {
            double slope = evaluate(deriv, 2, t);
            double y = evaluate(eqn, 3, t);
            double delta = -(y / slope);
            double newt = t + delta;
            if (slope == 0 || y == 0 || t == newt) {
                break;
            }
            t = newt;
        }
        if (within(t, origt, 1000 * Math.ulp(origt)) && inInterval(t, min, max)) {
            return t;
        }
        return origt;
    }

    /** Narrows a bracket around the hint while it still holds a sign change, then bisects what is left. */
    private static double bisectRootWithHint(double[] eqn, double x0, double xe, double hint) {
        double delta1 = Math.min(Math.abs(hint - x0) / 64, 0.0625);
        double delta2 = Math.min(Math.abs(hint - xe) / 64, 0.0625);
        double x02 = hint - delta1;
        double xe2 = hint + delta2;
        double fx02 = evaluate(eqn, 3, x02);
        double fxe2 = evaluate(eqn, 3, xe2);
        while (oppositeSigns(fx02, fxe2)) {
            if (x02 >= xe2) {
                return x02;
            }
            x0 = x02;
            xe = xe2;
            delta1 /= 64;
            delta2 /= 64;
            x02 = hint - delta1;
            xe2 = hint + delta2;
            fx02 = evaluate(eqn, 3, x02);
            fxe2 = evaluate(eqn, 3, xe2);
        }
        if (fx02 == 0) {
            return x02;
        }
        if (fxe2 == 0) {
            return xe2;
        }
        return bisectRoot(eqn, x0, xe);
    }

    private static double bisectRoot(double[] eqn, double x0, double xe) {
        double fx0 = evaluate(eqn, 3, x0);
        double m = x0 + (xe - x0) / 2;
        while (m != x0 && m != xe) {
            double fm = evaluate(eqn, 3, m);
            if (fm == 0) {
                return m;
            }
            if (oppositeSigns(fx0, fm)) {
                xe = m;
            } else {
                fx0 = fm;
                x0 = m;
            }
            m = x0 + (xe - x0) / 2;
        }
        return m;
    }

    private static boolean inInterval(double t, double min, double max) {
        return min <= t && t <= max;
    }

    private static boolean within(double x, double y, double err) {
        double d = y - x;
        return d <= err && d >= -err;
    }

    private static boolean oppositeSigns(double x1, double x2) {
        return (x1 < 0 && x2 > 0) || (x1 > 0 && x2 < 0);
    }

    /** The polynomial of the given order at t, by Horner's rule. */
    private static double evaluate(double[] eqn, int order, double t) {
        double v = eqn[order];
        while (--order >= 0) {
            v = v * t + eqn[order];
        }
        return v;
    }

    /** A bound on the roots' magnitude (Cauchy's), pushed a little further out. */
    private static double rootUpperBound(double[] eqn) {
        double d = eqn[3];
        double a = eqn[2];
        double b = eqn[1];
        double c = eqn[0];
        double m = 1 + Math.max(Math.max(Math.abs(a), Math.abs(b)), Math.abs(c)) / Math.abs(d);
        m += Math.ulp(m) + 1;
        return m;
    }

    /** Inside when the ray to the right crosses the chord and the curve an odd number of times. */
    @Override
    public boolean contains(double x, double y) {
        if (x * 0.0 + y * 0.0 != 0.0) {
            return false;
        }
        double[] c = coords();
        int n = Crossings.forLine(x, y, c[0], c[1], c[6], c[7])
                + Crossings.forCubic(x, y, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], 0);
        return (n & 1) == 1;
    }

    @Override
    public boolean contains(Point2D p) {
        return contains(p.getX(), p.getY());
    }

    /** The band count of the rectangle over the chord and the curve walked back to its start. */
    private int rectCrossings(double x, double y, double w, double h) {
        double[] c = coords();
        int n = 0;
        if (!(c[0] == c[6] && c[1] == c[7])) {
            n = Crossings.rectForLine(n, x, y, x + w, y + h, c[0], c[1], c[6], c[7]);
            if (n == Crossings.RECT_INTERSECTS) {
                return n;
            }
        }
        return Crossings.rectForCubic(n, x, y, x + w, y + h, c[6], c[7], c[4], c[5], c[2], c[3], c[0], c[1], 0);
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
        int n = rectCrossings(x, y, w, h);
        return !(n == 0 || n == Crossings.RECT_INTERSECTS);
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
        final double[] pts = coords();
        return new SegmentIterator(at, "cubic iterator") {
            @Override
            int count() {
                return 2;
            }

            @Override
            int segment(int i, double[] out) {
                System.arraycopy(pts, 2 * i, out, 0, i == 0 ? 2 : 6);
                return i == 0 ? SEG_MOVETO : SEG_CUBICTO;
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
