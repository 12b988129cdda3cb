package com.vantri.kelvra.lang;

import java.lang.ref.WeakReference;

/** The object behind a JNI weak global reference: a weak reference to the object it stands for. */
public final class WeakGlobalRef extends WeakReference<Object> {
    private WeakGlobalRef(Object referent) {
        super(referent);
    }

    /** Called by the VM for NewWeakGlobalRef. */
    public static WeakGlobalRef create(Object referent) {
        return new WeakGlobalRef(referent);
    }
}
