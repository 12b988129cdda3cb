package javax.imageio;

import java.io.IOException;

/** Thrown when reading or writing an image fails. */
public class IIOException extends IOException {
    private static final long serialVersionUID = 2682155209581081986L;

    public IIOException(String message) {
        super(message);
    }

    public IIOException(String message, Throwable cause) {
        super(message);
        initCause(cause);
    }
}
