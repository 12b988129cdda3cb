package java.awt.image;

/** Thrown when a raster's layout is invalid. */
public class RasterFormatException extends RuntimeException {
    private static final long serialVersionUID = 96598996116164315L;

    public RasterFormatException(String s) {
        super(s);
    }
}
