package com.vantri.kelvra.lang;

/** Thrown by a monitor entry or wait that would close a cycle of threads waiting for each other. */
public class DeadLockError extends Error {
    private static final long serialVersionUID = 1L;

    public DeadLockError() {
        super();
    }

    public DeadLockError(String message) {
        super(message);
    }
}
