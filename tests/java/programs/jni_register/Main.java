import java.nio.ByteBuffer;

/**
 * Natives bound by RegisterNatives in a library's JNI_OnLoad, unregistered and registered again;
 * reflection objects and JNI IDs converted both ways; direct byte buffers over native memory.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        System.loadLibrary("kelvra_jniregister");
        System.out.println("registered static: " + Registered.twice(21));
        System.out.println("registered instance: " + new Registered().greet("Java"));
        System.out.println("unregister: " + Reflect.unregister());
        try {
            System.out.println("after unregister: " + Registered.twice(1));
        } catch (UnsatisfiedLinkError e) {
            System.out.println("after unregister: " + e.getClass().getName());
        }
        System.out.println("register another function: " + Reflect.registerOther() + ", twice(5) now " + Registered.twice(5));
        System.out.println("register wrong: " + Reflect.registerWrong());
        System.out.println("reflection: " + Reflect.roundTrip(Registered.class));
        System.out.println("call through a Method: "
                           + Reflect.callReflected(Registered.class, Registered.class.getDeclaredMethod("twice", int.class), 7));
        ByteBuffer direct = Reflect.directBuffer();
        System.out.println("direct buffer: direct " + direct.isDirect() + ", capacity " + direct.capacity() + ", "
                           + Reflect.bufferFacts(direct));
        System.out.println("heap buffer: " + Reflect.bufferFacts(ByteBuffer.allocate(16)));
        System.out.println("not a buffer: " + Reflect.bufferFacts("text"));
        System.out.println("negative capacity: " + Reflect.negativeBuffer());
    }
}

/** Natives bound by the library's JNI_OnLoad (tests/native/jniregister.c). */
class Registered {
    static int COUNT = 5;
    static native int twice(int x);
    native String greet(String name);
    int notNative() { return 0; }
}

/** Natives of the JNI library kelvra_jniregister, bound by their JNI names. */
class Reflect {
    static native int unregister();
    static native int registerOther();
    static native String registerWrong();
    static native String roundTrip(Class<?> c);
    static native int callReflected(Class<?> c, java.lang.reflect.Method m, int x);
    static native ByteBuffer directBuffer();
    static native String bufferFacts(Object buffer);
    static native String negativeBuffer();
}
