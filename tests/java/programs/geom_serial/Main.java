import java.awt.Polygon;
import java.awt.Rectangle;
import java.awt.Shape;
import java.awt.geom.AffineTransform;
import java.awt.geom.Arc2D;
import java.awt.geom.GeneralPath;
import java.awt.geom.Path2D;
import java.awt.geom.PathIterator;
import java.awt.geom.Rectangle2D;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.zip.CRC32;

/** The serialized forms of the geometry: paths as tagged segments, arcs with their closure, transforms' flags rebuilt. */
public class Main {
    static String describe(Object o) throws Exception {
        if (o instanceof Path2D) {
            PathIterator pi = ((Path2D) o).getPathIterator(null);
            StringBuilder sb = new StringBuilder(o.getClass().getName() + " rule " + pi.getWindingRule());
            double[] c = new double[6];
            for (; !pi.isDone(); pi.next()) {
                int t = pi.currentSegment(c);
                sb.append(" ").append(t).append(":").append(c[0]).append(",").append(c[1]);
            }
            return sb.toString();
        }
        if (o instanceof AffineTransform) {
            AffineTransform t = (AffineTransform) o;
            return t + " type " + t.getType() + " inverse " + t.createInverse();
        }
        Shape s = (Shape) o;
        return o.getClass().getName() + " " + s.getBounds2D() + " " + s.contains(2.5, 4.5);
    }

    public static void main(String[] args) throws Exception {
        Path2D.Double d = new Path2D.Double(Path2D.WIND_EVEN_ODD);
        d.moveTo(1, 2);
        d.lineTo(3, 4);
        d.quadTo(5, 6, 7, 8);
        d.curveTo(1, 2, 3, 4, 5, 6);
        d.closePath();
        d.moveTo(0.1, 0.2);
        GeneralPath g = new GeneralPath();
        g.moveTo(1.5f, 2);
        g.lineTo(3, 4);
        g.closePath();
        Object[] objs = {d, g, new Path2D.Float(d), new Path2D.Double(), new AffineTransform(1, 2, 3, 4, 5, 6),
                         AffineTransform.getTranslateInstance(2, 3), new Rectangle2D.Double(1, 2, 3, 4), new Rectangle(1, 2, 3, 4),
                         new Polygon(new int[] {1, 2, 3}, new int[] {4, 5, 6}, 3), new Arc2D.Float(1, 2, 3, 4, 5, 60, Arc2D.PIE),
                         new Arc2D.Double(0, 0, 5, 5, 0, 270, Arc2D.CHORD)};
        for (Object o : objs) {
            ByteArrayOutputStream bo = new ByteArrayOutputStream();
            ObjectOutputStream out = new ObjectOutputStream(bo);
            out.writeObject(o);
            out.close();
            byte[] bytes = bo.toByteArray();
            CRC32 crc = new CRC32();
            crc.update(bytes);
            Object back = new ObjectInputStream(new ByteArrayInputStream(bytes)).readObject();
            System.out.println(bytes.length + " " + Long.toHexString(crc.getValue()) + " " + describe(back));
            System.out.println("  was " + describe(o));
        }
    }
}
