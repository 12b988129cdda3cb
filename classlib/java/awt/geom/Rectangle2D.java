package java.awt.geom;

/** A rectangle given by its top-left corner, width and height; Float and Double store it. */
public abstract class Rectangle2D extends RectangularShape {
    public static final int OUT_LEFT = 1;
    public static final int OUT_TOP = 2;
    public static final int OUT_RIGHT = 4;
    public static final int OUT_BOTTOM = 8;

    public static class Float extends Rectangle2D implements java.io.Serializable {
        private static final long serialVersionUID = 3798716824173675777L;

        public float x;
        public float y;
        public float width;
        public float height;

        public Float() {
        }

        public Float(float x, float y, float w, float h) {
            setRect(x, y, w, h);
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
            return width <= 0.0f || height <= 0.0f;
        }

        public void setRect(float x, float y, float w, float h) {
            this.x = x;
            this.y = y;
            this.width = w;
            this.height = h;
        }

        @Override
        public void setRect(double x, double y, double w, double h) {
            setRect((float) x, (float) y, (float) w, (float) h);
        }

        @Override
        public void setRect(Rectangle2D r) {
            setRect(r.getX(), r.getY(), r.getWidth(), r.getHeight());
        }

        @Override
        public int outcode(double x, double y) {
            return outcode(this, x, y);
        }

        @Override
        public Rectangle2D getBounds2D() {
            return new Float(x, y, width, height);
        }

        /** A Float result when r is a Float too, a Double one otherwise. */
        @Override
        public Rectangle2D createIntersection(Rectangle2D r) {
            Rectangle2D dest = r instanceof Float ? new Float() : new Rectangle2D.Double();
            intersect(this, r, dest);
            return dest;
        }

        @Override
        public Rectangle2D createUnion(Rectangle2D r) {
            Rectangle2D dest = r instanceof Float ? new Float() : new Rectangle2D.Double();
            union(this, r, dest);
            return dest;
        }

        @Override
        public String toString() {
            return getClass().getName() + "[x=" + x + ",y=" + y + ",w=" + width + ",h=" + height + "]";
        }
    }

    public static class Double extends Rectangle2D implements java.io.Serializable {
        private static final long serialVersionUID = 7771313791441850493L;

        public double x;
        public double y;
        public double width;
        public double height;

        public Double() {
        }

        public Double(double x, double y, double w, double h) {
            setRect(x, y, w, h);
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
        public void setRect(double x, double y, double w, double h) {
            this.x = x;
            this.y = y;
            this.width = w;
            this.height = h;
        }

        @Override
        public void setRect(Rectangle2D r) {
            setRect(r.getX(), r.getY(), r.getWidth(), r.getHeight());
        }

        @Override
        public int outcode(double x, double y) {
            return outcode(this, x, y);
        }

        @Override
        public Rectangle2D getBounds2D() {
            return new Double(x, y, width, height);
        }

        @Override
        public Rectangle2D createIntersection(Rectangle2D r) {
            Rectangle2D dest = new Double();
            intersect(this, r, dest);
            return dest;
        }

        @Override
        public Rectangle2D createUnion(Rectangle2D r) {
            Rectangle2D dest = new Double();
            union(this, r, dest);
            return dest;
        }

        @Override
        public String toString() {
            return getClass().getName() + "[x=" + x + ",y=" + y + ",w=" + width + ",h=" + height + "]";
        }
    }

    protected Rectangle2D() {
    }

    public abstract void setRect(double x, double y, double w, double h);

    public void setRect(Rectangle2D r) {
        setRect(r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }

    public abstract int outcode(double x, double y);

    public abstract Rectangle2D createIntersection(Rectangle2D r);

    public abstract Rectangle2D createUnion(Rectangle2D r);

    /** The outcode of (px, py) against r: a side of width or height zero or less counts as outside both ways. */
    static int outcode(Rectangle2D r, double px, double py) {
        int out = 0;
        double w = r.getWidth();
        double h = r.getHeight();
        if (w <= 0) {
            out |= OUT_LEFT | OUT_RIGHT;
        } else if (px < r.getX()) {
            out |= OUT_LEFT;
        } else if (px > r.getX() + w) {
            out |= OUT_RIGHT;
        }
        if (h <= 0) {
            out |= OUT_TOP | OUT_BOTTOM;
        } else if (py < r.getY()) {
            out |= OUT_TOP;
        } else if (py > r.getY() + h) {
            out |= OUT_BOTTOM;
        }
        return out;
    }

    public int outcode(Point2D p) {
        return outcode(p.getX(), p.getY());
    }

    public boolean intersectsLine(double x1, double y1, double x2, double y2) {
        int out2 = outcode(x2, y2);
        if (out2 == 0) {
            return true;
        }
        int out1;
        // Moves (x1, y1) onto the border it lies beyond until it is inside or both ends are beyond one border.
        while ((out1 = outcode(x1, y1)) != 0) {
            if ((out1 & out2) != 0) {
                return false;
            }
            if ((out1 & (OUT_LEFT | OUT_RIGHT)) != 0) {
                double x = getX();
                if ((out1 & OUT_RIGHT) != 0) {
                    x += getWidth();
                }
                y1 = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
                x1 = x;
            } else {
                double y = getY();
                if ((out1 & OUT_BOTTOM) != 0) {
                    y += getHeight();
                }
                x1 = x1 + (y - y1) * (x2 - x1) / (y2 - y1);
                y1 = y;
            }
        }
        return true;
    }

    public boolean intersectsLine(Line2D l) {
        return intersectsLine(l.getX1(), l.getY1(), l.getX2(), l.getY2());
    }

    @Override
    public void setFrame(double x, double y, double w, double h) {
        setRect(x, y, w, h);
    }

    @Override
    public Rectangle2D getBounds2D() {
        return (Rectangle2D) clone();
    }

    @Override
    public boolean contains(double px, double py) {
        double x0 = getX();
        double y0 = getY();
        return px >= x0 && py >= y0 && px < x0 + getWidth() && py < y0 + getHeight();
    }

    @Override
    public boolean intersects(double px, double py, double w, double h) {
        if (isEmpty() || w <= 0 || h <= 0) {
            return false;
        }
        double x0 = getX();
        double y0 = getY();
        return px + w > x0 && py + h > y0 && px < x0 + getWidth() && py < y0 + getHeight();
    }

    @Override
    public boolean contains(double px, double py, double w, double h) {
        if (isEmpty() || w <= 0 || h <= 0) {
            return false;
        }
        double x0 = getX();
        double y0 = getY();
        return px >= x0 && py >= y0 && px + w <= x0 + getWidth() && py + h <= y0 + getHeight();
    }

    public static void intersect(Rectangle2D src1, Rectangle2D src2, Rectangle2D dest) {
        double x1 = Math.max(src1.getMinX(), src2.getMinX());
        double y1 = Math.max(src1.getMinY(), src2.getMinY());
        double x2 = Math.min(src1.getMaxX(), src2.getMaxX());
        double y2 = Math.min(src1.getMaxY(), src2.getMaxY());
        dest.setFrame(x1, y1, x2 - x1, y2 - y1);
    }

    public static void union(Rectangle2D src1, Rectangle2D src2, Rectangle2D dest) {
        double x1 = Math.min(src1.getMinX(), src2.getMinX());
        double y1 = Math.min(src1.getMinY(), src2.getMinY());
        double x2 = Math.max(src1.getMaxX(), src2.getMaxX());
        double y2 = Math.max(src1.getMaxY(), src2.getMaxY());
        dest.setFrameFromDiagonal(x1, y1, x2, y2);
    }

    public void add(double newx, double newy) {
        double x1 = Math.min(getMinX(), newx);
        double x2 = Math.max(getMaxX(), newx);
        double y1 = Math.min(getMinY(), newy);
        double y2 = Math.max(getMaxY(), newy);
        setRect(x1, y1, x2 - x1, y2 - y1);
    }

    public void add(Point2D pt) {
        add(pt.getX(), pt.getY());
    }

    public void add(Rectangle2D r) {
        double x1 = Math.min(getMinX(), r.getMinX());
        double x2 = Math.max(getMaxX(), r.getMaxX());
        double y1 = Math.min(getMinY(), r.getMinY());
        double y2 = Math.max(getMaxY(), r.getMaxY());
        setRect(x1, y1, x2 - x1, y2 - y1);
    }

    /** moveTo the corner, lineTo the other three and back, close; nothing for a negative side. */
    @Override
    public PathIterator getPathIterator(AffineTransform at) {
        final double x = getX();
        final double y = getY();
        final double w = getWidth();
        final double h = getHeight();
        final boolean none = w < 0 || h < 0;
        return new SegmentIterator(at, "rect") {
            @Override
            int count() {
                return none ? 0 : 6;
            }

            @Override
            int segment(int i, double[] pts) {
                if (i == 5) {
                    return SEG_CLOSE;
                }
                pts[0] = i == 1 || i == 2 ? x + w : x;
                pts[1] = i == 2 || i == 3 ? y + h : y;
                return i == 0 ? SEG_MOVETO : SEG_LINETO;
            }
        };
    }

    @Override
    public PathIterator getPathIterator(AffineTransform at, double flatness) {
        return getPathIterator(at);
    }

    /** Shared by the shapes whose hash is their frame's. */
    static int frameHash(RectangularShape s) {
        long bits = java.lang.Double.doubleToLongBits(s.getX());
        bits += java.lang.Double.doubleToLongBits(s.getY()) * 37;
        bits += java.lang.Double.doubleToLongBits(s.getWidth()) * 43;
        bits += java.lang.Double.doubleToLongBits(s.getHeight()) * 47;
        return ((int) bits) ^ ((int) (bits >> 32));
    }

    static boolean sameFrame(RectangularShape a, RectangularShape b) {
        return a.getX() == b.getX() && a.getY() == b.getY() && a.getWidth() == b.getWidth()
                && a.getHeight() == b.getHeight();
    }

    @Override
    public int hashCode() {
        return frameHash(this);
    }

    @Override
    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (obj instanceof Rectangle2D) {
            return sameFrame(this, (Rectangle2D) obj);
        }
        return false;
    }
}
