package com.vantri.kelvra.jit;

/** A compiler using the compiled-code interface met a constant-pool entry that cannot be resolved. */
public class CannotCompileException extends Exception {
    private static final long serialVersionUID = 1L;

    public CannotCompileException(String message) {
        super(message);
    }
}
