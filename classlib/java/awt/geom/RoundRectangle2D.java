package java.awt.geom;

/** A rectangle whose corners are quarters of an ellipse of the arc width and height. */
public abstract class RoundRectangle2D extends RectangularShape {
    public static class Float extends RoundRectangle2D implements java.io.Serializable {
        private static final long serialVersionUID = -3423150618393866922L;

        public float x;
        public float y;
        public float width;
        public float height;
        public float arcwidth;
        public float archeight;

        public Float() {
        }

        public Float(float x, float y, float w, float h, float arcw, float arch) {
            setRoundRect(x, y, w, h, arcw, arch);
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
        public double getArcWidth() {
            return arcwidth;
        }

        @Override
        public double getArcHeight() {
            return archeight;
        }

        @Override
        public boolean isEmpty() {
            return width <= 0.0f || height <= 0.0f;
        }

        public void setRoundRect(float x, float y, float w, float h, float arcw, float arch) {
            this.x = x;
            this.y = y;
            this.width = w;
            this.height = h;
            this.arcwidth = arcw;
            this.archeight = arch;
        }

        @Override
        public void setRoundRect(double x, double y, double w, double h, double arcw, double arch) {
            setRoundRect((float) x, (float) y, (float) w, (float) h, (float) arcw, (float) arch);
        }

        @Override
        public void setRoundRect(RoundRectangle2D rr) {
            setRoundRect(rr.getX(), rr.getY(), rr.getWidth(), rr.getHeight(), rr.getArcWidth(), rr.getArcHeight());
        }

        @Override
        public Rectangle2D getBounds2D() {
            return new Rectangle2D.Float(x, y, width, height);
        }
    }

    public static class Double extends RoundRectangle2D implements java.io.Serializable {
        private static final long serialVersionUID = 1048939333485206117L;

        public double x;
        public double y;
        public double width;
        public double height;
        public double arcwidth;
        public double archeight;

        public Double() {
        }

        public Double(double x, double y, double w, double h, double arcw, double arch) {
            setRoundRect(x, y, w, h, arcw, arch);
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
        public double getArcWidth() {
            return arcwidth;
        }

        @Override
        public double getArcHeight() {
            return archeight;
        }

        @Override
        public boolean isEmpty() {
            return width <= 0.0 || height <= 0.0;
        }

        @Override
        public void setRoundRect(double x, double y, double w, double h, double arcw, double arch) {
            this.x = x;
            this.y = y;
            this.width = w;
            this.height = h;
            this.arcwidth = arcw;
            this.archeight = arch;
        }

        @Override
        public void setRoundRect(RoundRectangle2D rr) {
            setRoundRect(rr.getX(), rr.getY(), rr.getWidth(), rr.getHeight(), rr.getArcWidth(), rr.getArcHeight());
        }

        @Override
        public Rectangle2D getBounds2D() {
            return new Rectangle2D.Double(x, y, width, height);
        }
    }

    protected RoundRectangle2D() {
    }

    public abstract double getArcWidth();

    public abstract double getArcHeight();

    public abstract void setRoundRect(double x, double y, double w, double h, double arcWidth, double arcHeight);

    public void setRoundRect(RoundRectangle2D rr) {
        setRoundRect(rr.getX(), rr.getY(), rr.getWidth(), rr.getHeight(), rr.getArcWidth(), rr.getArcHeight());
    }

    @Override
    public void setFrame(double x, double y, double w, double h) {
        setRoundRect(x, y, w, h, getArcWidth(), getArcHeight());
    }

    /** Half the corner ellipse's width, at most half the rectangle's. */
    private double halfArcW() {
        return Math.min(getWidth(), Math.abs(getArcWidth())) / 2.0;
    }

    private double halfArcH() {
        return Math.min(getHeight(), Math.abs(getArcHeight())) / 2.0;
    }

    @Override
    public boolean contains(double x, double y) {
        if (isEmpty()) {
            return false;
        }
        double x0 = getX();
        double y0 = getY();
        double x1 = x0 + getWidth();
        double y1 = y0 + getHeight();
        if (x < x0 || y < y0 || x >= x1 || y >= y1) {
            return false;
        }
        double aw = halfArcW();
        double ah = halfArcH();
        // inside the cross the corners leave: in; otherwise measure against the nearest corner's ellipse
        double cx;
        double cy;
        if (x >= (cx = x0 + aw) && x < (cx = x1 - aw)) {
            return true;
        }
        if (y >= (cy = y0 + ah) && y < (cy = y1 - ah)) {
            return true;
        }
        double nx = (x - cx) / aw;
        double ny = (y - cy) / ah;
        return nx * nx + ny * ny <= 1.0;
    }

    /** 0 before the span, 1 in its first corner, 2 in its straight middle, 3 in its last corner, 4 after it. */
    private static int classify(double coord, double left, double right, double arcsize) {
        if (coord < left) {
            return 0;
        } else if (coord < left + arcsize) {
            return 1;
        } else if (coord < right - arcsize) {
            return 2;
        } else if (coord < right) {
            return 3;
        }
        return 4;
    }

    @Override
    public boolean intersects(double x, double y, double w, double h) {
        if (isEmpty() || w <= 0 || h <= 0) {
            return false;
        }
        double x0 = getX();
        double y0 = getY();
        double x1 = x0 + getWidth();
        double y1 = y0 + getHeight();
        if (x + w <= x0 || x >= x1 || y + h <= y0 || y >= y1) {
            return false;
        }
        double aw = halfArcW();
        double ah = halfArcH();
        int x0class = classify(x, x0, x1, aw);
        int x1class = classify(x + w, x0, x1, aw);
        int y0class = classify(y, y0, y1, ah);
        int y1class = classify(y + h, y0, y1, ah);
        if (x0class == 2 || x1class == 2 || y0class == 2 || y1class == 2) {
            return true;
        }
        if ((x0class < 2 && x1class > 2) || (y0class < 2 && y1class > 2)) {
            return true;
        }
        // the rectangle meets one corner only: test its point nearest that corner's centre
        double nx = x1class == 1 ? x + w - (x0 + aw) : x - (x1 - aw);
        double ny = y1class == 1 ? y + h - (y0 + ah) : y - (y1 - ah);
        nx = nx / aw;
        ny = ny / ah;
        return nx * nx + ny * ny <= 1.0;
    }

    @Override
    public boolean contains(double x, double y, double w, double h) {
        if (isEmpty() || w <= 0 || h <= 0) {
            return false;
        }
        return contains(x, y) && contains(x + w, y) && contains(x, y + h) && contains(x + w, y + h);
    }

    private static final double ANGLE = Math.PI / 4.0;
    private static final double A = 1.0 - StrictMath.cos(ANGLE);
    private static final double B = StrictMath.tan(ANGLE);
    private static final double C = StrictMath.sqrt(1.0 + B * B) - 1 + A;
    private static final double CV = 4.0 / 3.0 * A * B / C;
    private static final double ACV = (1.0 - CV) / 2.0;
    /**
     * Per segment, groups of four: x = x + g[0] * w + g[1] * aw, y = y + g[2] * h + g[3] * ah,
     * where aw and ah are the corner ellipse's full width and height.
     */
    private static final double[][] CTRLPTS = {
        {0.0, 0.0, 0.0, 0.5},
        {0.0, 0.0, 1.0, -0.5},
        {0.0, 0.0, 1.0, -ACV, 0.0, ACV, 1.0, 0.0, 0.0, 0.5, 1.0, 0.0},
        {1.0, -0.5, 1.0, 0.0},
        {1.0, -ACV, 1.0, 0.0, 1.0, 0.0, 1.0, -ACV, 1.0, 0.0, 1.0, -0.5},
        {1.0, 0.0, 0.0, 0.5},
        {1.0, 0.0, 0.0, ACV, 1.0, -ACV, 0.0, 0.0, 1.0, -0.5, 0.0, 0.0},
        {0.0, 0.5, 0.0, 0.0},
        {0.0, ACV, 0.0, 0.0, 0.0, 0.0, 0.0, ACV, 0.0, 0.0, 0.0, 0.5},
        {},
    };
    private static final int[] TYPES = {
        PathIterator.SEG_MOVETO, PathIterator.SEG_LINETO, PathIterator.SEG_CUBICTO,
        PathIterator.SEG_LINETO, PathIterator.SEG_CUBICTO, PathIterator.SEG_LINETO,
        PathIterator.SEG_CUBICTO, PathIterator.SEG_LINETO, PathIterator.SEG_CUBICTO,
        PathIterator.SEG_CLOSE,
    };

    /** Counter-clockwise in y-down coordinates from the left side, each corner one cubic; nothing for a negative side. */
    @Override
    public PathIterator getPathIterator(AffineTransform at) {
        final double x = getX();
        final double y = getY();
        final double w = getWidth();
        final double h = getHeight();
        final double aw = Math.min(w, Math.abs(getArcWidth()));
        final double ah = Math.min(h, Math.abs(getArcHeight()));
        final boolean none = w < 0 || h < 0;
        return new SegmentIterator(at, "roundrect") {
            @Override
            int count() {
                return none ? 0 : CTRLPTS.length;
            }

            @Override
            int segment(int i, double[] pts) {
                double[] g = CTRLPTS[i];
                int n = 0;
                for (int k = 0; k < g.length; k += 4) {
                    pts[n++] = x + g[k] * w + g[k + 1] * aw;
                    pts[n++] = y + g[k + 2] * h + g[k + 3] * ah;
                }
                return TYPES[i];
            }
        };
    }

    @Override
    public int hashCode() {
        long bits = java.lang.Double.doubleToLongBits(getX());
        bits += java.lang.Double.doubleToLongBits(getY()) * 37;
        bits += java.lang.Double.doubleToLongBits(getWidth()) * 43;
        bits += java.lang.Double.doubleToLongBits(getHeight()) * 47;
        bits += java.lang.Double.doubleToLongBits(getArcWidth()) * 53;
        bits += java.lang.Double.doubleToLongBits(getArcHeight()) * 59;
        return ((int) bits) ^ ((int) (bits >> 32));
    }

    @Override
    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (obj instanceof RoundRectangle2D) {
            RoundRectangle2D rr = (RoundRectangle2D) obj;
            return Rectangle2D.sameFrame(this, rr) && getArcWidth() == rr.getArcWidth()
                    && getArcHeight() == rr.getArcHeight();
        }
        return false;
    }
}
