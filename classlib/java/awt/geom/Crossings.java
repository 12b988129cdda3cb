package java.awt.geom;

/**
 * Counts how often a path's edges cross the ray from a point (or the band of a rectangle) to
 * the right: upward edges count +1, downward ones -1. Curves are split in halves until they
 * lie wholly on one side, or after 52 splits are taken as their chord.
 */
final class Crossings {
    /** What the rectangle counts return when an edge passes through the rectangle's inside. */
    static final int RECT_INTERSECTS = 0x80000000;
    private static final int MAX_LEVEL = 52;

    private Crossings() {
    }

    static int forLine(double px, double py, double x0, double y0, double x1, double y1) {
        if (py < y0 && py < y1) {
            return 0;
        }
        if (py >= y0 && py >= y1) {
            return 0;
        }
        if (px >= x0 && px >= x1) {
            return 0;
        }
        if (px < x0 && px < x1) {
            return y0 < y1 ? 1 : -1;
        }
        double xcross = x0 + (py - y0) * (x1 - x0) / (y1 - y0);
        if (px >= xcross) {
            return 0;
        }
        return y0 < y1 ? 1 : -1;
    }

    /** The count for a curve wholly right of the point, decided by its ends alone. */
    private static int rightOf(double py, double y0, double y1) {
        if (py >= y0) {
            return py < y1 ? 1 : 0;
        }
        return py >= y1 ? -1 : 0;
    }

    static int forQuad(double px, double py, double x0, double y0, double xc, double yc,
                       double x1, double y1, int level) {
        if (py < y0 && py < yc && py < y1) {
            return 0;
        }
        if (py >= y0 && py >= yc && py >= y1) {
            return 0;
        }
        if (px >= x0 && px >= xc && px >= x1) {
            return 0;
        }
        if (px < x0 && px < xc && px < x1) {
            return rightOf(py, y0, y1);
        }
        if (level > MAX_LEVEL) {
            return forLine(px, py, x0, y0, x1, y1);
        }
        double x0c = (x0 + xc) / 2;
        double y0c = (y0 + yc) / 2;
        double xc1 = (xc + x1) / 2;
        double yc1 = (yc + y1) / 2;
        xc = (x0c + xc1) / 2;
        yc = (y0c + yc1) / 2;
        if (Double.isNaN(xc) || Double.isNaN(yc)) {
            return 0;
        }
        return forQuad(px, py, x0, y0, x0c, y0c, xc, yc, level + 1)
                + forQuad(px, py, xc, yc, xc1, yc1, x1, y1, level + 1);
    }

    static int forCubic(double px, double py, double x0, double y0, double xc0, double yc0,
                        double xc1, double yc1, double x1, double y1, int level) {
        if (py < y0 && py < yc0 && py < yc1 && py < y1) {
            return 0;
        }
        if (py >= y0 && py >= yc0 && py >= yc1 && py >= y1) {
            return 0;
        }
        if (px >= x0 && px >= xc0 && px >= xc1 && px >= x1) {
            return 0;
        }
        if (px < x0 && px < xc0 && px < xc1 && px < x1) {
            return rightOf(py, y0, y1);
        }
        if (level > MAX_LEVEL) {
            return forLine(px, py, x0, y0, x1, y1);
        }
        double xmid = (xc0 + xc1) / 2;
        double ymid = (yc0 + yc1) / 2;
        xc0 = (x0 + xc0) / 2;
        yc0 = (y0 + yc0) / 2;
        xc1 = (xc1 + x1) / 2;
        yc1 = (yc1 + y1) / 2;
        double xc0m = (xc0 + xmid) / 2;
        double yc0m = (yc0 + ymid) / 2;
        double xmc1 = (xmid + xc1) / 2;
        double ymc1 = (ymid + yc1) / 2;
        xmid = (xc0m + xmc1) / 2;
        ymid = (yc0m + ymc1) / 2;
        if (Double.isNaN(xmid) || Double.isNaN(ymid)) {
            return 0;
        }
        return forCubic(px, py, x0, y0, xc0, yc0, xc0m, yc0m, xmid, ymid, level + 1)
                + forCubic(px, py, xmid, ymid, xmc1, ymc1, xc1, yc1, x1, y1, level + 1);
    }

    /** The count for an edge wholly right of the rectangle, from the band's sides it passes. */
    private static int rightOfRect(int crossings, double rymin, double rymax, double y0, double y1) {
        if (y0 < y1) {
            if (y0 <= rymin && y1 > rymin) {
                crossings++;
            }
            if (y0 < rymax && y1 >= rymax) {
                crossings++;
            }
        } else if (y1 < y0) {
            if (y1 <= rymin && y0 > rymin) {
                crossings--;
            }
            if (y1 < rymax && y0 >= rymax) {
                crossings--;
            }
        }
        return crossings;
    }

    private static boolean inside(double x, double y, double rxmin, double rymin, double rxmax, double rymax) {
        return x > rxmin && x < rxmax && y > rymin && y < rymax;
    }

    static int rectForLine(int crossings, double rxmin, double rymin, double rxmax, double rymax,
                           double x0, double y0, double x1, double y1) {
        if (y0 >= rymax && y1 >= rymax) {
            return crossings;
        }
        if (y0 <= rymin && y1 <= rymin) {
            return crossings;
        }
        if (x0 <= rxmin && x1 <= rxmin) {
            return crossings;
        }
        if (x0 >= rxmax && x1 >= rxmax) {
            return rightOfRect(crossings, rymin, rymax, y0, y1);
        }
        if (inside(x0, y0, rxmin, rymin, rxmax, rymax) || inside(x1, y1, rxmin, rymin, rxmax, rymax)) {
            return RECT_INTERSECTS;
        }
        // Where the line enters and leaves the band: both left of the rectangle, both right, or across it.
        double xi0 = x0;
        if (y0 < rymin) {
            xi0 += (rymin - y0) * (x1 - x0) / (y1 - y0);
        } else if (y0 > rymax) {
            xi0 += (rymax - y0) * (x1 - x0) / (y1 - y0);
        }
        double xi1 = x1;
        if (y1 < rymin) {
            xi1 += (rymin - y1) * (x0 - x1) / (y0 - y1);
        } else if (y1 > rymax) {
            xi1 += (rymax - y1) * (x0 - x1) / (y0 - y1);
        }
        if (xi0 <= rxmin && xi1 <= rxmin) {
            return crossings;
        }
        if (xi0 >= rxmax && xi1 >= rxmax) {
            return rightOfRect(crossings, rymin, rymax, y0, y1);
        }
        return RECT_INTERSECTS;
    }

    static int rectForQuad(int crossings, double rxmin, double rymin, double rxmax, double rymax,
                           double x0, double y0, double xc, double yc, double x1, double y1, int level) {
        if (y0 >= rymax && yc >= rymax && y1 >= rymax) {
            return crossings;
        }
        if (y0 <= rymin && yc <= rymin && y1 <= rymin) {
            return crossings;
        }
        if (x0 <= rxmin && xc <= rxmin && x1 <= rxmin) {
            return crossings;
        }
        if (x0 >= rxmax && xc >= rxmax && x1 >= rxmax) {
            return rightOfRect(crossings, rymin, rymax, y0, y1);
        }
        if (inside(x0, y0, rxmin, rymin, rxmax, rymax) || inside(x1, y1, rxmin, rymin, rxmax, rymax)) {
            return RECT_INTERSECTS;
        }
        if (level > MAX_LEVEL) {
            return rectForLine(crossings, rxmin, rymin, rxmax, rymax, x0, y0, x1, y1);
        }
        double x0c = (x0 + xc) / 2;
        double y0c = (y0 + yc) / 2;
        double xc1 = (xc + x1) / 2;
        double yc1 = (yc + y1) / 2;
        xc = (x0c + xc1) / 2;
        yc = (y0c + yc1) / 2;
        if (Double.isNaN(xc) || Double.isNaN(yc)) {
            return 0;
        }
        crossings = rectForQuad(crossings, rxmin, rymin, rxmax, rymax, x0, y0, x0c, y0c, xc, yc, level + 1);
        if (crossings != RECT_INTERSECTS) {
            crossings = rectForQuad(crossings, rxmin, rymin, rxmax, rymax, xc, yc, xc1, yc1, x1, y1, level + 1);
        }
        return crossings;
    }

    static int rectForCubic(int crossings, double rxmin, double rymin, double rxmax, double rymax,
                            double x0, double y0, double xc0, double yc0, double xc1, double yc1,
                            double x1, double y1, int level) {
        if (y0 >= rymax && yc0 >= rymax && yc1 >= rymax && y1 >= rymax) {
            return crossings;
        }
        if (y0 <= rymin && yc0 <= rymin && yc1 <= rymin && y1 <= rymin) {
            return crossings;
        }
        if (x0 <= rxmin && xc0 <= rxmin && xc1 <= rxmin && x1 <= rxmin) {
            return crossings;
        }
        if (x0 >= rxmax && xc0 >= rxmax && xc1 >= rxmax && x1 >= rxmax) {
            return rightOfRect(crossings, rymin, rymax, y0, y1);
        }
        if (inside(x0, y0, rxmin, rymin, rxmax, rymax) || inside(x1, y1, rxmin, rymin, rxmax, rymax)) {
            return RECT_INTERSECTS;
        }
        if (level > MAX_LEVEL) {
            return rectForLine(crossings, rxmin, rymin, rxmax, rymax, x0, y0, x1, y1);
        }
        double xmid = (xc0 + xc1) / 2;
        double ymid = (yc0 + yc1) / 2;
        xc0 = (x0 + xc0) / 2;
        yc0 = (y0 + yc0) / 2;
        xc1 = (xc1 + x1) / 2;
        yc1 = (yc1 + y1) / 2;
        double xc0m = (xc0 + xmid) / 2;
        double yc0m = (yc0 + ymid) / 2;
        double xmc1 = (xmid + xc1) / 2;
        double ymc1 = (ymid + yc1) / 2;
        xmid = (xc0m + xmc1) / 2;
        ymid = (yc0m + ymc1) / 2;
        if (Double.isNaN(xmid) || Double.isNaN(ymid)) {
            return 0;
        }
        crossings = rectForCubic(crossings, rxmin, rymin, rxmax, rymax,
                                 x0, y0, xc0, yc0, xc0m, yc0m, xmid, ymid, level + 1);
        if (crossings != RECT_INTERSECTS) {
            crossings = rectForCubic(crossings, rxmin, rymin, rxmax, rymax,
                                     xmid, ymid, xmc1, ymc1, xc1, yc1, x1, y1, level + 1);
        }
        return crossings;
    }

    /** The ray count of (px, py) over a path given as segment types and coordinates. */
    static int forPath(PathIterator pi, double px, double py) {
        return walk(pi, px, py, 0, 0, false);
    }

    /** The band count of a rectangle over a path, or RECT_INTERSECTS. */
    static int rectForPath(PathIterator pi, double rxmin, double rymin, double rxmax, double rymax) {
        if (rxmax <= rxmin || rymax <= rymin) {
            return 0;
        }
        return walk(pi, rxmin, rymin, rxmax, rymax, true);
    }

    /**
     * Walks the path; each subpath is taken as closed. For a point (rect false) only (a, b) is
     * used and a closing edge is counted only when it is not horizontal.
     */
    private static int walk(PathIterator pi, double a, double b, double c, double d, boolean rect) {
        if (pi.isDone()) {
            return 0;
        }
        double[] k = new double[6];
        if (pi.currentSegment(k) != PathIterator.SEG_MOVETO) {
            throw new IllegalPathStateException("missing initial moveto in path definition");
        }
        pi.next();
        double movx = k[0];
        double movy = k[1];
        double curx = movx;
        double cury = movy;
        int n = 0;
        while ((!rect || n != RECT_INTERSECTS) && !pi.isDone()) {
            int type = pi.currentSegment(k);
            switch (type) {
                case PathIterator.SEG_MOVETO:
                case PathIterator.SEG_CLOSE:
                    n = close(n, a, b, c, d, rect, curx, cury, movx, movy);
                    if (type == PathIterator.SEG_MOVETO) {
                        movx = k[0];
                        movy = k[1];
                    }
                    curx = movx;
                    cury = movy;
                    break;
                case PathIterator.SEG_LINETO:
                    n = rect ? rectForLine(n, a, b, c, d, curx, cury, k[0], k[1])
                             : n + forLine(a, b, curx, cury, k[0], k[1]);
                    curx = k[0];
                    cury = k[1];
                    break;
                case PathIterator.SEG_QUADTO:
                    n = rect ? rectForQuad(n, a, b, c, d, curx, cury, k[0], k[1], k[2], k[3], 0)
                             : n + forQuad(a, b, curx, cury, k[0], k[1], k[2], k[3], 0);
                    curx = k[2];
                    cury = k[3];
                    break;
                case PathIterator.SEG_CUBICTO:
                    n = rect ? rectForCubic(n, a, b, c, d, curx, cury, k[0], k[1], k[2], k[3], k[4], k[5], 0)
                             : n + forCubic(a, b, curx, cury, k[0], k[1], k[2], k[3], k[4], k[5], 0);
                    curx = k[4];
                    cury = k[5];
                    break;
                default:
                    break;
            }
            pi.next();
        }
        if (rect && n == RECT_INTERSECTS) {
            return n;
        }
        return close(n, a, b, c, d, rect, curx, cury, movx, movy);
    }

    private static int close(int n, double a, double b, double c, double d, boolean rect,
                             double curx, double cury, double movx, double movy) {
        if (rect) {
            return curx != movx || cury != movy ? rectForLine(n, a, b, c, d, curx, cury, movx, movy) : n;
        }
        return cury != movy ? n + forLine(a, b, curx, cury, movx, movy) : n;
    }
}
