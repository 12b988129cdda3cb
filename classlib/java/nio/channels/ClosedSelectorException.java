package java.nio.channels;

/** Thrown when the selector is closed. */
public class ClosedSelectorException extends IllegalStateException {
    private static final long serialVersionUID = 6466297122317847835L;

    public ClosedSelectorException() {
    }
}
