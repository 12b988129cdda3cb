package java.awt.geom;

/**
 * A piece of the ellipse inscribed in the frame, from the start angle through the extent (degrees,
 * counter-clockwise on screen, measured so that 45 degrees is the frame's corner direction),
 * left open or closed by its chord or by the two radii.
 */
public abstract class Arc2D extends RectangularShape {
    public static final int OPEN = 0;
    public static final int CHORD = 1;
    public static final int PIE = 2;

    private int type;

    public static class Float extends Arc2D implements java.io.Serializable {
        private static final long serialVersionUID = 9130893014586380278L;

        public float x;
        public float y;
        public float width;
        public float height;
        public float start;
        public float extent;

        public Float() {
            super(OPEN);
        }

        public Float(int type) {
            super(type);
        }

        public Float(float x, float y, float w, float h, float start, float extent, int type) {
            super(type);
            this.x = x;
            this.y = y;
            this.width = w;
            this.height = h;
            this.start = start;
            this.extent = extent;
        }

        public Float(Rectangle2D ellipseBounds, float start, float extent, int type) {
            super(type);
            this.x = (float) ellipseBounds.getX();
            this.y = (float) ellipseBounds.getY();
            this.width = (float) ellipseBounds.getWidth();
            this.height = (float) ellipseBounds.getHeight();
            this.start = start;
            this.extent = extent;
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
        public double getAngleStart() {
            return start;
        }

        @Override
        public double getAngleExtent() {
            return extent;
        }

        @Override
        public boolean isEmpty() {
            return width <= 0.0 || height <= 0.0;
        }

        @Override
        public void setArc(double x, double y, double w, double h, double angSt, double angExt, int closure) {
            setArcType(closure);
            this.x = (float) x;
            this.y = (float) y;
            this.width = (float) w;
            this.height = (float) h;
            this.start = (float) angSt;
            this.extent = (float) angExt;
        }

        @Override
        public void setAngleStart(double angSt) {
            this.start = (float) angSt;
        }

        @Override
        public void setAngleExtent(double angExt) {
            this.extent = (float) angExt;
        }

        @Override
        protected Rectangle2D makeBounds(double x, double y, double w, double h) {
            return new Rectangle2D.Float((float) x, (float) y, (float) w, (float) h);
        }

        /** The closure is written after the fields, as a byte. */
        private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
            s.defaultWriteObject();
            s.writeByte(getArcType());
        }

        private void readObject(java.io.ObjectInputStream s) throws ClassNotFoundException, java.io.IOException {
            s.defaultReadObject();
            readArcType(s);
        }
    }

    public static class Double extends Arc2D implements java.io.Serializable {
        private static final long serialVersionUID = 728264085846882001L;

        public double x;
        public double y;
        public double width;
        public double height;
        public double start;
        public double extent;

        public Double() {
            super(OPEN);
        }

        public Double(int type) {
            super(type);
        }

        public Double(double x, double y, double w, double h, double start, double extent, int type) {
            super(type);
            this.x = x;
            this.y = y;
            this.width = w;
            this.height = h;
            this.start = start;
            this.extent = extent;
        }

        public Double(Rectangle2D ellipseBounds, double start, double extent, int type) {
            super(type);
            this.x = (double) ellipseBounds.getX();
            this.y = (double) ellipseBounds.getY();
            this.width = (double) ellipseBounds.getWidth();
            this.height = (double) ellipseBounds.getHeight();
            this.start = start;
            this.extent = extent;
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
        public double getAngleStart() {
            return start;
        }

        @Override
        public double getAngleExtent() {
            return extent;
        }

        @Override
        public boolean isEmpty() {
            return width <= 0.0 || height <= 0.0;
        }

        @Override
        public void setArc(double x, double y, double w, double h, double angSt, double angExt, int closure) {
            setArcType(closure);
            this.x = (double) x;
            this.y = (double) y;
            this.width = (double) w;
            this.height = (double) h;
            this.start = (double) angSt;
            this.extent = (double) angExt;
        }

        @Override
        public void setAngleStart(double angSt) {
            this.start = (double) angSt;
        }

        @Override
        public void setAngleExtent(double angExt) {
            this.extent = (double) angExt;
        }

        @Override
        protected Rectangle2D makeBounds(double x, double y, double w, double h) {
            return new Rectangle2D.Double((double) x, (double) y, (double) w, (double) h);
        }

        /** The closure is written after the fields, as a byte. */
        private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
            s.defaultWriteObject();
            s.writeByte(getArcType());
        }

        private void readObject(java.io.ObjectInputStream s) throws ClassNotFoundException, java.io.IOException {
            s.defaultReadObject();
            readArcType(s);
        }
    }

    protected Arc2D() {
        this(OPEN);
    }

    protected Arc2D(int type) {
        setArcType(type);
    }

    public abstract double getAngleStart();

    public abstract double getAngleExtent();

    public abstract void setArc(double x, double y, double w, double h, double angSt, double angExt, int closure);

    public abstract void setAngleStart(double angSt);

    public abstract void setAngleExtent(double angExt);

    protected abstract Rectangle2D makeBounds(double x, double y, double w, double h);

    final void readArcType(java.io.ObjectInputStream s) throws java.io.IOException {
        try {
            setArcType(s.readByte());
        } catch (IllegalArgumentException e) {
            throw new java.io.InvalidObjectException(e.getMessage());
        }
    }

    public int getArcType() {
        return type;
    }

    public void setArcType(int type) {
        if (type < OPEN || type > PIE) {
            throw new IllegalArgumentException("invalid type for Arc: " + type);
        }
        this.type = type;
    }

    /** The point of the ellipse at the given angle in degrees. */
    private Point2D pointAt(double degrees) {
        double angle = Math.toRadians(-degrees);
        double x = getX() + (Math.cos(angle) * 0.5 + 0.5) * getWidth();
        double y = getY() + (Math.sin(angle) * 0.5 + 0.5) * getHeight();
        return new Point2D.Double(x, y);
    }

    public Point2D getStartPoint() {
        return pointAt(getAngleStart());
    }

    public Point2D getEndPoint() {
        return pointAt(getAngleStart() + getAngleExtent());
    }

    public void setArc(Point2D loc, Dimension2D size, double angSt, double angExt, int closure) {
        setArc(loc.getX(), loc.getY(), size.getWidth(), size.getHeight(), angSt, angExt, closure);
    }

    public void setArc(Rectangle2D rect, double angSt, double angExt, int closure) {
        setArc(rect.getX(), rect.getY(), rect.getWidth(), rect.getHeight(), angSt, angExt, closure);
    }

    public void setArc(Arc2D a) {
        setArc(a.getX(), a.getY(), a.getWidth(), a.getHeight(), a.getAngleStart(), a.getAngleExtent(), a.type);
    }

    public void setArcByCenter(double x, double y, double radius, double angSt, double angExt, int closure) {
        setArc(x - radius, y - radius, radius * 2.0, radius * 2.0, angSt, angExt, closure);
    }

    /**
     * The circle of the given radius touching the lines p1-p2 and p2-p3, and the arc of it
     * between the two touching points, taken the long way round.
     */
    public void setArcByTangent(Point2D p1, Point2D p2, Point2D p3, double radius) {
        double ang1 = Math.atan2(p1.getY() - p2.getY(), p1.getX() - p2.getX());
        double ang2 = Math.atan2(p3.getY() - p2.getY(), p3.getX() - p2.getX());
        double diff = ang2 - ang1;
        if (diff > Math.PI) {
            ang2 -= Math.PI * 2.0;
        } else if (diff < -Math.PI) {
            ang2 += Math.PI * 2.0;
        }
        double bisect = (ang1 + ang2) / 2.0;
        double theta = Math.abs(ang2 - bisect);
        double dist = radius / Math.sin(theta);
        double x = p2.getX() + dist * Math.cos(bisect);
        double y = p2.getY() + dist * Math.sin(bisect);
        if (ang1 < ang2) {
            ang1 -= Math.PI / 2.0;
            ang2 += Math.PI / 2.0;
        } else {
            ang1 += Math.PI / 2.0;
            ang2 -= Math.PI / 2.0;
        }
        ang1 = Math.toDegrees(-ang1);
        ang2 = Math.toDegrees(-ang2);
        diff = ang2 - ang1;
        if (diff < 0) {
            diff += 360;
        } else {
            diff -= 360;
        }
        setArcByCenter(x, y, radius, ang1, diff, type);
    }

    /** Starts the arc at the angle of p as seen from the centre, the frame's proportions taken out. */
    public void setAngleStart(Point2D p) {
        double dx = getHeight() * (p.getX() - getCenterX());
        double dy = getWidth() * (p.getY() - getCenterY());
        setAngleStart(-Math.toDegrees(Math.atan2(dy, dx)));
    }

    /** Runs the arc counter-clockwise from the angle of (x1, y1) to that of (x2, y2); equal angles give a full turn. */
    public void setAngles(double x1, double y1, double x2, double y2) {
        double x = getCenterX();
        double y = getCenterY();
        double w = getWidth();
        double h = getHeight();
        double ang1 = Math.atan2(w * (y - y1), h * (x1 - x));
        double ang2 = Math.atan2(w * (y - y2), h * (x2 - x));
        ang2 -= ang1;
        if (ang2 <= 0.0) {
            ang2 += Math.PI * 2.0;
        }
        setAngleStart(Math.toDegrees(ang1));
        setAngleExtent(Math.toDegrees(ang2));
    }

    public void setAngles(Point2D p1, Point2D p2) {
        setAngles(p1.getX(), p1.getY(), p2.getX(), p2.getY());
    }

    @Override
    public void setFrame(double x, double y, double w, double h) {
        setArc(x, y, w, h, getAngleStart(), getAngleExtent(), type);
    }

    /** The bounds of the arc's ends, the quadrant points it passes and, for a pie, the centre. */
    @Override
    public Rectangle2D getBounds2D() {
        if (isEmpty()) {
            return makeBounds(getX(), getY(), getWidth(), getHeight());
        }
        double x1;
        double y1;
        double x2;
        double y2;
        if (getArcType() == PIE) {
            x1 = y1 = x2 = y2 = 0.0;
        } else {
            x1 = y1 = 1.0;
            x2 = y2 = -1.0;
        }
        double angle = 0.0;
        for (int i = 0; i < 6; i++) {
            if (i < 4) {
                angle += 90.0;
                if (!containsAngle(angle)) {
                    continue;
                }
            } else if (i == 4) {
                angle = getAngleStart();
            } else {
                angle += getAngleExtent();
            }
            double rads = Math.toRadians(-angle);
            double xe = Math.cos(rads);
            double ye = Math.sin(rads);
            x1 = Math.min(x1, xe);
            y1 = Math.min(y1, ye);
            x2 = Math.max(x2, xe);
            y2 = Math.max(y2, ye);
        }
        double w = getWidth();
        double h = getHeight();
        x2 = (x2 - x1) * 0.5 * w;
        y2 = (y2 - y1) * 0.5 * h;
        x1 = getX() + (x1 * 0.5 + 0.5) * w;
        y1 = getY() + (y1 * 0.5 + 0.5) * h;
        return makeBounds(x1, y1, x2, y2);
    }

    /** The angle brought into (-180, 180]. */
    static double normalizeDegrees(double angle) {
        if (angle > 180.0) {
            if (angle <= 180.0 + 360.0) {
                angle = angle - 360.0;
            } else {
                angle = Math.IEEEremainder(angle, 360.0);
                if (angle == -180.0) {
                    angle = 180.0;
                }
            }
        } else if (angle <= -180.0) {
            if (angle > -180.0 - 360.0) {
                angle = angle + 360.0;
            } else {
                angle = Math.IEEEremainder(angle, 360.0);
                if (angle == -180.0) {
                    angle = 180.0;
                }
            }
        }
        return angle;
    }

    /** Whether the arc's sweep covers the angle: the start is included, the end is not. */
    public boolean containsAngle(double angle) {
        double angExt = getAngleExtent();
        boolean backwards = angExt < 0.0;
        if (backwards) {
            angExt = -angExt;
        }
        if (angExt >= 360.0) {
            return true;
        }
        angle = normalizeDegrees(angle) - normalizeDegrees(getAngleStart());
        if (backwards) {
            angle = -angle;
        }
        if (angle < 0.0) {
            angle += 360.0;
        }
        return angle >= 0.0 && angle < angExt;
    }

    @Override
    public boolean contains(double x, double y) {
        double ellw = getWidth();
        if (ellw <= 0.0) {
            return false;
        }
        double normx = (x - getX()) / ellw - 0.5;
        double ellh = getHeight();
        if (ellh <= 0.0) {
            return false;
        }
        double normy = (y - getY()) / ellh - 0.5;
        if (normx * normx + normy * normy >= 0.25) {
            return false;
        }
        double angExt = Math.abs(getAngleExtent());
        if (angExt >= 360.0) {
            return true;
        }
        boolean inarc = containsAngle(-Math.toDegrees(Math.atan2(normy, normx)));
        if (type == PIE) {
            return inarc;
        }
        // an open arc fills like a chord: the segment cut off by the line between the ends
        if (inarc) {
            if (angExt >= 180.0) {
                return true;
            }
        } else if (angExt <= 180.0) {
            return false;
        }
        double angle = Math.toRadians(-getAngleStart());
        double x1 = Math.cos(angle);
        double y1 = Math.sin(angle);
        angle += Math.toRadians(-getAngleExtent());
        double x2 = Math.cos(angle);
        double y2 = Math.sin(angle);
        boolean inside = Line2D.relativeCCW(x1, y1, x2, y2, 2 * normx, 2 * normy)
                * Line2D.relativeCCW(x1, y1, x2, y2, 0, 0) >= 0;
        return inarc ? !inside : inside;
    }

    @Override
    public boolean intersects(double x, double y, double w, double h) {
        double aw = getWidth();
        double ah = getHeight();
        if (w <= 0 || h <= 0 || aw <= 0 || ah <= 0) {
            return false;
        }
        double ext = getAngleExtent();
        if (ext == 0) {
            return false;
        }
        double ax = getX();
        double ay = getY();
        double axw = ax + aw;
        double ayh = ay + ah;
        double xw = x + w;
        double yh = y + h;
        if (x >= axw || y >= ayh || xw <= ax || yh <= ay) {
            return false;
        }
        double axc = getCenterX();
        double ayc = getCenterY();
        Point2D sp = getStartPoint();
        Point2D ep = getEndPoint();
        double sx = sp.getX();
        double sy = sp.getY();
        double ex = ep.getX();
        double ey = ep.getY();
        // the rectangle crosses an axis through the centre where the arc reaches out along it
        if (ayc >= y && ayc <= yh) {
            if ((sx < xw && ex < xw && axc < xw && axw > x && containsAngle(0))
                    || (sx > x && ex > x && axc > x && ax < xw && containsAngle(180))) {
                return true;
            }
        }
        if (axc >= x && axc <= xw) {
            if ((sy > y && ey > y && ayc > y && ay < yh && containsAngle(90))
                    || (sy < yh && ey < yh && ayc < yh && ayh > y && containsAngle(270))) {
                return true;
            }
        }
        // the rectangle crosses an edge: the radii of a pie or of a sweep past a half turn, else the chord
        Rectangle2D rect = new Rectangle2D.Double(x, y, w, h);
        if (type == PIE || Math.abs(ext) > 180) {
            if (rect.intersectsLine(axc, ayc, sx, sy) || rect.intersectsLine(axc, ayc, ex, ey)) {
                return true;
            }
        } else if (rect.intersectsLine(sx, sy, ex, ey)) {
            return true;
        }
        return contains(x, y) || contains(x + w, y) || contains(x, y + h) || contains(x + w, y + h);
    }

    @Override
    public boolean contains(double x, double y, double w, double h) {
        return contains(x, y, w, h, null);
    }

    @Override
    public boolean contains(Rectangle2D r) {
        return contains(r.getX(), r.getY(), r.getWidth(), r.getHeight(), r);
    }

    /**
     * All four corners inside; for a pie of more than a half turn (not convex) the rectangle must
     * also miss both radii, or it spans the missing wedge.
     */
    private boolean contains(double x, double y, double w, double h, Rectangle2D origrect) {
        if (!(contains(x, y) && contains(x + w, y) && contains(x, y + h) && contains(x + w, y + h))) {
            return false;
        }
        if (type != PIE || Math.abs(getAngleExtent()) <= 180.0) {
            return true;
        }
        if (origrect == null) {
            origrect = new Rectangle2D.Double(x, y, w, h);
        }
        double halfW = getWidth() / 2.0;
        double halfH = getHeight() / 2.0;
        double xc = getX() + halfW;
        double yc = getY() + halfH;
        double angle = Math.toRadians(-getAngleStart());
        double xe = xc + halfW * Math.cos(angle);
        double ye = yc + halfH * Math.sin(angle);
        if (origrect.intersectsLine(xc, yc, xe, ye)) {
            return false;
        }
        angle += Math.toRadians(-getAngleExtent());
        xe = xc + halfW * Math.cos(angle);
        ye = yc + halfH * Math.sin(angle);
        return !origrect.intersectsLine(xc, yc, xe, ye);
    }

    /** The bezier control length, relative to the radius, for an arc of the given angle in radians. */
    private static double btan(double increment) {
        increment /= 2.0;
        return 4.0 / 3.0 * Math.sin(increment) / (1.0 + Math.cos(increment));
    }

    /**
     * moveTo the start, one cubic for each quarter turn or part of one (four for a full turn or
     * more), then for a chord the close, for a pie a lineTo the centre and the close.
     */
    @Override
    public PathIterator getPathIterator(AffineTransform at) {
        final double w = getWidth() / 2;
        final double h = getHeight() / 2;
        final double x = getX() + w;
        final double y = getY() + h;
        final double angStRad = -Math.toRadians(getAngleStart());
        double ext = -getAngleExtent();
        int segs;
        double inc;
        double c;
        if (ext >= 360.0 || ext <= -360) {
            segs = 4;
            inc = Math.PI / 2;
            c = Ellipse2D.KAPPA;
            if (ext < 0) {
                inc = -inc;
                c = -c;
            }
        } else {
            segs = (int) Math.ceil(Math.abs(ext) / 90.0);
            inc = Math.toRadians(ext / segs);
            c = btan(inc);
            if (c == 0) {
                segs = 0;
            }
        }
        final int lines = w < 0 || h < 0 ? -1 : type;   // OPEN 0, CHORD 1, PIE 2 closing segments
        final int arcSegs = w < 0 || h < 0 ? -1 : segs;
        final double increment = inc;
        final double cv = c;
        return new SegmentIterator(at, "arc") {
            @Override
            int count() {
                return arcSegs + lines + 1;
            }

            @Override
            int segment(int i, double[] pts) {
                double angle = angStRad;
                if (i == 0) {
                    pts[0] = x + Math.cos(angle) * w;
                    pts[1] = y + Math.sin(angle) * h;
                    return SEG_MOVETO;
                }
                if (i > arcSegs) {
                    if (i == arcSegs + lines) {
                        return SEG_CLOSE;
                    }
                    pts[0] = x;
                    pts[1] = y;
                    return SEG_LINETO;
                }
                angle += increment * (i - 1);
                double relx = Math.cos(angle);
                double rely = Math.sin(angle);
                pts[0] = x + (relx - cv * rely) * w;
                pts[1] = y + (rely + cv * relx) * h;
                angle += increment;
                relx = Math.cos(angle);
                rely = Math.sin(angle);
                pts[2] = x + (relx + cv * rely) * w;
                pts[3] = y + (rely - cv * relx) * h;
                pts[4] = x + relx * w;
                pts[5] = y + rely * h;
                return SEG_CUBICTO;
            }
        };
    }

    @Override
    public int hashCode() {
        long bits = java.lang.Double.doubleToLongBits(getX());
        bits += java.lang.Double.doubleToLongBits(getY()) * 37;
        bits += java.lang.Double.doubleToLongBits(getWidth()) * 43;
        bits += java.lang.Double.doubleToLongBits(getHeight()) * 47;
        bits += java.lang.Double.doubleToLongBits(getAngleStart()) * 53;
        bits += java.lang.Double.doubleToLongBits(getAngleExtent()) * 59;
        bits += getArcType() * 61;
        return ((int) bits) ^ ((int) (bits >> 32));
    }

    @Override
    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (obj instanceof Arc2D) {
            Arc2D a = (Arc2D) obj;
            return Rectangle2D.sameFrame(this, a) && getAngleStart() == a.getAngleStart()
                    && getAngleExtent() == a.getAngleExtent() && getArcType() == a.getArcType();
        }
        return false;
    }
}
