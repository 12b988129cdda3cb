import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Method;

/**
 * A lookup reaches the private members of its own class only: an inner class's private members are
 * closed to its outer class's lookup and the other way round (the compiler's access bridges are how
 * such code reaches them), until the lookup is moved into that class with in().
 */
public class Main {
    private static String outerSecret() { return "outer secret"; }
    private String outerName = "outer name";
    private final String fixed = "fixed";
    static final int LIMIT = 9;

    static class Inner {
        private static String staticSecret() { return "static secret"; }
        private String instanceSecret() { return "instance secret of " + tag; }
        private String tag = "inner";
        private static int counter = 3;
        private Inner() { }
        private Inner(String tag) { this.tag = tag; }
        String packageMethod() { return "package method"; }

        static MethodHandles.Lookup lookup() { return MethodHandles.lookup(); }
    }

    interface Action {
        Object run() throws Throwable;
    }

    static void show(String what, Action a) {
        show(what, a, true);
    }

    /** Shows the outcome; whole: the whole message of an exception, else its text up to the colon. */
    static void show(String what, Action a, boolean whole) {
        String result;
        try {
            result = String.valueOf(a.run());
        } catch (Throwable t) {
            String m = String.valueOf(t.getMessage());
            if (!whole && m.indexOf(':') >= 0) {
                m = m.substring(0, m.indexOf(':'));
            }
            result = t.getClass().getName() + ": " + m;
        }
        System.out.println(what + " -> " + result);
    }

    static final MethodType STRING = MethodType.methodType(String.class);

    public static void main(String[] args) throws Throwable {
        final MethodHandles.Lookup outer = MethodHandles.lookup();
        final MethodHandles.Lookup inner = Inner.lookup();
        final Inner sample = new Inner("sample");
        final Main self = new Main();

        System.out.println("outer lookup: " + outer + " modes " + outer.lookupModes());
        System.out.println("inner lookup: " + inner + " modes " + inner.lookupModes());

        // the outer class's lookup on the inner class's private members
        show("findStatic private of inner", () -> outer.findStatic(Inner.class, "staticSecret", STRING));
        show("findVirtual private of inner", () -> outer.findVirtual(Inner.class, "instanceSecret", STRING));
        show("findSpecial private of inner", () -> outer.findSpecial(Inner.class, "instanceSecret", STRING, Main.class));
        show("findGetter private of inner", () -> outer.findGetter(Inner.class, "tag", String.class));
        show("findSetter private of inner", () -> outer.findSetter(Inner.class, "tag", String.class));
        show("findStaticGetter private of inner", () -> outer.findStaticGetter(Inner.class, "counter", int.class));
        show("findStaticSetter private of inner", () -> outer.findStaticSetter(Inner.class, "counter", int.class));
        show("findConstructor private of inner", () -> outer.findConstructor(Inner.class,
                MethodType.methodType(void.class, String.class)), false);
        show("findVirtual package of inner", () -> outer.findVirtual(Inner.class, "packageMethod", STRING)
                .invoke(sample));

        Method staticSecret = Inner.class.getDeclaredMethod("staticSecret");
        Method instanceSecret = Inner.class.getDeclaredMethod("instanceSecret");
        Field tag = Inner.class.getDeclaredField("tag");
        Constructor<Inner> ctor = Inner.class.getDeclaredConstructor(String.class);
        show("unreflect private of inner", () -> outer.unreflect(staticSecret));
        show("unreflectSpecial private of inner", () -> outer.unreflectSpecial(instanceSecret, Main.class));
        show("unreflectGetter private of inner", () -> outer.unreflectGetter(tag));
        show("unreflectSetter private of inner", () -> outer.unreflectSetter(tag));
        show("unreflectConstructor private of inner", () -> outer.unreflectConstructor(ctor), false);

        // the inner class's lookup on the outer class's private members
        show("inner findStatic private of outer", () -> inner.findStatic(Main.class, "outerSecret", STRING));
        show("inner findGetter private of outer", () -> inner.findGetter(Main.class, "outerName", String.class));

        // each class's own private members
        show("own private static", () -> (String) outer.findStatic(Main.class, "outerSecret", STRING).invokeExact());
        show("own private field", () -> (String) outer.findGetter(Main.class, "outerName", String.class)
                .invokeExact(self));
        show("inner own private", () -> (String) inner.findVirtual(Inner.class, "instanceSecret", STRING)
                .invokeExact(sample));
        show("inner own private constructor", () -> ((Inner) inner.findConstructor(Inner.class,
                MethodType.methodType(void.class, String.class)).invoke("made")).tag);

        // final fields have no setter handle, not even in their own class
        show("findSetter final", () -> outer.findSetter(Main.class, "fixed", String.class));
        show("findStaticSetter final", () -> outer.findStaticSetter(Main.class, "LIMIT", int.class));
        show("unreflectSetter final", () -> outer.unreflectSetter(Main.class.getDeclaredField("fixed")));

        // moved into the other class, the lookup keeps private access to that class's own members
        final MethodHandles.Lookup moved = outer.in(Inner.class);
        System.out.println("outer.in(Inner): " + moved + " modes " + moved.lookupModes());
        show("moved findStatic", () -> (String) moved.findStatic(Inner.class, "staticSecret", STRING).invokeExact());
        show("moved findVirtual", () -> (String) moved.findVirtual(Inner.class, "instanceSecret", STRING)
                .invokeExact(sample));
        show("moved findStaticGetter", () -> (int) moved.findStaticGetter(Inner.class, "counter", int.class)
                .invokeExact());
        show("moved findSpecial", () -> (String) moved.findSpecial(Inner.class, "instanceSecret", STRING, Inner.class)
                .invokeExact(sample));
        show("moved unreflect", () -> (String) moved.unreflect(staticSecret).invokeExact());
        show("moved findStatic private of outer", () -> moved.findStatic(Main.class, "outerSecret", STRING));
        final MethodHandles.Lookup back = inner.in(Main.class);
        System.out.println("inner.in(Main): " + back + " modes " + back.lookupModes());
        show("back findStatic", () -> (String) back.findStatic(Main.class, "outerSecret", STRING).invokeExact());
        final MethodHandles.Lookup other = outer.in(Other.class);
        System.out.println("outer.in(Other): " + other + " modes " + other.lookupModes());
        show("other findStatic private", () -> other.findStatic(Other.class, "hidden", STRING));
        show("other findStatic package", () -> (String) other.findStatic(Other.class, "shared", STRING).invokeExact());
        final MethodHandles.Lookup publicOnly = outer.in(Object.class);
        System.out.println("outer.in(Object): " + publicOnly + " modes " + publicOnly.lookupModes());
        show("public-only findStatic package", () -> publicOnly.findStatic(Other.class, "shared", STRING));

        // made accessible, reflected members open to any lookup
        staticSecret.setAccessible(true);
        instanceSecret.setAccessible(true);
        tag.setAccessible(true);
        ctor.setAccessible(true);
        show("unreflect accessible", () -> (String) outer.unreflect(staticSecret).invokeExact());
        show("unreflectGetter accessible", () -> (String) outer.unreflectGetter(tag).invokeExact(sample));
        show("unreflectSpecial accessible", () -> outer.unreflectSpecial(instanceSecret, Main.class));
        show("findSpecial for another caller", () -> outer.findSpecial(Inner.class, "packageMethod", STRING,
                Inner.class));
        show("unreflectConstructor accessible", () -> ((Inner) outer.unreflectConstructor(ctor).invoke("x")).tag);

        // revealDirect of a handle the lookup could not have found
        final MethodHandle innerHandle = inner.findStatic(Inner.class, "staticSecret", STRING);
        show("outer revealDirect of inner private", () -> outer.revealDirect(innerHandle));
        show("inner revealDirect", () -> inner.revealDirect(innerHandle).getName());

        // the metafactory's class keeps its implicit public constructor
        show("LambdaMetafactory constructors", () -> java.util.Arrays.toString(
                java.lang.invoke.LambdaMetafactory.class.getConstructors()));
    }
}

class Other {
    private static String hidden() { return "hidden"; }
    static String shared() { return "shared"; }
}
