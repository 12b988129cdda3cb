package javax.management.openmbean;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * Answers an interface's getters from composite data: getX and isX read item "x" (or "X" when
 * the data has that item instead), as the open value itself.
 */
public class CompositeDataInvocationHandler implements InvocationHandler {
    private final CompositeData compositeData;

    public CompositeDataInvocationHandler(CompositeData compositeData) {
        if (compositeData == null) {
            throw new IllegalArgumentException("compositeData");
        }
        this.compositeData = compositeData;
    }

    public CompositeData getCompositeData() {
        return compositeData;
    }

    public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
        String name = method.getName();
        if (method.getDeclaringClass() == Object.class) {
            if (name.equals("toString") && args == null) {
                return "Proxy(" + compositeData + ")";
            } else if (name.equals("hashCode") && args == null) {
                return compositeData.hashCode() + 0x43444948;
            } else if (name.equals("equals") && args.length == 1) {
                Object other = args[0];
                if (other == null || !Proxy.isProxyClass(other.getClass())) {
                    return false;
                }
                InvocationHandler handler = Proxy.getInvocationHandler(other);
                return handler instanceof CompositeDataInvocationHandler
                    && compositeData.equals(((CompositeDataInvocationHandler) handler).compositeData);
            }
            return method.invoke(this, args);
        }
        String item = null;
        if (name.startsWith("get") && name.length() > 3 && (args == null || args.length == 0)) {
            item = name.substring(3);
        } else if (name.startsWith("is") && name.length() > 2 && (args == null || args.length == 0)
                && method.getReturnType() == Boolean.TYPE) {
            item = name.substring(2);
        }
        if (item == null) {
            throw new IllegalArgumentException("Method is not getter: " + name);
        }
        String lower = java.beans.Introspector.decapitalize(item);
        Object value = compositeData.containsKey(lower) ? compositeData.get(lower) : compositeData.get(item);
        return value;
    }
}
