package java.util.concurrent.atomic;

import java.lang.reflect.Field;
import java.lang.reflect.Modifier;

/**
 * The field of a field updater, checked the way the updaters' factories check it: it exists, and the
 * class that asked for the updater may access it. Failures are a RuntimeException whose cause is the
 * NoSuchFieldException, the IllegalAccessException, or the NullPointerException of a null class or
 * name. A protected field reached by a subclass in another package may be updated only in instances
 * of that subclass (receiverClass).
 */
final class UpdaterField {
    final Field field;
    final int modifiers;
    /** The class every updated object must be an instance of, beyond the field's own class. */
    final Class<?> receiverClass;

    UpdaterField(Class<?> caller, Class<?> tclass, String fieldName) {
        try {
            field = tclass.getDeclaredField(fieldName);
        } catch (NoSuchFieldException | RuntimeException e) {
            throw new RuntimeException(e);    // a null class or name too: its NullPointerException is the cause
        }
        modifiers = field.getModifiers();
        if (!accessible(caller, tclass, modifiers)) {
            throw new RuntimeException(new IllegalAccessException(
                    "Class " + (caller == null ? "null" : caller.getName()) + " can not access a member of class "
                    + tclass.getName() + " with modifiers \"" + Modifier.toString(modifiers) + "\""));
        }
        receiverClass = Modifier.isProtected(modifiers) && caller != null && !samePackage(caller, tclass)
                ? caller : tclass;
    }

    private static boolean samePackage(Class<?> a, Class<?> b) {
        if (a.getClassLoader() != b.getClassLoader()) {
            return false;
        }
        String x = a.getName();
        String y = b.getName();
        int i = x.lastIndexOf('.');
        int j = y.lastIndexOf('.');
        return i == j && x.regionMatches(0, y, 0, i < 0 ? 0 : i);
    }

    private static boolean accessible(Class<?> caller, Class<?> tclass, int modifiers) {
        if (caller == tclass) {
            return true;
        }
        if (caller == null) {
            return false;
        }
        boolean same = samePackage(caller, tclass);
        if (!Modifier.isPublic(tclass.getModifiers()) && !same) {
            return false;
        }
        if (Modifier.isPublic(modifiers)) {
            return true;
        }
        if (Modifier.isPrivate(modifiers)) {
            return false;
        }
        return same || (Modifier.isProtected(modifiers) && tclass.isAssignableFrom(caller));
    }

    /** Throws ClassCastException unless obj is an instance of tclass, and refuses an object of the
     * field's class that the caller may not reach through a protected field. */
    void check(Class<?> tclass, Object obj) {
        if (!tclass.isInstance(obj)) {
            throw new ClassCastException();
        }
        if (receiverClass != tclass && !receiverClass.isInstance(obj)) {
            throw new RuntimeException(new IllegalAccessException(
                    "Class " + receiverClass.getName() + " can not access a protected member of class "
                    + tclass.getName() + " using an instance of " + obj.getClass().getName()));
        }
    }
}
