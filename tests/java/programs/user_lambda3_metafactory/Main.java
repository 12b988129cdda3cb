import java.io.*;
import java.lang.invoke.*;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;

// Interface instances from method handles, the SerializedLambda a serialisable lambda writes, and
// the metafactory's refusal of an implementation whose types do not fit the instantiated type.
public class Main {
    public interface Named { String name(); default String greet() { return "hi " + name(); } }
    static String plain(String s) { return "[" + s + "]"; }
    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup L = MethodHandles.lookup();
        Named n = MethodHandleProxies.asInterfaceInstance(Named.class, MethodHandles.constant(String.class, "proxy"));
        System.out.println(n.name() + " " + n.greet() + " " + n.equals(n) + " " + (n.hashCode() == System.identityHashCode(n)) + " " + MethodHandleProxies.isWrapperInstance("x"));
        try { MethodHandleProxies.asInterfaceInstance(ArrayList.class, MethodHandles.constant(String.class, "x")); } catch (IllegalArgumentException e) { System.out.println("not interface: " + e.getMessage()); }
        try { MethodHandleProxies.asInterfaceInstance(Comparator.class, MethodHandles.constant(String.class, "x")).compare(1, 2); } catch (WrongMethodTypeException e) { System.out.println("WMTE"); } catch (Throwable e) { System.out.println(e.getClass().getName()); }
        try { MethodHandleProxies.wrapperInstanceTarget("x"); } catch (IllegalArgumentException e) { System.out.println("not wrapper: " + e.getMessage()); }
        Function<String, String> f = (Function<String, String> & Serializable) Main::plain;
        Method wr = f.getClass().getDeclaredMethod("writeReplace");
        wr.setAccessible(true);
        SerializedLambda sl = (SerializedLambda) wr.invoke(f);
        System.out.println(sl.getCapturingClass() + " " + sl.getFunctionalInterfaceClass() + " " + sl.getFunctionalInterfaceMethodName() + " " + sl.getFunctionalInterfaceMethodSignature() + " " + sl.getImplClass() + " " + sl.getImplMethodName() + " " + sl.getImplMethodSignature() + " " + sl.getImplMethodKind() + " " + sl.getInstantiatedMethodType() + " " + sl.getCapturedArgCount());
        System.out.println(sl);
        String cap = "c";
        Supplier<String> s = (Supplier<String> & Serializable) () -> cap + cap;
        SerializedLambda sl2;
        Method wr2 = s.getClass().getDeclaredMethod("writeReplace");
        wr2.setAccessible(true);
        sl2 = (SerializedLambda) wr2.invoke(s);
        System.out.println(sl2.getCapturedArgCount() + " " + sl2.getCapturedArg(0) + " " + sl2.getImplMethodName() + " " + sl2.getImplMethodKind());
        try {
            LambdaMetafactory.metafactory(L, "apply", MethodType.methodType(Function.class), MethodType.methodType(Object.class, Object.class),
                L.findStatic(Main.class, "plain", MethodType.methodType(String.class, String.class)), MethodType.methodType(Integer.class, Integer.class));
            System.out.println("no error");
        } catch (LambdaConversionException e) { System.out.println("LCE"); }
        try {
            LambdaMetafactory.metafactory(L, "apply", MethodType.methodType(String.class), MethodType.methodType(Object.class, Object.class),
                L.findStatic(Main.class, "plain", MethodType.methodType(String.class, String.class)), MethodType.methodType(String.class, String.class));
            System.out.println("no error");
        } catch (LambdaConversionException e) { System.out.println("LCE2"); }
        MethodHandle concat = L.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class));
        MethodHandle println = L.findVirtual(PrintStream.class, "println", MethodType.methodType(void.class, String.class));
        Object[][] cases = {
            {"captured type", MethodType.methodType(Function.class, Integer.class), concat, MethodType.methodType(String.class, String.class)},
            {"captured receiver", MethodType.methodType(Function.class, String.class), concat, MethodType.methodType(String.class, String.class)},
            {"receiver type", MethodType.methodType(Function.class, Object.class), concat, MethodType.methodType(String.class, String.class)},
            {"void result", MethodType.methodType(Function.class, PrintStream.class), println, MethodType.methodType(String.class, String.class)},
        };
        for (Object[] c : cases) {
            try {
                CallSite site = LambdaMetafactory.metafactory(L, "apply", (MethodType) c[1], MethodType.methodType(Object.class, Object.class),
                    (MethodHandle) c[2], (MethodType) c[3]);
                System.out.println(c[0] + ": linked " + site.type());
            } catch (LambdaConversionException e) {
                System.out.println(c[0] + ": LambdaConversionException");
            }
        }
    }
}
