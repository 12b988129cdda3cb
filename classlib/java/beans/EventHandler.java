package java.beans;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * A listener made at run time: calling the listener method (any method of the interface unless one
 * is named) runs an action on a target, a method or a property setter named by a possibly dotted
 * path, given nothing, the event, or a property of the event read along a dotted path.
 */
public class EventHandler implements InvocationHandler {
    private final Object target;
    private final String action;
    private final String eventPropertyName;
    private final String listenerMethodName;

    public EventHandler(Object target, String action, String eventPropertyName, String listenerMethodName) {
        if (target == null || action == null) {
            throw new NullPointerException(target == null ? "target must be non-null" : "action must be non-null");
        }
        this.target = target;
        this.action = action;
        this.eventPropertyName = eventPropertyName;
        this.listenerMethodName = listenerMethodName;
    }

    public Object getTarget() {
        return target;
    }

    public String getAction() {
        return action;
    }

    public String getEventPropertyName() {
        return eventPropertyName;
    }

    public String getListenerMethodName() {
        return listenerMethodName;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) {
        String name = method.getName();
        int count = method.getParameterTypes().length;
        if (method.getDeclaringClass() == Object.class || isObjectMethod(name, count)) {
            if (name.equals("hashCode") && count == 0) {
                return System.identityHashCode(proxy);
            }
            if (name.equals("equals") && count == 1) {
                return proxy == arguments[0];
            }
            if (name.equals("toString") && count == 0) {
                return proxy.getClass().getName() + '@' + Integer.toHexString(System.identityHashCode(proxy));
            }
        }
        if (listenerMethodName != null && !listenerMethodName.equals(name)) {
            return null;
        }
        try {
            Object[] actionArgs;
            if (eventPropertyName == null) {
                actionArgs = arguments == null ? new Object[0] : arguments;
            } else {
                actionArgs = new Object[] {read(arguments[0], eventPropertyName)};
            }
            int dot = action.lastIndexOf('.');
            Object actionTarget = dot < 0 ? target : read(target, action.substring(0, dot));
            String actionName = action.substring(dot + 1);
            return run(actionTarget, actionName, actionArgs);
        } catch (RuntimeException e) {
            throw e;
        } catch (Exception e) {
            throw new RuntimeException(e);
        }
    }

    private static boolean isObjectMethod(String name, int count) {
        return name.equals("hashCode") && count == 0 || name.equals("equals") && count == 1
                || name.equals("toString") && count == 0;
    }

    // The action as a method taking the arguments, else (with one argument) as a property to set, else
    // as a method taking nothing.
    private static Object run(Object on, String name, Object[] args) throws Exception {
        if (args.length > 0) {
            try {
                return new Expression(on, name, args).getValue();
            } catch (NoSuchMethodException e) {
                if (args.length == 1) {
                    try {
                        return new Expression(on, "set" + NameGenerator.capitalize(name), args).getValue();
                    } catch (NoSuchMethodException none) {
                        // try the action without arguments
                    }
                }
            }
        }
        return new Expression(on, name, new Object[0]).getValue();
    }

    // The value at the end of a dotted path of properties (or methods without arguments).
    private static Object read(Object from, String path) throws Exception {
        Object value = from;
        for (String part : path.split("\\.")) {
            String cap = NameGenerator.capitalize(part);
            Expression get = new Expression(value, "get" + cap, new Object[0]);
            try {
                value = get.getValue();
            } catch (NoSuchMethodException e) {
                try {
                    value = new Expression(value, "is" + cap, new Object[0]).getValue();
                } catch (NoSuchMethodException e2) {
                    value = new Expression(value, part, new Object[0]).getValue();
                }
            }
        }
        return value;
    }

    public static <T> T create(Class<T> listenerInterface, Object target, String action) {
        return create(listenerInterface, target, action, null, null);
    }

    public static <T> T create(Class<T> listenerInterface, Object target, String action, String eventPropertyName) {
        return create(listenerInterface, target, action, eventPropertyName, null);
    }

    public static <T> T create(Class<T> listenerInterface, Object target, String action, String eventPropertyName,
            String listenerMethodName) {
        EventHandler handler = new EventHandler(target, action, eventPropertyName, listenerMethodName);
        if (listenerInterface == null) {
            throw new NullPointerException("listenerInterface must be non-null");
        }
        ClassLoader loader = listenerInterface.getClassLoader();
        if (loader == null) {
            loader = Thread.currentThread().getContextClassLoader();
        }
        return listenerInterface.cast(Proxy.newProxyInstance(loader, new Class<?>[] {listenerInterface}, handler));
    }
}
