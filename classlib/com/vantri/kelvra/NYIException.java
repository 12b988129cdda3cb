package com.vantri.kelvra;

/** Thrown by a native of the class library whose platform operation this VM does not implement. */
public class NYIException extends UnsupportedOperationException {
    private static final long serialVersionUID = 1L;

    public NYIException() {
        super();
    }

    public NYIException(String message) {
        super(message);
    }
}
