package java.lang.invoke;

import java.util.HashMap;

/**
 * The executable forms of method handles, one generated class per basic signature.
 *
 * A basic signature erases every reference type to Object and boolean, byte, char and short to int
 * (letters L, I, J, F, D and V for the return). The class of a basic signature (P..)R holds static
 * methods whose first parameter is the handle itself:
 *   direct5/6/7/9 (MethodHandle, P..)R  call MethodHandle.linkToVirtual/Static/Special/Interface with
 *                                       the handle's MemberName (direct handles);
 *   generic (MethodHandle, P..)R        boxes the arguments into an Object[], calls
 *                                       handle.invokeBoxed and unboxes the result (every other kind);
 *   exactInvoker / genericInvoker (Object handle, P.., Object type)R
 *                                       what invokeExact / invoke call sites link to: check or adapt
 *                                       the handle's type, then invokeBasic;
 *   siteInvoker (P.., Object site)R     what an invokedynamic links to: the target of the call site
 *                                       (or the handle itself), then invokeBasic.
 * and an instance method spread (MethodHandle, Object[])Object that unboxes an argument array and
 * calls invokeBasic (how boxed calls reach a direct handle). The VM enters a handle through
 * form.vmentry, the MemberName of one of these methods.
 */
final class Forms {
    private Forms() {
    }

    /** Calls a handle with boxed arguments through its basic signature. */
    abstract static class Spreader {
        abstract Object spread(MethodHandle target, Object[] args) throws Throwable;
    }

    /** The methods of one basic signature. */
    static final class Signature {
        final String basic;
        final Class<?> formClass;
        final Spreader spreader;
        final LambdaForm[] direct = new LambdaForm[10];
        final LambdaForm generic;
        final MemberName exactInvoker;
        final MemberName genericInvoker;
        final MemberName siteInvoker;

        Signature(String basic, Class<?> formClass, Spreader spreader) {
            this.basic = basic;
            this.formClass = formClass;
            this.spreader = spreader;
            MethodType handleType = basicMethodType(basic, MethodHandle.class, null);
            for (int kind = 5; kind <= 9; kind++) {
                if (kind != 8) {
                    direct[kind] = new LambdaForm(resolve(formClass, "direct" + kind, handleType), basic);
                }
            }
            generic = new LambdaForm(resolve(formClass, "generic", handleType), basic);
            MethodType invokerType = basicMethodType(basic, Object.class, Object.class);
            exactInvoker = resolve(formClass, "exactInvoker", invokerType);
            genericInvoker = resolve(formClass, "genericInvoker", invokerType);
            siteInvoker = resolve(formClass, "siteInvoker", basicMethodType(basic, null, Object.class));
        }
    }

    private static final HashMap<String, Signature> SIGNATURES = new HashMap<String, Signature>();

    static MemberName resolve(Class<?> cls, String name, MethodType type) {
        MemberName m = new MemberName(cls, name, type, MethodHandleNatives.Constants.REF_invokeStatic);
        return MethodHandleNatives.resolve(m, null);
    }

    // ---- basic types ----

    static char basicLetter(Class<?> c) {
        if (!c.isPrimitive()) {
            return 'L';
        }
        if (c == long.class) {
            return 'J';
        }
        if (c == float.class) {
            return 'F';
        }
        if (c == double.class) {
            return 'D';
        }
        if (c == void.class) {
            return 'V';
        }
        return 'I';
    }

    static Class<?> basicClass(char letter) {
        switch (letter) {
            case 'I': return int.class;
            case 'J': return long.class;
            case 'F': return float.class;
            case 'D': return double.class;
            case 'V': return void.class;
            default: return Object.class;
        }
    }

    /** The basic signature of a type: parameter letters, '_', the return letter. */
    static String basicSignature(MethodType type) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < type.parameterCount(); i++) {
            sb.append(basicLetter(type.parameterType(i)));
        }
        return sb.append('_').append(basicLetter(type.returnType())).toString();
    }

    /** The method type of a basic signature, with an optional leading and trailing parameter. */
    static MethodType basicMethodType(String basic, Class<?> leading, Class<?> trailing) {
        int n = basic.indexOf('_');
        int extra = (leading != null ? 1 : 0) + (trailing != null ? 1 : 0);
        Class<?>[] p = new Class<?>[n + extra];
        int k = 0;
        if (leading != null) {
            p[k++] = leading;
        }
        for (int i = 0; i < n; i++) {
            p[k++] = basicClass(basic.charAt(i));
        }
        if (trailing != null) {
            p[k] = trailing;
        }
        return MethodType.methodType(basicClass(basic.charAt(n + 1)), p);
    }

    static String descriptorLetter(char basic) {
        return basic == 'L' ? "Ljava/lang/Object;" : String.valueOf(basic);
    }

    static int argumentSlots(String descriptor) {
        int slots = 0;
        int i = 1;
        while (descriptor.charAt(i) != ')') {
            boolean array = false;
            while (descriptor.charAt(i) == '[') {
                array = true;
                i++;
            }
            char c = descriptor.charAt(i);
            if (c == 'L') {
                i = descriptor.indexOf(';', i);
            }
            slots += !array && (c == 'J' || c == 'D') ? 2 : 1;
            i++;
        }
        return slots;
    }

    static synchronized Signature of(MethodType type) {
        return of(basicSignature(type));
    }

    static synchronized Signature of(String basic) {
        Signature s = SIGNATURES.get(basic);
        if (s == null) {
            s = generate(basic);
            SIGNATURES.put(basic, s);
        }
        return s;
    }

    // ---- generation ----

    private static final String MH = "java/lang/invoke/MethodHandle";
    private static final String MH_DESC = "Ljava/lang/invoke/MethodHandle;";
    private static final String OBJ = "Ljava/lang/Object;";

    private static Signature generate(String basic) {
        int n = basic.indexOf('_');
        char ret = basic.charAt(n + 1);
        StringBuilder params = new StringBuilder();
        int slots = 0;
        for (int i = 0; i < n; i++) {
            params.append(descriptorLetter(basic.charAt(i)));
            slots += slotsOf(basic.charAt(i));
        }
        String returnDesc = descriptorLetter(ret);
        String basicDesc = "(" + params + ")" + returnDesc;
        String name = "java/lang/invoke/Form$" + basic;
        ClassFileWriter w = new ClassFileWriter(ClassFileWriter.ACC_PUBLIC | ClassFileWriter.ACC_FINAL | ClassFileWriter.ACC_SUPER
                                                | ClassFileWriter.ACC_SYNTHETIC, name,
                                                "java/lang/invoke/Forms$Spreader", new String[0]);
        int stack = slots + 8;
        int locals = slots + 3;

        // constructor
        ClassFileWriter.Code c = w.method(ClassFileWriter.ACC_PUBLIC, "<init>", "()V");
        c.local(ClassFileWriter.ALOAD, 0).invoke(ClassFileWriter.INVOKESPECIAL, "java/lang/invoke/Forms$Spreader",
                                                  "<init>", "()V", false).op(ClassFileWriter.RETURN).end(1, 1);

        // direct forms
        String[] linkers = {"linkToVirtual", "linkToStatic", "linkToSpecial", null, "linkToInterface"};
        for (int kind = 5; kind <= 9; kind++) {
            if (kind == 8) {
                continue;
            }
            c = w.method(ClassFileWriter.ACC_STATIC, "direct" + kind, "(" + MH_DESC + params + ")" + returnDesc);
            loadArguments(c, basic, n, 1);
            c.local(ClassFileWriter.ALOAD, 0).type(ClassFileWriter.CHECKCAST, "java/lang/invoke/DirectMethodHandle")
             .field(ClassFileWriter.GETFIELD, "java/lang/invoke/DirectMethodHandle", "member",
                    "Ljava/lang/invoke/MemberName;");
            c.invoke(ClassFileWriter.INVOKESTATIC, MH, linkers[kind - 5],
                     "(" + params + "Ljava/lang/invoke/MemberName;)" + returnDesc, false);
            returnValue(c, ret).end(stack, locals);
        }

        // generic form
        c = w.method(ClassFileWriter.ACC_STATIC, "generic", "(" + MH_DESC + params + ")" + returnDesc);
        c.local(ClassFileWriter.ALOAD, 0).pushInt(n).type(ClassFileWriter.ANEWARRAY, "java/lang/Object");
        int slot = 1;
        for (int i = 0; i < n; i++) {
            char b = basic.charAt(i);
            c.op(ClassFileWriter.DUP).pushInt(i).local(loadOp(b), slot);
            box(c, b);
            c.op(ClassFileWriter.AASTORE);
            slot += slotsOf(b);
        }
        c.invoke(ClassFileWriter.INVOKESTATIC, "java/lang/invoke/Forms", "genericInvoke",
                 "(" + MH_DESC + "[Ljava/lang/Object;)Ljava/lang/Object;", false);
        unboxResult(c, ret);
        returnValue(c, ret).end(stack, locals);

        // invokers
        String[] invokers = {"exactInvoker", "genericInvoker"};
        for (int k = 0; k < 2; k++) {
            c = w.method(ClassFileWriter.ACC_STATIC, invokers[k], "(" + OBJ + params + OBJ + ")" + returnDesc);
            c.local(ClassFileWriter.ALOAD, 0).local(ClassFileWriter.ALOAD, slots + 1);
            c.invoke(ClassFileWriter.INVOKESTATIC, "java/lang/invoke/Forms", k == 0 ? "checkExact" : "checkGeneric",
                     "(" + OBJ + OBJ + ")" + MH_DESC, false);
            loadArguments(c, basic, n, 1);
            c.invoke(ClassFileWriter.INVOKEVIRTUAL, MH, "invokeBasic", basicDesc, false);
            returnValue(c, ret).end(stack, locals);
        }
        c = w.method(ClassFileWriter.ACC_STATIC, "siteInvoker", "(" + params + OBJ + ")" + returnDesc);
        c.local(ClassFileWriter.ALOAD, slots);
        c.invoke(ClassFileWriter.INVOKESTATIC, "java/lang/invoke/Forms", "siteTarget", "(" + OBJ + ")" + MH_DESC, false);
        loadArguments(c, basic, n, 0);
        c.invoke(ClassFileWriter.INVOKEVIRTUAL, MH, "invokeBasic", basicDesc, false);
        returnValue(c, ret).end(stack, locals);

        // spreader
        c = w.method(0, "spread", "(" + MH_DESC + "[Ljava/lang/Object;)Ljava/lang/Object;");
        c.local(ClassFileWriter.ALOAD, 1);
        for (int i = 0; i < n; i++) {
            c.local(ClassFileWriter.ALOAD, 2).pushInt(i).op(ClassFileWriter.AALOAD);
            unboxResult(c, basic.charAt(i));
        }
        c.invoke(ClassFileWriter.INVOKEVIRTUAL, MH, "invokeBasic", basicDesc, false);
        if (ret == 'V') {
            c.op(ClassFileWriter.ACONST_NULL);
        } else {
            box(c, ret);
        }
        c.op(ClassFileWriter.ARETURN).end(stack, 3);

        Class<?> cls = MethodHandleNatives.defineAnonymousClass(MethodHandle.class, w.toByteArray());
        Spreader spreader;
        try {
            spreader = (Spreader) cls.newInstance();
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e);
        }
        return new Signature(basic, cls, spreader);
    }

    static int slotsOf(char basic) {
        return basic == 'J' || basic == 'D' ? 2 : 1;
    }

    static int loadOp(char basic) {
        switch (basic) {
            case 'I': return ClassFileWriter.ILOAD;
            case 'J': return ClassFileWriter.LLOAD;
            case 'F': return ClassFileWriter.FLOAD;
            case 'D': return ClassFileWriter.DLOAD;
            default: return ClassFileWriter.ALOAD;
        }
    }

    private static void loadArguments(ClassFileWriter.Code c, String basic, int n, int firstSlot) {
        int slot = firstSlot;
        for (int i = 0; i < n; i++) {
            char b = basic.charAt(i);
            c.local(loadOp(b), slot);
            slot += slotsOf(b);
        }
    }

    private static ClassFileWriter.Code returnValue(ClassFileWriter.Code c, char ret) {
        switch (ret) {
            case 'I': return c.op(ClassFileWriter.IRETURN);
            case 'J': return c.op(ClassFileWriter.LRETURN);
            case 'F': return c.op(ClassFileWriter.FRETURN);
            case 'D': return c.op(ClassFileWriter.DRETURN);
            case 'V': return c.op(ClassFileWriter.RETURN);
            default: return c.op(ClassFileWriter.ARETURN);
        }
    }

    private static void box(ClassFileWriter.Code c, char basic) {
        switch (basic) {
            case 'I':
                c.invoke(ClassFileWriter.INVOKESTATIC, "java/lang/Integer", "valueOf", "(I)Ljava/lang/Integer;", false);
                break;
            case 'J':
                c.invoke(ClassFileWriter.INVOKESTATIC, "java/lang/Long", "valueOf", "(J)Ljava/lang/Long;", false);
                break;
            case 'F':
                c.invoke(ClassFileWriter.INVOKESTATIC, "java/lang/Float", "valueOf", "(F)Ljava/lang/Float;", false);
                break;
            case 'D':
                c.invoke(ClassFileWriter.INVOKESTATIC, "java/lang/Double", "valueOf", "(D)Ljava/lang/Double;", false);
                break;
            default:
                break;
        }
    }

    /** Converts the Object on the stack to the basic type (V: dropped). */
    private static void unboxResult(ClassFileWriter.Code c, char basic) {
        switch (basic) {
            case 'V':
                c.op(ClassFileWriter.POP);
                break;
            case 'L':
                break;
            default:
                c.invoke(ClassFileWriter.INVOKESTATIC, "java/lang/invoke/Forms", "to" + basic,
                         "(" + OBJ + ")" + basic, false);
                break;
        }
    }

    // ---- run-time helpers of the generated code ----

    static Object genericInvoke(MethodHandle self, Object[] args) throws Throwable {
        MethodType t = self.type();
        for (int i = 0; i < args.length; i++) {
            args[i] = rebox(t.parameterType(i), args[i]);
        }
        return self.invokeBoxed(args);
    }

    static int toI(Object o) {
        if (o instanceof Integer) {
            return ((Integer) o).intValue();
        }
        if (o instanceof Character) {
            return ((Character) o).charValue();
        }
        if (o instanceof Boolean) {
            return ((Boolean) o).booleanValue() ? 1 : 0;
        }
        if (o instanceof Short) {
            return ((Short) o).shortValue();
        }
        return ((Byte) o).byteValue();
    }

    static long toJ(Object o) {
        return ((Long) o).longValue();
    }

    static float toF(Object o) {
        return ((Float) o).floatValue();
    }

    static double toD(Object o) {
        return ((Double) o).doubleValue();
    }

    /** A value boxed by its basic type (an Integer for any int-like one) in the wrapper of type. */
    static Object rebox(Class<?> type, Object value) {
        if (!type.isPrimitive() || value == null) {
            return type == void.class ? null : value;
        }
        if (type == int.class || type == long.class || type == float.class || type == double.class) {
            return value;
        }
        int v = toI(value);
        if (type == boolean.class) {
            return Boolean.valueOf((v & 1) != 0);
        }
        if (type == char.class) {
            return Character.valueOf((char) v);
        }
        if (type == byte.class) {
            return Byte.valueOf((byte) v);
        }
        if (type == short.class) {
            return Short.valueOf((short) v);
        }
        return null;
    }

    static MethodHandle checkExact(Object handle, Object type) {
        MethodHandle mh = (MethodHandle) handle;
        if (!mh.type().equals(type)) {
            throw new WrongMethodTypeException("expected " + mh.type() + " but found " + type);
        }
        return mh;
    }

    static MethodHandle checkGeneric(Object handle, Object type) {
        MethodHandle mh = (MethodHandle) handle;
        return mh.type().equals(type) ? mh : mh.asType((MethodType) type);
    }

    static MethodHandle siteTarget(Object site) {
        return site instanceof CallSite ? ((CallSite) site).getTarget() : (MethodHandle) site;
    }
}
