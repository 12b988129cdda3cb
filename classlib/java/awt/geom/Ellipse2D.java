package java.awt.geom;

/** An ellipse inscribed in its frame rectangle; Float and Double store the frame. */
public abstract class Ellipse2D extends RectangularShape {
    public static class Float extends Ellipse2D implements java.io.Serializable {
        private static final long serialVersionUID = -6633761252372475977L;

        public float x;
        public float y;
        public float width;
        public float height;

        public Float() {
        }

        public Float(float x, float y, float w, float h) {
            setFrame(x, y, w, h);
        }

        @Override
        public double getX() {
            return x;
        }

        @Override
        public double getY() {
            return y;
        }

        @Override
        public double getWidth() {
            return width;
        }

        @Override
        public double getHeight() {
            return height;
        }

        @Override
        public boolean isEmpty() {
            return width <= 0.0 || height <= 0.0;
        }

        public void setFrame(float x, float y, float w, float h) {
            this.x = x;
            this.y = y;
            this.width = w;
            this.height = h;
        }

        @Override
        public void setFrame(double x, double y, double w, double h) {
            setFrame((float) x, (float) y, (float) w, (float) h);
        }

        @Override
        public Rectangle2D getBounds2D() {
            return new Rectangle2D.Float(x, y, width, height);
        }
    }

    public static class Double extends Ellipse2D implements java.io.Serializable {
        private static final long serialVersionUID = 5555464816372320683L;

        public double x;
        public double y;
        public double width;
        public double height;

        public Double() {
        }

        public Double(double x, double y, double w, double h) {
            setFrame(x, y, w, h);
        }

        @Override
        public double getX() {
            return x;
        }

        @Override
        public double getY() {
            return y;
        }

        @Override
        public double getWidth() {
            return width;
        }

        @Override
        public double getHeight() {
            return height;
        }

        @Override
        public boolean isEmpty() {
            return width <= 0.0 || height <= 0.0;
        }

        @Override
        public void setFrame(double x, double y, double w, double h) {
            this.x = x;
            this.y = y;
            this.width = w;
            this.height = h;
        }

        @Override
        public Rectangle2D getBounds2D() {
            return new Rectangle2D.Double(x, y, width, height);
        }
    }

    protected Ellipse2D() {
    }

    @Override
    public boolean contains(double x, double y) {
        double w = getWidth();
        if (w <= 0.0) {
            return false;
        }
        double nx = (x - getX()) / w - 0.5;
        double h = getHeight();
        if (h <= 0.0) {
            return false;
        }
        double ny = (y - getY()) / h - 0.5;
        return nx * nx + ny * ny < 0.25;
    }

    /** Measures, in the unit circle's coordinates, the rectangle's point nearest the centre. */
    @Override
    public boolean intersects(double x, double y, double w, double h) {
        if (w <= 0.0 || h <= 0.0) {
            return false;
        }
        double ew = getWidth();
        if (ew <= 0.0) {
            return false;
        }
        double nx0 = (x - getX()) / ew - 0.5;
        double nx1 = nx0 + w / ew;
        double eh = getHeight();
        if (eh <= 0.0) {
            return false;
        }
        double ny0 = (y - getY()) / eh - 0.5;
        double ny1 = ny0 + h / eh;
        double nearx = nx0 > 0.0 ? nx0 : nx1 < 0.0 ? nx1 : 0.0;
        double neary = ny0 > 0.0 ? ny0 : ny1 < 0.0 ? ny1 : 0.0;
        return nearx * nearx + neary * neary < 0.25;
    }

    @Override
    public boolean contains(double x, double y, double w, double h) {
        return contains(x, y) && contains(x + w, y) && contains(x, y + h) && contains(x + w, y + h);
    }

    /** The bezier control distance of a quarter circle of radius 1. */
    static final double KAPPA = 0.5522847498307933;
    private static final double PCV = 0.5 + KAPPA * 0.5;
    private static final double NCV = 0.5 - KAPPA * 0.5;
    /** The four quarters' control points, in units of the frame, starting at the right end. */
    private static final double[][] QUARTERS = {
        {1.0, PCV, PCV, 1.0, 0.5, 1.0},
        {NCV, 1.0, 0.0, PCV, 0.0, 0.5},
        {0.0, NCV, NCV, 0.0, 0.5, 0.0},
        {PCV, 0.0, 1.0, NCV, 1.0, 0.5},
    };

    /** moveTo the right end, four cubics clockwise in y-down coordinates, close. */
    @Override
    public PathIterator getPathIterator(AffineTransform at) {
        final double x = getX();
        final double y = getY();
        final double w = getWidth();
        final double h = getHeight();
        final boolean none = w < 0 || h < 0;
        return new SegmentIterator(at, "ellipse") {
            @Override
            int count() {
                return none ? 0 : 6;
            }

            @Override
            int segment(int i, double[] pts) {
                if (i == 5) {
                    return SEG_CLOSE;
                }
                double[] c = QUARTERS[i == 0 ? 3 : i - 1];
                int from = i == 0 ? 4 : 0;
                int n = 0;
                for (int k = from; k < 6; k += 2) {
                    pts[n++] = x + c[k] * w;
                    pts[n++] = y + c[k + 1] * h;
                }
                return i == 0 ? SEG_MOVETO : SEG_CUBICTO;
            }
        };
    }

    @Override
    public int hashCode() {
        return Rectangle2D.frameHash(this);
    }

    @Override
    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (obj instanceof Ellipse2D) {
            return Rectangle2D.sameFrame(this, (Ellipse2D) obj);
        }
        return false;
    }
}
