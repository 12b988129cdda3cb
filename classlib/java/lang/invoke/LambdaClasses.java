package java.lang.invoke;

import java.util.ArrayList;

/**
 * Generates the class of a lambda call site: final, implementing the functional interface (and
 * markers, Serializable when asked), one final field per captured value, a private constructor,
 * the functional method and its bridges (each loads the captured fields and its own arguments,
 * converts them, and invokes the implementation method directly: the class is an anonymous class
 * of the caller and has its access), writeReplace for a serializable lambda, and, when it captures
 * values, the static factory get$Lambda the call site is linked to; when nothing is captured, the
 * site is linked to the one instance its constructor made (the class has no other member, as in
 * Java 8). Bridges are plain public methods, as Java 8's are.
 */
final class LambdaClasses {
    private LambdaClasses() {
    }

    private static int counter;

    private static synchronized int nextNumber() {
        return ++counter;
    }

    /** The name c's class file has (an anonymous class's without the "/" and identity of its getName). */
    static String internalName(Class<?> c) {
        String name = c.getName();
        int slash = name.indexOf('/');
        return (slash < 0 ? name : name.substring(0, slash)).replace('.', '/');
    }

    static String descriptor(Class<?> c) {
        if (c.isPrimitive()) {
            StringBuilder sb = new StringBuilder();
            MethodType.appendDescriptor(sb, c);
            return sb.toString();
        }
        if (c.isArray()) {
            return internalName(c);
        }
        return "L" + internalName(c) + ";";
    }

    /**
     * Whether a lambda passes a value of type from where type to is declared: primitives widen, box to
     * a supertype of their wrapper, wrappers unbox and widen; a reference goes to a supertype, or to
     * any reference or primitive when not strict (a result, which the lambda casts).
     */
    private static boolean adaptable(Class<?> from, Class<?> to, boolean strict) {
        if (from == to) {
            return true;
        }
        if (from.isPrimitive()) {
            return to.isPrimitive() ? Adapters.widens(from, to) : to.isAssignableFrom(MethodType.wrapperOf(from));
        }
        if (to.isPrimitive()) {
            Class<?> unboxed = MethodType.primitiveOfWrapper(from);
            return unboxed != null ? Adapters.widens(unboxed, to) : !strict;
        }
        return !strict || to.isAssignableFrom(from);
    }

    static CallSite spin(MethodHandles.Lookup caller, String name, MethodType invokedType, MethodType samType,
                         MethodHandle implMethod, MethodType instantiatedType, boolean serializable,
                         Class<?>[] markers, MethodType[] bridges) throws LambdaConversionException {
        Class<?> host = caller.lookupClass();
        if (!caller.hasPrivateAccess()) {
            throw new LambdaConversionException("Invalid caller: " + host.getName());
        }
        Class<?> iface = invokedType.returnType();
        if (!iface.isInterface()) {
            throw new LambdaConversionException("Functional interface " + iface.getName() + " is not an interface");
        }
        MemberName impl = implMethod.internalMemberName();
        if (impl == null) {
            throw new LambdaConversionException("implementation is not direct or cannot be cracked");
        }
        int kind = implMethod.internalReferenceKind();
        if (kind < MethodHandleNatives.Constants.REF_invokeVirtual) {
            throw new LambdaConversionException("implementation is not a method: " + impl);
        }
        if (samType.parameterCount() != instantiatedType.parameterCount()) {
            throw new LambdaConversionException("Incorrect number of parameters for instance method " + impl);
        }
        Class<?> implClass = impl.getDeclaringClass();
        MethodType implType = impl.getMethodType();
        // The implementation's parameters as the call sees them: receiver first for instance methods.
        boolean hasReceiver = kind == MethodHandleNatives.Constants.REF_invokeVirtual
                              || kind == MethodHandleNatives.Constants.REF_invokeInterface
                              || kind == MethodHandleNatives.Constants.REF_invokeSpecial;
        MethodType callType = hasReceiver ? implType.insertParameterTypes(0, implClass) : implType;
        Class<?> implReturn = kind == MethodHandleNatives.Constants.REF_newInvokeSpecial ? implClass
                              : implType.returnType();
        int captured = invokedType.parameterCount();
        if (captured + samType.parameterCount() != callType.parameterCount()) {
            throw new LambdaConversionException("Incorrect number of parameters for " + impl + ": "
                                                + callType + " against " + invokedType + " and " + samType);
        }
        for (int i = 0; i < callType.parameterCount(); i++) {
            Class<?> expected = callType.parameterType(i);
            Class<?> found = i < captured ? invokedType.parameterType(i) : instantiatedType.parameterType(i - captured);
            if (i == 0 && hasReceiver) {
                if (!expected.isAssignableFrom(found)) {
                    throw new LambdaConversionException("Invalid receiver type " + found
                                                        + "; not a subtype of implementation type " + expected);
                }
            } else if (i < captured) {
                if (found != expected) {
                    throw new LambdaConversionException("Type mismatch in captured lambda parameter " + i
                                                        + ": expecting " + expected + ", found " + found);
                }
            } else if (!adaptable(found, expected, true)) {
                throw new LambdaConversionException("Type mismatch for lambda argument " + (i - captured) + ": "
                                                    + found + " is not convertible to " + expected);
            }
        }
        Class<?> wantedReturn = instantiatedType.returnType();
        if (wantedReturn != void.class && (implReturn == void.class || !adaptable(implReturn, wantedReturn, false))) {
            throw new LambdaConversionException("Type mismatch for lambda return: " + implReturn
                                                + " is not convertible to " + wantedReturn);
        }
        // The instantiated type narrows the interface method's type: each parameter the same type, or
        // both references and the instantiated one a subtype; the result void for both, or one that
        // passes to the interface method's result without a cast.
        for (int i = 0; i < samType.parameterCount(); i++) {
            Class<?> narrowed = instantiatedType.parameterType(i);
            Class<?> declared = samType.parameterType(i);
            if (!declared.isAssignableFrom(narrowed)) {
                throw new LambdaConversionException("Type mismatch for instantiated parameter " + i + ": "
                                                    + narrowed + " is not a subtype of " + declared);
            }
        }
        Class<?> narrowedReturn = instantiatedType.returnType();
        Class<?> declaredReturn = samType.returnType();
        if (narrowedReturn == void.class || declaredReturn == void.class
            ? narrowedReturn != declaredReturn : !adaptable(narrowedReturn, declaredReturn, true)) {
            throw new LambdaConversionException("Type mismatch for lambda expected return: "
                                                + narrowedReturn + " is not convertible to " + declaredReturn);
        }

        String className = internalName(host) + "$$Lambda$" + nextNumber();
        ArrayList<String> interfaces = new ArrayList<String>();
        interfaces.add(internalName(iface));
        for (int i = 0; i < markers.length; i++) {
            if (markers[i] != iface && !interfaces.contains(internalName(markers[i]))) {
                interfaces.add(internalName(markers[i]));
            }
        }
        if (serializable && !interfaces.contains("java/io/Serializable")) {
            interfaces.add("java/io/Serializable");
        }
        ClassFileWriter w = new ClassFileWriter(ClassFileWriter.ACC_FINAL | ClassFileWriter.ACC_SUPER
                                                | ClassFileWriter.ACC_SYNTHETIC, className, "java/lang/Object",
                                                interfaces.toArray(new String[interfaces.size()]));
        String[] fieldDesc = new String[captured];
        StringBuilder ctorDesc = new StringBuilder("(");
        int capturedSlots = 0;
        for (int i = 0; i < captured; i++) {
            fieldDesc[i] = descriptor(invokedType.parameterType(i));
            ctorDesc.append(fieldDesc[i]);
            capturedSlots += slots(invokedType.parameterType(i));
            w.field(ClassFileWriter.ACC_PRIVATE | ClassFileWriter.ACC_FINAL, "arg$" + (i + 1), fieldDesc[i]);
        }
        ctorDesc.append(")V");

        // constructor
        ClassFileWriter.Code c = w.method(ClassFileWriter.ACC_PRIVATE, "<init>", ctorDesc.toString());
        c.local(ClassFileWriter.ALOAD, 0).invoke(ClassFileWriter.INVOKESPECIAL, "java/lang/Object", "<init>", "()V",
                                                  false);
        int slot = 1;
        for (int i = 0; i < captured; i++) {
            Class<?> t = invokedType.parameterType(i);
            c.local(ClassFileWriter.ALOAD, 0).local(Forms.loadOp(Forms.basicLetter(t)), slot);
            c.field(ClassFileWriter.PUTFIELD, className, "arg$" + (i + 1), fieldDesc[i]);
            slot += slots(t);
        }
        c.op(ClassFileWriter.RETURN).end(3, 1 + capturedSlots);

        // the factory of a capturing lambda (a non-capturing one has only its one instance)
        if (captured > 0) {
            c = w.method(ClassFileWriter.ACC_PRIVATE | ClassFileWriter.ACC_STATIC, "get$Lambda",
                         invokedType.toMethodDescriptorString());
            c.type(ClassFileWriter.NEW, className).op(ClassFileWriter.DUP);
            slot = 0;
            for (int i = 0; i < captured; i++) {
                Class<?> t = invokedType.parameterType(i);
                c.local(Forms.loadOp(Forms.basicLetter(t)), slot);
                slot += slots(t);
            }
            c.invoke(ClassFileWriter.INVOKESPECIAL, className, "<init>", ctorDesc.toString(), false);
            c.op(ClassFileWriter.ARETURN).end(2 + capturedSlots, capturedSlots);
        }

        // the functional method and its bridges
        ArrayList<String> written = new ArrayList<String>();
        MethodType[] all = new MethodType[bridges.length + 1];
        all[0] = samType;
        System.arraycopy(bridges, 0, all, 1, bridges.length);
        for (int b = 0; b < all.length; b++) {
            String desc = all[b].toMethodDescriptorString();
            if (written.contains(desc)) {
                continue;
            }
            written.add(desc);
            c = w.method(ClassFileWriter.ACC_PUBLIC, name, desc);
            if (kind == MethodHandleNatives.Constants.REF_newInvokeSpecial) {
                c.type(ClassFileWriter.NEW, internalName(implClass)).op(ClassFileWriter.DUP);
            }
            for (int i = 0; i < captured; i++) {
                c.local(ClassFileWriter.ALOAD, 0).field(ClassFileWriter.GETFIELD, className, "arg$" + (i + 1),
                                                         fieldDesc[i]);
                convert(c, invokedType.parameterType(i), callType.parameterType(i), null);
            }
            MethodType m = all[b];
            slot = 1;
            for (int i = 0; i < m.parameterCount(); i++) {
                Class<?> t = m.parameterType(i);
                c.local(Forms.loadOp(Forms.basicLetter(t)), slot);
                slot += slots(t);
                convert(c, t, callType.parameterType(captured + i), instantiatedType.parameterType(i));
            }
            invokeImpl(c, kind, implClass, impl.getName(), implType);
            Class<?> r = m.returnType();
            if (r == void.class) {
                if (implReturn != void.class) {
                    c.op(slots(implReturn) == 2 ? ClassFileWriter.POP2 : ClassFileWriter.POP);
                }
            } else {
                convert(c, implReturn, r, instantiatedType.returnType());
            }
            returnOp(c, r);
            c.end(capturedSlots + slot + 8, slot);
        }

        if (serializable) {
            c = w.method(ClassFileWriter.ACC_PRIVATE | ClassFileWriter.ACC_FINAL, "writeReplace", "()Ljava/lang/Object;");
            c.type(ClassFileWriter.NEW, "java/lang/invoke/SerializedLambda").op(ClassFileWriter.DUP);
            c.ldcClass(internalName(host)).ldcString(internalName(iface)).ldcString(name)
             .ldcString(samType.toMethodDescriptorString()).pushInt(kind).ldcString(internalName(implClass))
             .ldcString(impl.getName()).ldcString(implType.toMethodDescriptorString())
             .ldcString(instantiatedType.toMethodDescriptorString());
            c.pushInt(captured).type(ClassFileWriter.ANEWARRAY, "java/lang/Object");
            for (int i = 0; i < captured; i++) {
                c.op(ClassFileWriter.DUP).pushInt(i);
                c.local(ClassFileWriter.ALOAD, 0).field(ClassFileWriter.GETFIELD, className, "arg$" + (i + 1),
                                                         fieldDesc[i]);
                convert(c, invokedType.parameterType(i), Object.class, null);
                c.op(ClassFileWriter.AASTORE);
            }
            c.invoke(ClassFileWriter.INVOKESPECIAL, "java/lang/invoke/SerializedLambda", "<init>",
                     "(Ljava/lang/Class;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;"
                     + "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/Object;)V", false);
            c.op(ClassFileWriter.ARETURN).end(20, 1);
        }

        Class<?> cls = MethodHandleNatives.defineAnonymousClass(host, w.toByteArray());
        if (captured == 0) {
            // One instance for every evaluation, made by the constructor: the call site becomes that constant.
            // The library makes it with its own rights, whatever the program's security context.
            final Class<?> lambdaClass = cls;
            try {
                Object instance = java.security.AccessController.doPrivileged(
                        new java.security.PrivilegedExceptionAction<Object>() {
                            public Object run() throws ReflectiveOperationException {
                                java.lang.reflect.Constructor<?> ctor = lambdaClass.getDeclaredConstructor();
                                ctor.setAccessible(true);
                                return ctor.newInstance();
                            }
                        });
                return new ConstantCallSite(MethodHandles.constant(iface, instance));
            } catch (java.security.PrivilegedActionException e) {
                throw new LambdaConversionException("cannot make the lambda instance", e.getException());
            }
        }
        MemberName factory = Forms.resolve(cls, "get$Lambda", invokedType);
        return new ConstantCallSite(DirectMethodHandle.make(factory, invokedType, MethodHandleNatives.Constants.REF_invokeStatic));
    }

    static int slots(Class<?> c) {
        return c == long.class || c == double.class ? 2 : c == void.class ? 0 : 1;
    }

    private static void returnOp(ClassFileWriter.Code c, Class<?> r) {
        if (r == void.class) {
            c.op(ClassFileWriter.RETURN);
            return;
        }
        switch (Forms.basicLetter(r)) {
            case 'I': c.op(ClassFileWriter.IRETURN); break;
            case 'J': c.op(ClassFileWriter.LRETURN); break;
            case 'F': c.op(ClassFileWriter.FRETURN); break;
            case 'D': c.op(ClassFileWriter.DRETURN); break;
            default: c.op(ClassFileWriter.ARETURN); break;
        }
    }

    private static void invokeImpl(ClassFileWriter.Code c, int kind, Class<?> implClass, String name, MethodType type) {
        String owner = internalName(implClass);
        String desc = type.toMethodDescriptorString();
        boolean isInterface = implClass.isInterface();
        switch (kind) {
            case MethodHandleNatives.Constants.REF_invokeStatic:
                c.invoke(ClassFileWriter.INVOKESTATIC, owner, name, desc, isInterface);
                break;
            case MethodHandleNatives.Constants.REF_invokeInterface:
                c.invoke(ClassFileWriter.INVOKEINTERFACE, owner, name, desc, true);
                break;
            case MethodHandleNatives.Constants.REF_newInvokeSpecial:
                c.invoke(ClassFileWriter.INVOKESPECIAL, owner, "<init>", desc, false);
                break;
            case MethodHandleNatives.Constants.REF_invokeSpecial:
                // A private method of the host. invokespecial would have to come from the host
                // itself; a private method has no table slot, so invokevirtual (invokeinterface)
                // selects exactly that method.
                c.invoke(isInterface ? ClassFileWriter.INVOKEINTERFACE : ClassFileWriter.INVOKEVIRTUAL, owner, name,
                         desc, isInterface);
                break;
            default:
                c.invoke(ClassFileWriter.INVOKEVIRTUAL, owner, name, desc, false);
                break;
        }
    }

    /** Converts the value on the stack from type from to type to; hint: the instantiated type, or null. */
    static void convert(ClassFileWriter.Code c, Class<?> from, Class<?> to, Class<?> hint) {
        if (from == to) {
            return;
        }
        if (!from.isPrimitive() && !to.isPrimitive()) {
            if (to != Object.class) {
                c.type(ClassFileWriter.CHECKCAST, to.isArray() ? descriptor(to) : internalName(to));
            }
            return;
        }
        if (from.isPrimitive() && !to.isPrimitive()) {
            Class<?> w = MethodType.wrapperOf(from);
            c.invoke(ClassFileWriter.INVOKESTATIC, internalName(w), "valueOf", "(" + descriptor(from) + ")"
                     + descriptor(w), false);
            if (!to.isAssignableFrom(w)) {
                c.type(ClassFileWriter.CHECKCAST, internalName(to));
            }
            return;
        }
        if (!from.isPrimitive()) {
            Class<?> wrapper = MethodType.primitiveOfWrapper(from) != null ? from
                               : hint != null && MethodType.primitiveOfWrapper(hint) != null ? hint
                               : MethodType.wrapperOf(to);
            Class<?> p = MethodType.primitiveOfWrapper(wrapper);
            c.type(ClassFileWriter.CHECKCAST, internalName(wrapper));
            c.invoke(ClassFileWriter.INVOKEVIRTUAL, internalName(wrapper), p.getName() + "Value", "()" + descriptor(p),
                     false);
            widenPrimitive(c, p, to);
            return;
        }
        widenPrimitive(c, from, to);
    }

    private static void widenPrimitive(ClassFileWriter.Code c, Class<?> from, Class<?> to) {
        if (from == to) {
            return;
        }
        char f = Forms.basicLetter(from);
        char t = Forms.basicLetter(to);
        if (f == 'I') {
            if (t == 'J') {
                c.op(ClassFileWriter.I2L);
            } else if (t == 'F') {
                c.op(ClassFileWriter.I2F);
            } else if (t == 'D') {
                c.op(ClassFileWriter.I2D);
            }
        } else if (f == 'J') {
            c.op(t == 'F' ? ClassFileWriter.L2F : ClassFileWriter.L2D);
        } else if (f == 'F' && t == 'D') {
            c.op(ClassFileWriter.F2D);
        }
    }
}
