package java.nio.channels;

/** Thrown when the channel is in the wrong blocking mode for the operation. */
public class IllegalBlockingModeException extends IllegalStateException {
    private static final long serialVersionUID = -3335774961855590474L;

    public IllegalBlockingModeException() {
    }
}
