package com.vantri.kelvra.lang;

/** Thrown in a thread whose blocking I/O call was interrupted or is not allowed. */
public class BlockingIoInterruptedError extends AsynchronouslyInterruptedError {
    private static final long serialVersionUID = 1L;

    public BlockingIoInterruptedError() {
        super();
    }

    public BlockingIoInterruptedError(String message) {
        super(message);
    }
}
