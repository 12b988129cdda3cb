import java.awt.geom.AffineTransform;
import java.awt.geom.Arc2D;
import java.awt.geom.PathIterator;
import java.awt.geom.Point2D;
import java.awt.geom.Rectangle2D;

/** Arcs of the three closures: angles, bounds, insideness, tangent and centre construction, path segments. */
public class Main {
    private static final java.util.regex.Pattern NUMBER = java.util.regex.Pattern.compile("-?[0-9]+\\.[0-9]+(E-?[0-9]+)?");

    /** The text with every decimal cut to single precision: sines and cosines may differ in the last place. */
    static String approx(String s) {
        java.util.regex.Matcher m = NUMBER.matcher(s);
        StringBuffer sb = new StringBuffer();
        while (m.find()) {
            m.appendReplacement(sb, String.valueOf((float) Double.parseDouble(m.group())));
        }
        m.appendTail(sb);
        return sb.toString();
    }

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

    static final double[][] POINTS = {{15, 5}, {5, 15}, {5, 5}, {15, 15}, {10, 10}, {19.9, 10}, {10, 0.2}, {0.5, 10}, {10, 19.8},
                                      {12, 9}, {8, 11}, {11, 11}, {9, 9}, {18, 3}, {Double.NaN, 5}};
    static final double[][] RECTS = {{14, 4, 2, 2}, {4, 14, 2, 2}, {9, 9, 2, 2}, {-5, -5, 30, 30}, {11, 8, 1, 1}, {2, 9.5, 16, 1},
                                     {9.5, 2, 1, 16}, {16, 16, 5, 5}, {12, 12, 1, 1}, {10.5, 10.5, 0, 1}, {25, 0, 1, 1}, {0, 0, 20, 3}};

    public static void main(String[] args) {
        double[][] angles = {{0, 90}, {45, 90}, {0, 180}, {30, 270}, {-45, -120}, {350, 20}, {0, 360}, {10, 400}, {0, 0},
                             {-170, -380}, {720, 45}};
        int[] types = {Arc2D.OPEN, Arc2D.CHORD, Arc2D.PIE};
        for (double[] a : angles) {
            for (int type : types) {
                Arc2D.Double arc = new Arc2D.Double(0, 0, 20, 20, a[0], a[1], type);
                StringBuilder sb = new StringBuilder("arc " + a[0] + "," + a[1] + " type " + type + ": ");
                sb.append(arc.getBounds2D()).append(' ').append(arc.getBounds()).append(" start ").append(arc.getStartPoint())
                  .append(" end ").append(arc.getEndPoint()).append(" hash ").append(arc.hashCode()).append(" pts");
                for (double[] p : POINTS) {
                    sb.append(arc.contains(p[0], p[1]) ? " 1" : " 0");
                }
                sb.append(" rects");
                for (double[] r : RECTS) {
                    sb.append(" ").append(arc.intersects(r[0], r[1], r[2], r[3]) ? "i" : "-")
                      .append(arc.contains(r[0], r[1], r[2], r[3]) ? "c" : "-")
                      .append(arc.contains(new Rectangle2D.Double(r[0], r[1], r[2], r[3])) ? "C" : "-");
                }
                System.out.println(approx(sb.toString()));
            }
            System.out.println(approx(segments(new Arc2D.Double(0, 0, 20, 10, a[0], a[1], Arc2D.PIE).getPathIterator(null))));
        }
        Arc2D.Double probe = new Arc2D.Double(0, 0, 10, 10, -30, 100, Arc2D.OPEN);
        StringBuilder sb = new StringBuilder("containsAngle");
        double[] tests = {-30, 0, 69.999, 70, 330, -390, 720, 200, -180, 180, 540, Double.NaN};
        for (double t : tests) {
            sb.append(' ').append(probe.containsAngle(t));
        }
        probe.setAngleExtent(-100);
        for (double t : tests) {
            sb.append(' ').append(probe.containsAngle(t));
        }
        System.out.println(approx(sb.toString()));

        Arc2D.Float f = new Arc2D.Float(new Rectangle2D.Double(1, 2, 30, 10), 15.5f, 200.25f, Arc2D.CHORD);
        System.out.println(approx(f.getBounds2D() + " " + f.getAngleStart() + " " + f.getAngleExtent() + " " + f.hashCode()
                + " " + f.equals(new Arc2D.Double(1, 2, 30, 10, 15.5, 200.25, Arc2D.CHORD)) + " " + f.equals(new Arc2D.Double(1, 2, 30, 10, 15.5, 200.25, Arc2D.PIE))));
        System.out.println(approx(segments(f.getPathIterator(AffineTransform.getScaleInstance(2, 0.5)))));
        System.out.println(approx(segments(f.getPathIterator(null, 0.5))));
        Arc2D.Double t = new Arc2D.Double(Arc2D.PIE);
        t.setArcByTangent(new Point2D.Double(0, 0), new Point2D.Double(10, 0), new Point2D.Double(10, 10), 2);
        System.out.println(approx("tangent " + t.getX() + " " + t.getY() + " " + t.getWidth() + " " + t.getAngleStart() + " " + t.getAngleExtent()));
        t.setArcByTangent(new Point2D.Double(10, 10), new Point2D.Double(10, 0), new Point2D.Double(0, 0), 3);
        System.out.println(approx("tangent " + t.getX() + " " + t.getY() + " " + t.getWidth() + " " + t.getAngleStart() + " " + t.getAngleExtent()));
        t.setArcByCenter(5, 5, 4, 10, 80, Arc2D.CHORD);
        System.out.println(approx("center " + t.getBounds2D() + " " + t.getArcType() + " " + t.getFrame()));
        t.setAngles(9, 5, 5, 1);
        System.out.println(approx("angles " + t.getAngleStart() + " " + t.getAngleExtent()));
        t.setAngles(9, 5, 9, 5);
        System.out.println(approx("angles " + t.getAngleStart() + " " + t.getAngleExtent()));
        t.setFrame(0, 0, 20, 10);
        t.setAngleStart(new Point2D.Double(20, 10));
        System.out.println(approx("start " + t.getAngleStart() + " " + t.getStartPoint()));
        Arc2D.Double copy = (Arc2D.Double) t.clone();
        copy.setArc(new Arc2D.Float(0, 0, 5, 5, 1, 2, Arc2D.OPEN));
        System.out.println(approx(copy.getArcType() + " " + t.getArcType() + " " + copy.getBounds2D()));
        Arc2D.Double neg = new Arc2D.Double(0, 0, -5, 5, 0, 90, Arc2D.PIE);
        System.out.println(approx("negative " + neg.getBounds2D() + " [" + segments(neg.getPathIterator(null)) + "] " + neg.contains(-2, 2)
                + " " + neg.intersects(-5, 0, 5, 5)));
        try {
            new Arc2D.Double(3);
        } catch (IllegalArgumentException e) {
            System.out.println(e);
        }
        try {
            t.setArcType(-1);
        } catch (IllegalArgumentException e) {
            System.out.println(e);
        }
        try {
            neg.getPathIterator(null).currentSegment(new double[6]);
        } catch (RuntimeException e) {
            System.out.println(e);
        }
    }
}
