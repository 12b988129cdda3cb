package java.lang.invoke;

import java.lang.reflect.Array;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Member;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.List;
import sun.reflect.CallerSensitive;
import sun.reflect.Reflection;

/** Lookups of method handles and the combinators that make new handles from old. */
public class MethodHandles {
    private MethodHandles() {
    }

    @CallerSensitive
    public static Lookup lookup() {
        return new Lookup(Reflection.getCallerClass(), Lookup.ALL_MODES);
    }

    public static Lookup publicLookup() {
        return new Lookup(Object.class, Lookup.PUBLIC);
    }

    public static <T extends Member> T reflectAs(Class<T> expected, MethodHandle target) {
        MemberName m = target.internalMemberName();
        if (m == null) {
            throw new IllegalArgumentException("not a direct method handle");
        }
        return new InfoFromMemberName(m, target.internalReferenceKind()).reflectAs(expected, new Lookup(m.getDeclaringClass(), Lookup.ALL_MODES));
    }

    /** A factory of method handles with the access rights of its lookup class. */
    public static final class Lookup {
        public static final int PUBLIC = Modifier.PUBLIC;
        public static final int PRIVATE = Modifier.PRIVATE;
        public static final int PROTECTED = Modifier.PROTECTED;
        public static final int PACKAGE = Modifier.STATIC;
        static final int ALL_MODES = PUBLIC | PRIVATE | PROTECTED | PACKAGE;

        private final Class<?> lookupClass;
        private final int allowedModes;

        Lookup(Class<?> lookupClass, int allowedModes) {
            this.lookupClass = lookupClass;
            this.allowedModes = allowedModes;
        }

        public Class<?> lookupClass() {
            return lookupClass;
        }

        public int lookupModes() {
            return allowedModes;
        }

        public Lookup in(Class<?> requestedLookupClass) {
            if (requestedLookupClass == null) {
                throw new NullPointerException();
            }
            if (requestedLookupClass == lookupClass) {
                return this;
            }
            int modes = allowedModes & ~PROTECTED;
            if ((modes & PACKAGE) != 0 && !samePackage(lookupClass, requestedLookupClass)) {
                modes &= ~(PACKAGE | PRIVATE);
            }
            if ((modes & PRIVATE) != 0 && outermost(lookupClass) != outermost(requestedLookupClass)) {
                modes &= ~PRIVATE;
            }
            if (!Modifier.isPublic(requestedLookupClass.getModifiers())
                && !samePackage(lookupClass, requestedLookupClass)) {
                modes = 0;
            }
            return new Lookup(requestedLookupClass, modes);
        }

        public String toString() {
            String name = lookupClass.getName();
            switch (allowedModes) {
                case 0: return name + "/noaccess";
                case PUBLIC: return name + "/public";
                case PUBLIC | PACKAGE: return name + "/package";
                case ALL_MODES & ~PROTECTED: return name + "/private";
                case ALL_MODES: return name;
                default: return name + "/" + Integer.toHexString(allowedModes);
            }
        }

        boolean hasPrivateAccess() {
            return (allowedModes & PRIVATE) != 0;
        }

        // ---- finds ----

        public MethodHandle findStatic(Class<?> refc, String name, MethodType type)
                throws NoSuchMethodException, IllegalAccessException {
            MemberName m = resolveOrFail(MethodHandleNatives.Constants.REF_invokeStatic, refc, name, type);
            return methodHandle(refc, m, MethodHandleNatives.Constants.REF_invokeStatic, type);
        }

        public MethodHandle findVirtual(Class<?> refc, String name, MethodType type)
                throws NoSuchMethodException, IllegalAccessException {
            if (refc == MethodHandle.class && ("invoke".equals(name) || "invokeExact".equals(name))) {
                return "invoke".equals(name) ? invoker(type) : exactInvoker(type);
            }
            byte kind = refc.isInterface() ? MethodHandleNatives.Constants.REF_invokeInterface
                                           : MethodHandleNatives.Constants.REF_invokeVirtual;
            MemberName m = resolveOrFail(kind, refc, name, type);
            byte actual = m.getReferenceKind();
            if (actual == MethodHandleNatives.Constants.REF_invokeSpecial) {
                actual = MethodHandleNatives.Constants.REF_invokeVirtual;
            }
            return methodHandle(refc, m, actual, type.insertParameterTypes(0, refc));
        }

        public MethodHandle findSpecial(Class<?> refc, String name, MethodType type, Class<?> specialCaller)
                throws NoSuchMethodException, IllegalAccessException {
            checkSpecialCaller(specialCaller);
            MemberName m = resolveOrFail(MethodHandleNatives.Constants.REF_invokeSpecial, refc, name, type);
            // an interface's method is called this way from the interface itself or from a class or
            // interface that names it among its own superinterfaces, never through an inherited one
            if (refc.isInterface() && refc != specialCaller && !namesInterface(specialCaller, refc)) {
                throw new IllegalAccessException("no such method: "
                    + new MemberName(refc, name, type, MethodHandleNatives.Constants.REF_invokeSpecial));
            }
            m = specialTarget(refc, m, type, specialCaller);
            return methodHandle(refc, m, MethodHandleNatives.Constants.REF_invokeSpecial,
                                type.insertParameterTypes(0, specialCaller));
        }

        public MethodHandle findConstructor(Class<?> refc, MethodType type)
                throws NoSuchMethodException, IllegalAccessException {
            if (type.returnType() != void.class) {
                throw new NoSuchMethodException("no such constructor: "
                    + new MemberName(refc, "<init>", type, MethodHandleNatives.Constants.REF_newInvokeSpecial));
            }
            MemberName m = resolveOrFail(MethodHandleNatives.Constants.REF_newInvokeSpecial, refc, "<init>", type);
            return methodHandle(refc, m, MethodHandleNatives.Constants.REF_newInvokeSpecial,
                                type.changeReturnType(refc));
        }

        public MethodHandle findGetter(Class<?> refc, String name, Class<?> type)
                throws NoSuchFieldException, IllegalAccessException {
            return fieldHandle(MethodHandleNatives.Constants.REF_getField, refc, name, type);
        }

        public MethodHandle findSetter(Class<?> refc, String name, Class<?> type)
                throws NoSuchFieldException, IllegalAccessException {
            return fieldHandle(MethodHandleNatives.Constants.REF_putField, refc, name, type);
        }

        public MethodHandle findStaticGetter(Class<?> refc, String name, Class<?> type)
                throws NoSuchFieldException, IllegalAccessException {
            return fieldHandle(MethodHandleNatives.Constants.REF_getStatic, refc, name, type);
        }

        public MethodHandle findStaticSetter(Class<?> refc, String name, Class<?> type)
                throws NoSuchFieldException, IllegalAccessException {
            return fieldHandle(MethodHandleNatives.Constants.REF_putStatic, refc, name, type);
        }

        public MethodHandle bind(Object receiver, String name, MethodType type)
                throws NoSuchMethodException, IllegalAccessException {
            return findVirtual(receiver.getClass(), name, type).bindTo(receiver);
        }

        public MethodHandle unreflect(Method m) throws IllegalAccessException {
            MemberName mn = memberOf(m, MethodHandleNatives.Constants.REF_NONE);
            byte kind = mn.getReferenceKind();
            if (kind == MethodHandleNatives.Constants.REF_invokeSpecial) {
                kind = MethodHandleNatives.Constants.REF_invokeVirtual;
            }
            MethodType type = MethodType.methodType(m.getReturnType(), m.getParameterTypes());
            if (!mn.isStatic()) {
                type = type.insertParameterTypes(0, m.getDeclaringClass());
            }
            if (!m.isAccessible()) {
                checkAccess(kind, m.getDeclaringClass(), mn);
            }
            return varargs(DirectMethodHandle.make(mn, type, kind), mn);
        }

        public MethodHandle unreflectSpecial(Method m, Class<?> specialCaller) throws IllegalAccessException {
            checkSpecialCaller(specialCaller);
            MemberName mn = memberOf(m, MethodHandleNatives.Constants.REF_invokeSpecial);
            // invokespecial is a kind of access setAccessible does not grant
            checkAccess(MethodHandleNatives.Constants.REF_invokeSpecial, m.getDeclaringClass(), mn);
            MethodType type = MethodType.methodType(m.getReturnType(), m.getParameterTypes());
            try {
                mn = specialTarget(m.getDeclaringClass(), mn, type, specialCaller);
            } catch (NoSuchMethodException e) {
                throw new InternalError(e);
            }
            return varargs(DirectMethodHandle.make(mn, type.insertParameterTypes(0, specialCaller),
                                                   MethodHandleNatives.Constants.REF_invokeSpecial), mn);
        }

        public MethodHandle unreflectConstructor(Constructor<?> c) throws IllegalAccessException {
            MemberName mn = memberOf(c, MethodHandleNatives.Constants.REF_NONE);
            if (!c.isAccessible()) {
                checkAccess(MethodHandleNatives.Constants.REF_newInvokeSpecial, c.getDeclaringClass(), mn);
            }
            MethodType type = MethodType.methodType(c.getDeclaringClass(), c.getParameterTypes());
            return varargs(DirectMethodHandle.make(mn, type, MethodHandleNatives.Constants.REF_newInvokeSpecial), mn);
        }

        public MethodHandle unreflectGetter(Field f) throws IllegalAccessException {
            return unreflectField(f, false);
        }

        public MethodHandle unreflectSetter(Field f) throws IllegalAccessException {
            return unreflectField(f, true);
        }

        private MethodHandle unreflectField(Field f, boolean setter) throws IllegalAccessException {
            boolean isStatic = Modifier.isStatic(f.getModifiers());
            byte kind = (byte) (isStatic ? (setter ? 4 : 2) : (setter ? 3 : 1));
            MemberName mn = new MemberName(f.getDeclaringClass(), f.getName(), f.getType(), kind);
            mn = resolve(mn, f.getDeclaringClass());
            if (!f.isAccessible()) {
                checkAccess(kind, f.getDeclaringClass(), mn);
            }
            return DirectMethodHandle.make(mn, fieldType(kind, f.getDeclaringClass(), f.getType()), kind);
        }

        public MethodHandleInfo revealDirect(MethodHandle target) {
            MemberName m = target.internalMemberName();
            if (m == null) {
                throw new IllegalArgumentException("not a direct method handle");
            }
            try {
                checkAccess(target.internalReferenceKind(), m.getDeclaringClass(), m);
            } catch (IllegalAccessException e) {
                throw new IllegalArgumentException(e);
            }
            return new InfoFromMemberName(m, target.internalReferenceKind());
        }

        // ---- resolution and access ----

        /** The resolved member of a reflected method or constructor, by kind (REF_NONE: its own). */
        private static MemberName memberOf(Member member, byte kind) {
            MemberName mn = new MemberName();
            MethodHandleNatives.init(mn, member);
            MethodHandleNatives.expand(mn);
            String descriptor = (String) mn.getType();
            Class<?>[] params = member instanceof Method ? ((Method) member).getParameterTypes()
                                : ((Constructor<?>) member).getParameterTypes();
            Class<?> r = member instanceof Method ? ((Method) member).getReturnType() : void.class;
            MemberName typed = new MemberName(member.getDeclaringClass(), mn.getName(), MethodType.methodType(r, params),
                                              kind != MethodHandleNatives.Constants.REF_NONE ? kind
                                              : mn.getReferenceKind());
            if (descriptor == null) {
                throw new InternalError("member not bound: " + member);
            }
            return resolve(typed, member.getDeclaringClass());
        }

        private static MemberName resolve(MemberName m, Class<?> refc) {
            try {
                return MethodHandleNatives.resolve(m, null);
            } catch (LinkageError e) {
                throw new InternalError(e);
            }
        }

        private MemberName resolveOrFail(byte kind, Class<?> refc, String name, Object type)
                throws NoSuchMethodException, IllegalAccessException {
            try {
                return resolveOrFailField(kind, refc, name, type);
            } catch (NoSuchFieldException e) {
                throw new InternalError(e);
            }
        }

        private MemberName resolveOrFailField(byte kind, Class<?> refc, String name, Object type)
                throws NoSuchMethodException, NoSuchFieldException, IllegalAccessException {
            if (refc == null || name == null || type == null) {
                throw new NullPointerException();
            }
            boolean field = kind <= MethodHandleNatives.Constants.REF_putStatic;
            if (!field && name.startsWith("<") && kind != MethodHandleNatives.Constants.REF_newInvokeSpecial) {
                throw new NoSuchMethodException("illegal method name: " + name);
            }
            checkClassAccess(refc);
            MemberName wanted = new MemberName(refc, name, type, kind);
            String noSuch = field ? "no such field: "
                            : kind == MethodHandleNatives.Constants.REF_newInvokeSpecial ? "no such constructor: "
                            : "no such method: ";
            MemberName m;
            try {
                // The member is found whatever its access, which checkAccess then judges.
                m = MethodHandleNatives.resolve(new MemberName(refc, name, type, kind), null);
            } catch (NoSuchMethodError e) {
                throw (NoSuchMethodException) new NoSuchMethodException(noSuch + wanted).initCause(e);
            } catch (NoSuchFieldError e) {
                throw (NoSuchFieldException) new NoSuchFieldException(noSuch + wanted).initCause(e);
            } catch (IncompatibleClassChangeError e) {
                if (!field || e instanceof IllegalAccessError) {
                    throw (IllegalAccessException) new IllegalAccessException(noSuch + wanted).initCause(e);
                }
                boolean wantStatic = kind == MethodHandleNatives.Constants.REF_getStatic
                                     || kind == MethodHandleNatives.Constants.REF_putStatic;
                throw (IllegalAccessException) new IllegalAccessException(
                    (wantStatic ? "expected a static field: " : "expected a non-static field: ")
                    + foundField(refc, name, (Class<?>) type, kind) + ", from " + this).initCause(e);
            } catch (LinkageError e) {
                throw (IllegalAccessException) new IllegalAccessException(noSuch + wanted).initCause(e);
            }
            checkAccess(kind, refc, m);
            return m;
        }

        /** The field a reference of the other static-ness than kind finds, for the text of the error. */
        private static MemberName foundField(Class<?> refc, String name, Class<?> type, byte kind) {
            byte other;
            switch (kind) {
                case MethodHandleNatives.Constants.REF_getField: other = MethodHandleNatives.Constants.REF_getStatic; break;
                case MethodHandleNatives.Constants.REF_getStatic: other = MethodHandleNatives.Constants.REF_getField; break;
                case MethodHandleNatives.Constants.REF_putField: other = MethodHandleNatives.Constants.REF_putStatic; break;
                default: other = MethodHandleNatives.Constants.REF_putField; break;
            }
            MemberName m = new MemberName(refc, name, type, other);
            try {
                return MethodHandleNatives.resolve(m, null);
            } catch (LinkageError e) {
                return m;
            }
        }

        private MethodHandle fieldHandle(byte kind, Class<?> refc, String name, Class<?> type)
                throws NoSuchFieldException, IllegalAccessException {
            MemberName m;
            try {
                m = resolveOrFailField(kind, refc, name, type);
            } catch (NoSuchMethodException e) {
                throw new InternalError(e);
            }
            return DirectMethodHandle.make(m, fieldType(kind, refc, type), kind);
        }

        private static MethodType fieldType(byte kind, Class<?> refc, Class<?> type) {
            switch (kind) {
                case MethodHandleNatives.Constants.REF_getField: return MethodType.methodType(type, refc);
                case MethodHandleNatives.Constants.REF_getStatic: return MethodType.methodType(type);
                case MethodHandleNatives.Constants.REF_putField: return MethodType.methodType(void.class, refc, type);
                default: return MethodType.methodType(void.class, type);
            }
        }

        private MethodHandle methodHandle(Class<?> refc, MemberName m, byte kind, MethodType type) {
            return varargs(DirectMethodHandle.make(m, type, kind), m);
        }

        private static MethodHandle varargs(MethodHandle mh, MemberName m) {
            if (m.isVarargs() && mh.type().parameterCount() > 0 && mh.type().lastParameterType().isArray()) {
                return mh.asVarargsCollector(mh.type().lastParameterType());
            }
            return mh;
        }

        /**
         * The method an invokespecial in caller runs for m, found through class or interface refc: a
         * method of a superclass above the caller's direct superclass is looked up again from that
         * direct superclass, so an override in between is the one run; a caller that is no subclass
         * of the method's class is refused.
         */
        private MemberName specialTarget(Class<?> refc, MemberName m, MethodType type, Class<?> caller)
                throws NoSuchMethodException, IllegalAccessException {
            Class<?> direct = caller.getSuperclass();
            if (!refc.isInterface() && refc != caller && refc != direct && refc.isAssignableFrom(caller)) {
                m = resolveOrFail(MethodHandleNatives.Constants.REF_invokeSpecial, direct, m.getName(), type);
            }
            if (!m.getDeclaringClass().isAssignableFrom(caller)) {
                throw new IllegalAccessException("caller class must be a subclass below the method: " + m
                                                 + ", from " + caller);
            }
            return m;
        }

        private static boolean namesInterface(Class<?> c, Class<?> iface) {
            for (Class<?> i : c.getInterfaces()) {
                if (i == iface) {
                    return true;
                }
            }
            return false;
        }

        private void checkSpecialCaller(Class<?> specialCaller) throws IllegalAccessException {
            if (!hasPrivateAccess() || specialCaller != lookupClass) {
                throw new IllegalAccessException("no private access for invokespecial: " + specialCaller + ", from "
                                                 + this);
            }
        }

        private void checkClassAccess(Class<?> refc) throws IllegalAccessException {
            Class<?> c = refc;
            while (c.isArray()) {
                c = c.getComponentType();
            }
            if (c.isPrimitive() || classAccessible(c)) {
                return;
            }
            throw new IllegalAccessException("symbolic reference class is not public: " + refc + ", from " + this);
        }

        private boolean classAccessible(Class<?> c) {
            return allowedModes != 0 && (Modifier.isPublic(c.getModifiers())
                                         || (allowedModes & PACKAGE) != 0 && samePackage(lookupClass, c));
        }

        /**
         * Whether this lookup may use member m of class defc, named through class refc, by reference
         * kind kind. A private member is open to its own class's lookup only: a nested class and its
         * enclosing class reach each other's private members through the compiler's bridges, never
         * through a lookup of the other class.
         */
        void checkAccess(byte kind, Class<?> refc, MemberName m) throws IllegalAccessException {
            int mods = m.getModifiers();
            Class<?> defc = m.getDeclaringClass();
            if (Modifier.isFinal(mods) && (kind == MethodHandleNatives.Constants.REF_putField
                                           || kind == MethodHandleNatives.Constants.REF_putStatic)) {
                throw new IllegalAccessException("unexpected set of a final field: " + m + ", from " + this);
            }
            if (allowedModes == ALL_MODES && defc == lookupClass) {
                return;
            }
            if (Modifier.isPublic(mods) && Modifier.isPublic(refc.getModifiers()) && allowedModes != 0) {
                return;
            }
            if (allowedModes != 0 && classAccessible(refc)) {
                if (defc == lookupClass && (allowedModes & PRIVATE) != 0) {
                    return;
                }
                if (Modifier.isPublic(mods) && (allowedModes & PUBLIC) != 0) {
                    return;
                }
                if (Modifier.isProtected(mods)) {
                    if ((allowedModes & (PACKAGE | PROTECTED)) != 0 && samePackage(defc, lookupClass)) {
                        return;
                    }
                    if ((allowedModes & PROTECTED) != 0 && defc.isAssignableFrom(lookupClass)) {
                        return;
                    }
                } else if (!Modifier.isPrivate(mods) && !Modifier.isPublic(mods)
                           && (allowedModes & PACKAGE) != 0 && samePackage(defc, lookupClass)) {
                    return;
                }
            }
            throw new IllegalAccessException(accessFailure(refc, m) + ": " + m + ", from " + this);
        }

        private String accessFailure(Class<?> refc, MemberName m) {
            Class<?> defc = m.getDeclaringClass();
            boolean classOk = Modifier.isPublic(defc.getModifiers())
                              && (defc == refc || Modifier.isPublic(refc.getModifiers()));
            if (!classOk && (allowedModes & PACKAGE) != 0) {
                classOk = (Modifier.isPublic(defc.getModifiers()) || samePackage(defc, lookupClass))
                          && (defc == refc || Modifier.isPublic(refc.getModifiers()) || samePackage(refc, lookupClass));
            }
            int mods = m.getModifiers();
            return !classOk ? "class is not public"
                   : Modifier.isPublic(mods) ? "access to public member failed"
                   : Modifier.isPrivate(mods) ? "member is private"
                   : Modifier.isProtected(mods) ? "member is protected"
                   : "member is private to package";
        }

        private static boolean samePackage(Class<?> a, Class<?> b) {
            return a.getClassLoader() == b.getClassLoader() && packageOf(a).equals(packageOf(b));
        }

        private static String packageOf(Class<?> c) {
            while (c.isArray()) {
                c = c.getComponentType();
            }
            String n = c.getName();
            int dot = n.lastIndexOf('.');
            return dot < 0 ? "" : n.substring(0, dot);
        }

        private static Class<?> outermost(Class<?> c) {
            for (Class<?> e = c.getEnclosingClass(); e != null; e = e.getEnclosingClass()) {
                c = e;
            }
            return c;
        }
    }

    // ---- combinators ----

    private static Object[] range(Object[] a, int from, int to) {
        Object[] r = new Object[to - from];
        System.arraycopy(a, from, r, 0, r.length);
        return r;
    }

    public static MethodHandle exactInvoker(final MethodType type) {
        return new Adapters.Generic(type.insertParameterTypes(0, MethodHandle.class)) {
            Object invokeBoxed(Object[] args) throws Throwable {
                MethodHandle mh = Forms.checkExact(args[0], type);
                return mh.invokeBoxed(range(args, 1, args.length));
            }
        };
    }

    public static MethodHandle invoker(final MethodType type) {
        return new Adapters.Generic(type.insertParameterTypes(0, MethodHandle.class)) {
            Object invokeBoxed(Object[] args) throws Throwable {
                MethodHandle mh = Forms.checkGeneric(args[0], type);
                return mh.invokeBoxed(range(args, 1, args.length));
            }
        };
    }

    public static MethodHandle spreadInvoker(MethodType type, int leadingArgCount) {
        if (leadingArgCount < 0 || leadingArgCount > type.parameterCount()) {
            throw new IllegalArgumentException("bad argument count: " + leadingArgCount);
        }
        return invoker(type).asSpreader(Object[].class, type.parameterCount() - leadingArgCount);
    }

    public static MethodHandle explicitCastArguments(MethodHandle target, MethodType newType) {
        return Adapters.explicitCast(target, newType);
    }

    public static MethodHandle permuteArguments(final MethodHandle target, MethodType newType, final int... reorder) {
        MethodType t = target.type();
        if (newType.returnType() != t.returnType()) {
            throw new IllegalArgumentException("return types do not match: " + t + ", " + newType);
        }
        if (reorder.length != t.parameterCount()) {
            throw new IllegalArgumentException("bad reorder array: " + java.util.Arrays.toString(reorder));
        }
        for (int i = 0; i < reorder.length; i++) {
            if (reorder[i] < 0 || reorder[i] >= newType.parameterCount()) {
                throw new IllegalArgumentException("bad reorder array: " + java.util.Arrays.toString(reorder));
            }
            if (newType.parameterType(reorder[i]) != t.parameterType(i)) {
                throw new IllegalArgumentException("parameter types do not match after reorder: " + t + ", " + newType);
            }
        }
        final int[] order = reorder.clone();
        return new Adapters.Generic(newType) {
            Object invokeBoxed(Object[] args) throws Throwable {
                Object[] a = new Object[order.length];
                for (int i = 0; i < a.length; i++) {
                    a[i] = args[order[i]];
                }
                return target.invokeBoxed(a);
            }
        };
    }

    public static MethodHandle constant(Class<?> type, Object value) {
        if (type.isPrimitive()) {
            if (type == void.class) {
                throw new IllegalArgumentException("void type");
            }
            // The value's own primitive must widen to the type: any other value is not compatible.
            if (value == null) {
                throw new NullPointerException();
            }
            Class<?> source = MethodType.primitiveOfWrapper(value.getClass());
            if (source == null || !Adapters.widens(source, type)) {
                throw new ClassCastException(MethodType.wrapperOf(type) + " is not compatible with " + value.getClass());
            }
            return new Adapters.Constant(type, Adapters.widen(value, type));
        }
        return new Adapters.Constant(type, type.cast(value));
    }

    public static MethodHandle identity(Class<?> type) {
        if (type == void.class) {
            throw new IllegalArgumentException("parameter type cannot be void");
        }
        return new Adapters.Generic(MethodType.methodType(type, type)) {
            Object invokeBoxed(Object[] args) {
                return args[0];
            }
        };
    }

    public static MethodHandle arrayElementGetter(Class<?> arrayClass) throws IllegalArgumentException {
        if (!arrayClass.isArray()) {
            throw new IllegalArgumentException("not an array: " + arrayClass);
        }
        return new Adapters.Generic(MethodType.methodType(arrayClass.getComponentType(), arrayClass, int.class)) {
            Object invokeBoxed(Object[] args) {
                return Array.get(args[0], ((Integer) args[1]).intValue());
            }
        };
    }

    public static MethodHandle arrayElementSetter(Class<?> arrayClass) throws IllegalArgumentException {
        if (!arrayClass.isArray()) {
            throw new IllegalArgumentException("not an array: " + arrayClass);
        }
        return new Adapters.Generic(MethodType.methodType(void.class, arrayClass, int.class,
                                                          arrayClass.getComponentType())) {
            Object invokeBoxed(Object[] args) {
                if (args[0] instanceof Object[]) {
                    ((Object[]) args[0])[((Integer) args[1]).intValue()] = args[2];
                } else {
                    Array.set(args[0], ((Integer) args[1]).intValue(), args[2]);
                }
                return null;
            }
        };
    }

    public static <T extends Throwable> MethodHandle throwException(Class<?> returnType, Class<T> exType) {
        if (!Throwable.class.isAssignableFrom(exType)) {
            throw new ClassCastException(exType.getName());
        }
        return new Adapters.Generic(MethodType.methodType(returnType, exType)) {
            Object invokeBoxed(Object[] args) throws Throwable {
                throw (Throwable) args[0];
            }
        };
    }

    public static MethodHandle insertArguments(final MethodHandle target, final int pos, Object... values) {
        MethodType t = target.type();
        final int n = values.length;
        int left = t.parameterCount() - n;
        if (left < 0) {
            throw new IllegalArgumentException("too many values to insert");
        }
        if (pos < 0 || pos > left) {
            throw new IllegalArgumentException("no argument type to append");
        }
        final Object[] inserted = new Object[n];
        for (int i = 0; i < n; i++) {
            Class<?> p = t.parameterType(pos + i);
            inserted[i] = p.isPrimitive() ? Adapters.convertValue(values[i], Object.class, p) : p.cast(values[i]);
        }
        return new Adapters.Generic(t.dropParameterTypes(pos, pos + n)) {
            Object invokeBoxed(Object[] args) throws Throwable {
                Object[] a = new Object[args.length + n];
                System.arraycopy(args, 0, a, 0, pos);
                System.arraycopy(inserted, 0, a, pos, n);
                System.arraycopy(args, pos, a, pos + n, args.length - pos);
                return target.invokeBoxed(a);
            }
        };
    }

    public static MethodHandle dropArguments(final MethodHandle target, final int pos, List<Class<?>> valueTypes) {
        return dropArguments(target, pos, valueTypes.toArray(new Class<?>[valueTypes.size()]));
    }

    public static MethodHandle dropArguments(final MethodHandle target, final int pos, Class<?>... valueTypes) {
        MethodType t = target.type();
        if (pos < 0 || pos > t.parameterCount()) {
            // The old type, the position, the types to drop, and the parameter counts after and before.
            throw new IllegalArgumentException("no argument type to remove"
                    + java.util.Arrays.asList(t, pos, java.util.Arrays.asList(valueTypes),
                                              t.parameterCount() + valueTypes.length, t.parameterCount()));
        }
        final int n = valueTypes.length;
        if (n == 0) {
            return target;
        }
        return new Adapters.Generic(t.insertParameterTypes(pos, valueTypes)) {
            Object invokeBoxed(Object[] args) throws Throwable {
                Object[] a = new Object[args.length - n];
                System.arraycopy(args, 0, a, 0, pos);
                System.arraycopy(args, pos + n, a, pos, a.length - pos);
                return target.invokeBoxed(a);
            }
        };
    }

    public static MethodHandle filterArguments(final MethodHandle target, final int pos, MethodHandle... filters) {
        MethodType t = target.type();
        if (pos < 0 || pos + filters.length > t.parameterCount()) {
            throw new IllegalArgumentException("too many filters");
        }
        MethodType newType = t;
        for (int i = 0; i < filters.length; i++) {
            MethodHandle f = filters[i];
            if (f == null) {
                continue;
            }
            MethodType ft = f.type();
            if (ft.parameterCount() != 1 || ft.returnType() != t.parameterType(pos + i)) {
                throw new IllegalArgumentException("target and filter types do not match: " + t + ", " + ft);
            }
            newType = newType.changeParameterType(pos + i, ft.parameterType(0));
        }
        final MethodHandle[] fs = filters.clone();
        return new Adapters.Generic(newType) {
            Object invokeBoxed(Object[] args) throws Throwable {
                Object[] a = args.clone();
                for (int i = 0; i < fs.length; i++) {
                    if (fs[i] != null) {
                        a[pos + i] = fs[i].invokeBoxed(new Object[] {a[pos + i]});
                    }
                }
                return target.invokeBoxed(a);
            }
        };
    }

    public static MethodHandle collectArguments(final MethodHandle target, final int pos, final MethodHandle filter) {
        MethodType t = target.type();
        MethodType ft = filter.type();
        final boolean voidFilter = ft.returnType() == void.class;
        if (!voidFilter && ft.returnType() != t.parameterType(pos)) {
            throw new IllegalArgumentException("target and filter types do not match: " + t + ", " + ft);
        }
        final int k = ft.parameterCount();
        MethodType newType = (voidFilter ? t : t.dropParameterTypes(pos, pos + 1))
            .insertParameterTypes(pos, ft.parameterArray());
        return new Adapters.Generic(newType) {
            Object invokeBoxed(Object[] args) throws Throwable {
                Object r = filter.invokeBoxed(range(args, pos, pos + k));
                int extra = voidFilter ? 0 : 1;
                Object[] a = new Object[args.length - k + extra];
                System.arraycopy(args, 0, a, 0, pos);
                if (!voidFilter) {
                    a[pos] = r;
                }
                System.arraycopy(args, pos + k, a, pos + extra, args.length - pos - k);
                return target.invokeBoxed(a);
            }
        };
    }

    public static MethodHandle filterReturnValue(final MethodHandle target, final MethodHandle filter) {
        MethodType t = target.type();
        MethodType ft = filter.type();
        boolean ok = t.returnType() == void.class ? ft.parameterCount() == 0
                     : ft.parameterCount() == 1 && ft.parameterType(0) == t.returnType();
        if (!ok) {
            throw new IllegalArgumentException("target and filter types do not match: " + t + ", " + ft);
        }
        final boolean fromVoid = t.returnType() == void.class;
        return new Adapters.Generic(t.changeReturnType(ft.returnType())) {
            Object invokeBoxed(Object[] args) throws Throwable {
                Object r = target.invokeBoxed(args);
                return filter.invokeBoxed(fromVoid ? new Object[0] : new Object[] {r});
            }
        };
    }

    public static MethodHandle foldArguments(final MethodHandle target, final MethodHandle combiner) {
        MethodType t = target.type();
        MethodType ct = combiner.type();
        final boolean voidCombiner = ct.returnType() == void.class;
        final int skip = voidCombiner ? 0 : 1;
        final int k = ct.parameterCount();
        boolean ok = t.parameterCount() >= skip + k && (voidCombiner || t.parameterType(0) == ct.returnType());
        for (int i = 0; ok && i < k; i++) {
            ok = t.parameterType(skip + i) == ct.parameterType(i);
        }
        if (!ok) {
            throw new IllegalArgumentException("target and combiner types must match: " + t + " != " + ct);
        }
        return new Adapters.Generic(t.dropParameterTypes(0, skip)) {
            Object invokeBoxed(Object[] args) throws Throwable {
                Object r = combiner.invokeBoxed(range(args, 0, k));
                if (voidCombiner) {
                    return target.invokeBoxed(args);
                }
                Object[] a = new Object[args.length + 1];
                a[0] = r;
                System.arraycopy(args, 0, a, 1, args.length);
                return target.invokeBoxed(a);
            }
        };
    }

    public static MethodHandle guardWithTest(final MethodHandle test, final MethodHandle target,
                                             final MethodHandle fallback) {
        MethodType tt = test.type();
        MethodType t = target.type();
        if (!t.equals(fallback.type())) {
            throw new IllegalArgumentException("target and fallback types must match: " + t + " != "
                                               + fallback.type());
        }
        if (tt.returnType() != boolean.class || tt.parameterCount() > t.parameterCount()) {
            throw new IllegalArgumentException("guard type is not a predicate " + tt);
        }
        boolean ok = true;
        for (int i = 0; ok && i < tt.parameterCount(); i++) {
            ok = tt.parameterType(i) == t.parameterType(i);
        }
        if (!ok) {
            throw new IllegalArgumentException("target and test types must match: " + t + " != " + tt);
        }
        final int k = tt.parameterCount();
        return new Adapters.Generic(t) {
            Object invokeBoxed(Object[] args) throws Throwable {
                boolean pass = ((Boolean) test.invokeBoxed(range(args, 0, k))).booleanValue();
                return (pass ? target : fallback).invokeBoxed(args);
            }
        };
    }

    public static MethodHandle catchException(final MethodHandle target, final Class<? extends Throwable> exType,
                                              final MethodHandle handler) {
        MethodType t = target.type();
        MethodType ht = handler.type();
        if (ht.parameterCount() < 1 || !ht.parameterType(0).isAssignableFrom(exType)) {
            throw new IllegalArgumentException("handler does not accept exception type " + exType);
        }
        if (ht.returnType() != t.returnType()) {
            throw new IllegalArgumentException("target and handler return types must match: " + t + " != " + ht);
        }
        boolean ok = ht.parameterCount() - 1 <= t.parameterCount();
        for (int i = 1; ok && i < ht.parameterCount(); i++) {
            ok = ht.parameterType(i) == t.parameterType(i - 1);
        }
        if (!ok) {
            throw new IllegalArgumentException("target and handler types must match: " + t + " != " + ht);
        }
        final int k = ht.parameterCount() - 1;
        return new Adapters.Generic(t) {
            Object invokeBoxed(Object[] args) throws Throwable {
                try {
                    return target.invokeBoxed(args);
                } catch (Throwable e) {
                    if (!exType.isInstance(e)) {
                        throw e;
                    }
                    Object[] a = new Object[k + 1];
                    a[0] = e;
                    System.arraycopy(args, 0, a, 1, k);
                    return handler.invokeBoxed(a);
                }
            }
        };
    }
}
