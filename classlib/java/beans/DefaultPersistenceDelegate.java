package java.beans;

import java.lang.reflect.Method;
import java.util.Objects;

/**
 * The delegate of a JavaBean: the instance is made by a public constructor, with no arguments or
 * with the values of the named properties, and its other read-write properties that differ from a
 * fresh instance's are set.
 */
public class DefaultPersistenceDelegate extends PersistenceDelegate {
    private final String[] constructorPropertyNames;

    public DefaultPersistenceDelegate() {
        this(new String[0]);
    }

    public DefaultPersistenceDelegate(String[] constructorPropertyNames) {
        this.constructorPropertyNames = constructorPropertyNames == null ? new String[0]
                : constructorPropertyNames.clone();
    }

    @Override
    protected boolean mutatesTo(Object oldInstance, Object newInstance) {
        if (constructorPropertyNames.length > 0 && definesEquals(oldInstance)) {
            return oldInstance.equals(newInstance);
        }
        return super.mutatesTo(oldInstance, newInstance);
    }

    private static boolean definesEquals(Object instance) {
        try {
            return instance.getClass().getMethod("equals", Object.class).getDeclaringClass() != Object.class;
        } catch (NoSuchMethodException e) {
            return false;
        }
    }

    @Override
    protected Expression instantiate(Object oldInstance, Encoder out) {
        Class<?> type = oldInstance.getClass();
        Object[] args = new Object[constructorPropertyNames.length];
        for (int i = 0; i < args.length; i++) {
            try {
                Method getter = readMethod(type, constructorPropertyNames[i]);
                Expression get = new Expression(oldInstance, getter.getName(), new Object[0]);
                args[i] = get.getValue();
                out.writeExpression(get);
            } catch (Exception e) {
                out.getExceptionListener().exceptionThrown(e);
            }
        }
        return new Expression(oldInstance, type, "new", args);
    }

    private static Method readMethod(Class<?> type, String property) throws Exception {
        for (PropertyDescriptor pd : Introspector.getBeanInfo(type).getPropertyDescriptors()) {
            if (pd.getName().equals(property) && pd.getReadMethod() != null) {
                return pd.getReadMethod();
            }
        }
        throw new NoSuchMethodException("A getter for the property " + property + " of " + type.getName());
    }

    @Override
    protected void initialize(Class<?> type, Object oldInstance, Object newInstance, Encoder out) {
        super.initialize(type, oldInstance, newInstance, out);
        if (oldInstance.getClass() != type) {
            return;
        }
        PropertyDescriptor[] properties;
        try {
            properties = Introspector.getBeanInfo(type).getPropertyDescriptors();
        } catch (IntrospectionException e) {
            out.getExceptionListener().exceptionThrown(e);
            return;
        }
        for (PropertyDescriptor pd : properties) {
            if (Boolean.TRUE.equals(pd.getValue("transient"))) {
                continue;
            }
            Method getter = pd.getReadMethod();
            Method setter = pd.getWriteMethod();
            if (getter == null || setter == null || pd instanceof IndexedPropertyDescriptor) {
                continue;
            }
            try {
                Expression oldGet = new Expression(oldInstance, getter.getName(), new Object[0]);
                Expression newGet = new Expression(newInstance, getter.getName(), new Object[0]);
                Object oldValue = oldGet.getValue();
                Object newValue = newGet.getValue();
                out.writeExpression(oldGet);
                if (!Objects.equals(newValue, out.get(oldValue))) {
                    out.writeStatement(new Statement(oldInstance, setter.getName(), new Object[] {oldValue}));
                }
            } catch (Exception e) {
                out.getExceptionListener().exceptionThrown(e);
            }
        }
    }
}
