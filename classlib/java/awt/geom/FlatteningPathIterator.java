package java.awt.geom;

import java.util.NoSuchElementException;

/**
 * A view of another path iterator with each curve replaced by lines: a curve is halved until
 * its control points lie within the flatness of its chord, or the recursion limit is reached.
 *
 * <p>The pieces of the curve being flattened are kept as a stack at the end of {@code hold}:
 * the piece at holdIndex is the next to emit or halve; its halves go below it, sharing the
 * middle point. {@code levels} records how often each stacked piece was halved.
 */
public class FlatteningPathIterator implements PathIterator {
    private static final int GROW_SIZE = 24;

    private final PathIterator src;
    private final double squareflat;
    private final int limit;
    private double[] hold = new double[14];
    private double curx;
    private double cury;
    private double movx;
    private double movy;
    private int holdType;
    private int holdEnd;
    private int holdIndex;
    private final int[] levels;
    private int levelIndex;
    private boolean done;

    public FlatteningPathIterator(PathIterator src, double flatness) {
        this(src, flatness, 10);
    }

    public FlatteningPathIterator(PathIterator src, double flatness, int limit) {
        if (flatness < 0.0) {
            throw new IllegalArgumentException("flatness must be >= 0");
        }
        if (limit < 0) {
            throw new IllegalArgumentException("limit must be >= 0");
        }
        this.src = src;
        this.squareflat = flatness * flatness;
        this.limit = limit;
        this.levels = new int[limit + 1];
        advance(false);
    }

    public double getFlatness() {
        return Math.sqrt(squareflat);
    }

    public int getRecursionLimit() {
        return limit;
    }

    @Override
    public int getWindingRule() {
        return src.getWindingRule();
    }

    @Override
    public boolean isDone() {
        return done;
    }

    /** Makes room for want more values below holdIndex. */
    private void ensureHoldCapacity(int want) {
        if (holdIndex - want < 0) {
            int have = hold.length - holdIndex;
            double[] bigger = new double[hold.length + GROW_SIZE];
            System.arraycopy(hold, holdIndex, bigger, holdIndex + GROW_SIZE, have);
            hold = bigger;
            holdIndex += GROW_SIZE;
            holdEnd += GROW_SIZE;
        }
    }

    @Override
    public void next() {
        advance(true);
    }

    private void advance(boolean doNext) {
        if (holdIndex >= holdEnd) {
            if (doNext) {
                src.next();
            }
            if (src.isDone()) {
                done = true;
                return;
            }
            holdType = src.currentSegment(hold);
            levelIndex = 0;
            levels[0] = 0;
        }
        switch (holdType) {
            case SEG_MOVETO:
            case SEG_LINETO:
                curx = hold[0];
                cury = hold[1];
                if (holdType == SEG_MOVETO) {
                    movx = curx;
                    movy = cury;
                }
                holdIndex = 0;
                holdEnd = 0;
                break;
            case SEG_CLOSE:
                curx = movx;
                cury = movy;
                holdIndex = 0;
                holdEnd = 0;
                break;
            case SEG_QUADTO:
            case SEG_CUBICTO: {
                boolean quad = holdType == SEG_QUADTO;
                int size = quad ? 6 : 8;   // values of a whole piece, both ends included
                if (holdIndex >= holdEnd) {
                    holdIndex = hold.length - size;
                    holdEnd = hold.length - 2;
                    System.arraycopy(hold, 0, hold, holdIndex + 2, size - 2);
                    hold[holdIndex] = curx;
                    hold[holdIndex + 1] = cury;
                    curx = hold[holdEnd];
                    cury = hold[holdEnd + 1];
                }
                int step = size - 2;
                int level = levels[levelIndex];
                while (level < limit) {
                    double flat = quad ? quadFlatnessSq(hold, holdIndex) : cubicFlatnessSq(hold, holdIndex);
                    if (flat < squareflat) {
                        break;
                    }
                    ensureHoldCapacity(step);
                    if (quad) {
                        subdivideQuad(hold, holdIndex, hold, holdIndex - step, hold, holdIndex);
                    } else {
                        subdivideCubic(hold, holdIndex, hold, holdIndex - step, hold, holdIndex);
                    }
                    holdIndex -= step;
                    level++;
                    levels[levelIndex] = level;
                    levelIndex++;
                    levels[levelIndex] = level;
                }
                // emit the piece's end point: move up to the next piece
                holdIndex += step;
                levelIndex--;
                break;
            }
            default:
                break;
        }
    }

    @Override
    public int currentSegment(float[] coords) {
        if (isDone()) {
            throw new NoSuchElementException("flattening iterator out of bounds");
        }
        int type = holdType;
        if (type != SEG_CLOSE) {
            coords[0] = (float) hold[holdIndex];
            coords[1] = (float) hold[holdIndex + 1];
            if (type != SEG_MOVETO) {
                type = SEG_LINETO;
            }
        }
        return type;
    }

    @Override
    public int currentSegment(double[] coords) {
        if (isDone()) {
            throw new NoSuchElementException("flattening iterator out of bounds");
        }
        int type = holdType;
        if (type != SEG_CLOSE) {
            coords[0] = hold[holdIndex];
            coords[1] = hold[holdIndex + 1];
            if (type != SEG_MOVETO) {
                type = SEG_LINETO;
            }
        }
        return type;
    }

    /** The square of the control point's distance from the chord. */
    static double quadFlatnessSq(double[] c, int off) {
        return Line2D.ptSegDistSq(c[off], c[off + 1], c[off + 4], c[off + 5], c[off + 2], c[off + 3]);
    }

    /** The square of the farther control point's distance from the chord. */
    static double cubicFlatnessSq(double[] c, int off) {
        return Math.max(Line2D.ptSegDistSq(c[off], c[off + 1], c[off + 6], c[off + 7], c[off + 2], c[off + 3]),
                        Line2D.ptSegDistSq(c[off], c[off + 1], c[off + 6], c[off + 7], c[off + 4], c[off + 5]));
    }

    /** Halves a quadratic curve at t = 1/2; all of src is read before anything is written. */
    static void subdivideQuad(double[] src, int so, double[] left, int lo, double[] right, int ro) {
        double x1 = src[so];
        double y1 = src[so + 1];
        double cx = src[so + 2];
        double cy = src[so + 3];
        double x2 = src[so + 4];
        double y2 = src[so + 5];
        if (left != null) {
            left[lo] = x1;
            left[lo + 1] = y1;
        }
        if (right != null) {
            right[ro + 4] = x2;
            right[ro + 5] = y2;
        }
        x1 = (x1 + cx) / 2.0;
        y1 = (y1 + cy) / 2.0;
        x2 = (x2 + cx) / 2.0;
        y2 = (y2 + cy) / 2.0;
        cx = (x1 + x2) / 2.0;
        cy = (y1 + y2) / 2.0;
        if (left != null) {
            left[lo + 2] = x1;
            left[lo + 3] = y1;
            left[lo + 4] = cx;
            left[lo + 5] = cy;
        }
        if (right != null) {
            right[ro] = cx;
            right[ro + 1] = cy;
            right[ro + 2] = x2;
            right[ro + 3] = y2;
        }
    }

    /** Halves a cubic curve at t = 1/2; all of src is read before anything is written. */
    static void subdivideCubic(double[] src, int so, double[] left, int lo, double[] right, int ro) {
        double x1 = src[so];
        double y1 = src[so + 1];
        double cx1 = src[so + 2];
        double cy1 = src[so + 3];
        double cx2 = src[so + 4];
        double cy2 = src[so + 5];
        double x2 = src[so + 6];
        double y2 = src[so + 7];
        if (left != null) {
            left[lo] = x1;
            left[lo + 1] = y1;
        }
        if (right != null) {
            right[ro + 6] = x2;
            right[ro + 7] = y2;
        }
        x1 = (x1 + cx1) / 2.0;
        y1 = (y1 + cy1) / 2.0;
        x2 = (x2 + cx2) / 2.0;
        y2 = (y2 + cy2) / 2.0;
        double mx = (cx1 + cx2) / 2.0;
        double my = (cy1 + cy2) / 2.0;
        cx1 = (x1 + mx) / 2.0;
        cy1 = (y1 + my) / 2.0;
        cx2 = (x2 + mx) / 2.0;
        cy2 = (y2 + my) / 2.0;
        mx = (cx1 + cx2) / 2.0;
        my = (cy1 + cy2) / 2.0;
        if (left != null) {
            left[lo + 2] = x1;
            left[lo + 3] = y1;
            left[lo + 4] = cx1;
            left[lo + 5] = cy1;
            left[lo + 6] = mx;
            left[lo + 7] = my;
        }
        if (right != null) {
            right[ro] = mx;
            right[ro + 1] = my;
            right[ro + 2] = cx2;
            right[ro + 3] = cy2;
            right[ro + 4] = x2;
            right[ro + 5] = y2;
        }
    }
}
