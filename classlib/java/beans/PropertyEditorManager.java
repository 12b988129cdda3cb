package java.beans;

import java.util.HashMap;
import java.util.Map;

/**
 * Finds the property editor of a type: one registered for it, else the class named after the type
 * with "Editor" appended (through the type's loader), else that simple name in each package of the
 * search path (the library's editors of the primitive types, their wrappers and String).
 */
public class PropertyEditorManager {
    private static final Map<Class<?>, Class<?>> registry = new HashMap<>();
    private static String[] searchPath = {"sun.beans.editors"};
    private static final String DEFAULTS = "sun.beans.editors.";

    static {
        registry.put(byte.class, editor("ByteEditor"));
        registry.put(short.class, editor("ShortEditor"));
        registry.put(int.class, editor("IntegerEditor"));
        registry.put(long.class, editor("LongEditor"));
        registry.put(boolean.class, editor("BooleanEditor"));
        registry.put(float.class, editor("FloatEditor"));
        registry.put(double.class, editor("DoubleEditor"));
    }

    private static Class<?> editor(String name) {
        try {
            return Class.forName(DEFAULTS + name);
        } catch (ClassNotFoundException missing) {
            throw new InternalError("no default editor " + name, missing);
        }
    }

    public PropertyEditorManager() {
    }

    /** Registers the editor class of the type; a null editor class removes the registration. */
    public static void registerEditor(Class<?> targetType, Class<?> editorClass) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPropertiesAccess();
        }
        synchronized (registry) {
            if (editorClass == null) {
                registry.remove(targetType);
            } else {
                registry.put(targetType, editorClass);
            }
        }
    }

    public static PropertyEditor findEditor(Class<?> targetType) {
        Class<?> registered;
        synchronized (registry) {
            registered = registry.get(targetType);
        }
        if (registered != null) {
            PropertyEditor editor = instantiate(registered);
            if (editor != null) {
                return editor;
            }
        }
        String name = targetType.getName() + "Editor";
        PropertyEditor editor = instantiate(name, targetType.getClassLoader());
        if (editor != null) {
            return editor;
        }
        String simple = name.substring(name.lastIndexOf('.') + 1);
        for (String prefix : getEditorSearchPath()) {
            editor = instantiate(prefix + "." + simple, targetType.getClassLoader());
            if (editor != null) {
                return editor;
            }
        }
        return null;
    }

    private static PropertyEditor instantiate(String name, ClassLoader loader) {
        try {
            return instantiate(Class.forName(name, false, loader));
        } catch (ClassNotFoundException | LinkageError notThere) {
            if (loader != null) {
                // the library's own editors
                try {
                    return instantiate(Class.forName(name));
                } catch (ClassNotFoundException | LinkageError notThereEither) {
                    return null;
                }
            }
            return null;
        }
    }

    private static PropertyEditor instantiate(Class<?> cls) {
        if (!PropertyEditor.class.isAssignableFrom(cls)) {
            return null;
        }
        try {
            return (PropertyEditor) cls.newInstance();
        } catch (ReflectiveOperationException | RuntimeException unusable) {
            return null;
        }
    }

    public static synchronized String[] getEditorSearchPath() {
        return searchPath.clone();
    }

    public static synchronized void setEditorSearchPath(String[] path) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPropertiesAccess();
        }
        searchPath = path == null ? new String[0] : path.clone();
    }
}
