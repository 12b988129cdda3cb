import java.util.Arrays;

// Nested, inner, local and anonymous classes as Class reports them: declaring and enclosing classes
// and methods, simple and canonical names, member classes; one line per case.
public class Main {
    public static class PublicNested {
    }

    private static class PrivateNested {
    }

    public class InnerOne {
    }

    interface Shape {
    }

    static class Base {
        public static class Inherited {
        }
    }

    static class Derived extends Base {
    }

    static Object fromInitializer;
    Object fromConstructor;

    static {
        class InInitializer {
        }
        fromInitializer = new InInitializer();
    }

    Main() {
        fromConstructor = new Object() {
        };
    }

    static Object local() {
        class Local {
        }
        return new Local();
    }

    static Runnable anonymous() {
        return new Runnable() {
            public void run() {
            }
        };
    }

    static String names(Class<?>[] classes) {
        String[] names = new String[classes.length];
        for (int i = 0; i < classes.length; i++) {
            names[i] = classes[i].getName();
        }
        Arrays.sort(names);
        return Arrays.toString(names);
    }

    static void describe(String label, Class<?> c) {
        System.out.println(label + ": simple " + c.getSimpleName() + ", canonical " + c.getCanonicalName()
                           + ", member " + c.isMemberClass() + ", local " + c.isLocalClass()
                           + ", anonymous " + c.isAnonymousClass());
        Class<?> declaring = c.getDeclaringClass();
        Class<?> enclosing = c.getEnclosingClass();
        System.out.println(label + ": declaring " + (declaring == null ? null : declaring.getName())
                           + ", enclosing " + (enclosing == null ? null : enclosing.getName())
                           + ", method " + (c.getEnclosingMethod() == null ? null : c.getEnclosingMethod().getName())
                           + ", constructor " + (c.getEnclosingConstructor() != null));
    }

    public static void main(String[] args) {
        describe("top", Main.class);
        describe("public nested", PublicNested.class);
        describe("private nested", PrivateNested.class);
        describe("inner", InnerOne.class);
        describe("interface", Shape.class);
        describe("local", local().getClass());
        describe("anonymous", anonymous().getClass());
        describe("initializer", fromInitializer.getClass());
        describe("constructor", new Main().fromConstructor.getClass());
        describe("array", PublicNested[].class);
        System.out.println("declared classes: " + names(Main.class.getDeclaredClasses()));
        System.out.println("public classes: " + names(Main.class.getClasses()));
        System.out.println("inherited public classes: " + names(Derived.class.getClasses()));
        System.out.println("none declared: " + names(PublicNested.class.getDeclaredClasses()));
    }
}
