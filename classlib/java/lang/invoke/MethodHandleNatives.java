package java.lang.invoke;

/**
 * The VM's side of method handles: natives that bind MemberNames to member records, and the
 * up-calls by which the VM links call sites and method-handle constants. Linking is not
 * supported yet: the up-calls throw UnsupportedOperationException.
 */
class MethodHandleNatives {
    private MethodHandleNatives() {
    }

    static native void init(MemberName self, Object ref);

    static native void expand(MemberName self);

    static native MemberName resolve(MemberName self, Class<?> caller) throws LinkageError;

    static native int getMembers(Class<?> defc, String matchName, String matchSig, int matchFlags,
                                 Class<?> caller, int skip, MemberName[] results);

    static native long objectFieldOffset(MemberName self);

    static native long staticFieldOffset(MemberName self);

    static native Object staticFieldBase(MemberName self);

    static native void setCallSiteTargetNormal(CallSite site, MethodHandle target);

    static native void setCallSiteTargetVolatile(CallSite site, MethodHandle target);

    static native int getNamedCon(int which, Object[] name);

    private static native void registerNatives();

    static final class Constants {
        private Constants() {
        }

        static final int MN_IS_METHOD = 0x00010000;
        static final int MN_IS_CONSTRUCTOR = 0x00020000;
        static final int MN_IS_FIELD = 0x00040000;
        static final int MN_IS_TYPE = 0x00080000;
        static final int MN_CALLER_SENSITIVE = 0x00100000;
        static final int MN_REFERENCE_KIND_SHIFT = 24;
        static final int MN_REFERENCE_KIND_MASK = 0x0F;
        static final int MN_SEARCH_SUPERCLASSES = 0x00100000;
        static final int MN_SEARCH_INTERFACES = 0x00200000;

        static final byte REF_NONE = 0;
        static final byte REF_getField = 1;
        static final byte REF_getStatic = 2;
        static final byte REF_putField = 3;
        static final byte REF_putStatic = 4;
        static final byte REF_invokeVirtual = 5;
        static final byte REF_invokeStatic = 6;
        static final byte REF_invokeSpecial = 7;
        static final byte REF_newInvokeSpecial = 8;
        static final byte REF_invokeInterface = 9;
        static final byte REF_LIMIT = 10;
    }

    /** The MethodType of a method descriptor, for the VM. */
    static MethodType findMethodHandleType(Class<?> rtype, Class<?>[] ptypes) {
        return MethodType.methodType(rtype, ptypes);
    }

    static MethodHandle linkMethodHandleConstant(Class<?> callerClass, int refKind, Class<?> defc,
                                                 String name, Object type) {
        throw new UnsupportedOperationException("MethodHandleNatives.linkMethodHandleConstant");
    }

    static MemberName linkCallSite(Object callerObj, Object bootstrapMethodObj, Object nameObj,
                                   Object typeObj, Object staticArguments, Object[] appendixResult) {
        throw new UnsupportedOperationException("MethodHandleNatives.linkCallSite");
    }

    static MemberName linkMethod(Class<?> callerClass, int refKind, Class<?> defc, String name,
                                 Object type, Object[] appendixResult) {
        throw new UnsupportedOperationException("MethodHandleNatives.linkMethod");
    }
}
