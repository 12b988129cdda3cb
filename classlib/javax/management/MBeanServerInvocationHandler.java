package javax.management;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * Forwards the calls on a proxy to a bean through a server connection: getters and setters to its
 * attributes, other methods to its operations, the listener methods to the server's.
 */
public class MBeanServerInvocationHandler implements InvocationHandler {
    private final MBeanServerConnection connection;
    private final ObjectName objectName;
    private final boolean isMXBean;

    public MBeanServerInvocationHandler(MBeanServerConnection connection, ObjectName objectName) {
        this(connection, objectName, false);
    }

    public MBeanServerInvocationHandler(MBeanServerConnection connection, ObjectName objectName, boolean isMXBean) {
        if (connection == null) {
            throw new IllegalArgumentException("Null connection");
        }
        if (objectName == null) {
            throw new IllegalArgumentException("Null object name");
        }
        this.connection = connection;
        this.objectName = objectName;
        this.isMXBean = isMXBean;
    }

    public MBeanServerConnection getMBeanServerConnection() {
        return connection;
    }

    public ObjectName getObjectName() {
        return objectName;
    }

    public boolean isMXBean() {
        return isMXBean;
    }

    public static <T> T newProxyInstance(MBeanServerConnection connection, ObjectName objectName, Class<T> interfaceClass,
            boolean notificationBroadcaster) {
        return proxy(connection, objectName, interfaceClass, notificationBroadcaster, false);
    }

    static <T> T proxy(MBeanServerConnection connection, ObjectName objectName, Class<T> interfaceClass,
            boolean emitter, boolean mxbean) {
        if (mxbean) {
            try {
                BeanInterface.of(interfaceClass, true);
            } catch (NotCompliantMBeanException e) {
                throw new IllegalArgumentException(e);
            }
        }
        InvocationHandler handler = new MBeanServerInvocationHandler(connection, objectName, mxbean);
        Class<?>[] interfaces = emitter ? new Class<?>[] {interfaceClass, NotificationEmitter.class}
            : new Class<?>[] {interfaceClass};
        return interfaceClass.cast(Proxy.newProxyInstance(interfaceClass.getClassLoader(), interfaces, handler));
    }

    public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
        Class<?> declaring = method.getDeclaringClass();
        if (declaring == NotificationBroadcaster.class || declaring == NotificationEmitter.class) {
            return listenerCall(method, args);
        }
        String name = method.getName();
        if (declaring == Object.class) {
            if (name.equals("equals")) {
                return proxy == args[0];
            } else if (name.equals("hashCode")) {
                return System.identityHashCode(proxy);
            } else if (name.equals("toString")) {
                return (isMXBean ? "MXBeanProxy(" : "MBeanProxy(") + connection + "[" + objectName + "])";
            }
        }
        try {
            if (isMXBean) {
                return mxbeanCall(declaring, method, args);
            }
            Class<?>[] types = method.getParameterTypes();
            Class<?> result = method.getReturnType();
            if (name.startsWith("get") && name.length() > 3 && types.length == 0 && result != Void.TYPE) {
                return connection.getAttribute(objectName, name.substring(3));
            }
            if (name.startsWith("is") && name.length() > 2 && types.length == 0
                    && (result == Boolean.TYPE || result == Boolean.class)) {
                return connection.getAttribute(objectName, name.substring(2));
            }
            if (name.startsWith("set") && name.length() > 3 && types.length == 1 && result == Void.TYPE) {
                connection.setAttribute(objectName, new Attribute(name.substring(3), args[0]));
                return null;
            }
            String[] signature = new String[types.length];
            for (int i = 0; i < types.length; i++) {
                signature[i] = types[i].getName();
            }
            return connection.invoke(objectName, name, args, signature);
        } catch (MBeanException e) {
            throw e.getTargetException();
        } catch (RuntimeMBeanException e) {
            throw e.getTargetException();
        } catch (RuntimeErrorException e) {
            throw e.getTargetError();
        }
    }

    private Object mxbeanCall(Class<?> type, Method method, Object[] args) throws Throwable {
        BeanInterface model = BeanInterface.of(type, true);
        for (BeanInterface.AttributeMethods attribute : model.attributes.values()) {
            if (method.equals(attribute.getter)) {
                return attribute.converter.fromOpen(connection.getAttribute(objectName, attribute.name));
            }
            if (method.equals(attribute.setter)) {
                connection.setAttribute(objectName, new Attribute(attribute.name, attribute.converter.toOpen(args[0])));
                return null;
            }
        }
        for (BeanInterface.Operation operation : model.operations) {
            if (method.equals(operation.method)) {
                Object[] open = args == null ? new Object[0] : new Object[args.length];
                for (int i = 0; i < open.length; i++) {
                    open[i] = operation.parameters[i].toOpen(args[i]);
                }
                return operation.result.fromOpen(connection.invoke(objectName, method.getName(), open, operation.signature));
            }
        }
        throw new IllegalArgumentException("Not a method of the MXBean interface: " + method);
    }

    private Object listenerCall(Method method, Object[] args) throws Exception {
        String name = method.getName();
        if (name.equals("addNotificationListener")) {
            connection.addNotificationListener(objectName, (NotificationListener) args[0], (NotificationFilter) args[1],
                args[2]);
            return null;
        } else if (name.equals("removeNotificationListener")) {
            if (args.length == 1) {
                connection.removeNotificationListener(objectName, (NotificationListener) args[0]);
            } else {
                connection.removeNotificationListener(objectName, (NotificationListener) args[0],
                    (NotificationFilter) args[1], args[2]);
            }
            return null;
        }
        MBeanNotificationInfo[] info = connection.getMBeanInfo(objectName).getNotifications();
        return info == null ? new MBeanNotificationInfo[0] : info;
    }
}
