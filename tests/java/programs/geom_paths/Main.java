import java.awt.Polygon;
import java.awt.Rectangle;
import java.awt.Shape;
import java.awt.geom.AffineTransform;
import java.awt.geom.Ellipse2D;
import java.awt.geom.FlatteningPathIterator;
import java.awt.geom.GeneralPath;
import java.awt.geom.IllegalPathStateException;
import java.awt.geom.Line2D;
import java.awt.geom.Path2D;
import java.awt.geom.PathIterator;
import java.awt.geom.Rectangle2D;

/** Paths and polygons: building, appending, transforming, flattening, and insideness by crossings. */
public class Main {
    static String segments(PathIterator pi) {
        StringBuilder sb = new StringBuilder(pi.getWindingRule() == PathIterator.WIND_NON_ZERO ? "nz" : "eo");
        double[] c = new double[6];
        int[] counts = {2, 2, 4, 6, 0};
        while (!pi.isDone()) {
            int t = pi.currentSegment(c);
            sb.append(" ").append("MLQCZ".charAt(t));
            for (int i = 0; i < counts[t]; i++) {
                sb.append(i == 0 ? "" : ",").append(c[i]);
            }
            pi.next();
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

    static final double[][] POINTS = {{5, 5}, {0, 0}, {10, 10}, {10, 0}, {0, 10}, {2, 8}, {15, 5}, {5, 15}, {-1, 5}, {5, 0.5},
                                      {9.99, 5}, {5, 9.99}, {Double.NaN, 5}, {Double.POSITIVE_INFINITY, 5}, {3, 3}, {7, 2}};
    static final double[][] RECTS = {{4, 4, 2, 2}, {-1, -1, 2, 2}, {1, 1, 8, 8}, {-5, -5, 30, 30}, {20, 20, 1, 1}, {4, 4, 0, 2},
                                     {9, 4, 2, 2}, {2, 2, 1, 1}, {0, 0, 10, 10}, {6, -3, 1, 20}, {3, 3, Double.NaN, 1}};

    public static void main(String[] args) {
        Path2D.Double p = new Path2D.Double();
        System.out.println("empty " + p.getCurrentPoint() + " " + p.getBounds2D() + " " + p.getBounds() + " " + segments(p.getPathIterator(null))
                + " " + p.contains(0, 0) + " " + p.intersects(-1, -1, 2, 2));
        String[] illegal = {"lineTo", "quadTo", "curveTo", "closePath"};
        for (String op : illegal) {
            try {
                Path2D.Float f = new Path2D.Float();
                switch (op) {
                    case "lineTo": f.lineTo(1, 1); break;
                    case "quadTo": f.quadTo(1, 1, 2, 2); break;
                    case "curveTo": f.curveTo(1, 1, 2, 2, 3, 3); break;
                    default: f.closePath(); break;
                }
                System.out.println(op + " accepted");
            } catch (IllegalPathStateException e) {
                System.out.println(op + ": " + e);
            }
        }
        try {
            new Path2D.Double(7);
        } catch (IllegalArgumentException e) {
            System.out.println(e);
        }
        try {
            new GeneralPath().setWindingRule(-1);
        } catch (IllegalArgumentException e) {
            System.out.println(e);
        }

        // a square with a square hole of the same orientation, and one of the opposite
        Path2D.Double same = new Path2D.Double(Path2D.WIND_EVEN_ODD);
        same.moveTo(0, 0);
        same.lineTo(10, 0);
        same.lineTo(10, 10);
        same.lineTo(0, 10);
        same.closePath();
        same.moveTo(2, 2);
        same.lineTo(8, 2);
        same.lineTo(8, 8);
        same.lineTo(2, 8);
        same.closePath();
        System.out.println(segments(same.getPathIterator(null)) + " current " + same.getCurrentPoint());
        System.out.println("even-odd " + probe(same, POINTS, RECTS));
        same.setWindingRule(Path2D.WIND_NON_ZERO);
        System.out.println("non-zero " + probe(same, POINTS, RECTS));
        System.out.println("static " + Path2D.contains(same.getPathIterator(null), 5, 5) + " "
                + Path2D.intersects(same.getPathIterator(null), new Rectangle2D.Double(4, 4, 1, 1)) + " "
                + Path2D.contains(same.getPathIterator(null), new Rectangle2D.Double(0.5, 0.5, 1, 1)));

        // curves, an unclosed subpath and repeated moveTo / closePath
        GeneralPath g = new GeneralPath();
        g.moveTo(100, 100);
        g.moveTo(0, 0);
        g.quadTo(10, 20, 20, 0);
        g.curveTo(15, -10, 5, -10, 0.1f, 0.1f);
        g.closePath();
        g.closePath();
        g.moveTo(30, 0);
        g.lineTo(40, 5);
        g.lineTo(30, 10);
        System.out.println(segments(g.getPathIterator(null)) + " current " + g.getCurrentPoint() + " bounds " + g.getBounds2D()
                + " " + g.getBounds());
        double[][] gp = {{10, 5}, {10, 9.9}, {10, 10.1}, {10, -7}, {10, -7.6}, {1, 0}, {35, 5}, {31, 1}, {39, 5}, {25, 5}};
        double[][] gr = {{9, 4, 2, 2}, {9, 9.5, 2, 1}, {0, -8, 20, 8}, {32, 4, 1, 1}, {-1, -20, 60, 40}, {8, -3, 4, 4}};
        System.out.println("curves " + probe(g, gp, gr));
        System.out.println("flattened " + segments(g.getPathIterator(null, 2)));
        System.out.println("flattened " + segments(new FlatteningPathIterator(g.getPathIterator(null), 0.25, 3)));
        FlatteningPathIterator fi = new FlatteningPathIterator(g.getPathIterator(null), 0);
        int n = 0;
        for (; !fi.isDone(); fi.next()) {
            n++;
        }
        System.out.println("limit " + n + " " + fi.getRecursionLimit() + " " + fi.getFlatness());
        try {
            fi.currentSegment(new double[6]);
        } catch (RuntimeException e) {
            System.out.println(e);
        }
        try {
            new FlatteningPathIterator(g.getPathIterator(null), -1);
        } catch (IllegalArgumentException e) {
            System.out.println(e);
        }
        try {
            new FlatteningPathIterator(g.getPathIterator(null), 1, -1);
        } catch (IllegalArgumentException e) {
            System.out.println(e);
        }

        // append with and without connecting, from shapes of every kind
        Path2D.Double a = new Path2D.Double();
        a.moveTo(1, 1);
        a.lineTo(2, 2);
        a.append(new Line2D.Double(2, 2, 5, 5), true);
        a.append(new Line2D.Double(6, 6, 7, 7), true);
        a.append(new Rectangle(0, 0, 3, 3), false);
        a.append(new Ellipse2D.Double(0, 0, 4, 4).getPathIterator(AffineTransform.getTranslateInstance(10, 0)), true);
        System.out.println(segments(a.getPathIterator(null)));
        Path2D.Double empty = new Path2D.Double();
        empty.append(new Line2D.Double(1, 2, 3, 4), true);
        System.out.println(segments(empty.getPathIterator(AffineTransform.getScaleInstance(2, 2))));

        // copies, transforms and precision
        Path2D.Float pf = new Path2D.Float(g, AffineTransform.getRotateInstance(0.3));
        Path2D.Double pd = new Path2D.Double(pf);
        Shape ts = g.createTransformedShape(AffineTransform.getScaleInstance(0.1, 0.1));
        Object cl = g.clone();
        g.transform(AffineTransform.getTranslateInstance(1, 1));
        System.out.println(segments(pf.getPathIterator(null)));
        System.out.println(pd.getBounds2D() + " " + pf.getBounds2D() + " " + ts.getClass().getName() + " " + ts.getBounds2D()
                + " " + cl.getClass().getName() + " " + ((Shape) cl).getBounds2D() + " " + g.getBounds2D());
        Path2D.Float big = new Path2D.Float();
        big.moveTo(0.1, 1e-50);
        for (int i = 1; i < 60; i++) {
            big.lineTo(i * 0.1, i % 7);
        }
        System.out.println(big.getCurrentPoint() + " " + big.getBounds2D() + " " + big.contains(3, 1) + " " + pd.getCurrentPoint());
        Path2D.Double inf = new Path2D.Double();
        inf.moveTo(0, 0);
        inf.lineTo(Double.POSITIVE_INFINITY, 0);
        inf.lineTo(0, 5);
        inf.closePath();
        System.out.println("infinite " + inf.getBounds2D() + " " + inf.contains(1, 1) + " " + inf.intersects(1, 1, 1, 1));
        p.moveTo(1, 1);
        System.out.println("moveTo only " + p.contains(1, 1) + " " + p.getBounds2D() + " " + p.getCurrentPoint());
        p.reset();
        System.out.println("reset " + p.getCurrentPoint() + " " + segments(p.getPathIterator(null)));

        // polygons
        Polygon poly = new Polygon(new int[] {0, 10, 10, 5, 0}, new int[] {0, 0, 10, 5, 10, 99}, 5);
        System.out.println(poly.npoints + " " + poly.xpoints.length + " " + poly.getBounds() + " " + poly.getBounds2D()
                + " " + segments(poly.getPathIterator(null)));
        System.out.println("polygon " + probe(poly, POINTS, RECTS) + " " + poly.contains(new java.awt.Point(1, 5)) + " "
                + poly.inside(5, 6));
        Polygon grow = new Polygon();
        StringBuilder lens = new StringBuilder("lengths");
        for (int i = 0; i < 10; i++) {
            grow.addPoint(i * 3 - 7, i * i - 20);
            lens.append(" ").append(grow.xpoints.length);
            if (i == 2) {
                lens.append(" ").append(grow.getBounds());
            }
        }
        System.out.println(lens + " " + grow.getBounds() + " " + grow.contains(0, 0));
        grow.translate(5, -5);
        System.out.println(grow.getBounds() + " " + grow.xpoints[0] + " " + grow.ypoints[9]);
        grow.reset();
        System.out.println(grow.getBounds() + " " + grow.contains(0, 0) + " " + grow.intersects(-1, -1, 2, 2) + " "
                + segments(grow.getPathIterator(null)));
        Polygon two = new Polygon(new int[] {0, 5}, new int[] {0, 5}, 2);
        System.out.println(two.getBounds() + " " + two.contains(1, 1) + " " + two.intersects(0, 0, 5, 5));
        try {
            new Polygon(new int[2], new int[3], 3);
        } catch (IndexOutOfBoundsException e) {
            System.out.println(e);
        }
        try {
            new Polygon(new int[2], new int[3], -1);
        } catch (NegativeArraySizeException e) {
            System.out.println(e);
        }
    }
}
