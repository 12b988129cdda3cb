package java.beans;

import java.lang.reflect.Modifier;

/** Making beans and the flags of the environment they run in. */
public class Beans {
    private static volatile boolean designTime;
    // the library has no graphics environment
    private static volatile boolean guiAvailable;

    public Beans() {
    }

    /**
     * A new instance of the named public class, found through the loader (the system class loader
     * when null). Serialised beans are not read: only classes are instantiated.
     */
    public static Object instantiate(ClassLoader cls, String beanName) throws java.io.IOException, ClassNotFoundException {
        if (cls == null) {
            cls = ClassLoader.getSystemClassLoader();
        }
        Class<?> cl = Class.forName(beanName, false, cls);
        if (!Modifier.isPublic(cl.getModifiers())) {
            throw new ClassNotFoundException("" + cl + " : no public access");
        }
        try {
            return cl.newInstance();
        } catch (Exception ex) {
            throw new ClassNotFoundException("" + cl + " : " + ex, ex);
        }
    }

    public static Object getInstanceOf(Object bean, Class<?> targetType) {
        return bean;
    }

    public static boolean isInstanceOf(Object bean, Class<?> targetType) {
        return targetType.isAssignableFrom(bean.getClass());
    }

    public static boolean isDesignTime() {
        return designTime;
    }

    public static boolean isGuiAvailable() {
        return guiAvailable;
    }

    public static void setDesignTime(boolean isDesignTime) throws SecurityException {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPropertiesAccess();
        }
        designTime = isDesignTime;
    }

    public static void setGuiAvailable(boolean isGuiAvailable) throws SecurityException {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPropertiesAccess();
        }
        guiAvailable = isGuiAvailable;
    }
}
