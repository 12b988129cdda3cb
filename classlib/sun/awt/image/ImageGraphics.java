package sun.awt.image;

import java.awt.Color;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.Image;
import java.awt.Rectangle;
import java.awt.Shape;
import java.awt.image.BufferedImage;
import java.awt.image.ImageObserver;

/**
 * Draws on a BufferedImage: solid colors (blended over the pixels when translucent), one-pixel
 * lines, and images copied or scaled by nearest neighbour, all inside a rectangular clip.
 */
public final class ImageGraphics extends Graphics2D {
    private final BufferedImage image;
    private Color color = Color.white;
    private Color background = Color.black;
    private int originX;
    private int originY;
    /** The clip in image coordinates, or null for none. */
    private Rectangle clip;

    public ImageGraphics(BufferedImage image) {
        this.image = image;
    }

    private ImageGraphics(ImageGraphics g) {
        this.image = g.image;
        this.color = g.color;
        this.background = g.background;
        this.originX = g.originX;
        this.originY = g.originY;
        this.clip = g.clip == null ? null : new Rectangle(g.clip);
    }

    @Override
    public Graphics create() {
        return new ImageGraphics(this);
    }

    @Override
    public void translate(int x, int y) {
        originX += x;
        originY += y;
    }

    @Override
    public void translate(double tx, double ty) {
        if (tx != Math.rint(tx) || ty != Math.rint(ty)) {
            throw new UnsupportedOperationException("Graphics2D.translate by a fraction of a pixel");
        }
        translate((int) tx, (int) ty);
    }

    @Override
    public Color getColor() {
        return color;
    }

    @Override
    public void setColor(Color c) {
        if (c != null) {
            color = c;
        }
    }

    @Override
    public void setBackground(Color color) {
        background = color;
    }

    @Override
    public Color getBackground() {
        return background;
    }

    @Override
    public void setPaintMode() {
    }

    @Override
    public void setXORMode(Color c1) {
        throw new UnsupportedOperationException("Graphics.setXORMode");
    }

    @Override
    public Rectangle getClipBounds() {
        return clip == null ? null : new Rectangle(clip.x - originX, clip.y - originY, clip.width, clip.height);
    }

    @Override
    public void clipRect(int x, int y, int width, int height) {
        Rectangle r = new Rectangle(x + originX, y + originY, width, height);
        clip = clip == null ? r : clip.intersection(r);
        if (clip.width < 0 || clip.height < 0) {
            clip.width = Math.max(clip.width, 0);
            clip.height = Math.max(clip.height, 0);
        }
    }

    @Override
    public void setClip(int x, int y, int width, int height) {
        clip = new Rectangle(x + originX, y + originY, width, height);
    }

    @Override
    public Shape getClip() {
        return getClipBounds();
    }

    @Override
    public void setClip(Shape clip) {
        if (clip == null) {
            this.clip = null;
        } else if (clip instanceof Rectangle) {
            Rectangle r = (Rectangle) clip;
            setClip(r.x, r.y, r.width, r.height);
        } else {
            throw new UnsupportedOperationException("Graphics.setClip of a shape that is not a Rectangle");
        }
    }

    /** The part of a rectangle (image coordinates) inside the image and the clip. */
    private Rectangle visible(int x, int y, int w, int h) {
        Rectangle r = new Rectangle(x, y, w, h).intersection(new Rectangle(0, 0, image.getWidth(), image.getHeight()));
        if (clip != null) {
            r = r.intersection(clip);
        }
        return r;
    }

    private boolean inside(int x, int y) {
        return x >= 0 && y >= 0 && x < image.getWidth() && y < image.getHeight()
            && (clip == null || clip.contains(x, y));
    }

    /** Writes a color over one pixel: a replacement when opaque, else blended over it. */
    private void plot(int x, int y, int argb) {
        int a = argb >>> 24;
        if (a == 0xff) {
            image.setRGB(x, y, argb);
        } else if (a != 0) {
            image.setRGB(x, y, over(argb, image.getRGB(x, y)));
        }
    }

    /** A non-premultiplied color over another. */
    private static int over(int src, int dst) {
        float sa = (src >>> 24) / 255f;
        float da = (dst >>> 24) / 255f * (1 - sa);
        float a = sa + da;
        int out = Math.round(a * 255) << 24;
        for (int shift = 0; shift <= 16; shift += 8) {
            float c = ((src >> shift & 0xff) * sa + (dst >> shift & 0xff) * da) / a;
            out |= Math.round(c) << shift;
        }
        return out;
    }

    @Override
    public void fillRect(int x, int y, int width, int height) {
        if (width <= 0 || height <= 0) {
            return;
        }
        Rectangle r = visible(x + originX, y + originY, width, height);
        int argb = color.getRGB();
        for (int j = r.y; j < r.y + r.height; j++) {
            for (int i = r.x; i < r.x + r.width; i++) {
                plot(i, j, argb);
            }
        }
    }

    @Override
    public void clearRect(int x, int y, int width, int height) {
        if (width <= 0 || height <= 0) {
            return;
        }
        Rectangle r = visible(x + originX, y + originY, width, height);
        int argb = background.getRGB();
        for (int j = r.y; j < r.y + r.height; j++) {
            for (int i = r.x; i < r.x + r.width; i++) {
                image.setRGB(i, j, argb);
            }
        }
    }

    @Override
    public void drawLine(int x1, int y1, int x2, int y2) {
        int ax = x1 + originX;
        int ay = y1 + originY;
        int bx = x2 + originX;
        int by = y2 + originY;
        int dx = Math.abs(bx - ax);
        int dy = Math.abs(by - ay);
        int sx = ax < bx ? 1 : -1;
        int sy = ay < by ? 1 : -1;
        int argb = color.getRGB();
        // n steps along the longer axis; the other moves by n * minor / major rounded half up
        int major = Math.max(dx, dy);
        int minor = Math.min(dx, dy);
        for (int n = 0; n <= major; n++) {
            int m = major == 0 ? 0 : (int) ((2L * n * minor + major) / (2L * major));
            int x = dx >= dy ? ax + sx * n : ax + sx * m;
            int y = dx >= dy ? ay + sy * m : ay + sy * n;
            if (inside(x, y)) {
                plot(x, y, argb);
            }
        }
    }

    @Override
    public void copyArea(int x, int y, int width, int height, int dx, int dy) {
        if (width <= 0 || height <= 0) {
            return;
        }
        int[] pixels = new int[width * height];
        int sx = x + originX;
        int sy = y + originY;
        for (int j = 0; j < height; j++) {
            for (int i = 0; i < width; i++) {
                int px = sx + i;
                int py = sy + j;
                boolean in = px >= 0 && py >= 0 && px < image.getWidth() && py < image.getHeight();
                pixels[j * width + i] = in ? image.getRGB(px, py) : 0;
            }
        }
        for (int j = 0; j < height; j++) {
            for (int i = 0; i < width; i++) {
                int px = sx + i;
                int py = sy + j;
                boolean in = px >= 0 && py >= 0 && px < image.getWidth() && py < image.getHeight();
                if (in && inside(px + dx, py + dy)) {
                    image.setRGB(px + dx, py + dy, pixels[j * width + i]);
                }
            }
        }
    }

    @Override
    public boolean drawImage(Image img, int x, int y, ImageObserver observer) {
        return drawImage(img, x, y, null, observer);
    }

    @Override
    public boolean drawImage(Image img, int x, int y, Color bgcolor, ImageObserver observer) {
        if (img == null) {
            return true;
        }
        int w = img.getWidth(null);
        int h = img.getHeight(null);
        return drawImage(img, x, y, x + w, y + h, 0, 0, w, h, bgcolor, observer);
    }

    @Override
    public boolean drawImage(Image img, int x, int y, int width, int height, ImageObserver observer) {
        return drawImage(img, x, y, width, height, null, observer);
    }

    @Override
    public boolean drawImage(Image img, int x, int y, int width, int height, Color bgcolor, ImageObserver observer) {
        if (img == null) {
            return true;
        }
        if (width == 0 || height == 0) {
            return true;
        }
        return drawImage(img, x, y, x + width, y + height, 0, 0, img.getWidth(null), img.getHeight(null), bgcolor,
                         observer);
    }

    @Override
    public boolean drawImage(Image img, int dx1, int dy1, int dx2, int dy2, int sx1, int sy1, int sx2, int sy2,
                             ImageObserver observer) {
        return drawImage(img, dx1, dy1, dx2, dy2, sx1, sy1, sx2, sy2, null, observer);
    }

    @Override
    public boolean drawImage(Image img, int dx1, int dy1, int dx2, int dy2, int sx1, int sy1, int sx2, int sy2,
                             Color bgcolor, ImageObserver observer) {
        if (img == null) {
            return true;
        }
        if (!(img instanceof BufferedImage)) {
            throw new UnsupportedOperationException("Graphics.drawImage of an image that is not a BufferedImage");
        }
        BufferedImage src = (BufferedImage) img;
        if (dx1 == dx2 || dy1 == dy2 || sx1 == sx2 || sy1 == sy2) {
            return true;
        }
        // each destination pixel shows the source pixel under its center, found in 32.32 fixed point with
        // the scale rounded down (as the JDK's scaling loops do); a mirrored span is read backwards
        int dw = Math.abs(dx2 - dx1);
        int dh = Math.abs(dy2 - dy1);
        int sw = Math.abs(sx2 - sx1);
        int sh = Math.abs(sy2 - sy1);
        boolean flipX = (dx2 - dx1 < 0) != (sx2 - sx1 < 0);
        boolean flipY = (dy2 - dy1 < 0) != (sy2 - sy1 < 0);
        int left = Math.min(dx1, dx2);
        int top = Math.min(dy1, dy2);
        int srcLeft = Math.min(sx1, sx2);
        int srcTop = Math.min(sy1, sy2);
        Rectangle r = visible(left + originX, top + originY, dw, dh);
        int bg = bgcolor == null ? 0 : bgcolor.getRGB();
        long scaleX = ((long) sw << 32) / dw;
        long scaleY = ((long) sh << 32) / dh;
        for (int j = r.y; j < r.y + r.height; j++) {
            int ty = (int) (((j - originY - top) * scaleY + (scaleY >> 1)) >>> 32);
            int sy = srcTop + (flipY ? sh - 1 - ty : ty);
            for (int i = r.x; i < r.x + r.width; i++) {
                int tx = (int) (((i - originX - left) * scaleX + (scaleX >> 1)) >>> 32);
                int sx = srcLeft + (flipX ? sw - 1 - tx : tx);
                if (sx < 0 || sy < 0 || sx >= src.getWidth() || sy >= src.getHeight()) {
                    continue;
                }
                int argb = src.getRGB(sx, sy);
                if (bgcolor != null && argb >>> 24 != 0xff) {
                    argb = over(argb, bg);
                }
                plot(i, j, argb);
            }
        }
        return true;
    }

    @Override
    public void fill(Shape s) {
        if (s instanceof Rectangle) {
            Rectangle r = (Rectangle) s;
            fillRect(r.x, r.y, r.width, r.height);
            return;
        }
        throw new UnsupportedOperationException("Graphics2D.fill of a shape that is not a Rectangle");
    }

    @Override
    public void draw(Shape s) {
        if (s instanceof Rectangle) {
            Rectangle r = (Rectangle) s;
            drawRect(r.x, r.y, r.width, r.height);
            return;
        }
        throw new UnsupportedOperationException("Graphics2D.draw of a shape that is not a Rectangle");
    }

    @Override
    public void drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) {
        throw new UnsupportedOperationException("Graphics.drawRoundRect");
    }

    @Override
    public void fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) {
        throw new UnsupportedOperationException("Graphics.fillRoundRect");
    }

    @Override
    public void drawOval(int x, int y, int width, int height) {
        throw new UnsupportedOperationException("Graphics.drawOval");
    }

    @Override
    public void fillOval(int x, int y, int width, int height) {
        throw new UnsupportedOperationException("Graphics.fillOval");
    }

    @Override
    public void drawArc(int x, int y, int width, int height, int startAngle, int arcAngle) {
        throw new UnsupportedOperationException("Graphics.drawArc");
    }

    @Override
    public void fillArc(int x, int y, int width, int height, int startAngle, int arcAngle) {
        throw new UnsupportedOperationException("Graphics.fillArc");
    }

    @Override
    public void drawPolyline(int[] xPoints, int[] yPoints, int nPoints) {
        for (int i = 1; i < nPoints; i++) {
            drawLine(xPoints[i - 1], yPoints[i - 1], xPoints[i], yPoints[i]);
        }
    }

    @Override
    public void drawPolygon(int[] xPoints, int[] yPoints, int nPoints) {
        throw new UnsupportedOperationException("Graphics.drawPolygon");
    }

    @Override
    public void fillPolygon(int[] xPoints, int[] yPoints, int nPoints) {
        throw new UnsupportedOperationException("Graphics.fillPolygon");
    }

    @Override
    public void drawString(String str, int x, int y) {
        throw new UnsupportedOperationException("Graphics.drawString");
    }

    @Override
    public void dispose() {
        // holds nothing to release: drawing goes straight to the image
    }
}
