package sun.reflect;

import java.lang.reflect.Modifier;

/** Stack inspection for callers, and the access rule of reflective uses of members. */
public class Reflection {
    private Reflection() {
    }

    /** The class of the method that called the method calling this one (reflection frames skipped). */
    @CallerSensitive
    public static native Class<?> getCallerClass();

    /** The class of the method the given number of frames up (0 is this method itself). */
    @Deprecated
    public static native Class<?> getCallerClass(int depth);

    public static native int getClassAccessFlags(Class<?> c);

    /**
     * Refuses with IllegalAccessException a use by code of the caller class of a member of declaring
     * with the given modifiers, on target (null for a static member or a constructor).
     */
    public static void ensureMemberAccess(Class<?> caller, Class<?> declaring, Object target, int modifiers)
            throws IllegalAccessException {
        if (!verifyMemberAccess(caller, declaring, target, modifiers)) {
            throw new IllegalAccessException("Class " + (caller == null ? "null" : caller.getName())
                                             + " can not access a member of class " + declaring.getName()
                                             + " with modifiers \"" + Modifier.toString(modifiers) + "\"");
        }
    }

    /**
     * Whether code of the caller class may use a member of declaring with the given modifiers on
     * target: the class must be public or in the caller's package; then a public member may be used,
     * a package member from the package, a protected one from the package or a subclass (an instance
     * member or a constructor from another package only on an object of the caller's class or its
     * subclasses), and a private one only by the class itself. Without a caller (native code) only
     * a public member of a public class may be used.
     */
    public static boolean verifyMemberAccess(Class<?> caller, Class<?> declaring, Object target, int modifiers) {
        if (caller == declaring) {
            return true;
        }
        if (caller == null) {
            return Modifier.isPublic(modifiers) && Modifier.isPublic(getClassAccessFlags(declaring));
        }
        boolean samePackage = caller.getClassLoader() == declaring.getClassLoader()
                && packageOf(caller).equals(packageOf(declaring));
        if (!samePackage && !Modifier.isPublic(getClassAccessFlags(declaring))) {
            return false;
        }
        if (Modifier.isPublic(modifiers)) {
            return true;
        }
        if (Modifier.isPrivate(modifiers)) {
            return false;
        }
        if (samePackage) {
            return true;
        }
        if (!Modifier.isProtected(modifiers) || !isSubclass(caller, declaring)) {
            return false;
        }
        // A protected constructor, or an instance member without an object, counts as used on
        // the declaring class, which the caller does not extend.
        return Modifier.isStatic(modifiers) || isSubclass(target == null ? declaring : target.getClass(), caller);
    }

    private static boolean isSubclass(Class<?> c, Class<?> of) {
        for (; c != null; c = c.getSuperclass()) {
            if (c == of) {
                return true;
            }
        }
        return false;
    }

    private static String packageOf(Class<?> c) {
        String n = c.getName();
        int dot = n.lastIndexOf('.');
        return dot < 0 ? "" : n.substring(0, dot);
    }
}
