import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandleInfo;
import java.lang.invoke.MethodHandleProxies;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.lang.reflect.Method;
import java.util.Arrays;
import java.util.Collection;
import java.util.Comparator;
import java.util.List;
import java.util.function.IntBinaryOperator;

/**
 * Method types parsed and printed, handles cracked with revealDirect, and interfaces implemented
 * by handles through MethodHandleProxies.
 */
public class Main {
    interface Row {
        Object run() throws Throwable;
    }

    static void row(String what, Row r) {
        String result;
        try {
            result = String.valueOf(r.run());
        } catch (Throwable t) {
            result = t.getClass().getName();
        }
        System.out.println(what + " -> " + result);
    }

    public static class Account {
        public static int opened;
        public long balance;
        public Account() { }
        public static int add(int a, int b) { return a + b; }
        public long deposit(long amount) { balance += amount; return balance; }
        public static String tags(String... tags) { return String.join("|", tags); }
    }

    public interface Shape {
        double area();
        default String describe() { return "shape of " + area(); }
        static String kind() { return "static in Shape"; }
    }

    public interface Square extends Shape { }

    public interface Greeter {
        String greet(String who);
        default String twice(String who) { return greet(who) + greet(who); }
    }

    public static void main(String[] args) throws Throwable {
        final ClassLoader loader = Main.class.getClassLoader();
        String[] descriptors = {"()V", "(IJ)D", "([Ljava/lang/String;Z)Ljava/lang/Object;", "(Ljava/util/List;[[I)C",
                                "(Main$Account)V", "(I", "()", "(Ljava/lang/Nope;)V", "(Q)V", "V", "()II"};
        for (final String d : descriptors) {
            row("fromMethodDescriptorString " + d, () -> {
                MethodType t = MethodType.fromMethodDescriptorString(d, loader);
                return t + " " + t.toMethodDescriptorString() + " params " + t.parameterList();
            });
        }
        final MethodType mixed = MethodType.methodType(int.class, Integer.class, long.class, String.class, char.class);
        row("wrap", () -> mixed.wrap());
        row("unwrap", () -> mixed.wrap().unwrap());
        row("erase", () -> mixed.erase());
        row("generic", () -> mixed.generic());
        row("hasPrimitives hasWrappers", () -> mixed.hasPrimitives() + " " + mixed.hasWrappers() + " "
                + mixed.wrap().hasPrimitives() + " " + MethodType.methodType(void.class).hasPrimitives());
        row("genericMethodType", () -> MethodType.genericMethodType(2) + " " + MethodType.genericMethodType(1, true));
        row("changes", () -> mixed.changeParameterType(1, double.class).changeReturnType(void.class)
                .insertParameterTypes(0, Object[].class).dropParameterTypes(2, 4).appendParameterTypes(List.class));
        row("equals and hashCode", () -> mixed.equals(MethodType.methodType(int.class, Integer.class, long.class,
                String.class, char.class)) + " " + (mixed.hashCode() == MethodType.methodType(int.class,
                Arrays.<Class<?>>asList(Integer.class, long.class, String.class, char.class)).hashCode()));
        row("void parameter", () -> MethodType.methodType(int.class, void.class));
        row("null parameter", () -> MethodType.methodType(int.class, (Class<?>) null));
        row("bad drop range", () -> mixed.dropParameterTypes(3, 1));
        row("lastParameterType of none", () -> MethodType.methodType(int.class).lastParameterType());
        row("parameterArray is a copy", () -> {
            Class<?>[] ps = mixed.parameterArray();
            ps[0] = Object.class;
            return mixed.parameterType(0).getSimpleName();
        });

        // cracking direct handles
        final MethodHandles.Lookup lookup = MethodHandles.lookup();
        MethodHandle[] handles = {
            lookup.findStatic(Account.class, "add", MethodType.methodType(int.class, int.class, int.class)),
            lookup.findVirtual(Account.class, "deposit", MethodType.methodType(long.class, long.class)),
            lookup.findConstructor(Account.class, MethodType.methodType(void.class)),
            lookup.findGetter(Account.class, "balance", long.class),
            lookup.findStaticSetter(Account.class, "opened", int.class),
            lookup.findVirtual(Collection.class, "size", MethodType.methodType(int.class)),
            lookup.findStatic(Account.class, "tags", MethodType.methodType(String.class, String[].class)),
            lookup.findSpecial(Object.class, "toString", MethodType.methodType(String.class), Main.class),
        };
        for (final MethodHandle h : handles) {
            row("revealDirect " + h.type(), () -> {
                MethodHandleInfo info = lookup.revealDirect(h);
                return MethodHandleInfo.referenceKindToString(info.getReferenceKind()) + " "
                        + info.getDeclaringClass().getSimpleName() + "." + info.getName() + " " + info.getMethodType()
                        + " varargs " + info.isVarArgs() + " modifiers " + info.getModifiers() + " | " + info;
            });
        }
        row("reflectAs", () -> lookup.revealDirect(handles[0]).reflectAs(Method.class, lookup).getName());
        row("reflectAs wrong kind", () -> lookup.revealDirect(handles[0]).reflectAs(java.lang.reflect.Field.class,
                lookup));
        row("revealDirect of a bound handle", () -> lookup.revealDirect(handles[1].bindTo(new Account())));
        row("referenceKindToString 0", () -> MethodHandleInfo.referenceKindToString(0));
        row("toString of kinds", () -> MethodHandleInfo.toString(MethodHandleInfo.REF_invokeStatic, Account.class,
                "add", MethodType.methodType(int.class, int.class, int.class)));

        // members an interface inherits from its superinterfaces
        final Square square = () -> 4.0;
        row("inherited abstract", () -> lookup.findVirtual(Square.class, "area", MethodType.methodType(double.class))
                .invoke(square));
        row("inherited default", () -> lookup.findVirtual(Square.class, "describe",
                MethodType.methodType(String.class)).invoke(square));
        row("inherited default of the library", () -> lookup.findVirtual(List.class, "stream",
                MethodType.methodType(java.util.stream.Stream.class)).invoke(Arrays.asList(3, 1, 2)).toString()
                .startsWith("java.util.stream."));
        row("Iterable.forEach through Collection", () -> {
            final StringBuilder sb = new StringBuilder();
            final java.util.function.Consumer<Object> append = sb::append;
            lookup.findVirtual(Collection.class, "forEach", MethodType.methodType(void.class,
                    java.util.function.Consumer.class)).invoke(Arrays.asList(1, 2, 3), append);
            return sb;
        });
        row("static interface method is not inherited", () -> lookup.findVirtual(Square.class, "kind",
                MethodType.methodType(String.class)));
        row("static interface method through findStatic", () -> lookup.findStatic(Square.class, "kind",
                MethodType.methodType(String.class)));

        // interfaces implemented by handles
        final MethodHandle add = handles[0];
        final IntBinaryOperator op = MethodHandleProxies.asInterfaceInstance(IntBinaryOperator.class, add);
        row("proxy call", () -> op.applyAsInt(40, 2));
        row("proxy recognised", () -> MethodHandleProxies.isWrapperInstance(op) + " "
                + (MethodHandleProxies.wrapperInstanceTarget(op) == add) + " "
                + MethodHandleProxies.wrapperInstanceType(op).getSimpleName());
        row("proxy Object methods", () -> op.equals(op) + " " + (op.hashCode() == System.identityHashCode(op)));
        final MethodHandle greet = MethodHandles.dropArguments(MethodHandles.constant(String.class, "hi"), 0,
                String.class);
        final Greeter g = MethodHandleProxies.asInterfaceInstance(Greeter.class, greet);
        row("proxy with a default method", () -> g.greet("x") + " " + g.twice("y"));
        row("proxy converts arguments", () -> MethodHandleProxies.asInterfaceInstance(Comparator.class,
                MethodHandles.dropArguments(MethodHandles.constant(int.class, -1), 0, Object.class, Object.class))
                .compare("a", "b"));
        row("proxy of a class", () -> MethodHandleProxies.asInterfaceInstance(Object.class, add));
        row("proxy of a non-functional interface", () -> MethodHandleProxies.asInterfaceInstance(List.class, add));
        row("plain object is no wrapper", () -> MethodHandleProxies.isWrapperInstance("text"));
    }
}
