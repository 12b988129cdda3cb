package java.nio.channels;

/** Thrown when the channel is not connected yet. */
public class NotYetConnectedException extends IllegalStateException {
    private static final long serialVersionUID = 4697316551909513464L;

    public NotYetConnectedException() {
    }
}
