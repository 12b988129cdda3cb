package sun.nio.fs;

/** The byte copy between two descriptors of a file copy. */
final class UnixCopyFile {
    private UnixCopyFile() {
    }

    /** Copies the rest of src to dst; ECANCELED when the int at cancelAddress (if not 0) becomes non-zero. */
    static native void transfer(int dst, int src, long cancelAddress) throws UnixException;
}
