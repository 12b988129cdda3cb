package java.awt.image;

/** Thrown when an image operation cannot process its image. */
public class ImagingOpException extends RuntimeException {
    private static final long serialVersionUID = 8026288481846276658L;

    public ImagingOpException(String s) {
        super(s);
    }
}
