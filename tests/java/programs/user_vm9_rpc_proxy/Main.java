import java.io.IOException;
import java.lang.reflect.*;
import java.util.*;

// A remote-call stub as RPC libraries make them: a dynamic proxy whose handler turns every call
// into a message, answered by a fake transport. Checked exceptions the interface declares pass
// through the proxy unchanged; undeclared ones arrive wrapped in UndeclaredThrowableException;
// hashCode, equals and toString go through the handler; default methods run the interface's code
// when the handler calls them on the proxy's behalf; primitive results unbox, a null for a primitive
// result and a result of the wrong type fail with the proxy's own errors.
public class Main {
    static class RemoteException extends Exception {
        RemoteException(String m) { super(m); }
    }

    interface Service {
        String echo(String s) throws RemoteException;
        int add(int a, int b);
        long total(long... values);
        void fail(String kind) throws RemoteException, IOException;
        boolean flag();
        double ratio();
        char letter();
        Object[] pair(Object a, Object b);
        default String greet(String who) throws RemoteException { return "hello " + echo(who); }
    }

    interface Audited {
        String echo(String s) throws IOException;
        default int version() { return 2; }
    }

    static final class Transport {
        final List<String> log = new ArrayList<String>();

        Object send(String method, Object[] args) throws Throwable {
            log.add(method + (args == null ? "[]" : Arrays.deepToString(args)));
            if (method.equals("echo")) return args[0] == null ? null : "<" + args[0] + ">";
            if (method.equals("add")) return (Integer) args[0] + (Integer) args[1];
            if (method.equals("total")) {
                long sum = 0;
                for (long v : (long[]) args[0]) sum += v;
                return sum;
            }
            if (method.equals("fail")) {
                String kind = (String) args[0];
                if (kind.equals("remote")) throw new RemoteException("remote down");
                if (kind.equals("io")) throw new IOException("pipe");
                if (kind.equals("state")) throw new IllegalStateException("bad state");
                if (kind.equals("error")) throw new AssertionError("assert");
                if (kind.equals("checked")) throw new java.util.concurrent.TimeoutException("slow");
                if (kind.equals("interrupted")) throw new InterruptedException("stop");
                return null;
            }
            if (method.equals("flag")) return null;
            if (method.equals("ratio")) return "not a double";
            if (method.equals("letter")) return 'x';
            if (method.equals("pair")) return new Object[] {args[1], args[0]};
            throw new UnsupportedOperationException(method);
        }
    }

    static final class Stub implements InvocationHandler {
        final Transport transport;
        final String name;

        Stub(Transport t, String name) {
            transport = t;
            this.name = name;
        }

        public Object invoke(Object proxy, Method m, Object[] args) throws Throwable {
            if (m.getDeclaringClass() == Object.class) {
                if (m.getName().equals("hashCode")) return name.hashCode();
                if (m.getName().equals("equals")) {
                    Object other = args[0];
                    return other != null && Proxy.isProxyClass(other.getClass())
                            && Proxy.getInvocationHandler(other) instanceof Stub
                            && ((Stub) Proxy.getInvocationHandler(other)).name.equals(name);
                }
                if (m.getName().equals("toString")) return "Stub[" + name + "]";
            }
            if (m.isDefault()) return "default:" + m.getName();
            return transport.send(m.getName(), args);
        }
    }

    static void call(String label, Callable c) {
        try {
            System.out.println(label + " -> " + c.call());
        } catch (UndeclaredThrowableException e) {
            System.out.println(label + " !! UndeclaredThrowableException cause " + e.getCause() + " undeclared "
                    + e.getUndeclaredThrowable() + " message " + e.getMessage());
        } catch (ClassCastException | NullPointerException e) {
            System.out.println(label + " !! " + e.getClass().getName());
        } catch (Throwable t) {
            System.out.println(label + " !! " + t);
        }
    }

    interface Callable {
        Object call() throws Throwable;
    }

    public static void main(String[] args) throws Exception {
        final Transport t = new Transport();
        final Service s = (Service) Proxy.newProxyInstance(Service.class.getClassLoader(),
                new Class<?>[] {Service.class, Audited.class}, new Stub(t, "svc"));
        final Service same = (Service) Proxy.newProxyInstance(Service.class.getClassLoader(),
                new Class<?>[] {Service.class, Audited.class}, new Stub(t, "svc"));
        final Service other = (Service) Proxy.newProxyInstance(Service.class.getClassLoader(),
                new Class<?>[] {Service.class}, new Stub(t, "other"));
        System.out.println("same class: " + (s.getClass() == same.getClass()) + ", other class: " + (s.getClass() == other.getClass()));
        System.out.println("is proxy: " + Proxy.isProxyClass(s.getClass()) + " " + Proxy.isProxyClass(Service.class));
        System.out.println("modifiers: " + Modifier.toString(s.getClass().getModifiers()));
        System.out.println("interfaces: " + Arrays.toString(s.getClass().getInterfaces()));
        System.out.println("super: " + s.getClass().getSuperclass().getName());
        System.out.println("toString: " + s + " hash ok: " + (s.hashCode() == "svc".hashCode()));
        System.out.println("equals: " + s.equals(same) + " " + s.equals(other) + " " + s.equals(null) + " " + s.equals("svc"));
        call("echo", new Callable() { public Object call() throws Throwable { return s.echo("hi"); } });
        call("echo null", new Callable() { public Object call() throws Throwable { return s.echo(null); } });
        call("add", new Callable() { public Object call() throws Throwable { return s.add(2, 40); } });
        call("total", new Callable() { public Object call() throws Throwable { return s.total(1, 2, 3, 4); } });
        call("total none", new Callable() { public Object call() throws Throwable { return s.total(); } });
        for (final String kind : new String[] {"remote", "io", "state", "error", "checked", "interrupted", "none"}) {
            call("fail " + kind, new Callable() { public Object call() throws Throwable { s.fail(kind); return "ok"; } });
        }
        call("flag null for boolean", new Callable() { public Object call() throws Throwable { return s.flag(); } });
        call("ratio of a String", new Callable() { public Object call() throws Throwable { return s.ratio(); } });
        call("letter", new Callable() { public Object call() throws Throwable { return s.letter(); } });
        call("pair", new Callable() { public Object call() throws Throwable { return Arrays.toString(s.pair(1, "b")); } });
        call("default greet", new Callable() { public Object call() throws Throwable { return s.greet("x"); } });
        call("audited echo", new Callable() { public Object call() throws Throwable { return ((Audited) s).echo("a"); } });
        call("audited version", new Callable() { public Object call() throws Throwable { return ((Audited) s).version(); } });
        call("not audited", new Callable() { public Object call() throws Throwable { return ((Audited) (Object) other).version(); } });
        System.out.println("log " + t.log);

        Method echo = Service.class.getMethod("echo", String.class);
        System.out.println("exceptions of echo: " + Arrays.toString(echo.getExceptionTypes()));
        Method proxied = s.getClass().getMethod("echo", String.class);
        System.out.println("proxy echo declared by proxy: " + Proxy.isProxyClass(proxied.getDeclaringClass())
                + " final: " + Modifier.isFinal(proxied.getModifiers()) + " exceptions " + proxied.getExceptionTypes().length);
        Method proxiedFail = s.getClass().getMethod("fail", String.class);
        System.out.println("proxy fail exceptions: " + Arrays.toString(proxiedFail.getExceptionTypes()));
        try {
            proxied.invoke(s, (Object) null);
            System.out.println("reflective echo ok");
        } catch (InvocationTargetException e) {
            System.out.println("reflective: " + e.getCause());
        }
        try {
            Service.class.getMethod("fail", String.class).invoke(s, "remote");
        } catch (InvocationTargetException e) {
            System.out.println("reflective fail: " + e.getCause());
        }
        try {
            Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {String.class}, new Stub(t, "x"));
        } catch (IllegalArgumentException e) {
            System.out.println("class not interface: " + e.getMessage());
        }
        try {
            Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {Service.class, Service.class}, new Stub(t, "x"));
        } catch (IllegalArgumentException e) {
            System.out.println("repeated: " + e.getMessage());
        }
        try {
            Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {Service.class}, null);
        } catch (NullPointerException e) {
            System.out.println("null handler: NPE");
        }
        try {
            Proxy.getInvocationHandler("no proxy");
        } catch (IllegalArgumentException e) {
            System.out.println("not a proxy: " + e.getMessage());
        }
        Runnable r = (Runnable) Proxy.newProxyInstance(null, new Class<?>[] {Runnable.class}, new InvocationHandler() {
            public Object invoke(Object p, Method m, Object[] a) {
                System.out.println("run through boot-loader proxy, args " + a);
                return null;
            }
        });
        r.run();
        System.out.println("boot proxy loader: " + r.getClass().getClassLoader());
        Comparable<String> cmp = (Comparable<String>) Proxy.newProxyInstance(null, new Class<?>[] {Comparable.class},
                new InvocationHandler() {
                    public Object invoke(Object p, Method m, Object[] a) { return 7L; }
                });
        try {
            cmp.compareTo("x");
        } catch (ClassCastException e) {
            System.out.println("long for int: ClassCastException");
        }
    }
}
