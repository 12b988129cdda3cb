package java.awt;

import java.awt.geom.AffineTransform;
import java.awt.geom.Path2D;
import java.awt.geom.PathIterator;
import java.awt.geom.Point2D;
import java.awt.geom.Rectangle2D;
import java.util.Arrays;

/** A closed polygon of whole-unit vertices; insideness follows the even-odd rule. */
public class Polygon implements Shape, java.io.Serializable {
    private static final long serialVersionUID = -6460061437900069969L;
    private static final int MIN_LENGTH = 4;

    public int npoints;
    public int[] xpoints;
    public int[] ypoints;
    /** The cached bounds, null until asked for. */
    protected Rectangle bounds;

    public Polygon() {
        xpoints = new int[MIN_LENGTH];
        ypoints = new int[MIN_LENGTH];
    }

    public Polygon(int[] xpoints, int[] ypoints, int npoints) {
        if (npoints > xpoints.length || npoints > ypoints.length) {
            throw new IndexOutOfBoundsException("npoints > xpoints.length || npoints > ypoints.length");
        }
        if (npoints < 0) {
            throw new NegativeArraySizeException("npoints < 0");
        }
        this.npoints = npoints;
        this.xpoints = Arrays.copyOf(xpoints, npoints);
        this.ypoints = Arrays.copyOf(ypoints, npoints);
    }

    public void reset() {
        npoints = 0;
        bounds = null;
    }

    public void invalidate() {
        bounds = null;
    }

    public void translate(int deltaX, int deltaY) {
        for (int i = 0; i < npoints; i++) {
            xpoints[i] += deltaX;
            ypoints[i] += deltaY;
        }
        if (bounds != null) {
            bounds.translate(deltaX, deltaY);
        }
    }

    private void calculateBounds() {
        int minx = Integer.MAX_VALUE;
        int miny = Integer.MAX_VALUE;
        int maxx = Integer.MIN_VALUE;
        int maxy = Integer.MIN_VALUE;
        for (int i = 0; i < npoints; i++) {
            minx = Math.min(minx, xpoints[i]);
            maxx = Math.max(maxx, xpoints[i]);
            miny = Math.min(miny, ypoints[i]);
            maxy = Math.max(maxy, ypoints[i]);
        }
        bounds = new Rectangle(minx, miny, maxx - minx, maxy - miny);
    }

    private void updateBounds(int x, int y) {
        if (x < bounds.x) {
            bounds.width = bounds.width + (bounds.x - x);
            bounds.x = x;
        } else {
            bounds.width = Math.max(bounds.width, x - bounds.x);
        }
        if (y < bounds.y) {
            bounds.height = bounds.height + (bounds.y - y);
            bounds.y = y;
        } else {
            bounds.height = Math.max(bounds.height, y - bounds.y);
        }
    }

    /** Appends a vertex; full arrays grow to twice the count, rounded down to a power of two. */
    public void addPoint(int x, int y) {
        if (npoints >= xpoints.length || npoints >= ypoints.length) {
            int len = npoints * 2;
            if (len < MIN_LENGTH) {
                len = MIN_LENGTH;
            } else if ((len & (len - 1)) != 0) {
                len = Integer.highestOneBit(len);
            }
            xpoints = Arrays.copyOf(xpoints, len);
            ypoints = Arrays.copyOf(ypoints, len);
        }
        xpoints[npoints] = x;
        ypoints[npoints] = y;
        npoints++;
        if (bounds != null) {
            updateBounds(x, y);
        }
    }

    @Override
    public Rectangle getBounds() {
        return getBoundingBox();
    }

    @Deprecated
    public Rectangle getBoundingBox() {
        if (npoints == 0) {
            return new Rectangle();
        }
        if (bounds == null) {
            calculateBounds();
        }
        return bounds.getBounds();
    }

    public boolean contains(Point p) {
        return contains(p.x, p.y);
    }

    public boolean contains(int x, int y) {
        return contains((double) x, (double) y);
    }

    @Deprecated
    public boolean inside(int x, int y) {
        return contains((double) x, (double) y);
    }

    @Override
    public Rectangle2D getBounds2D() {
        return getBounds();
    }

    /** Counts the edges crossed by the ray from (x, y) to the right; horizontal edges never count. */
    @Override
    public boolean contains(double x, double y) {
        if (npoints <= 2 || !getBoundingBox().contains(x, y)) {
            return false;
        }
        int hits = 0;
        int lastx = xpoints[npoints - 1];
        int lasty = ypoints[npoints - 1];
        for (int i = 0; i < npoints; i++) {
            int curx = xpoints[i];
            int cury = ypoints[i];
            if (crosses(x, y, lastx, lasty, curx, cury)) {
                hits++;
            }
            lastx = curx;
            lasty = cury;
        }
        return (hits & 1) != 0;
    }

    /** Whether the ray from (x, y) crosses the edge; an edge holds its lower end, not its upper one. */
    private static boolean crosses(double x, double y, int lastx, int lasty, int curx, int cury) {
        if (cury == lasty) {
            return false;
        }
        int leftx;
        if (curx < lastx) {
            if (x >= lastx) {
                return false;
            }
            leftx = curx;
        } else {
            if (x >= curx) {
                return false;
            }
            leftx = lastx;
        }
        double dx;
        double dy;
        if (cury < lasty) {
            if (y < cury || y >= lasty) {
                return false;
            }
            if (x < leftx) {
                return true;
            }
            dx = x - curx;
            dy = y - cury;
        } else {
            if (y < lasty || y >= cury) {
                return false;
            }
            if (x < leftx) {
                return true;
            }
            dx = x - lastx;
            dy = y - lasty;
        }
        return dx < dy / (lasty - cury) * (lastx - curx);
    }

    @Override
    public boolean contains(Point2D p) {
        return contains(p.getX(), p.getY());
    }

    @Override
    public boolean intersects(double x, double y, double w, double h) {
        if (npoints <= 0 || !getBoundingBox().intersects(x, y, w, h)) {
            return false;
        }
        return Path2D.intersects(getPathIterator(null), x, y, w, h);
    }

    @Override
    public boolean intersects(Rectangle2D r) {
        return intersects(r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }

    @Override
    public boolean contains(double x, double y, double w, double h) {
        if (npoints <= 0 || !getBoundingBox().intersects(x, y, w, h)) {
            return false;
        }
        return Path2D.contains(getPathIterator(null), x, y, w, h);
    }

    @Override
    public boolean contains(Rectangle2D r) {
        return contains(r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }

    /** moveTo the first vertex, lineTo the others, then close; nothing for an empty polygon. */
    @Override
    public PathIterator getPathIterator(final AffineTransform at) {
        return new PathIterator() {
            private int index;

            @Override
            public int getWindingRule() {
                return WIND_EVEN_ODD;
            }

            @Override
            public boolean isDone() {
                return index > npoints || npoints == 0;
            }

            @Override
            public void next() {
                index++;
            }

            @Override
            public int currentSegment(float[] coords) {
                if (index >= npoints) {
                    return SEG_CLOSE;
                }
                coords[0] = xpoints[index];
                coords[1] = ypoints[index];
                if (at != null) {
                    at.transform(coords, 0, coords, 0, 1);
                }
                return index == 0 ? SEG_MOVETO : SEG_LINETO;
            }

            @Override
            public int currentSegment(double[] coords) {
                if (index >= npoints) {
                    return SEG_CLOSE;
                }
                coords[0] = xpoints[index];
                coords[1] = ypoints[index];
                if (at != null) {
                    at.transform(coords, 0, coords, 0, 1);
                }
                return index == 0 ? SEG_MOVETO : SEG_LINETO;
            }
        };
    }

    @Override
    public PathIterator getPathIterator(AffineTransform at, double flatness) {
        return getPathIterator(at);
    }
}
