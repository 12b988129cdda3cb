import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.lang.reflect.Method;

/**
 * The exceptions and texts of MethodHandles.Lookup's find and unreflect methods for missing members,
 * members of the wrong kind and members the lookup may not use.
 */
public class Main {
    interface Step {
        Object run() throws Throwable;
    }

    /** How much of an exception's text a case shows. */
    enum Shown {
        /** all of it up to ", from" (the lookup's own name is printed differently by later releases) */
        TEXT,
        /** the words before the member (later releases print a reflected member's type unreadably) */
        REASON,
        /**
         * the exception's class (later releases word the text otherwise: a method or constructor the
         * lookup may not use is "no such method" there, "member is private" and the like in Java 8)
         */
        CLASS
    }

    static void step(String what, Shown shown, Step s) {
        String r;
        try {
            Object o = s.run();
            r = o instanceof MethodHandle ? "handle " + ((MethodHandle) o).type() : String.valueOf(o);
        } catch (Throwable t) {
            String text = String.valueOf(t.getMessage());
            int from = text.indexOf(", from ");
            if (from >= 0) {
                text = text.substring(0, from);
            }
            if (shown == Shown.REASON && text.indexOf(": ") >= 0) {
                text = text.substring(0, text.indexOf(": "));
            }
            r = t.getClass().getName() + (shown == Shown.CLASS ? "" : ": " + text);
        }
        System.out.println(what + " -> " + r);
    }

    void virt() { }
    static void stat() { }

    public static void main(String[] args) throws Throwable {
        final MethodHandles.Lookup l = MethodHandles.lookup();
        final MethodHandles.Lookup pub = MethodHandles.publicLookup();
        final MethodType vv = MethodType.methodType(void.class);
        final MethodType ii = MethodType.methodType(int.class);
        final MethodType ss = MethodType.methodType(String.class);
        final Shown T = Shown.TEXT;

        // missing members and members of the other kind
        step("findStatic missing", T, () -> l.findStatic(Main.class, "nope", vv));
        step("findStatic of another type", T, () -> l.findStatic(Main.class, "stat", ii));
        step("findVirtual missing", T, () -> l.findVirtual(Main.class, "nope",
                MethodType.methodType(int.class, String.class, long[].class)));
        step("findVirtual missing in an interface", T, () -> l.findVirtual(Runnable.class, "walk", vv));
        step("findStatic of an instance method", T, () -> l.findStatic(Main.class, "virt", vv));
        step("findVirtual of a static method", T, () -> l.findVirtual(Main.class, "stat", vv));
        step("findSpecial missing", T, () -> l.findSpecial(Main.class, "nope", vv, Main.class));
        step("findConstructor missing", T, () -> l.findConstructor(Main.class, MethodType.methodType(void.class, int.class)));
        step("findConstructor not void", T, () -> l.findConstructor(Main.class, ii));
        step("findConstructor of an interface", T, () -> l.findConstructor(Runnable.class, vv));
        step("findVirtual named <init>", T, () -> l.findVirtual(Main.class, "<init>", vv));
        step("findStatic named <clinit>", T, () -> l.findStatic(Main.class, "<clinit>", vv));
        step("findSpecial named <init>", T, () -> l.findSpecial(Main.class, "<init>", vv, Main.class));
        step("findStatic with a null name", Shown.CLASS, () -> l.findStatic(Main.class, null, vv));
        step("findGetter missing", T, () -> l.findGetter(Main.class, "nope", int.class));
        step("findStaticGetter missing", T, () -> l.findStaticGetter(Main.class, "nope", String.class));
        step("findSetter missing", T, () -> l.findSetter(Other.class, "nope", long.class));
        step("findStaticSetter missing", T, () -> l.findStaticSetter(Other.class, "nope", int[].class));
        step("findGetter of another type", T, () -> l.findGetter(Other.class, "field", long.class));
        step("findGetter of a static field", T, () -> l.findGetter(Other.class, "stat", int.class));
        step("findStaticGetter of an instance field", T, () -> l.findStaticGetter(Other.class, "field", int.class));
        step("findStaticSetter of an instance field", T, () -> l.findStaticSetter(Other.class, "field", int.class));
        step("findSetter of a static field", T, () -> l.findSetter(Other.class, "stat", int.class));
        step("findSetter of a final field", T, () -> l.findSetter(Other.class, "finalField", int.class));
        step("findStaticSetter of a final field", T, () -> l.findStaticSetter(Other.class, "FINAL_STATIC", int.class));

        // access
        step("findStatic private in another class", Shown.CLASS, () -> l.findStatic(Other.class, "secret", ii));
        step("findGetter private in another class", T, () -> l.findGetter(Other.class, "hidden", int.class));
        step("findConstructor private in another class", Shown.CLASS, () -> l.findConstructor(Other.class, vv));
        step("findStatic package-private", Shown.CLASS, () -> l.findStatic(Other.class, "pkg", ii));
        step("publicLookup of a package-private class", Shown.CLASS, () -> pub.findStatic(Other.class, "pkg", ii));
        step("findStatic package-private in p", Shown.CLASS, () -> l.findStatic(p.Open.class, "pkg", vv));
        step("findStatic protected in p", Shown.CLASS, () -> l.findStatic(p.Open.class, "prot", vv));
        step("findStatic private in p", Shown.CLASS, () -> l.findStatic(p.Open.class, "priv", vv));
        step("findStatic public in p", T, () -> l.findStatic(p.Open.class, "pub", vv));
        step("publicLookup public in p", T, () -> pub.findStatic(p.Open.class, "pub", vv));
        step("publicLookup package-private in p", Shown.CLASS, () -> pub.findStatic(p.Open.class, "pkg", vv));
        step("findGetter protected in p", T, () -> l.findGetter(p.Open.class, "pf", int.class));
        step("findGetter package-private in p", T, () -> l.findGetter(p.Open.class, "packField", int.class));
        step("findSetter final in p", T, () -> l.findSetter(p.Open.class, "fin", int.class));
        step("findStaticSetter final in p", T, () -> l.findStaticSetter(p.Open.class, "SFIN", int.class));
        step("findConstructor package-private in p", Shown.CLASS, () -> l.findConstructor(p.Open.class,
                MethodType.methodType(void.class, int.class)));
        step("findConstructor protected in p", Shown.CLASS, () -> l.findConstructor(p.Open.class,
                MethodType.methodType(void.class, String.class)));
        step("findConstructor protected of an abstract class", Shown.CLASS, () -> l.findConstructor(java.util.AbstractList.class, vv));
        step("findSpecial for another caller", T, () -> l.findSpecial(Object.class, "toString", ss, Other.class));
        step("findSpecial by publicLookup", T, () -> pub.findSpecial(Object.class, "toString", ss, Main.class));
        step("in(Other) private of Other", T, () -> l.in(Other.class).findStatic(Other.class, "secret", ii));
        step("in(Open) package-private of Main", Shown.CLASS, () -> l.in(p.Open.class).findStatic(Main.class, "stat", vv));
        step("in(Open) package-private of Open", T, () -> l.in(p.Open.class).findStatic(p.Open.class, "pkg", vv));

        // reflected members
        step("unreflect private", Shown.REASON, () -> l.unreflect(Other.class.getDeclaredMethod("secret")));
        step("unreflect private made accessible", T, () -> {
            Method m = Other.class.getDeclaredMethod("secret");
            m.setAccessible(true);
            return l.unreflect(m);
        });
        step("unreflect package-private in p", Shown.REASON, () -> l.unreflect(p.Open.class.getDeclaredMethod("pkg")));
        step("unreflect protected in p", Shown.REASON, () -> l.unreflect(p.Open.class.getDeclaredMethod("prot")));
        step("unreflectConstructor private", Shown.REASON, () -> l.unreflectConstructor(Other.class.getDeclaredConstructor()));
        step("unreflectGetter private", T, () -> l.unreflectGetter(Other.class.getDeclaredField("hidden")));
        step("unreflectSetter private", T, () -> l.unreflectSetter(Other.class.getDeclaredField("hidden")));
        step("unreflectSetter final", T, () -> l.unreflectSetter(Other.class.getDeclaredField("finalField")));
        step("unreflectGetter protected in p", T, () -> l.unreflectGetter(p.Open.class.getDeclaredField("pf")));
        step("unreflectSpecial for another caller", T, () -> l.unreflectSpecial(Object.class.getMethod("toString"),
                Other.class));
    }
}
