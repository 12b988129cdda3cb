package java.lang.invoke;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/**
 * Instances of single-method interfaces that call a method handle. The class of each instance is
 * generated: its one field holds the handle, adapted to the method's type, and the method passes
 * its arguments to the handle's invokeWithArguments and unboxes the result.
 */
public class MethodHandleProxies {
    private MethodHandleProxies() {
    }

    private static int counter;
    /** The target of each generated class (one instance per class). */
    private static final java.util.HashMap<Class<?>, MethodHandle> TARGETS = new java.util.HashMap<Class<?>, MethodHandle>();

    public static <T> T asInterfaceInstance(final Class<T> intfc, final MethodHandle target) {
        if (!intfc.isInterface() || !Modifier.isPublic(intfc.getModifiers())) {
            throw new IllegalArgumentException("not a public interface: " + intfc.getName());
        }
        Method sam = null;
        Method[] methods = intfc.getMethods();
        for (int i = 0; i < methods.length; i++) {
            Method m = methods[i];
            if (!Modifier.isAbstract(m.getModifiers()) || isObjectMethod(m)) {
                continue;
            }
            if (sam != null && !sam.getName().equals(m.getName())) {
                throw new IllegalArgumentException("not a single-method interface: " + intfc.getName());
            }
            if (sam == null) {
                sam = m;
            }
        }
        if (sam == null) {
            throw new IllegalArgumentException("not a single-method interface: " + intfc.getName());
        }
        MethodType samType = MethodType.methodType(sam.getReturnType(), sam.getParameterTypes());
        MethodHandle adapted = target.asType(samType);
        int number;
        synchronized (MethodHandleProxies.class) {
            number = ++counter;
        }
        String name = LambdaClasses.internalName(intfc) + "$$Proxy$" + number;
        ClassFileWriter w = new ClassFileWriter(ClassFileWriter.ACC_PUBLIC | ClassFileWriter.ACC_FINAL
                                                | ClassFileWriter.ACC_SUPER | ClassFileWriter.ACC_SYNTHETIC, name,
                                                "java/lang/Object", new String[] {LambdaClasses.internalName(intfc)});
        String mh = "Ljava/lang/invoke/MethodHandle;";
        w.field(ClassFileWriter.ACC_PRIVATE | ClassFileWriter.ACC_FINAL, "target", mh);
        ClassFileWriter.Code c = w.method(ClassFileWriter.ACC_PUBLIC, "<init>", "(" + mh + ")V");
        c.local(ClassFileWriter.ALOAD, 0).invoke(ClassFileWriter.INVOKESPECIAL, "java/lang/Object", "<init>", "()V", false);
        c.local(ClassFileWriter.ALOAD, 0).local(ClassFileWriter.ALOAD, 1).field(ClassFileWriter.PUTFIELD, name, "target", mh);
        c.op(ClassFileWriter.RETURN).end(2, 2);
        c = w.method(ClassFileWriter.ACC_PUBLIC, sam.getName(), samType.toMethodDescriptorString());
        c.local(ClassFileWriter.ALOAD, 0).field(ClassFileWriter.GETFIELD, name, "target", mh);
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
        Class<?> cls = MethodHandleNatives.defineAnonymousClass(intfc, w.toByteArray());
        try {
            Object instance = cls.getConstructor(MethodHandle.class).newInstance(adapted);
            synchronized (TARGETS) {
                TARGETS.put(cls, target);
            }
            return intfc.cast(instance);
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e);
        }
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
        synchronized (TARGETS) {
            return x != null && TARGETS.containsKey(x.getClass());
        }
    }

    public static MethodHandle wrapperInstanceTarget(Object x) {
        synchronized (TARGETS) {
            MethodHandle mh = x == null ? null : TARGETS.get(x.getClass());
            if (mh == null) {
                throw new IllegalArgumentException("not a wrapper instance");
            }
            return mh;
        }
    }

    public static Class<?> wrapperInstanceType(Object x) {
        wrapperInstanceTarget(x);
        return x.getClass().getInterfaces()[0];
    }
}
