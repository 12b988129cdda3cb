package sun.nio.ch;

import java.io.FileDescriptor;
import java.nio.ByteBuffer;
import java.nio.MappedByteBuffer;
import sun.reflect.CallerSensitive;
import sun.reflect.Reflection;

/** How the file channels make mapped buffers, whose constructors java.nio keeps to itself. */
public final class MappedBuffers {
    private MappedBuffers() {
    }

    /** Makes a mapped buffer over capacity bytes at address whose cleaner runs unmapper. */
    public interface Maker {
        MappedByteBuffer make(long address, int capacity, boolean readOnly, FileDescriptor fd, Runnable unmapper);
    }

    private static volatile Maker maker;

    /** Called once, by java.nio's direct byte buffer class as it is initialised. */
    @CallerSensitive
    public static void setMaker(Maker m) {
        Class<?> caller = Reflection.getCallerClass();
        if (caller == null || caller.getClassLoader() != null || !caller.getName().equals("java.nio.DirectByteBuffer")) {
            throw new SecurityException("MappedBuffers.setMaker");
        }
        maker = m;
    }

    static MappedByteBuffer make(long address, int capacity, boolean readOnly, FileDescriptor fd, Runnable unmapper) {
        if (maker == null) {
            ByteBuffer.allocateDirect(0);   // initialises the direct buffer class, which sets the maker
        }
        return maker.make(address, capacity, readOnly, fd, unmapper);
    }
}
