package com.vantri.kelvra.xml;

import java.util.Iterator;
import java.util.ServiceLoader;

/**
 * Finds the class of an XML factory: the one a system property names, else the first one a
 * META-INF/services file of the class path names, else the library's own.
 */
public final class FactoryFinder {
    /** Why a factory could not be made; the public factories wrap it in their own error types. */
    public static final class Failure extends Exception {
        private static final long serialVersionUID = 1L;

        Failure(String message, Exception cause) {
            super(message, cause);
        }
    }

    private FactoryFinder() {
    }

    public static <T> T find(Class<T> type, String fallbackClassName) throws Failure {
        String name = type.getName();
        String className;
        try {
            className = System.getProperty(name);
        } catch (SecurityException e) {
            className = null;
        }
        if (className != null && !className.isEmpty()) {
            return newInstance(type, className, null);
        }
        try {
            Iterator<T> services = ServiceLoader.load(type).iterator();
            if (services.hasNext()) {
                return services.next();
            }
        } catch (java.util.ServiceConfigurationError e) {
            throw new Failure(e.getMessage(), null);
        }
        return newInstance(type, fallbackClassName, null);
    }

    public static <T> T newInstance(Class<T> type, String className, ClassLoader loader) throws Failure {
        if (className == null) {
            throw new Failure("Provider class name is null", null);
        }
        try {
            ClassLoader l = loader;
            if (l == null) {
                l = Thread.currentThread().getContextClassLoader();
            }
            Class<?> c = l != null ? Class.forName(className, false, l) : Class.forName(className);
            if (!type.isAssignableFrom(c)) {
                throw new ClassCastException(className + " cannot be cast to " + type.getName());
            }
            return type.cast(c.newInstance());
        } catch (ClassNotFoundException e) {
            throw new Failure("Provider " + className + " not found", e);
        } catch (ClassCastException e) {
            throw new Failure("Provider " + className + " could not be instantiated: " + e, e);
        } catch (InstantiationException e) {
            throw new Failure("Provider " + className + " could not be instantiated: " + e, e);
        } catch (IllegalAccessException e) {
            throw new Failure("Provider " + className + " could not be instantiated: " + e, e);
        }
    }
}
