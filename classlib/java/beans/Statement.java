package java.beans;

import java.lang.reflect.Array;
import java.lang.reflect.Constructor;
import java.lang.reflect.Executable;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

/**
 * A call of a named method on a target with arguments, made by reflection. On a Class target the
 * name "new" (or "newInstance") calls a constructor, static methods of the class are found as well as
 * those of Class itself, and an array class makes an array of the arguments; on an array target
 * "get" and "set" read and write an element.
 */
public class Statement {
    private static final Object[] EMPTY = {};

    private final Object target;
    private final String methodName;
    private final Object[] arguments;

    public Statement(Object target, String methodName, Object[] arguments) {
        this.target = target;
        this.methodName = methodName;
        this.arguments = arguments == null ? EMPTY : arguments.clone();
    }

    public Object getTarget() {
        return target;
    }

    public String getMethodName() {
        return methodName;
    }

    public Object[] getArguments() {
        return arguments.clone();
    }

    public void execute() throws Exception {
        invoke();
    }

    Object invoke() throws Exception {
        Object target = getTarget();
        String methodName = getMethodName();
        if (target == null || methodName == null) {
            throw new NullPointerException((target == null ? "target" : "methodName") + " should not be null");
        }
        Object[] arguments = getArguments();
        if (target == Class.class && methodName.equals("forName")) {
            ClassLoader loader = Thread.currentThread().getContextClassLoader();
            return Class.forName((String) arguments[0], true, loader != null ? loader : ClassLoader.getSystemClassLoader());
        }
        Class<?>[] argClasses = new Class<?>[arguments.length];
        for (int i = 0; i < arguments.length; i++) {
            argClasses[i] = arguments[i] == null ? null : arguments[i].getClass();
        }
        Executable m = null;
        if (target instanceof Class) {
            Class<?> type = (Class<?>) target;
            if (methodName.equals("new")) {
                methodName = "newInstance";
            }
            if (methodName.equals("newInstance") && type.isArray()) {
                Object result = Array.newInstance(type.getComponentType(), arguments.length);
                for (int i = 0; i < arguments.length; i++) {
                    Array.set(result, i, arguments[i]);
                }
                return result;
            }
            if (methodName.equals("newInstance") && arguments.length != 0) {
                if (type == Character.class && arguments.length == 1 && argClasses[0] == String.class) {
                    return Character.valueOf(((String) arguments[0]).charAt(0));
                }
                m = mostSpecific(type.getConstructors(), argClasses);
            }
            if (m == null && type != Class.class) {
                m = findMethod(type, methodName, argClasses, true);
            }
            if (m == null) {
                m = findMethod(Class.class, methodName, argClasses, false);
            }
        } else {
            if (target.getClass().isArray() && (methodName.equals("set") || methodName.equals("get"))) {
                int index = ((Integer) arguments[0]).intValue();
                if (methodName.equals("get")) {
                    return Array.get(target, index);
                }
                Array.set(target, index, arguments[1]);
                return null;
            }
            m = findMethod(target.getClass(), methodName, argClasses, false);
        }
        if (m == null) {
            throw new NoSuchMethodException(toString());
        }
        try {
            if (m instanceof Method) {
                return ((Method) m).invoke(target, arguments);
            }
            return ((Constructor<?>) m).newInstance(arguments);
        } catch (IllegalAccessException iae) {
            throw new Exception("Statement cannot invoke: " + methodName + " on " + target.getClass(), iae);
        } catch (InvocationTargetException ite) {
            Throwable te = ite.getTargetException();
            if (te instanceof Exception) {
                throw (Exception) te;
            }
            throw ite;
        }
    }

    // The most specific public method (static ones only when asked for statics of a class target)
    // the arguments fit, reached through a public class or interface.
    private static Method findMethod(Class<?> type, String name, Class<?>[] argClasses, boolean staticOnly) {
        List<Method> named = new ArrayList<>();
        for (Method m : type.getMethods()) {
            if (m.getName().equals(name) && (!staticOnly || Modifier.isStatic(m.getModifiers()))) {
                named.add(m);
            }
        }
        Method m = mostSpecific(named.toArray(new Method[named.size()]), argClasses);
        return m == null ? null : accessible(m);
    }

    private static Method accessible(Method m) {
        if (Modifier.isPublic(m.getDeclaringClass().getModifiers())) {
            return m;
        }
        for (Class<?> c = m.getDeclaringClass(); c != null; c = c.getSuperclass()) {
            Method found = publicIn(c, m);
            if (found != null) {
                return found;
            }
            for (Class<?> ifc : c.getInterfaces()) {
                found = publicIn(ifc, m);
                if (found != null) {
                    return found;
                }
            }
        }
        return m;
    }

    private static Method publicIn(Class<?> c, Method m) {
        if (!Modifier.isPublic(c.getModifiers())) {
            return null;
        }
        try {
            return c.getMethod(m.getName(), m.getParameterTypes());
        } catch (NoSuchMethodException none) {
            return null;
        }
    }

    private static <E extends Executable> E mostSpecific(E[] candidates, Class<?>[] argClasses) {
        E best = null;
        for (E e : candidates) {
            Class<?>[] params = e.getParameterTypes();
            if (!fits(params, argClasses)) {
                continue;
            }
            if (best == null || fits(best.getParameterTypes(), params) && !fits(params, best.getParameterTypes())) {
                best = e;
            }
        }
        return best;
    }

    // Whether arguments of the given classes (null: a null argument) can be passed to the parameters.
    private static boolean fits(Class<?>[] params, Class<?>[] args) {
        if (params.length != args.length) {
            return false;
        }
        for (int i = 0; i < params.length; i++) {
            if (args[i] == null) {
                if (params[i].isPrimitive()) {
                    return false;
                }
            } else if (!boxed(params[i]).isAssignableFrom(boxed(args[i]))) {
                return false;
            }
        }
        return true;
    }

    private static Class<?> boxed(Class<?> type) {
        if (!type.isPrimitive()) {
            return type;
        }
        return type == int.class ? Integer.class : type == long.class ? Long.class : type == boolean.class
                ? Boolean.class : type == double.class ? Double.class : type == float.class ? Float.class
                : type == char.class ? Character.class : type == byte.class ? Byte.class
                : type == short.class ? Short.class : Void.class;
    }

    String instanceName(Object instance) {
        if (instance == null) {
            return "null";
        }
        if (instance.getClass() == String.class) {
            return "\"" + instance + "\"";
        }
        return unqualifiedClassName(instance.getClass());
    }

    private static String unqualifiedClassName(Class<?> type) {
        if (type.isArray()) {
            return unqualifiedClassName(type.getComponentType()) + "Array";
        }
        String name = type.getName();
        return name.substring(name.lastIndexOf('.') + 1);
    }

    @Override
    public String toString() {
        Object[] args = getArguments();
        if (args == null) {
            args = EMPTY;
        }
        StringBuilder result = new StringBuilder(instanceName(getTarget()) + "." + getMethodName() + "(");
        for (int i = 0; i < args.length; i++) {
            if (i > 0) {
                result.append(", ");
            }
            result.append(instanceName(args[i]));
        }
        return result.append(");").toString();
    }
}
