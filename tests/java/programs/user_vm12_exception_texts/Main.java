// The texts of the VM's own exceptions (casts, array and string indexes, array copies) and of the
// library's (number parsing, an annotation's toString with its defaults).
import java.lang.annotation.*;
import java.util.*;

public class Main {
    @Retention(RetentionPolicy.RUNTIME) @interface Ann { int n() default 3; String s() default "x\ty"; Class<?> c() default int[].class;
        ElementType e() default ElementType.FIELD; long[] ls() default {1L, 2L}; char ch() default 'q'; float f() default 1.5f; double d() default 1e10; byte b() default 1; String[] none(); Deprecated dep() default @Deprecated; }
    @Ann(n = 4, none = {"a", "b"}) static class Annotated {}
    @Retention(RetentionPolicy.RUNTIME) @interface Empty {}
    @Empty static class E {}

    interface Shape { double area(); }
    static abstract class Base implements Shape { }
    static class Sq extends Base { public double area() { return 4; } }

    class Inner { int v() { return secret * 2; } }
    private int secret = 21;
    static class Nested { private static int hidden() { return 7; } }

    public static void main(String[] args) throws Throwable {
        System.out.println(Annotated.class.getAnnotation(Ann.class));
        System.out.println(E.class.getAnnotation(Empty.class));
        Object o = 5;
        try { String s = (String) o; } catch (ClassCastException e) { System.out.println(e.getMessage()); }
        try { Object[] a = (Object[]) (Object) new int[1]; } catch (ClassCastException e) { System.out.println(e.getMessage()); }
        try { Runnable r = (Runnable) (Object) "s"; } catch (ClassCastException e) { System.out.println(e.getMessage()); }
        try { String[] sa = (String[]) new Object[1]; } catch (ClassCastException e) { System.out.println(e.getMessage()); }
        try { Object[] arr = new Integer[1]; arr[0] = "s"; } catch (ArrayStoreException e) { System.out.println(e.getMessage()); }
        try { System.arraycopy(new int[2], 0, new long[2], 0, 1); } catch (ArrayStoreException e) { System.out.println(e.getMessage()); }
        try { System.arraycopy(new Object[]{"s"}, 0, new Integer[2], 0, 1); } catch (ArrayStoreException e) { System.out.println(e.getMessage()); }
        try { System.arraycopy(new int[2], 0, new int[2], 1, 2); } catch (ArrayIndexOutOfBoundsException e) { System.out.println(e.getMessage()); }
        try { System.arraycopy("x", 0, new int[2], 0, 1); } catch (ArrayStoreException e) { System.out.println(e.getMessage()); }
        try { int[] x = new int[2]; x[2] = 1; } catch (ArrayIndexOutOfBoundsException e) { System.out.println(e.getMessage()); }
        try { "abc".charAt(5); } catch (StringIndexOutOfBoundsException e) { System.out.println(e.getMessage()); }
        try { "abc".substring(2, 1); } catch (StringIndexOutOfBoundsException e) { System.out.println(e.getMessage()); }
        try { "abc".substring(-1); } catch (StringIndexOutOfBoundsException e) { System.out.println(e.getMessage()); }
        try { new ArrayList<Integer>().get(0); } catch (IndexOutOfBoundsException e) { System.out.println(e.getMessage()); }
        try { Integer.parseInt("12x"); } catch (NumberFormatException e) { System.out.println(e.getMessage()); }
        try { Long.parseLong(""); } catch (NumberFormatException e) { System.out.println(e.getMessage()); }
        try { Integer.parseInt(null); } catch (NumberFormatException e) { System.out.println(e.getMessage()); }
        try { Double.parseDouble("1.2.3"); } catch (NumberFormatException e) { System.out.println(e.getMessage()); }
        try { Integer.valueOf("99999999999"); } catch (NumberFormatException e) { System.out.println(e.getMessage()); }
        System.out.println(new Main().new Inner().v() + " " + Nested.hidden() + " " + new Sq().area());
        Shape s = new Sq();
        System.out.println(s.area());
        // char arithmetic and compound assignments
        char ch = 'a'; ch += 1; ch++; byte by = (byte) 200; by >>>= 1; short sh = (short) 0x8000; sh >>= 4;
        System.out.println(ch + " " + by + " " + sh + " " + (char) 65 + (int) 'z' + " " + ('a' + 'b') + " " + (char) ('a' + 1));
        long big = Integer.MAX_VALUE; big += 1; int wrap = Integer.MAX_VALUE; wrap += 1;
        System.out.println(big + " " + wrap + " " + (Integer.MAX_VALUE * 2) + " " + Math.abs(Integer.MIN_VALUE) + " " + (-Long.MIN_VALUE));
        System.out.println(Math.round(-2.5) + " " + Math.round(2.5) + " " + Math.round(0.49999999999999994) + " " + Math.rint(2.5) + " " + Math.round(Float.NaN) + " " + Math.round(1e20));
        System.out.println(Float.toString(1.0E-4f) + " " + 0.001 + " " + 9999999.0 + " " + 1.0E7f + " " + Double.toString(4.9E-324) + " " + (float) 1e-46 + " " + Float.intBitsToFloat(0x7fc00001) + " " + Double.doubleToLongBits(-0.0));
        System.out.println(Integer.toBinaryString(-8 >>> 28) + " " + Long.toHexString(-1L >>> 4) + " " + Integer.toOctalString(-1) + " " + Integer.toString(-255, 16) + " " + Integer.toUnsignedString(-1) + " " + Long.toUnsignedString(-1L));
        String str = null;
        System.out.println("a" + str + 1 + 2 + 'c' + 1.0f + null + true + new char[0].length);
        StringBuilder sb = new StringBuilder();
        sb.append((Object) null).append((String) null).append((char[]) new char[] {'h'}).append(1e-5f).append(-0.0);
        System.out.println(sb);
    }
}
