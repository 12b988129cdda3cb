package java.util.concurrent.locks;

/** A pair of locks: one for readers, which may share it, and one for the single writer. */
public interface ReadWriteLock {
    Lock readLock();

    Lock writeLock();
}
