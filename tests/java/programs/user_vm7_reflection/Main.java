import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.reflect.Array;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Proxy;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.lang.reflect.WildcardType;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Map;

// Reflection as frameworks use it: generic signatures and their texts, modifiers, annotations with
// defaults, proxies of interfaces with default methods, reflective arrays, final fields, and the
// names of nested, local and anonymous classes and of arrays.
public class Main {
    @Retention(RetentionPolicy.RUNTIME)
    @interface Info {
        String name() default "none";

        int[] sizes() default {1, 2};

        Class<?> type() default Object.class;

        RetentionPolicy policy() default RetentionPolicy.CLASS;
    }

    interface Greeter {
        String name();

        default String greet() {
            return "hello " + name();
        }
    }

    static abstract class Base<T extends Comparable<? super T>, U> implements Comparator<T> {
        public abstract <R> List<? extends R> pick(Map<String, ? super U> in, T[] array)
                throws java.io.IOException, IllegalStateException;

        // (toGenericString lists a method's type parameters without their bounds in Java 8 only)
        <N extends Number & Runnable, M extends N> void bounded(N n, M m) {
        }
    }

    static class Impl extends Base<String, List<Integer>> {
        @Info(name = "cmp", sizes = {})
        public int compare(String a, String b) {
            return a.compareTo(b);
        }

        @Info
        public <R> List<? extends R> pick(Map<String, ? super List<Integer>> in, String[] array) {
            return null;
        }

        protected static transient volatile int[][] table = null;
        private final String fixed = new String("before");
        private static final String CONSTANT = "constant";
        public synchronized native void nat();
    }

    static String sortedMethods(Class<?> c) {
        Method[] ms = c.getDeclaredMethods();
        List<String> out = new ArrayList<String>();
        for (Method m : ms) if (!m.isSynthetic()) out.add(m.toGenericString());
        java.util.Collections.sort(out);
        return String.join("\n  ", out);
    }

    public static void main(String[] args) throws Exception {
        Type superType = Impl.class.getGenericSuperclass();
        System.out.println("generic superclass: " + superType);
        ParameterizedType p = (ParameterizedType) superType;
        System.out.println("raw " + p.getRawType() + " owner " + p.getOwnerType() + " args "
                + Arrays.toString(p.getActualTypeArguments()));
        System.out.println("interfaces of Base: " + Arrays.toString(Base.class.getGenericInterfaces()));
        TypeVariable<?>[] vars = Base.class.getTypeParameters();
        for (TypeVariable<?> v : vars) {
            System.out.println("variable " + v + " bounds " + Arrays.toString(v.getBounds()) + " declared by "
                    + v.getGenericDeclaration());
        }
        WildcardType w = (WildcardType) ((ParameterizedType) vars[0].getBounds()[0]).getActualTypeArguments()[0];
        System.out.println("wildcard " + w + " upper " + Arrays.toString(w.getUpperBounds()) + " lower "
                + Arrays.toString(w.getLowerBounds()));
        Method pick = Base.class.getMethod("pick", Map.class, Comparable[].class);
        System.out.println("pick: " + pick.toGenericString());
        System.out.println("pick plain: " + pick);
        System.out.println("pick return: " + pick.getGenericReturnType() + ", params "
                + Arrays.toString(pick.getGenericParameterTypes()) + ", throws "
                + Arrays.toString(pick.getGenericExceptionTypes()));
        System.out.println("methods of Impl:\n  " + sortedMethods(Impl.class));
        for (TypeVariable<?> v : Base.class.getDeclaredMethod("bounded", Number.class, Number.class).getTypeParameters()) {
            System.out.println("method variable " + v + " bounds " + Arrays.toString(v.getBounds()) + " of "
                    + ((Method) v.getGenericDeclaration()).getName());
        }
        for (String f : new String[] {"table", "fixed", "CONSTANT"}) {
            Field field = Impl.class.getDeclaredField(f);
            System.out.println("field " + Modifier.toString(field.getModifiers()) + " | " + field.toGenericString());
        }
        System.out.println("modifier texts: " + Modifier.toString(0xfff) + " | " + Modifier.toString(Modifier.INTERFACE | Modifier.ABSTRACT)
                + " | class " + Modifier.toString(Impl.class.getModifiers()) + " | interface "
                + Modifier.toString(Greeter.class.getModifiers()) + " | annotation " + Modifier.toString(Info.class.getModifiers()));

        Info declared = Impl.class.getMethod("compare", String.class, String.class).getAnnotation(Info.class);
        Info defaults = Impl.class.getMethod("pick", Map.class, String[].class).getAnnotation(Info.class);
        System.out.println("annotation: " + declared.name() + " " + Arrays.toString(declared.sizes()) + " " + declared.type().getName()
                + " " + declared.policy());
        System.out.println("defaults: " + defaults.name() + " " + Arrays.toString(defaults.sizes()) + " " + defaults.type().getName()
                + " " + defaults.policy() + " type " + defaults.annotationType().getSimpleName());
        System.out.println("equal defaults: " + defaults.equals(Impl.class.getMethod("pick", Map.class, String[].class).getAnnotation(Info.class))
                + " differ: " + defaults.equals(declared) + " hash stable: " + (defaults.hashCode() == defaults.hashCode()));
        Method nameMethod = Info.class.getMethod("sizes");
        System.out.println("default value: " + Arrays.toString((int[]) nameMethod.getDefaultValue()));
        int[] sizes = defaults.sizes();
        sizes[0] = 99;
        System.out.println("array member copied: " + defaults.sizes()[0]);

        final List<String> calls = new ArrayList<String>();
        InvocationHandler h = new InvocationHandler() {
            public Object invoke(Object proxy, Method method, Object[] a) {
                calls.add(method.getName() + (method.isDefault() ? "(default)" : "") + " from "
                        + method.getDeclaringClass().getSimpleName());
                if (method.getName().equals("name")) return "proxy";
                if (method.getName().equals("greet")) return "proxied greet";
                if (method.getName().equals("hashCode")) return 5;
                if (method.getName().equals("equals")) return proxy == a[0];
                return "text";
            }
        };
        Greeter g = (Greeter) Proxy.newProxyInstance(Greeter.class.getClassLoader(), new Class<?>[] {Greeter.class}, h);
        System.out.println("proxy: " + g.name() + " / " + g.greet() + " / " + g.hashCode() + " / " + g.equals(g) + " / " + g);
        System.out.println("calls: " + calls);
        System.out.println("is proxy: " + Proxy.isProxyClass(g.getClass()) + " " + Proxy.isProxyClass(Main.class)
                + " final " + Modifier.isFinal(g.getClass().getModifiers()) + " handler same " + (Proxy.getInvocationHandler(g) == h));
        try {
            Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {Impl.class}, h);
        } catch (IllegalArgumentException e) {
            System.out.println("proxy of a class: " + e.getMessage());
        }

        Method max = Math.class.getMethod("max", int.class, int.class);
        Object[][] maxArgs = {{1, 2}, {1, null}, {1L, 2}, {1}, {(short) 3, 'a'}, {(byte) -1, Integer.valueOf(-2)}};
        for (Object[] a : maxArgs) {
            try {
                System.out.println("max" + Arrays.toString(a) + " = " + max.invoke(null, a));
            } catch (IllegalArgumentException e) {
                System.out.println("max" + Arrays.toString(a) + ": " + e);
            }
        }

        Object ints = Array.newInstance(int.class, 2, 3);
        System.out.println("new int[2][3]: " + ints.getClass().getName() + " " + Array.getLength(Array.get(ints, 1)));
        Object[][] cells = new String[2][2];
        Object[][] cloned = cells.clone();
        System.out.println("clone is shallow: " + (cloned[0] == cells[0]) + " " + (cloned != cells) + " "
                + cloned.getClass().getSimpleName() + " " + cells.getClass().getCanonicalName());
        String[] arrayCases = {"negative", "void", "zero dims", "too many dims", "not array get", "wrong type set", "index"};
        for (String c : arrayCases) {
            try {
                arrayCase(c);
                System.out.println(c + ": nothing");
            } catch (Exception e) {
                System.out.println(c + ": " + e.getClass().getName());
            }
        }
        Object[] runnables = new Runnable[1];
        System.out.println("arrays of interfaces: " + (runnables instanceof Runnable[]) + " " + (runnables instanceof Object[])
                + " " + Runnable[].class.isAssignableFrom(Thread[].class) + " " + Object[].class.isAssignableFrom(int[].class)
                + " " + Cloneable.class.isAssignableFrom(int[][].class) + " " + Arrays.toString(int[].class.getInterfaces()));
        System.out.println("array class modifiers: " + Modifier.toString(String[].class.getModifiers()) + " | "
                + Modifier.toString(int[].class.getModifiers()) + " | " + Modifier.toString(Greeter[].class.getModifiers()));

        Impl impl = new Impl();
        Field fixed = Impl.class.getDeclaredField("fixed");
        fixed.setAccessible(true);
        fixed.set(impl, "after");
        System.out.println("final instance field set: " + fixed.get(impl));
        Field constant = Impl.class.getDeclaredField("CONSTANT");
        constant.setAccessible(true);
        try {
            constant.set(null, "changed");
        } catch (IllegalAccessException e) {
            System.out.println("static final refused: " + e.getClass().getSimpleName());
        }
        try {
            fixed.set(impl, 1);
        } catch (IllegalArgumentException e) {
            System.out.println("wrong type refused");
        }

        Runnable anon = new Runnable() {
            public void run() {
            }
        };
        class Local {
        }
        Object lambda = (Runnable) () -> { };
        Class<?>[] named = {Main.class, Impl.class, Info.class, anon.getClass(), Local.class, Local[].class, int[][].class,
            Map.Entry.class, String[][].class};
        for (Class<?> c : named) {
            System.out.println(c.getName() + " simple=" + c.getSimpleName() + " canonical=" + c.getCanonicalName()
                    + " anonymous=" + c.isAnonymousClass() + " local=" + c.isLocalClass() + " member=" + c.isMemberClass()
                    + " enclosing=" + (c.getEnclosingClass() == null ? null : c.getEnclosingClass().getName())
                    + " declaring=" + (c.getDeclaringClass() == null ? null : c.getDeclaringClass().getName()));
        }
        System.out.println("enclosing method of Local: " + Local.class.getEnclosingMethod().getName()
                + ", of anon: " + anon.getClass().getEnclosingMethod().getName());
        System.out.println("lambda class: synthetic=" + lambda.getClass().isSynthetic() + " anonymous="
                + lambda.getClass().isAnonymousClass() + " interfaces=" + Arrays.toString(lambda.getClass().getInterfaces()));
        System.out.println("declared classes of Main: " + sortedNames(Main.class.getDeclaredClasses()));
    }

    static String sortedNames(Class<?>[] cs) {
        List<String> out = new ArrayList<String>();
        for (Class<?> c : cs) out.add(c.getName());
        java.util.Collections.sort(out);
        return out.toString();
    }

    static void arrayCase(String c) throws Exception {
        switch (c) {
            case "negative": Array.newInstance(int.class, -1); break;
            case "void": Array.newInstance(void.class, 1); break;
            case "zero dims": Array.newInstance(int.class, new int[0]); break;
            case "too many dims": Array.newInstance(int.class, new int[256]); break;
            case "not array get": Array.get("x", 0); break;
            case "wrong type set": Array.set(new int[1], 0, "s"); break;
            case "index": Array.getInt(new int[1], 1); break;
            default: break;
        }
    }
}
