package sun.nio.fs;

import java.util.ArrayList;
import java.util.List;

/** The Linux mount table and extended attributes. */
final class LinuxNativeDispatcher {
    static {
        init();
    }

    private LinuxNativeDispatcher() {
    }

    /** The entries of the mount table file, in its order. */
    static List<UnixMountEntry> mountEntries(String table) throws UnixException {
        List<UnixMountEntry> entries = new ArrayList<UnixMountEntry>();
        try (UnixNativeDispatcher.NativeString path = new UnixNativeDispatcher.NativeString(UnixPath.encode(table));
             UnixNativeDispatcher.NativeString mode = new UnixNativeDispatcher.NativeString(UnixPath.encode("r"))) {
            long stream = setmntent0(path.address, mode.address);
            try {
                for (;;) {
                    UnixMountEntry entry = new UnixMountEntry();
                    if (getmntent(stream, entry) < 0) {
                        break;
                    }
                    entries.add(entry);
                }
            } finally {
                endmntent(stream);
            }
        }
        return entries;
    }

    private static native void init();

    static native long setmntent0(long filename, long type) throws UnixException;

    static native int getmntent(long fp, UnixMountEntry entry) throws UnixException;

    static native void endmntent(long stream) throws UnixException;

    static native int fgetxattr0(int filedes, long nameAddress, long valueAddress, int valueLen)
            throws UnixException;

    static native void fsetxattr0(int filedes, long nameAddress, long valueAddress, int valueLen)
            throws UnixException;

    static native void fremovexattr0(int filedes, long nameAddress) throws UnixException;

    static native int flistxattr(int filedes, long listAddress, int size) throws UnixException;
}
