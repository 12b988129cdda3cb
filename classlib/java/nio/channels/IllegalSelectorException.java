package java.nio.channels;

/** Thrown when the channel was not created by the selector's provider. */
public class IllegalSelectorException extends IllegalArgumentException {
    private static final long serialVersionUID = -8406323347253320987L;

    public IllegalSelectorException() {
    }
}
