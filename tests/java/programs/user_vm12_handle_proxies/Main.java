import java.lang.invoke.*;
import java.lang.reflect.Modifier;
import java.util.Comparator;
import java.util.concurrent.Callable;
import java.util.function.IntBinaryOperator;

public class Main {
    static int add(int a, int b) { return a + b; }
    static String hello() throws Exception { throw new java.io.IOException("io"); }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup l = MethodHandles.lookup();
        MethodHandle add = l.findStatic(Main.class, "add", MethodType.methodType(int.class, int.class, int.class));
        IntBinaryOperator op = MethodHandleProxies.asInterfaceInstance(IntBinaryOperator.class, add);
        Class<?> c = op.getClass();
        System.out.println(op.applyAsInt(2, 3));
        System.out.println("synthetic " + c.isSynthetic() + " public " + Modifier.isPublic(c.getModifiers())
                           + " final " + Modifier.isFinal(c.getModifiers()) + " anonymous " + c.isAnonymousClass()
                           + " local " + c.isLocalClass() + " member " + c.isMemberClass());
        System.out.println(IntBinaryOperator.class.isAssignableFrom(c) + " " + (op instanceof Runnable) + " " + (op instanceof Comparator));
        Object lambda = (Runnable) () -> { };
        Object[] candidates = {op, lambda, "text", null, new Object()};
        for (Object x : candidates) {
            System.out.print(MethodHandleProxies.isWrapperInstance(x) + " ");
        }
        System.out.println();
        System.out.println(MethodHandleProxies.wrapperInstanceTarget(op) == add);
        System.out.println(MethodHandleProxies.wrapperInstanceType(op));
        IntBinaryOperator op2 = MethodHandleProxies.asInterfaceInstance(IntBinaryOperator.class, MethodHandles.dropArguments(MethodHandles.constant(int.class, 9), 0, int.class, int.class));
        try {
            MethodHandleProxies.asInterfaceInstance(IntBinaryOperator.class, MethodHandles.constant(String.class, "s"));
        } catch (WrongMethodTypeException e) {
            System.out.println("WMTE");
        }
        for (Object x : new Object[] {lambda, "text", null}) {
            try {
                MethodHandleProxies.wrapperInstanceTarget(x);
                System.out.println("no exception");
            } catch (IllegalArgumentException e) {
                System.out.println("IAE " + e.getMessage());
            } catch (NullPointerException e) {
                System.out.println("NPE");
            }
            try {
                MethodHandleProxies.wrapperInstanceType(x);
                System.out.println("no exception");
            } catch (IllegalArgumentException e) {
                System.out.println("IAE " + e.getMessage());
            } catch (NullPointerException e) {
                System.out.println("NPE");
            }
        }
        Callable<?> call = MethodHandleProxies.asInterfaceInstance(Callable.class, l.findStatic(Main.class, "hello", MethodType.methodType(String.class)));
        try { call.call(); } catch (java.io.IOException e) { System.out.println("declared " + e.getMessage()); }
        Runnable r = MethodHandleProxies.asInterfaceInstance(Runnable.class, l.findStatic(Main.class, "hello", MethodType.methodType(String.class)));
        try { r.run(); } catch (java.lang.reflect.UndeclaredThrowableException e) { System.out.println("undeclared " + e.getCause()); }
        System.out.println(MethodHandleProxies.wrapperInstanceType(r) + " " + MethodHandleProxies.wrapperInstanceType(call) + " " + (op.equals(op) + " " + op.equals(op2) + " " + (op.hashCode() == System.identityHashCode(op))));
        try { MethodHandleProxies.asInterfaceInstance(Comparable.class, null); } catch (NullPointerException e) { System.out.println("NPE target"); }
        try { MethodHandleProxies.asInterfaceInstance(String.class, add); } catch (IllegalArgumentException e) { System.out.println("IAE " + e.getMessage()); }
        try { MethodHandleProxies.asInterfaceInstance(java.util.Iterator.class, add); } catch (IllegalArgumentException e) { System.out.println("IAE " + e.getMessage()); }
    }
}
