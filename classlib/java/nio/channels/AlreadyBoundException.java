package java.nio.channels;

/** Thrown when the network channel is already bound. */
public class AlreadyBoundException extends IllegalStateException {
    private static final long serialVersionUID = 6796072983322737592L;

    public AlreadyBoundException() {
    }
}
