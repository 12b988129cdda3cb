package java.nio.channels;

/** Thrown when the server channel is not bound yet. */
public class NotYetBoundException extends IllegalStateException {
    private static final long serialVersionUID = 4640999303950202242L;

    public NotYetBoundException() {
    }
}
