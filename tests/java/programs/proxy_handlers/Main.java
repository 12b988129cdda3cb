import java.io.IOException;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.lang.reflect.UndeclaredThrowableException;
import java.util.Arrays;

/** Dynamic proxies: one and several interfaces, default methods, Object methods, exceptions. */
public class Main {
    public interface Greeter {
        String greet(String name);

        int add(int a, long b);

        default String twice(String s) {
            return s + s;
        }
    }

    public interface Counter {
        long next();

        void reset() throws IOException;
    }

    interface Hidden {
        double half(double d);
    }

    /** Records every call and answers by method name. */
    static final class Recorder implements InvocationHandler {
        final StringBuilder log = new StringBuilder();
        Object answer;
        Throwable failure;

        public Object invoke(Object proxy, Method m, Object[] args) throws Throwable {
            log.append(m.getName()).append(args == null ? "()" : Arrays.toString(args)).append(';');
            if (failure != null) {
                throw failure;
            }
            switch (m.getName()) {
                case "hashCode": return 42;
                case "equals": return proxy == args[0];
                case "toString": return "recorder";
                default: return answer;
            }
        }
    }

    public static void main(String[] args) throws Exception {
        Recorder r = new Recorder();
        Object p = Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {Greeter.class, Counter.class}, r);
        Greeter g = (Greeter) p;
        Counter c = (Counter) p;
        r.answer = "hi";
        System.out.println("greet: " + g.greet("bob"));
        r.answer = 7;
        System.out.println("add: " + g.add(3, 4L));
        r.answer = "ab";
        System.out.println("default through handler: " + g.twice("x"));
        r.answer = 9L;
        System.out.println("next: " + c.next());
        r.answer = null;
        c.reset();
        System.out.println("object methods: " + p.hashCode() + " " + p.equals(p) + " " + p.equals("x") + " " + p);
        System.out.println("log: " + r.log);

        System.out.println("is proxy class: " + Proxy.isProxyClass(p.getClass()) + " " + Proxy.isProxyClass(Main.class));
        System.out.println("handler: " + (Proxy.getInvocationHandler(p) == r));
        System.out.println("same class: " + (p.getClass() == Proxy.getProxyClass(Main.class.getClassLoader(), Greeter.class, Counter.class)));
        System.out.println("interfaces: " + Arrays.toString(p.getClass().getInterfaces()));
        System.out.println("instance of Proxy: " + (p instanceof Proxy));

        // Exceptions: unchecked pass, declared checked pass, undeclared checked are wrapped.
        String[] cases = {"unchecked", "declared", "undeclared"};
        Throwable[] failures = {new IllegalStateException("bad"), new IOException("io"), new Exception("checked")};
        for (int i = 0; i < cases.length; i++) {
            r.failure = failures[i];
            try {
                if (i == 2) {
                    g.greet("x");
                } else {
                    c.reset();
                }
            } catch (UndeclaredThrowableException e) {
                System.out.println(cases[i] + ": wrapped " + e.getUndeclaredThrowable() + " cause " + e.getCause());
            } catch (Exception e) {
                System.out.println(cases[i] + ": " + e);
            }
        }
        r.failure = null;

        // Return values a primitive method cannot take.
        r.answer = null;
        try {
            g.add(1, 2);
        } catch (NullPointerException e) {
            System.out.println("null for int: NullPointerException");
        }
        r.answer = "text";
        try {
            g.add(1, 2);
        } catch (ClassCastException e) {
            System.out.println("String for int: ClassCastException");
        }

        // A non-public interface: the proxy class is made in its package.
        Hidden h = (Hidden) Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {Hidden.class},
                (proxy, m, a) -> ((Double) a[0]) / 2);
        System.out.println("non-public interface: " + h.half(5.0) + " same package "
                           + h.getClass().getName().startsWith("$Proxy"));

        // Invalid requests.
        Object[][] bad = {
            {new Class<?>[] {String.class}, "not an interface"},
            {new Class<?>[] {Greeter.class, Greeter.class}, "repeated"},
        };
        for (Object[] b : bad) {
            try {
                Proxy.getProxyClass(Main.class.getClassLoader(), (Class<?>[]) b[0]);
                System.out.println(b[1] + ": accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(b[1] + ": " + e.getMessage());
            }
        }
        try {
            Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {Greeter.class}, null);
        } catch (NullPointerException e) {
            System.out.println("null handler: NullPointerException");
        }
        try {
            Proxy.getInvocationHandler("x");
        } catch (IllegalArgumentException e) {
            System.out.println("not a proxy: " + e.getMessage());
        }
    }
}
