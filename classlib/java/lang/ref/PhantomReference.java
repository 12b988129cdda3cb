package java.lang.ref;

/** A reference that never gives its referent back; it is enqueued after the referent died. */
public class PhantomReference<T> extends Reference<T> {
    public T get() {
        return null;
    }

    public PhantomReference(T referent, ReferenceQueue<? super T> q) {
        super(referent, q);
    }
}
