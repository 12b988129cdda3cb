import java.lang.reflect.Method;

import sun.reflect.Reflection;

// The VM's answers to the class library's questions about the call stack: the class a number of
// frames up, the caller of a caller-sensitive method, and the access flags of classes.
public class Main {
    interface Shape {
    }

    enum Color { RED }

    @interface Marker {
    }

    static abstract class Base {
    }

    static class Helper {
        static Class<?> at(int depth) {
            return Reflection.getCallerClass(depth);
        }

        static Class<?> twoUp() {
            return Deeper.at(3);
        }

        private static void secret() {
        }
    }

    static class Deeper {
        static Class<?> at(int depth) {
            return Reflection.getCallerClass(depth);
        }
    }

    public static class Inspector extends SecurityManager {
        public Class[] context() {
            return getClassContext();
        }

        public ClassLoader loader() {
            return currentClassLoader();
        }

        public int depth(String name) {
            return classDepth(name);
        }

        public int loaderDepth() {
            return classLoaderDepth();
        }

        public Class<?> loadedClass() {
            return currentLoadedClass();
        }

        public boolean inLoader() {
            return inClassLoader();
        }
    }

    // Defines Main$Foreign itself (from its class file), so that class is not of the system loader.
    static class ForeignLoader extends ClassLoader {
        ForeignLoader() {
            super(Main.class.getClassLoader());
        }

        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.startsWith("Main$Foreign")) {
                return super.loadClass(name, resolve);
            }
            Class<?> c = findLoadedClass(name);
            if (c != null) {
                return c;
            }
            try (java.io.InputStream in = Main.class.getResourceAsStream("/" + name + ".class")) {
                java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
                byte[] buf = new byte[4096];
                int n;
                while ((n = in.read(buf)) > 0) {
                    out.write(buf, 0, n);
                }
                byte[] bytes = out.toByteArray();
                return defineClass(name, bytes, 0, bytes.length);
            } catch (java.io.IOException e) {
                throw new ClassNotFoundException(name, e);
            }
        }
    }

    // A privileged action of the system loader asking the inspector.
    public static class Asking implements java.security.PrivilegedAction<String> {
        private final Inspector inspector;

        public Asking(Inspector inspector) {
            this.inspector = inspector;
        }

        public String run() {
            return "loader: " + inspector.loader() + ", loaded class: " + name(inspector.loadedClass())
                   + ", loader depth: " + inspector.loaderDepth();
        }
    }

    // Asks the inspector from a class of the foreign loader, directly and from inside a privileged
    // action that the foreign class started (its own frame is then outside the action).
    public static class Foreign {
        public static String ask(Inspector inspector) {
            return "loader is foreign: " + (inspector.loader() == Foreign.class.getClassLoader())
                   + ", loaded class: " + name(inspector.loadedClass())
                   + ", loader depth: " + inspector.loaderDepth()
                   + ", in class loader: " + inspector.inLoader()
                   + ", depth of Main$Foreign: " + inspector.depth("Main$Foreign")
                   + ", depth of Main: " + inspector.depth("Main");
        }

        public static String askPrivileged(Inspector inspector) {
            return java.security.AccessController.doPrivileged(new Asking(inspector));
        }

        public static String askThroughReflection(Inspector inspector) throws Exception {
            return "loader depth: " + Inspector.class.getMethod("loaderDepth").invoke(inspector)
                   + ", depth of Main$Foreign: "
                   + Inspector.class.getMethod("depth", String.class).invoke(inspector, "Main$Foreign");
        }
    }

    static class Nested {
        static Class[] context(Inspector inspector) {
            return inspector.context();
        }
    }

    public static String name(Class<?> c) {
        return c == null ? "null" : c.getName();
    }

    public static void main(String[] args) throws Exception {
        System.out.println("depth 0: " + name(Reflection.getCallerClass(0)));
        System.out.println("depth 1: " + name(Reflection.getCallerClass(1)));
        System.out.println("helper depth 1: " + name(Helper.at(1)));
        System.out.println("helper depth 2: " + name(Helper.at(2)));
        System.out.println("three frames up: " + name(Helper.twoUp()));
        System.out.println("beyond the stack: " + name(Reflection.getCallerClass(1000)));

        try {
            Reflection.getCallerClass();
            System.out.println("caller of an ordinary method: no error");
        } catch (InternalError e) {
            System.out.println("caller of an ordinary method: " + e.getMessage());
        }

        Method secret = Helper.class.getDeclaredMethod("secret");
        try {
            secret.invoke(null);
            System.out.println("private method of another class: invoked");
        } catch (IllegalAccessException e) {
            System.out.println("private method of another class: " + e.getClass().getName());
        }

        Class<?> forName = Class.forName("Main$Deeper");
        System.out.println("forName through the caller's loader: " + name(forName));

        try {
            System.loadLibrary("kelvra_no_such_library");
            System.out.println("loadLibrary of a missing library: loaded");
        } catch (UnsatisfiedLinkError e) {
            System.out.println("loadLibrary of a missing library: UnsatisfiedLinkError");
        }

        Inspector inspector = new Inspector();
        Class[] context = Nested.context(inspector);
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < context.length && i < 3; i++) {
            sb.append(' ').append(context[i].getName());
        }
        System.out.println("class context: " + context.length + sb);
        System.out.println("current class loader with only system classes: " + inspector.loader());
        System.out.println("loaded class with only system classes: " + name(inspector.loadedClass()));
        System.out.println("class loader depth with only system classes: " + inspector.loaderDepth());
        System.out.println("latest user-defined loader is the application's: "
                           + (sun.misc.VM.latestUserDefinedLoader() == Main.class.getClassLoader()));
        System.out.println("class depth of Main: " + inspector.depth("Main"));
        System.out.println("class depth of Main$Inspector: " + inspector.depth("Main$Inspector"));
        System.out.println("class depth of java.lang.SecurityManager: " + inspector.depth("java.lang.SecurityManager"));
        System.out.println("class depth of a class not on the stack: " + inspector.depth("Main$Helper"));
        try {
            inspector.depth(null);
            System.out.println("class depth of null: no exception");
        } catch (NullPointerException e) {
            System.out.println("class depth of null: NullPointerException");
        }
        Class<?> foreign = Class.forName("Main$Foreign", true, new ForeignLoader());
        System.out.println("foreign class of another loader: " + (foreign != Foreign.class));
        for (String question : new String[] {"ask", "askPrivileged", "askThroughReflection"}) {
            System.out.println(question + ": " + foreign.getMethod(question, Inspector.class).invoke(null, inspector));
        }

        Class<?>[] classes = {Main.class, Shape.class, Color.class, Marker.class, Base.class, Helper.class,
                              Runnable.class, String.class, Thread.State.class};
        for (int i = 0; i < classes.length; i++) {
            int flags = Reflection.getClassAccessFlags(classes[i]);
            System.out.println("access flags " + classes[i].getName() + ": 0x" + Integer.toHexString(flags)
                               + ((flags & ~0x7631) == 0 ? "" : " outside the class-file bits"));
        }
    }
}
