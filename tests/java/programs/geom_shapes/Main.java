import java.awt.Dimension;
import java.awt.Insets;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Shape;
import java.awt.geom.AffineTransform;
import java.awt.geom.Ellipse2D;
import java.awt.geom.Line2D;
import java.awt.geom.PathIterator;
import java.awt.geom.Point2D;
import java.awt.geom.Rectangle2D;
import java.awt.geom.RoundRectangle2D;

/** The int geometry of java.awt and the simple shapes of java.awt.geom: texts, hashes, clamping, tests. */
public class Main {
    static final int MAX = Integer.MAX_VALUE;
    static final int MIN = Integer.MIN_VALUE;

    static String segments(PathIterator pi) {
        StringBuilder sb = new StringBuilder(pi.getWindingRule() == PathIterator.WIND_NON_ZERO ? "nz" : "eo");
        double[] c = new double[6];
        float[] f = new float[6];
        int[] counts = {2, 2, 4, 6, 0};
        while (!pi.isDone()) {
            int t = pi.currentSegment(c);
            int tf = pi.currentSegment(f);
            sb.append(" ").append("MLQCZ".charAt(t));
            for (int i = 0; i < counts[t]; i++) {
                sb.append(i == 0 ? "" : ",").append(c[i]);
                if ((float) c[i] != f[i] && !(Double.isNaN(c[i]) && Float.isNaN(f[i]))) {
                    sb.append("{f=").append(f[i]).append("}");
                }
            }
            if (t != tf) {
                sb.append("{type ").append(tf).append("}");
            }
            pi.next();
        }
        return sb.toString();
    }

    static void points() {
        System.out.println("== points");
        Point p = new Point(3, -4);
        System.out.println(p + " " + p.hashCode() + " " + p.getX() + " " + p.getLocation());
        double[][] sets = {{2.5, -2.5}, {-0.5, 0.49999999999999994}, {1e10, -1e10}, {Double.NaN, 3.5}};
        for (double[] s : sets) {
            Point q = new Point();
            q.setLocation(s[0], s[1]);
            System.out.println("setLocation " + s[0] + "," + s[1] + " -> " + q);
        }
        p.translate(MAX, 1);
        System.out.println("translate " + p);
        Point2D.Double d = new Point2D.Double(3, -4);
        Point2D.Float f = new Point2D.Float(3, -4);
        System.out.println(d + " " + f + " " + d.hashCode() + " " + f.hashCode() + " " + new Point2D.Double(-0.0, 0.0).hashCode());
        System.out.println("equals " + new Point(3, -4).equals(d) + " " + d.equals(new Point(3, -4)) + " " + d.equals(f)
                + " " + new Point2D.Double(Double.NaN, 0).equals(new Point2D.Double(Double.NaN, 0))
                + " " + new Point2D.Double(0.0, 0).equals(new Point2D.Double(-0.0, 0)));
        System.out.println("distance " + d.distance(0, 0) + " " + Point2D.distanceSq(1, 2, 4, 6) + " " + d.distance(f)
                + " " + Point2D.distance(0, 0, Double.POSITIVE_INFINITY, 1));
        Point2D.Float ff = new Point2D.Float();
        ff.setLocation(0.1, 1e40);
        Point2D c = (Point2D) d.clone();
        d.x = 9;
        System.out.println(ff + " " + c + " " + d);
    }

    static void dimensionsAndInsets() {
        System.out.println("== dimension, insets");
        Dimension d = new Dimension(5, 7);
        System.out.println(d + " " + d.hashCode() + " " + new Dimension().hashCode() + " " + new Dimension(7, 5).hashCode());
        d.setSize(2.1, -2.9);
        System.out.println(d + " " + d.getWidth() + " equals " + d.equals(new Dimension(3, -2)) + " " + d.equals(new Point(3, -2)));
        Dimension e = (Dimension) d.clone();
        e.setSize(new Dimension(1, 1));
        System.out.println(e + " " + d + " " + e.getSize());
        Insets in = new Insets(1, 2, 3, 4);
        Insets copy = (Insets) in.clone();
        copy.set(4, 3, 2, 1);
        System.out.println(in + " " + in.hashCode() + " " + copy.hashCode() + " " + in.equals(new Insets(1, 2, 3, 4)) + " " + in.equals(copy));
    }

    static void intRectangles() {
        System.out.println("== rectangle");
        Rectangle r = new Rectangle(10, 20, 30, 40);
        System.out.println(r + " " + r.hashCode() + " " + r.getBounds2D().getClass().getName() + " " + r.isEmpty()
                + " " + new Rectangle(5, 0).isEmpty() + " " + r.getCenterX() + " " + r.getMaxY());
        Rectangle[][] pairs = {
            {new Rectangle(0, 0, 10, 10), new Rectangle(5, 5, 10, 10)},
            {new Rectangle(0, 0, 10, 10), new Rectangle(20, 20, 5, 5)},
            {new Rectangle(0, 0, -1, 10), new Rectangle(3, 3, 2, 2)},
            {new Rectangle(1, 1, 2, 2), new Rectangle(0, 0, 0, -5)},
            {new Rectangle(MAX - 5, 0, 10, 10), new Rectangle(MIN, -5, 20, 3)},
            {new Rectangle(MIN, MIN, MAX, MAX), new Rectangle(0, 0, MAX, MAX)},
            {new Rectangle(0, 0, 10, 10), new Rectangle(10, 0, 10, 10)},
        };
        for (Rectangle[] p : pairs) {
            Rectangle a = p[0];
            Rectangle b = p[1];
            Rectangle added = new Rectangle(a);
            added.add(b);
            System.out.println(a + " & " + b + ": union " + a.union(b) + " intersection " + a.intersection(b)
                    + " add " + added + " intersects " + a.intersects(b) + " contains " + a.contains(b)
                    + " createUnion " + a.createUnion(b) + " equals " + a.equals(b));
        }
        int[][] adds = {{5, 5}, {-5, 50}, {MAX, MIN}};
        Rectangle[] bases = {new Rectangle(0, 0, 10, 10), new Rectangle(0, 0, -1, 10), new Rectangle(3, 3, 5, -2)};
        for (Rectangle base : bases) {
            for (int[] a : adds) {
                Rectangle t = new Rectangle(base);
                t.add(a[0], a[1]);
                System.out.println("add " + base + " (" + a[0] + "," + a[1] + ") -> " + t);
            }
        }
        int[][] grows = {{2, 3}, {-6, -1}, {MAX, MAX}, {MIN + 1, 0}};
        for (int[] g : grows) {
            Rectangle t = new Rectangle(0, 0, 10, 10);
            t.grow(g[0], g[1]);
            System.out.println("grow " + g[0] + "," + g[1] + " -> " + t);
        }
        int[][] moves = {{5, -5}, {MAX, 0}, {MIN, MIN}};
        for (int[] m : moves) {
            Rectangle t = new Rectangle(100, -100, 50, 50);
            t.translate(m[0], m[1]);
            Rectangle u = new Rectangle(100, -100, -1, 50);
            u.translate(m[0], m[1]);
            System.out.println("translate " + m[0] + "," + m[1] + " -> " + t + " " + u);
        }
        double[][] frames = {{1.5, -1.5, 2.2, 3.0}, {-0.5, 0.5, -3, 1}, {1e10, 0, 1, 1}, {5e9, -5e9, 1e10, 1e10}, {0.1, 0.1, 0, 0}};
        for (double[] f : frames) {
            Rectangle t = new Rectangle();
            t.setRect(f[0], f[1], f[2], f[3]);
            Rectangle u = new Rectangle();
            u.setFrameFromDiagonal(f[0], f[1], f[2], f[3]);
            System.out.println("setRect " + java.util.Arrays.toString(f) + " -> " + t + " diagonal " + u);
        }
        Rectangle c = new Rectangle(0, 0, 10, 10);
        int[][] pts = {{0, 0}, {10, 10}, {9, 9}, {-1, 5}, {5, 10}};
        StringBuilder sb = new StringBuilder("contains");
        for (int[] p : pts) {
            sb.append(" ").append(c.contains(p[0], p[1])).append("/").append(c.contains((double) p[0], (double) p[1]))
              .append("/").append(c.outcode(p[0], p[1]));
        }
        System.out.println(sb);
        Rectangle wrap = new Rectangle(MAX - 10, 0, 100, 10);
        System.out.println("wrapping " + wrap.contains(MAX - 5, 5) + " " + wrap.contains(MAX - 5, 0, 3, 3) + " "
                + wrap.contains(new Rectangle(MAX - 5, 0, 20, 3)) + " " + new Rectangle(0, 0, 10, 10).contains(2, 2, 0, 0));
        System.out.println("mixed " + c.createIntersection(new Rectangle2D.Double(5, 5, 10, 0.5)) + " "
                + c.equals(new Rectangle2D.Double(0, 0, 10, 10)) + " " + new Rectangle2D.Double(0, 0, 10, 10).equals(c)
                + " " + c.getBounds2D().hashCode() + " " + new Rectangle2D.Float(0, 0, 10, 10).hashCode());
    }

    static void rectangles2D() {
        System.out.println("== rectangle2d");
        Rectangle2D.Double d = new Rectangle2D.Double(1.5, -2, 3, 4.25);
        Rectangle2D.Float f = new Rectangle2D.Float(1.5f, -2f, 3f, 4.25f);
        System.out.println(d + " " + f + " " + d.hashCode() + " " + d.equals(f) + " " + d.getBounds() + " " + f.getBounds2D());
        double[][] pts = {{1.5, -2}, {4.5, 2.25}, {0, 0}, {5, 3}, {1, -3}, {Double.NaN, 0}, {3, Double.POSITIVE_INFINITY}};
        StringBuilder sb = new StringBuilder("outcode/contains");
        for (double[] p : pts) {
            sb.append(" ").append(d.outcode(p[0], p[1])).append("/").append(d.contains(p[0], p[1]));
        }
        System.out.println(sb + " empty " + new Rectangle2D.Double(0, 0, 0, 5).outcode(0, 2)
                + " " + new Rectangle2D.Double(0, 0, 5, Double.NaN).outcode(1, 1));
        double[][] lines = {{0, 0, 10, 10}, {-5, 0, -1, 10}, {0, 0, 3, 0}, {2, -10, 2, 10}, {-10, 1, 10, 1}, {10, 10, 4.6, 2.3},
                            {-1, -5, 6, 5}, {0, 3, 1, 4}};
        sb = new StringBuilder("intersectsLine");
        for (double[] l : lines) {
            sb.append(" ").append(d.intersectsLine(l[0], l[1], l[2], l[3]));
        }
        System.out.println(sb);
        Rectangle2D[] others = {new Rectangle2D.Double(2, 0, 10, 1), new Rectangle2D.Float(10, 10, 1, 1), new Rectangle(0, 0, 2, 2),
                                new Rectangle2D.Double(2, -1, 1, 1), new Rectangle2D.Double(2, -1, 0, 1)};
        for (Rectangle2D o : others) {
            System.out.println("with " + o + ": " + d.createIntersection(o) + " " + f.createIntersection(o) + " "
                    + d.createUnion(o) + " " + f.createUnion(o).getClass().getSimpleName() + " intersects "
                    + d.intersects(o) + " contains " + d.contains(o));
        }
        Rectangle2D.Double a = new Rectangle2D.Double(0, 0, -1, -1);
        a.add(5, 5);
        Rectangle2D.Double b = new Rectangle2D.Double(1, 1, 1, 1);
        b.add(new Rectangle2D.Double(-1, 3, 1, 1));
        b.add(new Point2D.Double(0, -7));
        System.out.println("add " + a + " " + b);
        Rectangle2D.Double fr = new Rectangle2D.Double();
        fr.setFrameFromCenter(1, 1, -2, 5);
        Rectangle2D.Float ff = new Rectangle2D.Float();
        ff.setRect(0.1, 1e39, 1, 1);
        System.out.println("frames " + fr + " " + ff + " " + fr.getFrame() + " " + fr.getMinX() + " " + fr.getCenterY());
        System.out.println(segments(d.getPathIterator(null)));
        System.out.println(segments(new Rectangle2D.Double(0, 0, -1, 5).getPathIterator(null)));
        System.out.println(segments(new Rectangle2D.Double(0, 0, 0, 0).getPathIterator(AffineTransform.getTranslateInstance(1, 1))));
        System.out.println(segments(new Rectangle(1, 2, 3, 4).getPathIterator(AffineTransform.getScaleInstance(0.1, 3), 0.5)));
        try {
            PathIterator pi = new Rectangle2D.Double(0, 0, -1, 5).getPathIterator(null);
            pi.currentSegment(new double[6]);
        } catch (RuntimeException e) {
            System.out.println(e);
        }
    }

    static void lines() {
        System.out.println("== lines");
        double[][] ccw = {{0, 0, 10, 0, 5, 5}, {0, 0, 10, 0, 5, -5}, {0, 0, 10, 0, -1, 0}, {0, 0, 10, 0, 5, 0},
                          {0, 0, 10, 0, 11, 0}, {0, 0, 10, 0, 10, 0}, {0, 0, 10, 0, 0, 0}, {0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 0}};
        StringBuilder sb = new StringBuilder("relativeCCW");
        for (double[] c : ccw) {
            sb.append(" ").append(Line2D.relativeCCW(c[0], c[1], c[2], c[3], c[4], c[5]));
        }
        System.out.println(sb);
        double[][] pairs = {{0, 0, 10, 10, 0, 10, 10, 0}, {0, 0, 10, 10, 11, 11, 20, 20}, {0, 0, 10, 10, 10, 10, 20, 0},
                            {0, 0, 10, 0, 2, 0, 5, 0}, {0, 0, 1, 1, 2, 2, 3, 4}, {0, 0, 0, 0, 0, 0, 0, 0}};
        sb = new StringBuilder("linesIntersect");
        for (double[] p : pairs) {
            sb.append(" ").append(Line2D.linesIntersect(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]));
        }
        System.out.println(sb);
        Line2D.Double l = new Line2D.Double(1, 1, 4, 5);
        double[][] pts = {{1, 1}, {4, 5}, {0, 0}, {8, 8}, {2.5, 3}, {-3, 4}, {1, 7}};
        for (double[] p : pts) {
            System.out.println("dist " + p[0] + "," + p[1] + ": " + l.ptSegDist(p[0], p[1]) + " " + l.ptSegDistSq(p[0], p[1])
                    + " " + l.ptLineDist(p[0], p[1]) + " " + l.ptLineDistSq(p[0], p[1]) + " " + l.relativeCCW(p[0], p[1]));
        }
        System.out.println("degenerate " + Line2D.ptSegDistSq(2, 2, 2, 2, 5, 6) + " " + Line2D.ptLineDistSq(2, 2, 2, 2, 5, 6));
        Line2D.Float f = new Line2D.Float(5, 1, 2, 7);
        System.out.println(l.getBounds2D() + " " + f.getBounds2D() + " " + f.getBounds() + " " + f.getP1() + " " + l.getP2()
                + " " + f.intersectsLine(l) + " " + l.intersects(0, 0, 2, 2) + " " + l.intersects(5, 0, 2, 2)
                + " " + l.contains(1, 1) + " " + l.contains(0, 0, 5, 5));
        System.out.println(segments(l.getPathIterator(AffineTransform.getTranslateInstance(-1, 0.5))));
        Line2D c = (Line2D) l.clone();
        l.setLine(f);
        System.out.println(c.getX2() + " " + l.getX2() + " " + l.getP1());
    }

    static void ellipses() {
        System.out.println("== ellipses");
        Ellipse2D.Double e = new Ellipse2D.Double(0, 0, 10, 20);
        double[][] pts = {{5, 10}, {0, 10}, {0.01, 10}, {9.9, 10}, {5, 0}, {1, 1}, {5, 19.9}, {Double.NaN, 1}};
        StringBuilder sb = new StringBuilder("contains");
        for (double[] p : pts) {
            sb.append(" ").append(e.contains(p[0], p[1]));
        }
        System.out.println(sb);
        double[][] rects = {{-1, -1, 2, 2}, {4, 9, 2, 2}, {1, 1, 1, 1}, {9, 9, 5, 1}, {2, 5, 6, 10}, {0, 0, 10, 20}, {4, 9, 0, 2}};
        sb = new StringBuilder("rects");
        for (double[] r : rects) {
            sb.append(" ").append(e.intersects(r[0], r[1], r[2], r[3])).append("/").append(e.contains(r[0], r[1], r[2], r[3]));
        }
        System.out.println(sb);
        Ellipse2D.Float f = new Ellipse2D.Float(0, 0, 10, 20);
        System.out.println(e.hashCode() + " " + f.hashCode() + " " + e.equals(f) + " " + e.equals(new Rectangle2D.Double(0, 0, 10, 20))
                + " " + e.getBounds2D() + " " + f.getBounds2D() + " " + new Ellipse2D.Double(0, 0, 0, 5).contains(0, 2)
                + " " + new Ellipse2D.Double(0.5, 0.5, 2.2, 1).getBounds());
        System.out.println(segments(e.getPathIterator(null)));
        System.out.println(segments(new Ellipse2D.Float(1, 2, 3, 4).getPathIterator(AffineTransform.getRotateInstance(0.5))));
        System.out.println(segments(new Ellipse2D.Double(0, 0, 5, -1).getPathIterator(null)));
        System.out.println(segments(new Ellipse2D.Double(0, 0, 8, 4).getPathIterator(null, 0.5)));
    }

    static void roundRects() {
        System.out.println("== round rectangles");
        RoundRectangle2D[] rs = {new RoundRectangle2D.Double(0, 0, 10, 20, 4, 6), new RoundRectangle2D.Float(1, 2, 3, 4, 10, -10),
                                 new RoundRectangle2D.Double(0, 0, 10, -1, 2, 2), new RoundRectangle2D.Double(0, 0, 10, 10, 0, 0)};
        double[][] pts = {{0, 0}, {0.5, 0.5}, {2, 1}, {5, 0}, {0, 10}, {9.9, 19.9}, {9, 19}, {10, 10}, {1, 1}, {3.5, 4.5}, {1.2, 2.2}};
        double[][] rects = {{-1, -1, 1.2, 1.2}, {-1, -1, 1.5, 1.5}, {4, -1, 1, 2}, {9, 19, 5, 5}, {2, 2, 1, 1}, {0, 0, 10, 20},
                            {-5, 5, 30, 1}, {3.5, 5.5, 0.1, 0.1}, {1, 2, 0, 1}};
        for (RoundRectangle2D rr : rs) {
            StringBuilder sb = new StringBuilder(rr.hashCode() + " " + rr.getBounds2D() + " " + rr.getBounds());
            for (double[] q : pts) {
                sb.append(rr.contains(q[0], q[1]) ? " 1" : " 0");
            }
            for (double[] q : rects) {
                sb.append(" ").append(rr.intersects(q[0], q[1], q[2], q[3]) ? "i" : "-")
                  .append(rr.contains(q[0], q[1], q[2], q[3]) ? "c" : "-");
            }
            System.out.println(sb);
            System.out.println(segments(rr.getPathIterator(null)));
            System.out.println(segments(rr.getPathIterator(AffineTransform.getShearInstance(0.5, 0), 1)));
        }
        RoundRectangle2D c = (RoundRectangle2D) rs[0].clone();
        c.setFrame(1, 1, 1, 1);
        System.out.println(rs[0].equals(new RoundRectangle2D.Float(0, 0, 10, 20, 4, 6)) + " "
                + rs[0].equals(new Rectangle2D.Double(0, 0, 10, 20)) + " " + c.getArcWidth() + " " + c.getBounds2D());
    }

    public static void main(String[] args) {
        points();
        dimensionsAndInsets();
        intRectangles();
        rectangles2D();
        lines();
        ellipses();
        roundRects();
        Shape s = new Rectangle(1, 1, 1, 1);
        System.out.println(s.getBounds() + " " + s.contains(new Point(1, 1)));
    }
}
