package java.awt.geom;

import java.util.NoSuchElementException;

/**
 * The path iterator of a fixed shape: a subclass says how many segments the shape has and what
 * each one is in the shape's own coordinates; this class walks them and applies the transform.
 */
abstract class SegmentIterator implements PathIterator {
    private final AffineTransform transform;
    private final String what;
    private final double[] scratch = new double[6];
    private int index;

    SegmentIterator(AffineTransform transform, String what) {
        this.transform = transform;
        this.what = what;
    }

    /** The number of segments. */
    abstract int count();

    /** Stores the points of segment i in pts and returns its type. */
    abstract int segment(int i, double[] pts);

    /**
     * The iterator of a line or curve given by its coordinates: a moveTo the start, pts[0..1],
     * then one segment of the given type through the rest of pts.
     */
    static SegmentIterator curve(AffineTransform transform, String what, final double[] pts, final int type) {
        return new SegmentIterator(transform, what) {
            @Override
            int count() {
                return 2;
            }

            @Override
            int segment(int i, double[] out) {
                System.arraycopy(pts, 2 * i, out, 0, i == 0 ? 2 : pts.length - 2);
                return i == 0 ? SEG_MOVETO : type;
            }
        };
    }

    /** How many points a segment of the given type carries. */
    static int points(int type) {
        switch (type) {
            case SEG_MOVETO:
            case SEG_LINETO:
                return 1;
            case SEG_QUADTO:
                return 2;
            case SEG_CUBICTO:
                return 3;
            default:
                return 0;
        }
    }

    @Override
    public int getWindingRule() {
        return WIND_NON_ZERO;
    }

    @Override
    public boolean isDone() {
        return index >= count();
    }

    @Override
    public void next() {
        index++;
    }

    private int fetch(double[] pts) {
        if (isDone()) {
            throw new NoSuchElementException(what + " iterator out of bounds");
        }
        return segment(index, pts);
    }

    @Override
    public int currentSegment(double[] coords) {
        int type = fetch(coords);
        if (transform != null) {
            transform.transform(coords, 0, coords, 0, points(type));
        }
        return type;
    }

    @Override
    public int currentSegment(float[] coords) {
        int type = fetch(scratch);
        int n = points(type);
        for (int i = 0; i < 2 * n; i++) {
            coords[i] = (float) scratch[i];
        }
        if (transform != null) {
            transform.transform(coords, 0, coords, 0, n);
        }
        return type;
    }
}
