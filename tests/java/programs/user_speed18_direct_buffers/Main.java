import java.nio.ByteBuffer;
import java.nio.ByteOrder;

/**
 * Direct byte buffers that the program makes before native code first asks about one: JNI's
 * address and capacity of buffers of every kind, then a buffer made by native code over its memory,
 * read and written from Java.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        ByteBuffer own = ByteBuffer.allocateDirect(32).order(ByteOrder.LITTLE_ENDIAN);
        own.putInt(0, 0x01020304);
        System.out.println("own: direct " + own.isDirect() + ", capacity " + own.capacity() + ", byte 0 " + own.get(0));
        System.loadLibrary("kelvra_jniregister");
        own.position(8);
        Object[][] cases = {
            {"allocated direct", own},
            {"slice of it", own.slice()},
            {"duplicate", own.duplicate()},
            {"heap", ByteBuffer.allocate(16)},
            {"wrapped array", ByteBuffer.wrap(new byte[4])},
            {"not a buffer", "text"},
        };
        for (Object[] c : cases) {
            System.out.println(c[0] + ": " + Reflect.bufferFacts(c[1]));
        }
        ByteBuffer made = Reflect.directBuffer();
        System.out.println("made by native code: direct " + made.isDirect() + ", capacity " + made.capacity()
                           + ", byte 0 " + made.get(0) + ", " + Reflect.bufferFacts(made));
        made.put(0, (byte) 7);
        System.out.println("after a store from Java: " + Reflect.bufferFacts(made));
        System.out.println("its slice: " + Reflect.bufferFacts(((ByteBuffer) made.position(60)).slice()));
    }
}

/** Natives bound by the library's JNI_OnLoad (tests/native/jniregister.c). */
class Registered {
    static native int twice(int x);
    native String greet(String name);
}

/** Natives of the JNI library kelvra_jniregister, bound by their JNI names. */
class Reflect {
    static native ByteBuffer directBuffer();
    static native String bufferFacts(Object buffer);
}
