import java.awt.Shape;
import java.awt.geom.AffineTransform;
import java.awt.geom.CubicCurve2D;
import java.awt.geom.PathIterator;
import java.awt.geom.QuadCurve2D;
import java.util.Arrays;

/** Quadratic and cubic curves: bounds, flatness, halving, insideness against the chord, roots of quadratics and cubics. */
public class Main {
    static String segments(PathIterator pi) {
        StringBuilder sb = new StringBuilder();
        double[] c = new double[6];
        int[] counts = {2, 2, 4, 6, 0};
        for (; !pi.isDone(); pi.next()) {
            int t = pi.currentSegment(c);
            sb.append(" ").append("MLQCZ".charAt(t));
            for (int i = 0; i < counts[t]; i++) {
                sb.append(i == 0 ? "" : ",").append(c[i]);
            }
        }
        return sb.toString();
    }

    static String probe(Shape s, double[][] points, double[][] rects) {
        StringBuilder sb = new StringBuilder("pts");
        for (double[] p : points) {
            sb.append(s.contains(p[0], p[1]) ? " 1" : " 0");
        }
        sb.append(" rects");
        for (double[] r : rects) {
            sb.append(" ").append(s.intersects(r[0], r[1], r[2], r[3]) ? "i" : "-")
              .append(s.contains(r[0], r[1], r[2], r[3]) ? "c" : "-");
        }
        return sb.toString();
    }

    static void quads() {
        System.out.println("== quads");
        QuadCurve2D[] qs = {new QuadCurve2D.Double(0, 0, 10, 20, 20, 0), new QuadCurve2D.Float(0, 0, 5, -10, 0, 10),
                            new QuadCurve2D.Double(0, 0, 5, 5, 10, 10), new QuadCurve2D.Double(1, 1, 1, 1, 1, 1)};
        double[][] pts = {{10, 5}, {10, 9.9}, {10, 10.1}, {0, 0}, {20, 0}, {1, 0}, {5, 4}, {15, 1}, {2, 0}, {1, -1}, {1, 1}, {1.5, 3}};
        double[][] rects = {{9, 4, 2, 2}, {9, 9.5, 2, 1}, {-1, -1, 0.5, 0.5}, {-1, -20, 60, 40}, {4, 1, 12, 1}, {8, 2, 4, 4},
                            {0.5, 0.5, 0.2, 0.2}, {1, -5, 1, 20}};
        for (QuadCurve2D q : qs) {
            System.out.println(q.getBounds2D() + " " + q.getBounds() + " " + q.getFlatness() + " " + q.getFlatnessSq() + " "
                    + q.getCtrlPt() + " " + q.getP2() + " " + probe(q, pts, rects));
            System.out.println(segments(q.getPathIterator(AffineTransform.getRotateInstance(3, 4))) + " |"
                    + segments(q.getPathIterator(null, 1)));
            QuadCurve2D left = new QuadCurve2D.Double();
            QuadCurve2D right = new QuadCurve2D.Float();
            q.subdivide(left, right);
            System.out.println(segments(left.getPathIterator(null)) + " |" + segments(right.getPathIterator(null)));
        }
        double[][] eqns = {{2, -3, 1}, {1, 2, 1}, {1, 0, 1}, {5, 0, 0}, {3, 2, 0}, {0, 4, 2}, {-1e-20, 1e10, 1}, {Double.NaN, 1, 1}};
        for (double[] e : eqns) {
            double[] res = new double[3];
            int n = QuadCurve2D.solveQuadratic(e.clone(), res);
            System.out.println("solve " + Arrays.toString(e) + " -> " + n + " " + Arrays.toString(res));
        }
        double[] same = {6, -5, 1};
        System.out.println("in place " + QuadCurve2D.solveQuadratic(same) + " " + Arrays.toString(same));
        double[] arr = {0, 0, 4, 8, 8, 0, 99, 99, 99, 99, 99, 99};
        QuadCurve2D.subdivide(arr, 0, arr, 6, arr, 0);
        System.out.println("overlapping halves " + Arrays.toString(arr) + " " + QuadCurve2D.getFlatness(arr, 6));
        QuadCurve2D.subdivide(qs[0], null, qs[0]);
        System.out.println("right half in place" + segments(qs[0].getPathIterator(null)));
        try {
            PathIterator it = qs[1].getPathIterator(null);
            it.next();
            it.next();
            it.currentSegment(new double[6]);
        } catch (RuntimeException e) {
            System.out.println(e);
        }
    }

    static void cubics() {
        System.out.println("== cubics");
        CubicCurve2D[] cs = {new CubicCurve2D.Double(0, 0, 0, 20, 20, 20, 20, 0), new CubicCurve2D.Float(0, 0, 20, 10, -10, 10, 10, 0),
                             new CubicCurve2D.Double(0, 0, 5, 5, 5, 5, 10, 10), new CubicCurve2D.Double(0, 0, 10, 10, -10, 10, 0, 0)};
        double[][] pts = {{10, 5}, {10, 14.9}, {10, 15.1}, {0, 0}, {20, 0}, {1, 0}, {5, 4}, {15, 1}, {2, 6}, {5, 5}, {0, 5},
                          {Double.NaN, 1}};
        double[][] rects = {{9, 4, 2, 2}, {9, 14.5, 2, 1}, {-1, -1, 0.5, 0.5}, {-1, -20, 60, 40}, {4, 1, 12, 1}, {8, 2, 4, 4},
                            {0.5, 0.5, 0.2, 0.2}, {1, -5, 1, 20}, {-1, 3, 0.5, 0.5}};
        for (CubicCurve2D c : cs) {
            System.out.println(c.getBounds2D() + " " + c.getBounds() + " " + c.getFlatness() + " " + c.getFlatnessSq() + " "
                    + c.getCtrlP1() + " " + c.getCtrlP2() + " " + c.getP2() + " " + probe(c, pts, rects));
            System.out.println(segments(c.getPathIterator(AffineTransform.getRotateInstance(3, 4))) + " |"
                    + segments(c.getPathIterator(null, 1)));
            CubicCurve2D left = new CubicCurve2D.Double();
            CubicCurve2D right = new CubicCurve2D.Float();
            c.subdivide(left, right);
            System.out.println(segments(left.getPathIterator(null)) + " |" + segments(right.getPathIterator(null)));
        }
        double[] arr = {0, 0, 4, 8, 8, 8, 12, 0, 99, 99, 99, 99, 99, 99, 99, 99};
        CubicCurve2D.subdivide(arr, 0, arr, 8, arr, 0);
        System.out.println("overlapping halves " + Arrays.toString(arr) + " " + CubicCurve2D.getFlatness(arr, 0) + " "
                + CubicCurve2D.getFlatnessSq(0, 0, 1, 1, 2, -2, 3, 0));
        try {
            PathIterator it = cs[1].getPathIterator(null);
            it.next();
            it.next();
            it.currentSegment(new float[6]);
        } catch (RuntimeException e) {
            System.out.println(e);
        }
    }

    static void cubicRoots() {
        System.out.println("== cubic roots");
        double[][] fixed = {{-6, 11, -6, 1}, {0, 0, 0, 1}, {-1, 3, -3, 1}, {4, -8, 5, -1}, {1, 0, 0, 1}, {0, -1, 0, 1}, {2, -3, 0, 1},
                            {0, 0, 1, 0}, {1, 1, 1, 0}, {-2, 0, 0, 0}, {0, 0, 0, 0}, {1e-10, 3, -2, 1e-12}, {Double.NaN, 1, 1, 1},
                            {1, 2, 3, Double.POSITIVE_INFINITY}, {-0.5, 0.75, 1.5, -2}};
        for (double[] e : fixed) {
            double[] res = new double[3];
            int n = CubicCurve2D.solveCubic(e.clone(), res);
            double[] same = e.clone();
            int m = CubicCurve2D.solveCubic(same);
            System.out.println(Arrays.toString(e) + " -> " + n + " " + Arrays.toString(res) + " in place " + m + " " + Arrays.toString(same));
        }
    }

    public static void main(String[] args) {
        quads();
        cubics();
        cubicRoots();
    }
}
