package java.awt.geom;

/** Thrown when a path operation does not fit the path's state, such as a segment before the first moveTo. */
public class IllegalPathStateException extends RuntimeException {
    private static final long serialVersionUID = -5158084205220481094L;

    public IllegalPathStateException() {
    }

    public IllegalPathStateException(String s) {
        super(s);
    }
}
