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

    static class Inspector extends SecurityManager {
        Class[] context() {
            return getClassContext();
        }

        ClassLoader loader() {
            return currentClassLoader();
        }

        int depth(String name) {
            return classDepth(name);
        }
    }

    static class Nested {
        static Class[] context(Inspector inspector) {
            return inspector.context();
        }
    }

    static String name(Class<?> c) {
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
        System.out.println("current class loader is the application's: "
                           + (inspector.loader() == Main.class.getClassLoader()));
        System.out.println("latest user-defined loader is the application's: "
                           + (sun.misc.VM.latestUserDefinedLoader() == Main.class.getClassLoader()));
        try {
            System.out.println("class depth: " + inspector.depth("Main"));
        } catch (InternalError e) {
            System.out.println("class depth: " + e.getMessage());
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
