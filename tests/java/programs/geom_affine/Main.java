import java.awt.Rectangle;
import java.awt.Shape;
import java.awt.geom.AffineTransform;
import java.awt.geom.Ellipse2D;
import java.awt.geom.NoninvertibleTransformException;
import java.awt.geom.PathIterator;
import java.awt.geom.Point2D;
import java.awt.geom.Rectangle2D;

/** AffineTransform: factories, type flags, composition, inversion, point and shape mapping. */
public class Main {
    static String describe(AffineTransform t) {
        double[] m = new double[6];
        t.getMatrix(m);
        return t + " type=" + t.getType() + " det=" + t.getDeterminant() + " id=" + t.isIdentity()
                + " hash=" + t.hashCode() + " m=" + java.util.Arrays.toString(m);
    }

    static String map(AffineTransform t, double x, double y) {
        Point2D p = t.transform(new Point2D.Double(x, y), null);
        Point2D d = t.deltaTransform(new Point2D.Double(x, y), null);
        String inv;
        try {
            inv = t.inverseTransform(p, null).toString();
        } catch (NoninvertibleTransformException e) {
            inv = e.toString();
        }
        return p + " delta " + d + " back " + inv;
    }

    public static void main(String[] args) throws Exception {
        double q = Math.PI / 2;
        AffineTransform[] made = {
            new AffineTransform(),
            AffineTransform.getTranslateInstance(3, -4),
            AffineTransform.getTranslateInstance(0, 0),
            AffineTransform.getScaleInstance(2, 2),
            AffineTransform.getScaleInstance(2, -3),
            AffineTransform.getScaleInstance(-1, -1),
            AffineTransform.getScaleInstance(-2, -2),
            AffineTransform.getScaleInstance(-1, 1),
            AffineTransform.getScaleInstance(3, -3),
            AffineTransform.getScaleInstance(0, 1),
            AffineTransform.getShearInstance(0.5, 0),
            AffineTransform.getShearInstance(1, -1),
            AffineTransform.getShearInstance(2, 2),
            AffineTransform.getRotateInstance(0.5),
            AffineTransform.getRotateInstance(q),
            AffineTransform.getRotateInstance(Math.PI),
            AffineTransform.getRotateInstance(-q),
            AffineTransform.getRotateInstance(0.5, 10, 20),
            AffineTransform.getRotateInstance(q, 1, 2),
            AffineTransform.getRotateInstance(3, 4),
            AffineTransform.getRotateInstance(0, 5),
            AffineTransform.getRotateInstance(-2, 0),
            AffineTransform.getRotateInstance(0, -1, 2, 3),
            AffineTransform.getQuadrantRotateInstance(1),
            AffineTransform.getQuadrantRotateInstance(2),
            AffineTransform.getQuadrantRotateInstance(-1),
            AffineTransform.getQuadrantRotateInstance(4),
            AffineTransform.getQuadrantRotateInstance(1, 5, 7),
            AffineTransform.getQuadrantRotateInstance(2, 5, 7),
            AffineTransform.getQuadrantRotateInstance(3, 5, 7),
            new AffineTransform(0, 2, 2, 0, 1, 1),
            new AffineTransform(0, 2, -3, 0, 0, 0),
            new AffineTransform(1, 2, 3, 4, 5, 6),
            new AffineTransform(2, 4, 1, 2, 0, 0),
            new AffineTransform(new float[] {1.5f, 0, 0, 1.5f}),
            new AffineTransform(new double[] {1, 0, 0, 1, 7, 8}),
        };
        for (AffineTransform t : made) {
            System.out.println(describe(t));
            System.out.println("  " + map(t, 1, 2) + " | " + map(t, Double.POSITIVE_INFINITY, 1));
            try {
                System.out.println("  inverse " + t.createInverse());
            } catch (NoninvertibleTransformException e) {
                System.out.println("  " + e);
            }
        }

        AffineTransform t = new AffineTransform();
        StringBuilder sb = new StringBuilder();
        t.translate(10, 20);
        sb.append(t).append(t.getType()).append('\n');
        t.scale(2, 3);
        sb.append(t).append(t.getType()).append('\n');
        t.rotate(q);
        sb.append(t).append(t.getType()).append('\n');
        t.shear(0.5, 0.25);
        sb.append(t).append(t.getType()).append('\n');
        t.rotate(1, 1, 3, 4);
        sb.append(t).append(t.getType()).append('\n');
        t.quadrantRotate(3, 1, 1);
        sb.append(t).append(t.getType()).append('\n');
        t.translate(-5, 2);
        sb.append(t).append(t.getType()).append('\n');
        t.rotate(0.25, -3, 3);
        sb.append(t).append(t.getType()).append('\n');
        t.scale(0.5, 0.5);
        sb.append(t).append(t.getType()).append('\n');
        System.out.print(sb);

        AffineTransform a = AffineTransform.getTranslateInstance(5, 6);
        AffineTransform b = AffineTransform.getScaleInstance(2, 3);
        AffineTransform ab = new AffineTransform(a);
        ab.concatenate(b);
        AffineTransform ba = new AffineTransform(a);
        ba.preConcatenate(b);
        System.out.println("concatenate " + ab + " " + ab.getType() + " pre " + ba + " " + ba.getType());
        AffineTransform g = new AffineTransform(1, 2, 3, 4, 5, 6);
        AffineTransform h = new AffineTransform(-1, 0.5, 2, 1, -3, 2);
        AffineTransform gh = new AffineTransform(g);
        gh.concatenate(h);
        AffineTransform hg = new AffineTransform(g);
        hg.preConcatenate(h);
        System.out.println("general " + gh + " " + hg);
        AffineTransform inv = g.createInverse();
        AffineTransform round = new AffineTransform(g);
        round.concatenate(inv);
        System.out.println("inverse " + inv + " round trip " + round + " " + round.getType());
        g.invert();
        System.out.println("invert " + g + " equals " + g.equals(inv) + " " + (g.hashCode() == inv.hashCode()));
        AffineTransform s = AffineTransform.getScaleInstance(1, 1);
        s.scale(2, 0.5);
        s.scale(0.5, 2);
        System.out.println("scale back " + s + " " + s.getType() + " " + s.isIdentity());
        AffineTransform sh = AffineTransform.getShearInstance(2, 3);
        sh.shear(-2, -3);
        System.out.println("shear " + sh + " " + sh.getType());

        double[] pts = {1, 2, 3, 4, 5, 6};
        AffineTransform r = AffineTransform.getRotateInstance(q, 1, 1);
        r.transform(pts, 0, pts, 2, 2);
        System.out.println("overlap " + java.util.Arrays.toString(pts));
        float[] fs = {1, 2, 3, 4};
        double[] ds = new double[4];
        AffineTransform.getScaleInstance(0.1, 0.1).transform(fs, 0, ds, 0, 2);
        float[] fd = new float[4];
        AffineTransform.getScaleInstance(0.1, 0.1).transform(new double[] {1, 2, 3, 4}, 0, fd, 0, 2);
        System.out.println("mixed " + java.util.Arrays.toString(ds) + " " + java.util.Arrays.toString(fd));
        Point2D[] arr = {new Point2D.Float(1, 1), new Point2D.Double(2, 2)};
        Point2D[] out = new Point2D[2];
        AffineTransform.getTranslateInstance(0.5, 0.5).transform(arr, 0, out, 0, 2);
        System.out.println("array " + out[0] + " " + out[1] + " " + a.transform(new Point2D.Float(1, 1), null));
        double[] back = {10, 10};
        try {
            AffineTransform.getScaleInstance(0, 2).inverseTransform(back, 0, back, 0, 1);
        } catch (NoninvertibleTransformException e) {
            System.out.println(e.getMessage());
        }
        try {
            new AffineTransform(1, 2, 2, 4, 0, 0).invert();
        } catch (NoninvertibleTransformException e) {
            System.out.println(e.getMessage());
        }
        try {
            new AffineTransform(1e-200, 0, 1, 1e-200, 0, 0).createInverse();
        } catch (NoninvertibleTransformException e) {
            System.out.println(e.getMessage());
        }
        AffineTransform c = (AffineTransform) a.clone();
        c.setToIdentity();
        System.out.println("clone " + a + " " + c + " " + a.equals(c) + " " + c.equals(new AffineTransform()) + " " + a.equals("x"));
        c.setTransform(2, 0, 0, 2, 1, 1);
        c.setToShear(0, 0);
        System.out.println("setTo " + c + " " + c.getType());

        Shape[] shapes = {new Rectangle(1, 2, 3, 4), new Rectangle2D.Double(0, 0, 1, 1), new Ellipse2D.Double(0, 0, 2, 2)};
        AffineTransform m = new AffineTransform(2, 0.5, -0.5, 1, 3, 4);
        for (Shape sp : shapes) {
            Shape out2 = m.createTransformedShape(sp);
            StringBuilder seg = new StringBuilder(out2.getClass().getName());
            double[] co = new double[6];
            for (PathIterator pi = out2.getPathIterator(null); !pi.isDone(); pi.next()) {
                int type = pi.currentSegment(co);
                seg.append(' ').append(type);
                for (int i = 0; i < (type == 4 ? 0 : type == 3 ? 6 : type == 2 ? 4 : 2); i++) {
                    seg.append(',').append(co[i]);
                }
            }
            System.out.println(seg + " bounds " + out2.getBounds2D() + " " + out2.getBounds());
        }
        System.out.println(m.createTransformedShape(null));

        // cached type flags across translations that add or cancel the offset
        AffineTransform gen = new AffineTransform(1, 2, 3, 4, 5, 6);
        gen.getType();
        gen.translate(1, -2);
        AffineTransform gen2 = new AffineTransform(1, 2, 3, 4, 0, 0);
        gen2.getType();
        gen2.translate(1, -2);
        System.out.println("cached " + gen + " " + gen.getType() + " " + gen2 + " " + gen2.getType());
        // signed zeros: invert keeps the entries it does not compute, createInverse starts afresh
        AffineTransform[] zeros = {AffineTransform.getRotateInstance(Math.PI), new AffineTransform(-0.0, 2, 3, -0.0, 1, 1),
                                   new AffineTransform(2, -0.0, -0.0, 3, 1, 1), new AffineTransform(2, -0.0, -0.0, 3, 0, 0)};
        for (AffineTransform z : zeros) {
            AffineTransform created = z.createInverse();
            z.invert();
            System.out.println("zeros " + created + " " + z + " " + created.getType());
        }
    }
}
