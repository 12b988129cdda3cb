package java.awt;

import java.awt.geom.Rectangle2D;

/**
 * A rectangle in whole units. Results that would leave the int range are clamped to it; a
 * negative width or height marks a rectangle that holds no points.
 */
public class Rectangle extends Rectangle2D implements Shape, java.io.Serializable {
    private static final long serialVersionUID = -4345857070255674764L;

    public int x;
    public int y;
    public int width;
    public int height;

    public Rectangle() {
        this(0, 0, 0, 0);
    }

    public Rectangle(Rectangle r) {
        this(r.x, r.y, r.width, r.height);
    }

    public Rectangle(int x, int y, int width, int height) {
        this.x = x;
        this.y = y;
        this.width = width;
        this.height = height;
    }

    public Rectangle(int width, int height) {
        this(0, 0, width, height);
    }

    public Rectangle(Point p, Dimension d) {
        this(p.x, p.y, d.width, d.height);
    }

    public Rectangle(Point p) {
        this(p.x, p.y, 0, 0);
    }

    public Rectangle(Dimension d) {
        this(0, 0, d.width, d.height);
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
    public Rectangle getBounds() {
        return new Rectangle(x, y, width, height);
    }

    @Override
    public Rectangle2D getBounds2D() {
        return new Rectangle(x, y, width, height);
    }

    public void setBounds(Rectangle r) {
        setBounds(r.x, r.y, r.width, r.height);
    }

    public void setBounds(int x, int y, int width, int height) {
        reshape(x, y, width, height);
    }

    private static int clip(double v, boolean ceil) {
        if (v <= Integer.MIN_VALUE) {
            return Integer.MIN_VALUE;
        }
        if (v >= Integer.MAX_VALUE) {
            return Integer.MAX_VALUE;
        }
        return (int) (ceil ? Math.ceil(v) : Math.floor(v));
    }

    /**
     * The smallest whole-unit rectangle that covers the given one: the corner is rounded down and
     * the far side up, both clamped to the int range.
     */
    @Override
    public void setRect(double x, double y, double width, double height) {
        int newx;
        int newy;
        int neww;
        int newh;
        if (x > 2.0 * Integer.MAX_VALUE) {
            newx = Integer.MAX_VALUE;
            neww = -1;
        } else {
            newx = clip(x, false);
            if (width >= 0) {
                width += x - newx;
            }
            neww = clip(width, width >= 0);
        }
        if (y > 2.0 * Integer.MAX_VALUE) {
            newy = Integer.MAX_VALUE;
            newh = -1;
        } else {
            newy = clip(y, false);
            if (height >= 0) {
                height += y - newy;
            }
            newh = clip(height, height >= 0);
        }
        reshape(newx, newy, neww, newh);
    }

    @Deprecated
    public void reshape(int x, int y, int width, int height) {
        this.x = x;
        this.y = y;
        this.width = width;
        this.height = height;
    }

    public Point getLocation() {
        return new Point(x, y);
    }

    public void setLocation(Point p) {
        setLocation(p.x, p.y);
    }

    public void setLocation(int x, int y) {
        move(x, y);
    }

    @Deprecated
    public void move(int x, int y) {
        this.x = x;
        this.y = y;
    }

    /** Moves by (dx, dy); a coordinate that would overflow stops at the int range and the side shrinks by what was lost. */
    public void translate(int dx, int dy) {
        int[] xs = shifted(x, dx, width);
        int[] ys = shifted(y, dy, height);
        x = xs[0];
        width = xs[1];
        y = ys[0];
        height = ys[1];
    }

    private static int[] shifted(int old, int d, int size) {
        int moved = old + d;
        if (d < 0) {
            if (moved > old) {
                if (size >= 0) {
                    size += moved - Integer.MIN_VALUE;
                }
                moved = Integer.MIN_VALUE;
            }
        } else if (moved < old) {
            if (size >= 0) {
                size += moved - Integer.MAX_VALUE;
                if (size < 0) {
                    size = Integer.MAX_VALUE;
                }
            }
            moved = Integer.MAX_VALUE;
        }
        return new int[] {moved, size};
    }

    public Dimension getSize() {
        return new Dimension(width, height);
    }

    public void setSize(Dimension d) {
        setSize(d.width, d.height);
    }

    public void setSize(int width, int height) {
        resize(width, height);
    }

    @Deprecated
    public void resize(int width, int height) {
        this.width = width;
        this.height = height;
    }

    public boolean contains(Point p) {
        return contains(p.x, p.y);
    }

    public boolean contains(int px, int py) {
        return inside(px, py);
    }

    public boolean contains(Rectangle r) {
        return contains(r.x, r.y, r.width, r.height);
    }

    /** Whether [X, X+W) x [Y, Y+H) lies within this rectangle; far sides may wrap past the int range. */
    public boolean contains(int X, int Y, int W, int H) {
        int w = width;
        int h = height;
        if ((w | h | W | H) < 0) {
            return false;
        }
        int x0 = x;
        int y0 = y;
        if (X < x0 || Y < y0) {
            return false;
        }
        w += x0;
        W += X;
        if (W <= X) {
            // the far side wrapped: this one must wrap as well, and not stop before it
            if (w >= x0 || W > w) {
                return false;
            }
        } else if (w >= x0 && W > w) {
            return false;
        }
        h += y0;
        H += Y;
        if (H <= Y) {
            if (h >= y0 || H > h) {
                return false;
            }
        } else if (h >= y0 && H > h) {
            return false;
        }
        return true;
    }

    @Deprecated
    public boolean inside(int px, int py) {
        int w = width;
        int h = height;
        if ((w | h) < 0) {
            return false;
        }
        int x0 = x;
        int y0 = y;
        if (px < x0 || py < y0) {
            return false;
        }
        w += x0;
        h += y0;
        return (w < x0 || w > px) && (h < y0 || h > py);
    }

    public boolean intersects(Rectangle r) {
        int tw = width;
        int th = height;
        int rw = r.width;
        int rh = r.height;
        if (rw <= 0 || rh <= 0 || tw <= 0 || th <= 0) {
            return false;
        }
        int tx = x;
        int ty = y;
        int rx = r.x;
        int ry = r.y;
        rw += rx;
        rh += ry;
        tw += tx;
        th += ty;
        return (rw < rx || rw > tx) && (rh < ry || rh > ty) && (tw < tx || tw > rx) && (th < ty || th > ry);
    }

    public Rectangle intersection(Rectangle r) {
        int tx1 = x;
        int ty1 = y;
        int rx1 = r.x;
        int ry1 = r.y;
        long tx2 = (long) tx1 + width;
        long ty2 = (long) ty1 + height;
        long rx2 = (long) rx1 + r.width;
        long ry2 = (long) ry1 + r.height;
        if (tx1 < rx1) {
            tx1 = rx1;
        }
        if (ty1 < ry1) {
            ty1 = ry1;
        }
        if (tx2 > rx2) {
            tx2 = rx2;
        }
        if (ty2 > ry2) {
            ty2 = ry2;
        }
        tx2 -= tx1;
        ty2 -= ty1;
        if (tx2 < Integer.MIN_VALUE) {
            tx2 = Integer.MIN_VALUE;
        }
        if (ty2 < Integer.MIN_VALUE) {
            ty2 = Integer.MIN_VALUE;
        }
        return new Rectangle(tx1, ty1, (int) tx2, (int) ty2);
    }

    /**
     * The bounds of the rectangle at (tx1, ty1) with sides tx2 and ty2 and of r (whose sides are rx2
     * and ry2), each side clamped to the int range.
     */
    private static Rectangle span(int tx1, int ty1, long tx2, long ty2, Rectangle r, long rx2, long ry2) {
        tx2 += tx1;
        ty2 += ty1;
        int rx1 = r.x;
        int ry1 = r.y;
        rx2 += rx1;
        ry2 += ry1;
        if (tx1 > rx1) {
            tx1 = rx1;
        }
        if (ty1 > ry1) {
            ty1 = ry1;
        }
        if (tx2 < rx2) {
            tx2 = rx2;
        }
        if (ty2 < ry2) {
            ty2 = ry2;
        }
        return new Rectangle(tx1, ty1, clampMax(tx2 - tx1), clampMax(ty2 - ty1));
    }

    /** The bounds of both; a rectangle with a negative side does not count. */
    public Rectangle union(Rectangle r) {
        long tx2 = width;
        long ty2 = height;
        if ((tx2 | ty2) < 0) {
            return new Rectangle(r);
        }
        long rx2 = r.width;
        long ry2 = r.height;
        if ((rx2 | ry2) < 0) {
            return new Rectangle(this);
        }
        return span(x, y, tx2, ty2, r, rx2, ry2);
    }

    private static int clampMax(long v) {
        return v > Integer.MAX_VALUE ? Integer.MAX_VALUE : (int) v;
    }

    /** Grows to cover (px, py); a rectangle with a negative side becomes that point, of size zero. */
    public void add(int px, int py) {
        long x2 = width;
        long y2 = height;
        if ((x2 | y2) < 0) {
            reshape(px, py, 0, 0);
            return;
        }
        int x1 = x;
        int y1 = y;
        x2 += x1;
        y2 += y1;
        if (x1 > px) {
            x1 = px;
        }
        if (y1 > py) {
            y1 = py;
        }
        if (x2 < px) {
            x2 = px;
        }
        if (y2 < py) {
            y2 = py;
        }
        reshape(x1, y1, clampMax(x2 - x1), clampMax(y2 - y1));
    }

    public void add(Point pt) {
        add(pt.x, pt.y);
    }

    public void add(Rectangle r) {
        long tx2 = width;
        long ty2 = height;
        if ((tx2 | ty2) < 0) {
            // becomes r, but the far corner is still measured with the old width and height
            reshape(r.x, r.y, r.width, r.height);
        }
        long rx2 = r.width;
        long ry2 = r.height;
        if ((rx2 | ry2) < 0) {
            return;
        }
        Rectangle b = span(x, y, tx2, ty2, r, rx2, ry2);
        reshape(b.x, b.y, b.width, b.height);
    }

    /** Moves each side out by h and v (in, when negative), clamped to the int range. */
    public void grow(int h, int v) {
        long x0 = x;
        long y0 = y;
        long x1 = x0 + width;
        long y1 = y0 + height;
        x0 -= h;
        y0 -= v;
        x1 += h;
        y1 += v;
        long[] xs = grown(x0, x1);
        long[] ys = grown(y0, y1);
        reshape((int) xs[0], (int) ys[0], (int) xs[1], (int) ys[1]);
    }

    /** The clamped start and size of the span [lo, hi). */
    private static long[] grown(long lo, long hi) {
        long size;
        if (hi < lo) {
            size = hi - lo;
            if (size < Integer.MIN_VALUE) {
                size = Integer.MIN_VALUE;
            }
            lo = clampInt(lo);
        } else {
            lo = clampInt(lo);
            size = clampInt(hi - lo);
        }
        return new long[] {lo, size};
    }

    private static long clampInt(long v) {
        return v < Integer.MIN_VALUE ? Integer.MIN_VALUE : v > Integer.MAX_VALUE ? Integer.MAX_VALUE : v;
    }

    @Override
    public boolean isEmpty() {
        return width <= 0 || height <= 0;
    }

    @Override
    public int outcode(double px, double py) {
        int out = 0;
        if (width <= 0) {
            out |= OUT_LEFT | OUT_RIGHT;
        } else if (px < x) {
            out |= OUT_LEFT;
        } else if (px > x + (double) width) {
            out |= OUT_RIGHT;
        }
        if (height <= 0) {
            out |= OUT_TOP | OUT_BOTTOM;
        } else if (py < y) {
            out |= OUT_TOP;
        } else if (py > y + (double) height) {
            out |= OUT_BOTTOM;
        }
        return out;
    }

    @Override
    public Rectangle2D createIntersection(Rectangle2D r) {
        if (r instanceof Rectangle) {
            return intersection((Rectangle) r);
        }
        Rectangle2D dest = new Rectangle2D.Double();
        Rectangle2D.intersect(this, r, dest);
        return dest;
    }

    @Override
    public Rectangle2D createUnion(Rectangle2D r) {
        if (r instanceof Rectangle) {
            return union((Rectangle) r);
        }
        Rectangle2D dest = new Rectangle2D.Double();
        Rectangle2D.union(this, r, dest);
        return dest;
    }

    @Override
    public boolean equals(Object obj) {
        if (obj instanceof Rectangle) {
            Rectangle r = (Rectangle) obj;
            return x == r.x && y == r.y && width == r.width && height == r.height;
        }
        return super.equals(obj);
    }

    @Override
    public String toString() {
        return getClass().getName() + "[x=" + x + ",y=" + y + ",width=" + width + ",height=" + height + "]";
    }
}
