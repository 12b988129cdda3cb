import java.lang.reflect.Method;

// Class loaders as programs write them: the same class in two loaders, a child-first loader,
// initialisation on first reflective use after Class.forName without initialisation, and a failed
// static initialiser seen again.
public class Main {
    static byte[] classBytes(String name) throws Exception {
        return ClassBytes.of(name);
    }

    // Loads the named classes itself (child first), everything else from its parent.
    static class ChildFirst extends ClassLoader {
        private final java.util.Set<String> own;

        ChildFirst(ClassLoader parent, String... names) {
            super(parent);
            own = new java.util.HashSet<String>(java.util.Arrays.asList(names));
        }

        @Override
        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            synchronized (getClassLoadingLock(name)) {
                Class<?> c = findLoadedClass(name);
                if (c == null && own.contains(name)) {
                    try {
                        byte[] b = classBytes(name);
                        c = defineClass(name, b, 0, b.length);
                    } catch (Exception e) {
                        throw new ClassNotFoundException(name, e);
                    }
                }
                if (c == null) return super.loadClass(name, resolve);
                if (resolve) resolveClass(c);
                return c;
            }
        }
    }

    public interface Shape {
        int area();
    }

    public static class Widget implements Shape {
        public int area() {
            return 6;
        }

        public String toString() {
            return "Widget";
        }
    }

    public static void main(String[] args) throws Exception {
        ClassLoader app = Main.class.getClassLoader();
        ChildFirst a = new ChildFirst(app, "Main$Widget");
        ChildFirst b = new ChildFirst(app, "Main$Widget");
        Class<?> wa = a.loadClass("Main$Widget");
        Class<?> wb = b.loadClass("Main$Widget");
        System.out.println("same name: " + wa.getName().equals(wb.getName()) + ", same class: " + (wa == wb)
                + ", app's: " + (wa == Widget.class));
        System.out.println("loaders: " + (wa.getClassLoader() == a) + " " + (wb.getClassLoader() == b));
        System.out.println("loaded again: " + (a.loadClass("Main$Widget") == wa));
        Object fromA = wa.newInstance();
        System.out.println("instance of b's: " + wb.isInstance(fromA) + ", assignable: " + wb.isAssignableFrom(wa));
        try {
            Object cast = wb.cast(fromA);
            System.out.println("cast: " + cast);
        } catch (ClassCastException e) {
            System.out.println("Class.cast: " + e.getMessage());
        }
        try {
            Widget w = (Widget) fromA;
            System.out.println("checkcast: " + w);
        } catch (ClassCastException e) {
            System.out.println("checkcast: " + e.getClass().getName());
        }
        // The shared interface comes from the parent: both loaders' classes implement the same one.
        System.out.println("shape from parent: " + (Shape.class.isInstance(fromA)) + " area "
                + ((Shape) fromA).area());
        System.out.println("Widget's loader sees Shape of app: "
                + (wa.getInterfaces()[0] == Shape.class));

        // Class.forName without initialisation: the initialiser runs at the first static access.
        Log.lines.setLength(0);
        Class<?> lazy = Class.forName("Lazy", false, app);
        System.out.println("after forName(false): [" + Log.lines + "]");
        Method m = lazy.getDeclaredMethod("value");
        System.out.println("after getDeclaredMethod: [" + Log.lines + "]");
        System.out.println("value " + m.invoke(null) + " log [" + Log.lines + "]");
        Class.forName("Lazy", true, app);
        System.out.println("forName again: [" + Log.lines + "]");
        Log.lines.setLength(0);
        Class<?> field = Class.forName("LazyField", false, app);
        System.out.println("field get: " + field.getDeclaredField("VALUE").get(null) + " [" + Log.lines + "]");
        Log.lines.setLength(0);
        Class<?> made = Class.forName("LazyNew", false, app);
        made.newInstance();
        System.out.println("newInstance: [" + Log.lines + "]");
        Log.lines.setLength(0);
        Object arr = java.lang.reflect.Array.newInstance(Class.forName("LazyArray", false, app), 3);
        System.out.println("array of it: " + arr.getClass().getName() + " [" + Log.lines + "]");

        // A failing static initialiser: ExceptionInInitializerError first, then NoClassDefFoundError.
        for (int i = 0; i < 3; i++) {
            try {
                System.out.println(Broken.VALUE);
            } catch (Throwable t) {
                // (a later use's error has no cause in Java 8)
                System.out.println("use " + i + ": " + t + (i == 0 ? " cause " + t.getCause() : ""));
            }
        }
        try {
            Class.forName("Broken");
        } catch (Throwable t) {
            System.out.println("forName: " + t);
        }
        try {
            new BrokenError();
        } catch (Throwable t) {
            System.out.println("error in initialiser: " + t + " cause " + t.getCause());
        }
        try {
            new BrokenError();
        } catch (Throwable t) {
            System.out.println("again: " + t);
        }
        try {
            Class.forName("NoSuch.Class.Anywhere");
        } catch (ClassNotFoundException e) {
            System.out.println("not found: " + e.getMessage());
        }
        try {
            Class.forName("[Ljava.lang.String;").getName();
            System.out.println("array by name: " + Class.forName("[[I").getName() + " "
                    + Class.forName("[Ljava.lang.String;").getComponentType().getName());
        } catch (ClassNotFoundException e) {
            System.out.println("array by name: " + e);
        }
        try {
            Class.forName("int");
        } catch (ClassNotFoundException e) {
            System.out.println("primitive by name: " + e.getMessage());
        }
        System.out.println("resource: " + (app.getResource("Main$Widget.class") != null) + " "
                + (app.getResource("NoSuch.class") == null) + " "
                + java.util.Collections.list(app.getResources("Main$Widget.class")).size());
    }
}

class Log {
    static final StringBuilder lines = new StringBuilder();
}


class Lazy {
    static {
        Log.lines.append("Lazy.<clinit>");
    }

    static int value() {
        return 42;
    }
}

class LazyField {
    static int VALUE = 7;

    static {
        Log.lines.append("LazyField.<clinit>");
    }
}

class LazyNew {
    static {
        Log.lines.append("LazyNew.<clinit>");
    }
}

class LazyArray {
    static {
        Log.lines.append("LazyArray.<clinit>");
    }
}

class Broken {
    static int VALUE = compute();

    static int compute() {
        throw new IllegalStateException("no value");
    }
}

class BrokenError {
    static {
        if (true) throw new AssertionError("initialiser");
    }
}
