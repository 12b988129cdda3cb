package java.lang.invoke;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/**
 * Instances of single-method interfaces that call a method handle. One class is generated for each
 * interface, on its first use: its one field holds the handles of an instance, the target adapted to
 * each abstract method of the interface's one name (overloads and bridges alike) followed by the
 * target itself; each method passes its arguments to its handle's invokeWithArguments and unboxes the
 * result. A checked exception the method does not declare reaches the caller wrapped in an
 * UndeclaredThrowableException.
 */
public class MethodHandleProxies {
    private MethodHandleProxies() {
    }

    private static int counter;
    /** The generated class of each interface, and the interface of each generated class. */
    private static final java.util.HashMap<Class<?>, Class<?>> CLASSES = new java.util.HashMap<Class<?>, Class<?>>();
    private static final java.util.HashMap<Class<?>, Class<?>> INTERFACES = new java.util.HashMap<Class<?>, Class<?>>();
    private static MethodHandle rethrow;

    public static <T> T asInterfaceInstance(final Class<T> intfc, final MethodHandle target) {
        if (!intfc.isInterface() || !Modifier.isPublic(intfc.getModifiers())) {
            throw new IllegalArgumentException("not a public interface: " + intfc.getName());
        }
        java.util.ArrayList<Method> sams = new java.util.ArrayList<Method>();
        java.util.ArrayList<String> descriptors = new java.util.ArrayList<String>();
        Method[] methods = intfc.getMethods();
        for (int i = 0; i < methods.length; i++) {
            Method m = methods[i];
            if (!Modifier.isAbstract(m.getModifiers()) || isObjectMethod(m)) {
                continue;
            }
            if (!sams.isEmpty() && !sams.get(0).getName().equals(m.getName())) {
                throw new IllegalArgumentException("not a single-method interface: " + intfc.getName());
            }
            // A method inherited along two paths is declared once by the class.
            String desc = MethodType.methodType(m.getReturnType(), m.getParameterTypes()).toMethodDescriptorString();
            if (!descriptors.contains(desc)) {
                descriptors.add(desc);
                sams.add(m);
            }
        }
        if (sams.isEmpty()) {
            throw new IllegalArgumentException("not a single-method interface: " + intfc.getName());
        }
        target.getClass();   // null check before any class is made
        MethodHandle[] handles = new MethodHandle[sams.size() + 1];
        for (int i = 0; i < sams.size(); i++) {
            Method sam = sams.get(i);
            MethodType samType = MethodType.methodType(sam.getReturnType(), sam.getParameterTypes());
            handles[i] = wrapUndeclared(target.asType(samType), sam);
        }
        handles[sams.size()] = target;
        Class<?> cls = wrapperClass(intfc, sams, descriptors);
        try {
            return intfc.cast(cls.getConstructor(MethodHandle[].class).newInstance((Object) handles));
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e);
        }
    }

    /** The generated class of intfc, made on the first call for it. */
    private static synchronized Class<?> wrapperClass(Class<?> intfc, java.util.ArrayList<Method> sams,
                                                      java.util.ArrayList<String> descriptors) {
        Class<?> cls = CLASSES.get(intfc);
        if (cls != null) {
            return cls;
        }
        String name = LambdaClasses.internalName(intfc) + "$$Proxy$" + (++counter);
        ClassFileWriter w = new ClassFileWriter(ClassFileWriter.ACC_PUBLIC | ClassFileWriter.ACC_FINAL
                                                | ClassFileWriter.ACC_SUPER, name,
                                                "java/lang/Object", new String[] {LambdaClasses.internalName(intfc)});
        String mhs = "[Ljava/lang/invoke/MethodHandle;";
        w.field(ClassFileWriter.ACC_PRIVATE | ClassFileWriter.ACC_FINAL, "targets", mhs);
        ClassFileWriter.Code c = w.method(ClassFileWriter.ACC_PUBLIC, "<init>", "(" + mhs + ")V");
        c.local(ClassFileWriter.ALOAD, 0).invoke(ClassFileWriter.INVOKESPECIAL, "java/lang/Object", "<init>", "()V", false);
        c.local(ClassFileWriter.ALOAD, 0).local(ClassFileWriter.ALOAD, 1).field(ClassFileWriter.PUTFIELD, name, "targets", mhs);
        c.op(ClassFileWriter.RETURN).end(2, 2);
        for (int k = 0; k < sams.size(); k++) {
            Method sam = sams.get(k);
            c = w.method(ClassFileWriter.ACC_PUBLIC, sam.getName(), descriptors.get(k));
            c.local(ClassFileWriter.ALOAD, 0).field(ClassFileWriter.GETFIELD, name, "targets", mhs);
            c.pushInt(k).op(ClassFileWriter.AALOAD);
            Class<?>[] params = sam.getParameterTypes();
            c.pushInt(params.length).type(ClassFileWriter.ANEWARRAY, "java/lang/Object");
            int slot = 1;
            for (int i = 0; i < params.length; i++) {
                c.op(ClassFileWriter.DUP).pushInt(i).local(Forms.loadOp(Forms.basicLetter(params[i])), slot);
                LambdaClasses.convert(c, params[i], Object.class, null);
                c.op(ClassFileWriter.AASTORE);
                slot += LambdaClasses.slots(params[i]);
            }
            c.invoke(ClassFileWriter.INVOKEVIRTUAL, "java/lang/invoke/MethodHandle", "invokeWithArguments",
                     "([Ljava/lang/Object;)Ljava/lang/Object;", false);
            Class<?> r = sam.getReturnType();
            if (r == void.class) {
                c.op(ClassFileWriter.POP).op(ClassFileWriter.RETURN);
            } else {
                LambdaClasses.convert(c, Object.class, r, MethodType.wrapperOf(r));
                switch (Forms.basicLetter(r)) {
                    case 'I': c.op(ClassFileWriter.IRETURN); break;
                    case 'J': c.op(ClassFileWriter.LRETURN); break;
                    case 'F': c.op(ClassFileWriter.FRETURN); break;
                    case 'D': c.op(ClassFileWriter.DRETURN); break;
                    default: c.op(ClassFileWriter.ARETURN); break;
                }
            }
            c.end(slot + 8, slot);
        }
        cls = MethodHandleNatives.defineAnonymousClass(intfc, w.toByteArray());
        CLASSES.put(intfc, cls);
        INTERFACES.put(cls, intfc);
        return cls;
    }

    /**
     * The handle h of method sam with every checked exception sam does not declare wrapped in an
     * UndeclaredThrowableException; unchecked ones and declared ones pass as they are.
     */
    private static MethodHandle wrapUndeclared(MethodHandle h, Method sam) {
        Class<?>[] declared = sam.getExceptionTypes();
        for (int i = 0; i < declared.length; i++) {
            if (declared[i] == Throwable.class || declared[i] == Exception.class) {
                return h;   // everything it can throw is declared or unchecked
            }
        }
        MethodHandle handler = MethodHandles.insertArguments(rethrowHandle(), 0, (Object) declared);
        MethodType type = h.type();
        handler = handler.asType(MethodType.methodType(type.returnType(), Throwable.class));
        handler = MethodHandles.dropArguments(handler, 1, type.parameterArray());
        return MethodHandles.catchException(h, Throwable.class, handler);
    }

    private static synchronized MethodHandle rethrowHandle() {
        if (rethrow == null) {
            try {
                rethrow = new MethodHandles.Lookup(MethodHandleProxies.class, MethodHandles.Lookup.ALL_MODES).findStatic(
                    MethodHandleProxies.class, "rethrow",
                    MethodType.methodType(Object.class, Class[].class, Throwable.class));
            } catch (ReflectiveOperationException e) {
                throw new InternalError(e);
            }
        }
        return rethrow;
    }

    private static Object rethrow(Class<?>[] declared, Throwable t) throws Throwable {
        if (t instanceof RuntimeException || t instanceof Error) {
            throw t;
        }
        for (int i = 0; i < declared.length; i++) {
            if (declared[i].isInstance(t)) {
                throw t;
            }
        }
        throw new java.lang.reflect.UndeclaredThrowableException(t);
    }

    private static boolean isObjectMethod(Method m) {
        try {
            Object.class.getMethod(m.getName(), m.getParameterTypes());
            return true;
        } catch (NoSuchMethodException e) {
            return false;
        }
    }

    public static boolean isWrapperInstance(Object x) {
        if (x == null) {
            return false;
        }
        synchronized (MethodHandleProxies.class) {
            return INTERFACES.containsKey(x.getClass());
        }
    }

    public static MethodHandle wrapperInstanceTarget(Object x) {
        if (!isWrapperInstance(x)) {
            throw new IllegalArgumentException("not a wrapper instance");
        }
        try {
            java.lang.reflect.Field f = x.getClass().getDeclaredField("targets");
            f.setAccessible(true);
            MethodHandle[] handles = (MethodHandle[]) f.get(x);
            return handles[handles.length - 1];
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e);
        }
    }

    public static Class<?> wrapperInstanceType(Object x) {
        if (!isWrapperInstance(x)) {
            throw new IllegalArgumentException("not a wrapper instance");
        }
        synchronized (MethodHandleProxies.class) {
            return INTERFACES.get(x.getClass());
        }
    }
}
