/** One JNI misuse per run, named by the argument (run by check_jni_cases.py with -Xcheck:jni). */
public class Misuse {
    long wide = 1;
    int narrow = 2;
    static int shared = 3;

    static class Sub extends Misuse {}

    static int answer() { return 42; }

    public static void main(String[] args) {
        System.loadLibrary("kelvra_jnitest");
        Misuse m = new Misuse();
        System.out.println("before " + args[0]);
        switch (args[0]) {
            case "wrongFieldType": wrongFieldType(m); break;
            case "staticThroughInstance": staticThroughInstance(m); break;
            case "wrongClass": wrongClass(m, "not a Misuse"); break;
            case "callWithPending": callWithPending(new IllegalStateException("pending")); break;
            case "regionOfWrongType": regionOfWrongType(new int[4]); break;
            case "releaseForeignPointer": releaseForeignPointer(new int[4]); break;
            case "wrongReturnType": wrongReturnType(Long.valueOf(5)); break;
            case "lengthOfNull": lengthOfNull(); break;
            case "wrongFieldTypeWhenAttached": wrongFieldTypeWhenAttached(m); break;
            case "envOnOtherThread": envOnOtherThread(false); break;
            case "envOnAttachedThread": envOnOtherThread(true); break;
            case "malformedUtf8":
                System.out.println("made " + malformedUtf8().length() + " characters");
                return;
            case "staticThroughSubclass":
                System.out.println("answer " + staticThroughSubclass(Sub.class));
                return;
            default: throw new IllegalArgumentException(args[0]);
        }
        System.out.println("not reached");
    }

    static native void wrongFieldType(Object o);
    static native void staticThroughInstance(Object o);
    static native void wrongClass(Object o, Object other);
    static native void callWithPending(Throwable t);
    static native void regionOfWrongType(int[] a);
    static native void releaseForeignPointer(int[] a);
    static native void wrongReturnType(Object o);
    static native void lengthOfNull();
    static native int staticThroughSubclass(Class<?> sub);
    static native void wrongFieldTypeWhenAttached(Object o);
    static native String malformedUtf8();
    static native void envOnOtherThread(boolean attach);
}
