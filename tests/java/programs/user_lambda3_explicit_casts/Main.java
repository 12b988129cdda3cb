import java.lang.invoke.*;
import java.util.*;
// MethodHandles.explicitCastArguments for every pair of primitive types and between references,
// wrappers and primitives: Java casts, a boolean as the low bit, null as zero, interfaces unchecked.
public class Main {
    static final Class<?>[] PRIMS = {boolean.class, byte.class, short.class, char.class, int.class, long.class, float.class, double.class};
    static final Object[] VALUES = {true, false, (byte) -3, (short) 300, 'A', 257, -1, 3_000_000_000L, 2.75f, -1.5e10, 1e300, Float.NaN};
    static String cast(Class<?> from, Class<?> to, Object v) {
        try {
            MethodHandle id = MethodHandles.identity(to);
            MethodHandle h = MethodHandles.explicitCastArguments(id, MethodType.methodType(to, from));
            return String.valueOf(h.invoke(v)).replace("\u0000", "\\0");
        } catch (Throwable t) { return t.getClass().getSimpleName(); }
    }
    public static void main(String[] a) throws Throwable {
        for (Class<?> from : PRIMS) for (Class<?> to : PRIMS) {
            StringBuilder sb = new StringBuilder(from + "->" + to + ":");
            for (Object v : VALUES) {
                Class<?> vp = MethodType.methodType(v.getClass()).unwrap().returnType();
                if (vp != from) continue;
                sb.append(' ').append(cast(from, to, v));
            }
            System.out.println(sb);
        }
        Class<?>[] refs = {Object.class, Number.class, Integer.class, Long.class, Boolean.class, Character.class, Comparable.class, String.class};
        for (Class<?> from : refs) for (Class<?> to : PRIMS) {
            StringBuilder sb = new StringBuilder(from.getSimpleName() + "->" + to + ":");
            for (Object v : new Object[]{null, 5, 3_000_000_000L, true, 'x', 1.5, "s"}) {
                if (v != null && !from.isInstance(v)) continue;
                sb.append(' ').append(cast(from, to, v));
            }
            System.out.println(sb);
        }
        for (Class<?> from : PRIMS) for (Class<?> to : refs) {
            Object v = from == boolean.class ? (Object) true : from == char.class ? (Object) 'c' : MethodHandles.explicitCastArguments(MethodHandles.constant(int.class, 65), MethodType.methodType(from)).invoke();
            System.out.println(from + "->" + to.getSimpleName() + ": " + cast(from, to, v));
        }
        System.out.println("String->Runnable: " + cast(String.class, Runnable.class, "str") + " " + cast(String.class, Integer.class, "str") + " " + cast(Object.class, Runnable.class, 1));
        System.out.println(cast(void.class, int.class, null));
        MethodHandle v = MethodHandles.explicitCastArguments(MethodHandles.constant(int.class, 7), MethodType.methodType(void.class));
        System.out.println(v.type() + " " + v.invoke());
        try { MethodHandles.explicitCastArguments(MethodHandles.constant(int.class, 7), MethodType.methodType(void.class, int.class)); } catch (Throwable t) { System.out.println(t); }
    }
}
