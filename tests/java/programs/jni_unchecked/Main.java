import java.util.Arrays;

/**
 * JNI behaviour only this VM shows: elements and critical access hand out a contiguous array in
 * place (release modes then change nothing), short strings in place when a zero unit follows their
 * characters; and the answers to misuse the JDK leaves undefined: regions and elements of another
 * array type, a release of a foreign pointer, an object array filled with an element of the wrong
 * type, Throw of a non-Throwable, NewString of a negative length, a direct buffer beyond 2^31-1
 * bytes.
 */
public class Main {
    public static void main(String[] args) {
        System.loadLibrary("kelvra_jnitest");
        int[] heapInts = new int[6];
        System.out.println("modes in place: " + TreeNatives.modes(heapInts) + ", " + Arrays.toString(heapInts));
        for (String s : new String[] {"abc", "abcdef", "abcdefg", "abcdefgh", "abcdefghi"}) {
            System.out.println("string of " + s.length() + ": " + TreeNatives.stringChars(s));
        }
        System.out.println("misuse: " + TreeNatives.misuse(new int[4], Integer.class));
    }
}

/** Natives of the JNI library kelvra_jnitest (tests/native/jniarrays.c). */
class TreeNatives {
    static native String modes(int[] a);
    static native String stringChars(String s);
    static native String misuse(Object ints, Class<?> integerClass);
}
