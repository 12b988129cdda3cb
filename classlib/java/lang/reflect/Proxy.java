package java.lang.reflect;

import java.lang.invoke.ClassFileWriter;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * Dynamic proxy classes. A proxy class is generated as a class file per loader and interface list and
 * defined through defineClass0: it extends Proxy, implements the interfaces, and each of its methods
 * passes the proxy, the interface Method and the boxed arguments (null for none) to the invocation
 * handler through sun.reflect.ProxyDispatch, which wraps a checked exception the method does not
 * declare in an UndeclaredThrowableException. The Method objects live in the proxy class's static
 * array `m`, filled right after the class is defined, before any instance exists.
 */
public class Proxy implements java.io.Serializable {
    private static final long serialVersionUID = -2222568056686623797L;

    /** Package of proxy classes whose interfaces are all public. */
    private static final String PUBLIC_PROXY_PACKAGE = "com.vantri.kelvra.proxy.";

    protected InvocationHandler h;

    private Proxy() {
    }

    protected Proxy(InvocationHandler h) {
        if (h == null) {
            throw new NullPointerException();
        }
        this.h = h;
    }

    private static native Class<?> defineClass0(ClassLoader loader, String name, byte[] b, int off, int len);

    /** Proxy classes by loader (null key: the boot loader) and interface-name list. */
    private static final Map<ClassLoader, Map<String, Class<?>>> CACHE = new HashMap<ClassLoader, Map<String, Class<?>>>();
    /** Every proxy class made, for isProxyClass. */
    private static final HashSet<Class<?>> PROXY_CLASSES = new HashSet<Class<?>>();
    private static int counter;

    public static Class<?> getProxyClass(ClassLoader loader, Class<?>... interfaces) throws IllegalArgumentException {
        Class<?>[] copy = interfaces.clone();
        if (copy.length > 65535) {
            throw new IllegalArgumentException("interface limit exceeded");
        }
        StringBuilder key = new StringBuilder();
        for (int i = 0; i < copy.length; i++) {
            key.append(copy[i].getName()).append(';');
        }
        synchronized (CACHE) {
            Map<String, Class<?>> byLoader = CACHE.get(loader);
            if (byLoader == null) {
                byLoader = new HashMap<String, Class<?>>();
                CACHE.put(loader, byLoader);
            }
            Class<?> cl = byLoader.get(key.toString());
            if (cl == null) {
                cl = generate(loader, copy);
                byLoader.put(key.toString(), cl);
                PROXY_CLASSES.add(cl);
            }
            return cl;
        }
    }

    public static Object newProxyInstance(ClassLoader loader, Class<?>[] interfaces, InvocationHandler h)
            throws IllegalArgumentException {
        if (h == null) {
            throw new NullPointerException();
        }
        Class<?> cl = getProxyClass(loader, interfaces);
        try {
            Constructor<?> c = cl.getConstructor(InvocationHandler.class);
            c.setAccessible(true);
            return c.newInstance(h);
        } catch (InvocationTargetException e) {
            Throwable t = e.getCause();
            if (t instanceof RuntimeException) {
                throw (RuntimeException) t;
            }
            throw new InternalError(t.toString(), t);
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e.toString(), e);
        }
    }

    public static boolean isProxyClass(Class<?> cl) {
        if (cl == null) {
            throw new NullPointerException();
        }
        synchronized (CACHE) {
            return PROXY_CLASSES.contains(cl);
        }
    }

    public static InvocationHandler getInvocationHandler(Object proxy) throws IllegalArgumentException {
        if (!isProxyClass(proxy.getClass())) {
            throw new IllegalArgumentException("not a proxy instance");
        }
        return ((Proxy) proxy).h;
    }

    // ---- generation ----

    /**
     * One method of the proxy class, for the interface methods of one signature and one return type: the
     * Method given to the handler (the first of them), and what the class method declares.
     */
    private static final class ProxyMethod {
        final Method method;
        final Class<?> returnType;
        final List<Method> all = new ArrayList<Method>();

        ProxyMethod(Method m) {
            method = m;
            returnType = m.getReturnType();
            all.add(m);
        }

        /** The checked exceptions every declaration of the method allows, most general first removed. */
        Class<?>[] allowedExceptions() {
            ArrayList<Class<?>> result = new ArrayList<Class<?>>();
            ArrayList<Class<?>> candidates = new ArrayList<Class<?>>();
            for (int i = 0; i < all.size(); i++) {
                Class<?>[] ex = all.get(i).getExceptionTypes();
                for (int j = 0; j < ex.length; j++) {
                    candidates.add(ex[j]);
                }
            }
            for (int i = 0; i < candidates.size(); i++) {
                Class<?> c = candidates.get(i);
                if (!result.contains(c) && allDeclare(c)) {
                    result.add(c);
                }
            }
            return result.toArray(new Class<?>[result.size()]);
        }

        /** Whether every declaration declares c or a superclass of it. */
        private boolean allDeclare(Class<?> c) {
            for (int i = 0; i < all.size(); i++) {
                Class<?>[] ex = all.get(i).getExceptionTypes();
                boolean covered = false;
                for (int j = 0; j < ex.length && !covered; j++) {
                    covered = ex[j].isAssignableFrom(c);
                }
                if (!covered) {
                    return false;
                }
            }
            return true;
        }
    }

    private static String packageOf(String className) {
        int dot = className.lastIndexOf('.');
        return dot < 0 ? "" : className.substring(0, dot + 1);
    }

    private static Class<?> generate(ClassLoader loader, Class<?>[] interfaces) {
        String proxyPackage = null;
        HashSet<Class<?>> seen = new HashSet<Class<?>>();
        for (int i = 0; i < interfaces.length; i++) {
            Class<?> intf = interfaces[i];
            Class<?> visible = null;
            try {
                visible = Class.forName(intf.getName(), false, loader);
            } catch (ClassNotFoundException e) {
                visible = null;
            }
            if (visible != intf) {
                throw new IllegalArgumentException(intf + " is not visible from class loader");
            }
            if (!intf.isInterface()) {
                throw new IllegalArgumentException(intf.getName() + " is not an interface");
            }
            if (!seen.add(intf)) {
                throw new IllegalArgumentException("repeated interface: " + intf.getName());
            }
            if (!Modifier.isPublic(intf.getModifiers())) {
                String pkg = packageOf(intf.getName());
                if (proxyPackage == null) {
                    proxyPackage = pkg;
                } else if (!pkg.equals(proxyPackage)) {
                    throw new IllegalArgumentException("non-public interfaces from different packages");
                }
            }
        }
        if (proxyPackage == null) {
            proxyPackage = PUBLIC_PROXY_PACKAGE;
        }

        // java.lang.Object's hashCode, equals and toString come first, then the interfaces' methods.
        ArrayList<ProxyMethod> methods = new ArrayList<ProxyMethod>();
        HashMap<String, ProxyMethod> bySignature = new HashMap<String, ProxyMethod>();
        try {
            addMethod(methods, bySignature, Object.class.getMethod("hashCode"));
            addMethod(methods, bySignature, Object.class.getMethod("equals", Object.class));
            addMethod(methods, bySignature, Object.class.getMethod("toString"));
        } catch (NoSuchMethodException e) {
            throw new InternalError(e.toString(), e);
        }
        for (int i = 0; i < interfaces.length; i++) {
            Method[] ms = interfaces[i].getMethods();
            for (int j = 0; j < ms.length; j++) {
                if (!Modifier.isStatic(ms[j].getModifiers())) {
                    addMethod(methods, bySignature, ms[j]);
                }
            }
        }
        checkReturnTypes(methods);

        int number;
        synchronized (CACHE) {
            number = counter++;
        }
        String name = proxyPackage + "$Proxy" + number;
        // A proxy class is public when all its interfaces are, else it stays in their package.
        byte[] bytes = classFile(name.replace('.', '/'), proxyPackage == PUBLIC_PROXY_PACKAGE, interfaces, methods);
        Class<?> cl = defineClass0(loader, name, bytes, 0, bytes.length);

        Method[] table = new Method[methods.size()];
        Class<?>[][] allowed = new Class<?>[methods.size()][];
        for (int i = 0; i < table.length; i++) {
            table[i] = methods.get(i).method;
            allowed[i] = methods.get(i).allowedExceptions();
        }
        try {
            Field m = cl.getDeclaredField("m");
            m.setAccessible(true);
            m.set(null, table);
            Field x = cl.getDeclaredField("x");
            x.setAccessible(true);
            x.set(null, allowed);
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e.toString(), e);
        }
        return cl;
    }

    /** The name and parameter descriptors of a method, without its return type. */
    private static String signatureOf(Method m) {
        StringBuilder key = new StringBuilder(m.getName()).append('(');
        Class<?>[] params = m.getParameterTypes();
        for (int i = 0; i < params.length; i++) {
            key.append(descriptorOf(params[i]));
        }
        return key.append(')').toString();
    }

    /** Adds m to the proxy method of its signature and return type, made when it is the first. */
    private static void addMethod(List<ProxyMethod> methods, Map<String, ProxyMethod> bySignature, Method m) {
        String key = signatureOf(m) + descriptorOf(m.getReturnType());
        ProxyMethod known = bySignature.get(key);
        if (known == null) {
            known = new ProxyMethod(m);
            bySignature.put(key, known);
            methods.add(known);
        } else if (!known.all.contains(m)) {
            known.all.add(m);
        }
    }

    /**
     * Proxy methods of one signature with different return types need one return type more specific
     * than all the others (the class then has a method for each return type); a primitive or void
     * return type allows no other. Each signature's return types are taken in order, keeping those no
     * other one taken is more specific than; a type more specific than kept ones takes the place of
     * the first of them.
     */
    private static void checkReturnTypes(List<ProxyMethod> methods) {
        LinkedHashMap<String, List<ProxyMethod>> bySignature = new LinkedHashMap<String, List<ProxyMethod>>();
        for (int i = 0; i < methods.size(); i++) {
            ProxyMethod pm = methods.get(i);
            String signature = signatureOf(pm.method);
            List<ProxyMethod> group = bySignature.get(signature);
            if (group == null) {
                group = new ArrayList<ProxyMethod>();
                bySignature.put(signature, group);
            }
            group.add(pm);
        }
        for (List<ProxyMethod> group : bySignature.values()) {
            if (group.size() < 2) {
                continue;
            }
            ArrayList<Class<?>> uncovered = new ArrayList<Class<?>>();
            for (int i = 0; i < group.size(); i++) {
                Class<?> r = group.get(i).returnType;
                if (r.isPrimitive()) {
                    throw incompatible(group.get(0).method, r.getName() + " and others");
                }
                boolean covered = false;
                for (int j = 0; j < uncovered.size() && !covered; j++) {
                    covered = r.isAssignableFrom(uncovered.get(j));
                }
                if (covered) {
                    continue;
                }
                int place = uncovered.size();
                for (int j = uncovered.size() - 1; j >= 0; j--) {
                    if (uncovered.get(j).isAssignableFrom(r)) {
                        uncovered.remove(j);
                        place = j;
                    }
                }
                uncovered.add(place, r);
            }
            if (uncovered.size() > 1) {
                throw incompatible(group.get(0).method, uncovered.toString());
            }
        }
    }

    /** The error for methods of m's signature whose return types (shown as given) do not agree. */
    private static IllegalArgumentException incompatible(Method m, String returnTypes) {
        StringBuilder friendly = new StringBuilder(m.getName()).append('(');
        Class<?>[] params = m.getParameterTypes();
        for (int i = 0; i < params.length; i++) {
            friendly.append(i == 0 ? "" : ",").append(params[i].getTypeName());
        }
        return new IllegalArgumentException("methods with same signature " + friendly.append(')')
                                            + " but incompatible return types: " + returnTypes);
    }

    static String descriptorOf(Class<?> c) {
        if (c.isArray()) {
            return c.getName().replace('.', '/');
        }
        if (!c.isPrimitive()) {
            return "L" + c.getName().replace('.', '/') + ";";
        }
        if (c == int.class) {
            return "I";
        }
        if (c == long.class) {
            return "J";
        }
        if (c == boolean.class) {
            return "Z";
        }
        if (c == byte.class) {
            return "B";
        }
        if (c == char.class) {
            return "C";
        }
        if (c == short.class) {
            return "S";
        }
        if (c == float.class) {
            return "F";
        }
        if (c == double.class) {
            return "D";
        }
        return "V";
    }

    /** The internal name a class is named by in a class file (its descriptor for an array). */
    private static String internalName(Class<?> c) {
        return c.getName().replace('.', '/');
    }

    /** Wrapper class (internal name) of a primitive type, and the method that unwraps it. */
    private static String wrapperOf(Class<?> c) {
        if (c == int.class) {
            return "java/lang/Integer";
        }
        if (c == long.class) {
            return "java/lang/Long";
        }
        if (c == boolean.class) {
            return "java/lang/Boolean";
        }
        if (c == byte.class) {
            return "java/lang/Byte";
        }
        if (c == char.class) {
            return "java/lang/Character";
        }
        if (c == short.class) {
            return "java/lang/Short";
        }
        if (c == float.class) {
            return "java/lang/Float";
        }
        return "java/lang/Double";
    }

    private static int loadOp(Class<?> c) {
        if (!c.isPrimitive()) {
            return ClassFileWriter.ALOAD;
        }
        if (c == long.class) {
            return ClassFileWriter.LLOAD;
        }
        if (c == float.class) {
            return ClassFileWriter.FLOAD;
        }
        return c == double.class ? ClassFileWriter.DLOAD : ClassFileWriter.ILOAD;
    }

    private static int returnOp(Class<?> c) {
        if (!c.isPrimitive()) {
            return ClassFileWriter.ARETURN;
        }
        if (c == long.class) {
            return ClassFileWriter.LRETURN;
        }
        if (c == float.class) {
            return ClassFileWriter.FRETURN;
        }
        return c == double.class ? ClassFileWriter.DRETURN : ClassFileWriter.IRETURN;
    }

    private static int slots(Class<?> c) {
        return c == long.class || c == double.class ? 2 : 1;
    }

    private static byte[] classFile(String name, boolean isPublic, Class<?>[] interfaces, List<ProxyMethod> methods) {
        String[] names = new String[interfaces.length];
        for (int i = 0; i < names.length; i++) {
            names[i] = internalName(interfaces[i]);
        }
        ClassFileWriter w = new ClassFileWriter((isPublic ? ClassFileWriter.ACC_PUBLIC : 0) | ClassFileWriter.ACC_FINAL
                                                | ClassFileWriter.ACC_SUPER, name, "java/lang/reflect/Proxy", names);
        String handler = "Ljava/lang/reflect/InvocationHandler;";
        w.field(ClassFileWriter.ACC_PRIVATE | ClassFileWriter.ACC_STATIC, "m", "[Ljava/lang/reflect/Method;");
        w.field(ClassFileWriter.ACC_PRIVATE | ClassFileWriter.ACC_STATIC, "x", "[[Ljava/lang/Class;");
        ClassFileWriter.Code c = w.method(ClassFileWriter.ACC_PUBLIC, "<init>", "(" + handler + ")V");
        c.local(ClassFileWriter.ALOAD, 0).local(ClassFileWriter.ALOAD, 1)
         .invoke(ClassFileWriter.INVOKESPECIAL, "java/lang/reflect/Proxy", "<init>", "(" + handler + ")V", false)
         .op(ClassFileWriter.RETURN).end(2, 2);
        for (int i = 0; i < methods.size(); i++) {
            ProxyMethod pm = methods.get(i);
            Class<?>[] params = pm.method.getParameterTypes();
            StringBuilder desc = new StringBuilder("(");
            int locals = 1;
            for (int j = 0; j < params.length; j++) {
                desc.append(descriptorOf(params[j]));
                locals += slots(params[j]);
            }
            desc.append(')').append(descriptorOf(pm.returnType));
            c = w.method(ClassFileWriter.ACC_PUBLIC | ClassFileWriter.ACC_FINAL, pm.method.getName(), desc.toString());
            // The method declares the checked exceptions all its interface methods allow.
            Class<?>[] allowed = pm.allowedExceptions();
            String[] thrown = new String[allowed.length];
            for (int j = 0; j < allowed.length; j++) {
                thrown[j] = internalName(allowed[j]);
            }
            c.declares(thrown);
            c.local(ClassFileWriter.ALOAD, 0).field(ClassFileWriter.GETFIELD, "java/lang/reflect/Proxy", "h", handler);
            c.local(ClassFileWriter.ALOAD, 0);
            c.field(ClassFileWriter.GETSTATIC, name, "m", "[Ljava/lang/reflect/Method;").pushInt(i)
             .op(ClassFileWriter.AALOAD);
            c.field(ClassFileWriter.GETSTATIC, name, "x", "[[Ljava/lang/Class;").pushInt(i).op(ClassFileWriter.AALOAD);
            if (params.length == 0) {
                c.op(ClassFileWriter.ACONST_NULL);
            } else {
                c.pushInt(params.length).type(ClassFileWriter.ANEWARRAY, "java/lang/Object");
                int slot = 1;
                for (int j = 0; j < params.length; j++) {
                    c.op(ClassFileWriter.DUP).pushInt(j).local(loadOp(params[j]), slot);
                    if (params[j].isPrimitive()) {
                        String wrapper = wrapperOf(params[j]);
                        c.invoke(ClassFileWriter.INVOKESTATIC, wrapper, "valueOf",
                                 "(" + descriptorOf(params[j]) + ")L" + wrapper + ";", false);
                    }
                    c.op(ClassFileWriter.AASTORE);
                    slot += slots(params[j]);
                }
            }
            c.invoke(ClassFileWriter.INVOKESTATIC, "sun/reflect/ProxyDispatch", "invoke",
                     "(" + handler + "Ljava/lang/Object;Ljava/lang/reflect/Method;[Ljava/lang/Class;"
                     + "[Ljava/lang/Object;)Ljava/lang/Object;", false);
            Class<?> r = pm.returnType;
            if (r == void.class) {
                c.op(ClassFileWriter.POP).op(ClassFileWriter.RETURN);
            } else if (r.isPrimitive()) {
                String wrapper = wrapperOf(r);
                c.type(ClassFileWriter.CHECKCAST, wrapper)
                 .invoke(ClassFileWriter.INVOKEVIRTUAL, wrapper, r.getName() + "Value", "()" + descriptorOf(r), false)
                 .op(returnOp(r));
            } else {
                if (r != Object.class) {
                    c.type(ClassFileWriter.CHECKCAST, internalName(r));
                }
                c.op(ClassFileWriter.ARETURN);
            }
            c.end(10, locals);
        }
        return w.toByteArray();
    }
}
