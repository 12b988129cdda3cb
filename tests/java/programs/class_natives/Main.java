// Class natives seen from Java: loading by name, names, hierarchy, instance and subtype tests,
// nesting, modifiers, loaders and failures of Class.forName; one line per case.
import java.util.ArrayList;
import java.util.List;

public class Main {
    static class Nested {
    }

    private static final class Hidden {
    }

    interface Shape {
    }

    static class Square implements Shape {
    }

    static void check(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    public static void main(String[] args) throws Exception {
        ClassLoader app = Main.class.getClassLoader();
        Class<?> c = Class.forName("Main$Square", true, app);
        check("forName", c.getName());
        check("simple name", c.getSimpleName());
        check("superclass", c.getSuperclass().getName());
        check("interface", c.getInterfaces()[0].getName());
        check("isInstance", c.isInstance(new Square()));
        check("isInstance other", c.isInstance("text"));
        check("assignable", Shape.class.isAssignableFrom(c));
        check("not assignable", c.isAssignableFrom(Shape.class));
        check("String", String.class.getName());
        check("String super", String.class.getSuperclass());
        check("Object super", Object.class.getSuperclass());
        check("interface super", Shape.class.getSuperclass());
        check("array", String[].class.getName());
        check("int array", int[][].class.getName());
        check("array super", int[].class.getSuperclass().getName());
        check("primitive", int.class.getName());
        check("primitive is primitive", int.class.isPrimitive());
        check("array component", String[].class.getComponentType().getName());
        check("hidden modifiers", java.lang.reflect.Modifier.toString(Hidden.class.getModifiers()));
        check("nested declaring", Nested.class.getDeclaringClass().getName());
        check("top declaring", Main.class.getDeclaringClass());
        Runnable r = new Runnable() {
            public void run() {
            }
        };
        check("anonymous declaring", r.getClass().getDeclaringClass());
        check("anonymous enclosing", r.getClass().getEnclosingClass().getName());
        check("anonymous", r.getClass().isAnonymousClass());
        check("loader same", c.getClassLoader() == app);
        check("boot loader", String.class.getClassLoader());
        check("interface toString", Shape.class.toString());
        check("class toString", c.toString());
        check("list", new ArrayList<String>().getClass().getName());
        check("list is List", List.class.isInstance(new ArrayList<String>()));
        try {
            Class.forName("no.such.Thing", false, app);
            check("missing", "found?");
        } catch (ClassNotFoundException e) {
            check("missing", e.getClass().getName() + " " + e.getMessage());
        }
        try {
            Class.forName("int", false, app);
        } catch (ClassNotFoundException e) {
            check("primitive by name", e.getMessage());
        }
        check("array by name", Class.forName("[Ljava.lang.String;", false, app) == String[].class);
        check("boot loader by name", Class.forName("java.util.ArrayList", false, null).getName());
        check("boot loader array", Class.forName("[[Ljava.util.ArrayList;", false, null).getName());
        try {
            Class.forName("java/lang/String", false, null);
            check("boot loader java/lang/String", "found?");
        } catch (ClassNotFoundException e) {
            check("boot loader java/lang/String", e.getMessage());
        }
        String[] missing = {"no.such.Thing", "java/lang/String", "MainMissing", "[Lno.such.Thing;"};
        for (String name : missing) {
            try {
                Class.forName(name, false, app);
                check("application loader " + name, "found?");
            } catch (ClassNotFoundException e) {
                check("application loader " + name, e.getMessage());
            }
        }
        check("assertions", Main.class.desiredAssertionStatus());
        check("declared fields", Square.class.getDeclaredFields().length);
    }
}
