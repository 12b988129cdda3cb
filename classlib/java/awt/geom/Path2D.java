package java.awt.geom;

import java.awt.Rectangle;
import java.awt.Shape;
import java.util.Arrays;

/**
 * A path of straight and curved segments. The segment types are kept in one array and their
 * points in another; Float and Double choose the points' precision. Insideness follows the
 * winding rule over the crossings of each subpath, taken as closed.
 */
public abstract class Path2D implements Shape, Cloneable {
    public static final int WIND_EVEN_ODD = PathIterator.WIND_EVEN_ODD;
    public static final int WIND_NON_ZERO = PathIterator.WIND_NON_ZERO;

    private static final int INIT_SIZE = 20;

    transient byte[] pointTypes;
    transient int numTypes;
    transient int numCoords;
    transient int windingRule;

    public static class Float extends Path2D implements java.io.Serializable {
        private static final long serialVersionUID = 6990832515060788886L;

        transient float[] floatCoords;

        public Float() {
            this(WIND_NON_ZERO, INIT_SIZE);
        }

        public Float(int rule) {
            this(rule, INIT_SIZE);
        }

        public Float(int rule, int initialCapacity) {
            super(rule, initialCapacity);
            floatCoords = new float[initialCapacity * 2];
        }

        public Float(Shape s) {
            this(s, null);
        }

        public Float(Shape s, AffineTransform at) {
            if (s instanceof Path2D) {
                Path2D p = (Path2D) s;
                setWindingRule(p.windingRule);
                numTypes = p.numTypes;
                pointTypes = Arrays.copyOf(p.pointTypes, Math.max(p.pointTypes.length, 1));
                numCoords = p.numCoords;
                floatCoords = new float[Math.max(p.numCoords, 2)];
                double[] src = new double[numCoords];
                for (int i = 0; i < numCoords; i++) {
                    src[i] = p.coord(i);
                    floatCoords[i] = (float) src[i];
                }
                if (at != null) {
                    at.transform(src, 0, floatCoords, 0, numCoords / 2);   // rounded once, after the transform
                }
            } else {
                PathIterator pi = s.getPathIterator(at);
                setWindingRule(pi.getWindingRule());
                pointTypes = new byte[INIT_SIZE];
                floatCoords = new float[INIT_SIZE * 2];
                append(pi, false);
            }
        }

        @Override
        double coord(int i) {
            return floatCoords[i];
        }

        @Override
        void store(int i, double v) {
            floatCoords[i] = (float) v;
        }

        @Override
        void ensureCoords(int n) {
            if (n > floatCoords.length) {
                floatCoords = Arrays.copyOf(floatCoords, Math.max(n, floatCoords.length * 2));
            }
        }

        @Override
        Point2D point(double x, double y) {
            return new Point2D.Float((float) x, (float) y);
        }

        public final synchronized void moveTo(float x, float y) {
            moveTo((double) x, (double) y);
        }

        public final synchronized void lineTo(float x, float y) {
            lineTo((double) x, (double) y);
        }

        public final synchronized void quadTo(float x1, float y1, float x2, float y2) {
            quadTo((double) x1, (double) y1, (double) x2, (double) y2);
        }

        public final synchronized void curveTo(float x1, float y1, float x2, float y2, float x3, float y3) {
            curveTo((double) x1, (double) y1, (double) x2, (double) y2, (double) x3, (double) y3);
        }

        /** Points are read in single precision, as they are stored. */
        @Override
        public void append(PathIterator pi, boolean connect) {
            float[] c = new float[6];
            double[] d = new double[6];
            while (!pi.isDone()) {
                int type = pi.currentSegment(c);
                for (int i = 0; i < 6; i++) {
                    d[i] = c[i];
                }
                appendSegment(type, d, connect);
                pi.next();
                connect = false;
            }
        }

        @Override
        public final synchronized Rectangle2D getBounds2D() {
            double[] b = bounds();
            return new Rectangle2D.Float((float) b[0], (float) b[1], (float) (b[2] - b[0]), (float) (b[3] - b[1]));
        }

        private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
            writePath(s, false);
        }

        private void readObject(java.io.ObjectInputStream s) throws ClassNotFoundException, java.io.IOException {
            floatCoords = new float[0];
            readPath(s);
        }

        @Override
        public final Object clone() {
            if (this instanceof GeneralPath) {
                return new GeneralPath(this);
            }
            return new Path2D.Float(this);
        }
    }

    public static class Double extends Path2D implements java.io.Serializable {
        private static final long serialVersionUID = 1826762518450014216L;

        transient double[] doubleCoords;

        public Double() {
            this(WIND_NON_ZERO, INIT_SIZE);
        }

        public Double(int rule) {
            this(rule, INIT_SIZE);
        }

        public Double(int rule, int initialCapacity) {
            super(rule, initialCapacity);
            doubleCoords = new double[initialCapacity * 2];
        }

        public Double(Shape s) {
            this(s, null);
        }

        public Double(Shape s, AffineTransform at) {
            if (s instanceof Path2D) {
                Path2D p = (Path2D) s;
                setWindingRule(p.windingRule);
                numTypes = p.numTypes;
                pointTypes = Arrays.copyOf(p.pointTypes, Math.max(p.pointTypes.length, 1));
                numCoords = p.numCoords;
                doubleCoords = new double[Math.max(p.numCoords, 2)];
                for (int i = 0; i < numCoords; i++) {
                    doubleCoords[i] = p.coord(i);
                }
                if (at != null) {
                    at.transform(doubleCoords, 0, doubleCoords, 0, numCoords / 2);
                }
            } else {
                PathIterator pi = s.getPathIterator(at);
                setWindingRule(pi.getWindingRule());
                pointTypes = new byte[INIT_SIZE];
                doubleCoords = new double[INIT_SIZE * 2];
                append(pi, false);
            }
        }

        @Override
        double coord(int i) {
            return doubleCoords[i];
        }

        @Override
        void store(int i, double v) {
            doubleCoords[i] = v;
        }

        @Override
        void ensureCoords(int n) {
            if (n > doubleCoords.length) {
                doubleCoords = Arrays.copyOf(doubleCoords, Math.max(n, doubleCoords.length * 2));
            }
        }

        @Override
        Point2D point(double x, double y) {
            return new Point2D.Double(x, y);
        }

        @Override
        public void append(PathIterator pi, boolean connect) {
            double[] d = new double[6];
            while (!pi.isDone()) {
                appendSegment(pi.currentSegment(d), d, connect);
                pi.next();
                connect = false;
            }
        }

        @Override
        public final synchronized Rectangle2D getBounds2D() {
            double[] b = bounds();
            return new Rectangle2D.Double(b[0], b[1], b[2] - b[0], b[3] - b[1]);
        }

        private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
            writePath(s, true);
        }

        private void readObject(java.io.ObjectInputStream s) throws ClassNotFoundException, java.io.IOException {
            doubleCoords = new double[0];
            readPath(s);
        }

        @Override
        public final Object clone() {
            return new Path2D.Double(this);
        }
    }

    /** For the copying constructors, which set every field themselves. */
    Path2D() {
    }

    Path2D(int rule, int initialTypes) {
        setWindingRule(rule);
        pointTypes = new byte[initialTypes];
    }

    /** The i-th stored coordinate. */
    abstract double coord(int i);

    abstract void store(int i, double v);

    /** Makes room for n coordinates. */
    abstract void ensureCoords(int n);

    /** A point of this path's precision. */
    abstract Point2D point(double x, double y);

    public abstract void append(PathIterator pi, boolean connect);

    /** Adds one segment as append does: with connect, a leading moveTo becomes a lineTo unless it stays in place. */
    final void appendSegment(int type, double[] c, boolean connect) {
        switch (type) {
            case PathIterator.SEG_MOVETO:
                if (!connect || numTypes < 1 || numCoords < 1) {
                    moveTo(c[0], c[1]);
                } else if (pointTypes[numTypes - 1] == PathIterator.SEG_CLOSE
                        || coord(numCoords - 2) != c[0] || coord(numCoords - 1) != c[1]) {
                    lineTo(c[0], c[1]);
                }
                break;
            case PathIterator.SEG_LINETO:
                lineTo(c[0], c[1]);
                break;
            case PathIterator.SEG_QUADTO:
                quadTo(c[0], c[1], c[2], c[3]);
                break;
            case PathIterator.SEG_CUBICTO:
                curveTo(c[0], c[1], c[2], c[3], c[4], c[5]);
                break;
            case PathIterator.SEG_CLOSE:
                closePath();
                break;
            default:
                break;
        }
    }

    private void addSegment(byte type, boolean needMove, double... pts) {
        if (needMove && numTypes == 0) {
            throw new IllegalPathStateException("missing initial moveto in path definition");
        }
        if (numTypes == pointTypes.length) {
            pointTypes = Arrays.copyOf(pointTypes, Math.max(numTypes * 2, numTypes + 1));
        }
        ensureCoords(numCoords + pts.length);
        pointTypes[numTypes++] = type;
        for (double v : pts) {
            store(numCoords++, v);
        }
    }

    /** Starts a subpath; a moveTo right after another replaces it. */
    public final synchronized void moveTo(double x, double y) {
        if (numTypes > 0 && pointTypes[numTypes - 1] == PathIterator.SEG_MOVETO) {
            store(numCoords - 2, x);
            store(numCoords - 1, y);
        } else {
            addSegment((byte) PathIterator.SEG_MOVETO, false, x, y);
        }
    }

    public final synchronized void lineTo(double x, double y) {
        addSegment((byte) PathIterator.SEG_LINETO, true, x, y);
    }

    public final synchronized void quadTo(double x1, double y1, double x2, double y2) {
        addSegment((byte) PathIterator.SEG_QUADTO, true, x1, y1, x2, y2);
    }

    public final synchronized void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
        addSegment((byte) PathIterator.SEG_CUBICTO, true, x1, y1, x2, y2, x3, y3);
    }

    /** Closes the current subpath; a second closePath in a row adds nothing. */
    public final synchronized void closePath() {
        if (numTypes == 0 || pointTypes[numTypes - 1] != PathIterator.SEG_CLOSE) {
            addSegment((byte) PathIterator.SEG_CLOSE, true);
        }
    }

    public final void append(Shape s, boolean connect) {
        append(s.getPathIterator(null), connect);
    }

    public final synchronized int getWindingRule() {
        return windingRule;
    }

    public final void setWindingRule(int rule) {
        if (rule != WIND_EVEN_ODD && rule != WIND_NON_ZERO) {
            throw new IllegalArgumentException("winding rule must be WIND_EVEN_ODD or WIND_NON_ZERO");
        }
        windingRule = rule;
    }

    /** The last point given, or after a closePath the start of the closed subpath; null when empty. */
    public final synchronized Point2D getCurrentPoint() {
        int index = numCoords;
        if (numTypes < 1 || index < 1) {
            return null;
        }
        if (pointTypes[numTypes - 1] == PathIterator.SEG_CLOSE) {
            for (int i = numTypes - 2; i > 0 && pointTypes[i] != PathIterator.SEG_MOVETO; i--) {
                index -= 2 * SegmentIterator.points(pointTypes[i]);
            }
        }
        return point(coord(index - 2), coord(index - 1));
    }

    public final synchronized void reset() {
        numTypes = numCoords = 0;
    }

    public final synchronized void transform(AffineTransform at) {
        double[] c = new double[numCoords];
        for (int i = 0; i < numCoords; i++) {
            c[i] = coord(i);
        }
        at.transform(c, 0, c, 0, numCoords / 2);
        for (int i = 0; i < numCoords; i++) {
            store(i, c[i]);
        }
    }

    public final synchronized Shape createTransformedShape(AffineTransform at) {
        Path2D p = (Path2D) clone();
        if (at != null) {
            p.transform(at);
        }
        return p;
    }

    /** {minx, miny, maxx, maxy} of all stored points, control points included; zeros when empty. */
    final double[] bounds() {
        if (numCoords == 0) {
            return new double[4];
        }
        int i = numCoords;
        double y1 = coord(--i);
        double x1 = coord(--i);
        double y2 = y1;
        double x2 = x1;
        while (i > 0) {
            double y = coord(--i);
            double x = coord(--i);
            if (x < x1) {
                x1 = x;
            }
            if (y < y1) {
                y1 = y;
            }
            if (x > x2) {
                x2 = x;
            }
            if (y > y2) {
                y2 = y;
            }
        }
        return new double[] {x1, y1, x2, y2};
    }

    @Override
    public final Rectangle getBounds() {
        return getBounds2D().getBounds();
    }

    public static boolean contains(PathIterator pi, double x, double y) {
        if (x * 0.0 + y * 0.0 != 0.0) {
            return false;   // NaN or infinite
        }
        int mask = pi.getWindingRule() == WIND_NON_ZERO ? -1 : 1;
        return (Crossings.forPath(pi, x, y) & mask) != 0;
    }

    public static boolean contains(PathIterator pi, Point2D p) {
        return contains(pi, p.getX(), p.getY());
    }

    @Override
    public final boolean contains(double x, double y) {
        if (x * 0.0 + y * 0.0 != 0.0 || numTypes < 2) {
            return false;
        }
        int mask = windingRule == WIND_NON_ZERO ? -1 : 1;
        return (Crossings.forPath(getPathIterator(null), x, y) & mask) != 0;
    }

    @Override
    public final boolean contains(Point2D p) {
        return contains(p.getX(), p.getY());
    }

    private static int rectCrossings(PathIterator pi, double x, double y, double w, double h) {
        return Crossings.rectForPath(pi, x, y, x + w, y + h);
    }

    /** Whether the rectangle lies inside: no edge passes through it and its band count marks it inside. */
    public static boolean contains(PathIterator pi, double x, double y, double w, double h) {
        if (java.lang.Double.isNaN(x + w) || java.lang.Double.isNaN(y + h) || w <= 0 || h <= 0) {
            return false;
        }
        int mask = pi.getWindingRule() == WIND_NON_ZERO ? -1 : 2;
        int n = rectCrossings(pi, x, y, w, h);
        return n != Crossings.RECT_INTERSECTS && (n & mask) != 0;
    }

    public static boolean contains(PathIterator pi, Rectangle2D r) {
        return contains(pi, r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }

    @Override
    public final boolean contains(double x, double y, double w, double h) {
        return contains(getPathIterator(null), x, y, w, h);
    }

    @Override
    public final boolean contains(Rectangle2D r) {
        return contains(r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }

    public static boolean intersects(PathIterator pi, double x, double y, double w, double h) {
        if (java.lang.Double.isNaN(x + w) || java.lang.Double.isNaN(y + h) || w <= 0 || h <= 0) {
            return false;
        }
        int mask = pi.getWindingRule() == WIND_NON_ZERO ? -1 : 2;
        int n = rectCrossings(pi, x, y, w, h);
        return n == Crossings.RECT_INTERSECTS || (n & mask) != 0;
    }

    public static boolean intersects(PathIterator pi, Rectangle2D r) {
        return intersects(pi, r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }

    @Override
    public final boolean intersects(double x, double y, double w, double h) {
        return intersects(getPathIterator(null), x, y, w, h);
    }

    @Override
    public final boolean intersects(Rectangle2D r) {
        return intersects(r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }

    /** Walks the stored segments (as they are when each is read), transformed by at when it is given. */
    @Override
    public final PathIterator getPathIterator(final AffineTransform at) {
        return new PathIterator() {
            private int typeIdx;
            private int pointIdx;

            @Override
            public int getWindingRule() {
                return windingRule;
            }

            @Override
            public boolean isDone() {
                return typeIdx >= numTypes;
            }

            @Override
            public void next() {
                pointIdx += 2 * SegmentIterator.points(pointTypes[typeIdx++]);
            }

            @Override
            public int currentSegment(float[] coords) {
                int type = pointTypes[typeIdx];
                int n = SegmentIterator.points(type);
                for (int i = 0; i < 2 * n; i++) {
                    coords[i] = (float) coord(pointIdx + i);
                }
                if (at != null) {
                    at.transform(coords, 0, coords, 0, n);
                }
                return type;
            }

            @Override
            public int currentSegment(double[] coords) {
                int type = pointTypes[typeIdx];
                int n = SegmentIterator.points(type);
                for (int i = 0; i < 2 * n; i++) {
                    coords[i] = coord(pointIdx + i);
                }
                if (at != null) {
                    at.transform(coords, 0, coords, 0, n);
                }
                return type;
            }
        };
    }

    @Override
    public final PathIterator getPathIterator(AffineTransform at, double flatness) {
        return new FlatteningPathIterator(getPathIterator(at), flatness);
    }

    @Override
    public abstract Object clone();

    // The serialized form: a storage tag, the segment and coordinate counts, the winding rule, then
    // each segment as a tag (kind and precision) followed by its points, and an end tag.
    private static final byte SERIAL_STORAGE_FLT_ARRAY = 0x30;
    private static final byte SERIAL_STORAGE_DBL_ARRAY = 0x31;
    private static final byte SERIAL_SEG_FLT_MOVETO = 0x40;
    private static final byte SERIAL_SEG_DBL_MOVETO = 0x50;
    private static final byte SERIAL_SEG_CLOSE = 0x60;
    private static final byte SERIAL_PATH_END = 0x61;

    final void writePath(java.io.ObjectOutputStream s, boolean isdbl) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeByte(isdbl ? SERIAL_STORAGE_DBL_ARRAY : SERIAL_STORAGE_FLT_ARRAY);
        s.writeInt(numTypes);
        s.writeInt(numCoords);
        s.writeByte((byte) windingRule);
        int ci = 0;
        for (int i = 0; i < numTypes; i++) {
            int type = pointTypes[i];
            if (type == PathIterator.SEG_CLOSE) {
                s.writeByte(SERIAL_SEG_CLOSE);
                continue;
            }
            s.writeByte((isdbl ? SERIAL_SEG_DBL_MOVETO : SERIAL_SEG_FLT_MOVETO) + type);
            for (int n = 2 * SegmentIterator.points(type); n > 0; n--) {
                if (isdbl) {
                    s.writeDouble(coord(ci++));
                } else {
                    s.writeFloat((float) coord(ci++));
                }
            }
        }
        s.writeByte(SERIAL_PATH_END);
    }

    /** Reads what writePath wrote, in either precision; a negative segment count means the end tag decides. */
    final void readPath(java.io.ObjectInputStream s) throws ClassNotFoundException, java.io.IOException {
        s.defaultReadObject();
        s.readByte();   // the storage tag: each segment names its own precision
        int nT = s.readInt();
        int nC = s.readInt();
        try {
            setWindingRule(s.readByte());
        } catch (IllegalArgumentException e) {
            throw new java.io.InvalidObjectException(e.getMessage());
        }
        pointTypes = new byte[nT < 0 ? INIT_SIZE : nT];
        ensureCoords(nC < 0 ? INIT_SIZE * 2 : nC);
        numTypes = 0;
        numCoords = 0;
        double[] c = new double[6];
        for (int i = 0; nT < 0 || i < nT; i++) {
            int tag = s.readByte();
            if (tag == SERIAL_PATH_END) {
                if (nT < 0) {
                    break;
                }
                throw new java.io.StreamCorruptedException("unexpected PATH_END");
            }
            if (tag == SERIAL_SEG_CLOSE) {
                closePath();
                continue;
            }
            boolean dbl = tag >= SERIAL_SEG_DBL_MOVETO && tag <= SERIAL_SEG_DBL_MOVETO + PathIterator.SEG_CUBICTO;
            boolean flt = tag >= SERIAL_SEG_FLT_MOVETO && tag <= SERIAL_SEG_FLT_MOVETO + PathIterator.SEG_CUBICTO;
            if (!dbl && !flt) {
                throw new java.io.StreamCorruptedException("unrecognized path type");
            }
            int type = tag - (dbl ? SERIAL_SEG_DBL_MOVETO : SERIAL_SEG_FLT_MOVETO);
            int n = 2 * SegmentIterator.points(type);
            for (int k = 0; k < n; k++) {
                c[k] = dbl ? s.readDouble() : s.readFloat();
            }
            if (type == PathIterator.SEG_MOVETO) {
                // stored as is: a path may hold a moveTo after a moveTo, which moveTo itself would merge
                addSegment((byte) type, false, c[0], c[1]);
            } else {
                addSegment((byte) type, true, Arrays.copyOf(c, n));
            }
        }
        if (nT >= 0 && s.readByte() != SERIAL_PATH_END) {
            throw new java.io.StreamCorruptedException("missing PATH_END");
        }
    }
}
