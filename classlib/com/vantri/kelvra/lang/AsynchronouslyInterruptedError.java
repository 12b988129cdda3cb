package com.vantri.kelvra.lang;

/** The base class of errors that end a blocking operation of a thread from outside. */
public class AsynchronouslyInterruptedError extends Error {
    private static final long serialVersionUID = 1L;

    public AsynchronouslyInterruptedError() {
        super();
    }

    public AsynchronouslyInterruptedError(String message) {
        super(message);
    }
}
