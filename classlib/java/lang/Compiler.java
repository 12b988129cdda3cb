package java.lang;

/**
 * The hook for a compiler of Java classes to native code started on request. This VM has none
 * reachable through it (its own compiler is not driven from here), so each request does nothing
 * and reports that nothing was compiled.
 */
public final class Compiler {
    private Compiler() {
    }

    public static boolean compileClass(Class<?> clazz) {
        return false;
    }

    public static boolean compileClasses(String string) {
        return false;
    }

    public static Object command(Object any) {
        return null;
    }

    public static void enable() {
    }

    public static void disable() {
    }
}
