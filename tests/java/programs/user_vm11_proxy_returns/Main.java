import java.io.FileNotFoundException;
import java.io.IOException;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.lang.reflect.UndeclaredThrowableException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

// Proxies of interfaces that declare one method signature with different return types: the proxy
// class has a method for each return type, each declaring the checked exceptions its own interface
// methods agree on, so a call through either interface reaches the handler with that interface's
// Method and wraps only what its method does not declare. Return types that no one type is more
// specific than (or a primitive among several) are refused, naming the signature and the types;
// methods of Object redeclared in an interface reach the handler as Object's.
public class Main {
    interface Source {
        Object get() throws IOException;

        void run() throws IOException, InterruptedException;

        String toString();
    }

    interface Named {
        String get() throws FileNotFoundException;

        void run() throws InterruptedException;

        int hashCode();
    }

    interface Chars {
        CharSequence get() throws Exception;
    }

    interface Ints {
        int m(String s, int[] a, Object[][] o);
    }

    interface Longs {
        long m(String s, int[] a, Object[][] o);
    }

    interface Runs {
        Runnable n();
    }

    interface Compares {
        Comparable<?> n();
    }

    interface Objects {
        Object n();
    }

    interface Threads {
        Thread n();
    }

    interface Nothing {
        void v();
    }

    interface Something {
        Object v();
    }

    static String describe(Method m) {
        return m.getDeclaringClass().getSimpleName() + "." + m.getName() + "()"
                + m.getReturnType().getSimpleName() + " throws " + Arrays.toString(m.getExceptionTypes());
    }

    public static void main(String[] args) throws Exception {
        final List<String> calls = new ArrayList<String>();
        InvocationHandler h = (proxy, m, a) -> {
            calls.add(describe(m));
            switch (m.getName()) {
                case "get":
                    if (m.getReturnType() == Object.class) return 42;
                    if (m.getReturnType() == String.class) throw new FileNotFoundException("named");
                    throw new IOException("not declared by every get");
                case "run":
                    throw new IOException("from run");
                case "toString":
                    return "the proxy";
                case "hashCode":
                    return 7;
                default:
                    return Boolean.FALSE;
            }
        };
        Object p = Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {Source.class, Named.class,
                Chars.class}, h);
        System.out.println("through Source: " + ((Source) p).get());
        try {
            ((Named) p).get();
        } catch (FileNotFoundException e) {
            System.out.println("through Named: " + e);
        }
        try {
            ((Chars) p).get();
        } catch (UndeclaredThrowableException e) {
            System.out.println("through Chars: undeclared " + e.getUndeclaredThrowable());
        } catch (IOException e) {
            System.out.println("through Chars: declared " + e);
        }
        for (int i = 0; i < 2; i++) {
            try {
                if (i == 0) ((Source) p).run();
                else ((Named) p).run();
            } catch (UndeclaredThrowableException e) {
                System.out.println("run through " + (i == 0 ? "Source" : "Named") + ": undeclared " + e.getCause());
            }
        }
        System.out.println(p.toString() + " " + p.hashCode() + " " + p.equals(p));
        for (String call : calls) System.out.println("handler saw " + call);
        List<String> methods = new ArrayList<String>();
        for (Method m : p.getClass().getDeclaredMethods()) {
            if (m.getName().equals("get") || m.getName().equals("run")) {
                methods.add(m.getName() + "()" + m.getReturnType().getSimpleName() + " throws "
                        + Arrays.toString(m.getExceptionTypes()));
            }
        }
        Collections.sort(methods);
        System.out.println("proxy class methods " + methods);

        Class<?>[][] refused = {{Ints.class, Longs.class}, {Runs.class, Compares.class},
            {Objects.class, Runs.class, Compares.class}, {Compares.class, Objects.class, Runs.class},
            {Runs.class, Threads.class}, {Objects.class, Threads.class, Runs.class}, {Threads.class, Compares.class},
            {Nothing.class, Something.class}, {Something.class, Nothing.class},
            {Compares.class, Threads.class, Runs.class}, {Runs.class, Compares.class, Threads.class}};
        for (Class<?>[] interfaces : refused) {
            List<String> names = new ArrayList<String>();
            for (Class<?> c : interfaces) names.add(c.getSimpleName());
            try {
                Class<?> c = Proxy.getProxyClass(Main.class.getClassLoader(), interfaces);
                Object q = c.getConstructor(InvocationHandler.class).newInstance((InvocationHandler) (x, m, a) -> null);
                System.out.println(names + ": made, " + (interfaces[0] == Runs.class ? ((Runs) q).n() : "no call"));
            } catch (IllegalArgumentException e) {
                System.out.println(names + ": " + e.getMessage());
            }
        }
    }
}
