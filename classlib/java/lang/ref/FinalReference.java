package java.lang.ref;

/** The reference kind of objects with a finalize method. */
class FinalReference<T> extends Reference<T> {
    public FinalReference(T referent, ReferenceQueue<? super T> q) {
        super(referent, q);
    }
}
