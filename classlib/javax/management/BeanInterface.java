package javax.management;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Type;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import javax.management.openmbean.OpenDataException;

/**
 * The attributes and operations of a bean interface, read from its methods: getX/isX without
 * parameters read attribute X, setX with one parameter and no result writes it, every other method
 * is an operation. For an MXBean interface each type also gets its open-type converter.
 */
final class BeanInterface {
    static final class AttributeMethods {
        final String name;
        Method getter;
        Method setter;
        OpenConverter converter; // MXBeans only

        AttributeMethods(String name) {
            this.name = name;
        }

        Type type() {
            return getter != null ? getter.getGenericReturnType() : setter.getGenericParameterTypes()[0];
        }
    }

    static final class Operation {
        final Method method;
        final String[] signature;
        final OpenConverter result;        // MXBeans only
        final OpenConverter[] parameters;  // MXBeans only

        Operation(Method method, String[] signature, OpenConverter result, OpenConverter[] parameters) {
            this.method = method;
            this.signature = signature;
            this.result = result;
            this.parameters = parameters;
        }
    }

    final Class<?> type;
    final boolean mxbean;
    final Map<String, AttributeMethods> attributes = new LinkedHashMap<String, AttributeMethods>();
    final List<Operation> operations = new ArrayList<Operation>();

    private static final Map<Class<?>, BeanInterface> standardCache = new java.util.WeakHashMap<Class<?>, BeanInterface>();
    private static final Map<Class<?>, BeanInterface> mxbeanCache = new java.util.WeakHashMap<Class<?>, BeanInterface>();

    static BeanInterface of(Class<?> type, boolean mxbean) throws NotCompliantMBeanException {
        Map<Class<?>, BeanInterface> cache = mxbean ? mxbeanCache : standardCache;
        synchronized (cache) {
            BeanInterface known = cache.get(type);
            if (known == null) {
                try {
                    known = new BeanInterface(type, mxbean);
                } catch (OpenDataException e) {
                    throw new NotCompliantMBeanException(type.getName() + ": " + e.getMessage());
                }
                cache.put(type, known);
            }
            return known;
        }
    }

    private BeanInterface(Class<?> type, boolean mxbean) throws NotCompliantMBeanException, OpenDataException {
        this.type = type;
        this.mxbean = mxbean;
        if (!Modifier.isPublic(type.getModifiers())) {
            throw new NotCompliantMBeanException("Interface is not public: " + type.getName());
        }
        List<Method> methods = withoutOverridden(type.getMethods());
        for (Method method : methods) {
            String name = method.getName();
            Class<?>[] parameters = method.getParameterTypes();
            Class<?> result = method.getReturnType();
            if (name.startsWith("get") && name.length() > 3 && parameters.length == 0 && result != Void.TYPE) {
                getter(name.substring(3), method);
            } else if (name.startsWith("is") && name.length() > 2 && parameters.length == 0 && result == Boolean.TYPE) {
                getter(name.substring(2), method);
            } else if (name.startsWith("set") && name.length() > 3 && parameters.length == 1 && result == Void.TYPE) {
                AttributeMethods attribute = attribute(name.substring(3));
                if (attribute.setter != null) {
                    throw new NotCompliantMBeanException("Attribute " + attribute.name + " has more than one setter");
                }
                attribute.setter = method;
            } else {
                operations.add(operation(method));
            }
        }
        for (AttributeMethods attribute : attributes.values()) {
            if (attribute.getter != null && attribute.setter != null
                    && !attribute.getter.getGenericReturnType().equals(attribute.setter.getGenericParameterTypes()[0])) {
                throw new NotCompliantMBeanException("Getter and setter for " + attribute.name + " have inconsistent types");
            }
            if (mxbean) {
                attribute.converter = OpenConverter.of(attribute.type());
            }
        }
    }

    /** The methods less those a more specific one (same name and parameters) overrides. */
    private static List<Method> withoutOverridden(Method[] methods) {
        List<Method> kept = new ArrayList<Method>();
        outer:
        for (Method method : methods) {
            for (Method other : methods) {
                if (other != method && other.getName().equals(method.getName())
                        && java.util.Arrays.equals(other.getParameterTypes(), method.getParameterTypes())
                        && method.getReturnType().isAssignableFrom(other.getReturnType())
                        && (method.getReturnType() != other.getReturnType()
                            || method.getDeclaringClass().isAssignableFrom(other.getDeclaringClass())
                                && method.getDeclaringClass() != other.getDeclaringClass())) {
                    continue outer;
                }
            }
            for (Method other : kept) {
                if (other.getName().equals(method.getName())
                        && java.util.Arrays.equals(other.getParameterTypes(), method.getParameterTypes())) {
                    continue outer;
                }
            }
            kept.add(method);
        }
        return kept;
    }

    private AttributeMethods attribute(String name) {
        AttributeMethods attribute = attributes.get(name);
        if (attribute == null) {
            attribute = new AttributeMethods(name);
            attributes.put(name, attribute);
        }
        return attribute;
    }

    private void getter(String name, Method method) throws NotCompliantMBeanException {
        AttributeMethods attribute = attribute(name);
        if (attribute.getter != null) {
            throw new NotCompliantMBeanException("Attribute " + name + " has more than one getter");
        }
        attribute.getter = method;
    }

    private Operation operation(Method method) throws OpenDataException {
        Class<?>[] parameters = method.getParameterTypes();
        Type[] generic = method.getGenericParameterTypes();
        String[] signature = new String[parameters.length];
        OpenConverter[] converters = mxbean ? new OpenConverter[parameters.length] : null;
        for (int i = 0; i < parameters.length; i++) {
            if (mxbean) {
                converters[i] = OpenConverter.of(generic[i]);
                signature[i] = converters[i].openClassName();
            } else {
                signature[i] = parameters[i].getName();
            }
        }
        OpenConverter result = mxbean ? OpenConverter.of(method.getGenericReturnType()) : null;
        return new Operation(method, signature, result, converters);
    }

    AttributeMethods attributeNamed(String name) {
        return attributes.get(name);
    }

    Operation operationFor(String name, String[] signature) {
        String[] wanted = signature == null ? new String[0] : signature;
        for (Operation operation : operations) {
            if (operation.method.getName().equals(name) && java.util.Arrays.equals(operation.signature, wanted)) {
                return operation;
            }
        }
        return null;
    }

    List<Operation> operationsNamed(String name) {
        List<Operation> named = new ArrayList<Operation>();
        for (Operation operation : operations) {
            if (operation.method.getName().equals(name)) {
                named.add(operation);
            }
        }
        return named;
    }

    /** The interface's MXBean-ness: an @MXBean annotation decides, else a name ending in "MXBean". */
    static boolean isMXBeanInterface(Class<?> type) {
        if (!type.isInterface()) {
            return false;
        }
        MXBean annotation = type.getAnnotation(MXBean.class);
        if (annotation != null) {
            return annotation.value();
        }
        return type.getName().endsWith("MXBean");
    }
}
