package java.awt;

/**
 * Drawing with the state of a two-dimensional renderer. The library's renderer draws on
 * BufferedImages with rectangular clips and integer translations; the members for strokes, paints,
 * composites, fonts and transforms are not part of it.
 */
public abstract class Graphics2D extends Graphics {
    protected Graphics2D() {
    }

    public abstract void setBackground(Color color);

    public abstract Color getBackground();

    public abstract void translate(double tx, double ty);

    public abstract void fill(Shape s);

    public abstract void draw(Shape s);
}
