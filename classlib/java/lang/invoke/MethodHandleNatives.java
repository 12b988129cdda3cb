package java.lang.invoke;

/**
 * The VM's side of method handles: natives that bind MemberNames to member records, and the
 * up-calls by which the VM links call sites, invoke/invokeExact calls and method-handle constants.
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

    /** Defines a generated class as an anonymous class of host (sharing its access), linked and initialised. */
    static native Class<?> defineAnonymousClass(Class<?> host, byte[] data);

    static native void ensureClassInitialized(Class<?> cls);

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
        MethodHandles.Lookup lookup = new MethodHandles.Lookup(callerClass, MethodHandles.Lookup.ALL_MODES);
        try {
            switch (refKind) {
                case Constants.REF_getField: return lookup.findGetter(defc, name, (Class<?>) type);
                case Constants.REF_getStatic: return lookup.findStaticGetter(defc, name, (Class<?>) type);
                case Constants.REF_putField: return lookup.findSetter(defc, name, (Class<?>) type);
                case Constants.REF_putStatic: return lookup.findStaticSetter(defc, name, (Class<?>) type);
                case Constants.REF_invokeVirtual:
                case Constants.REF_invokeInterface:
                    return lookup.findVirtual(defc, name, (MethodType) type);
                case Constants.REF_invokeStatic: return lookup.findStatic(defc, name, (MethodType) type);
                case Constants.REF_invokeSpecial: return lookup.findSpecial(defc, name, (MethodType) type, callerClass);
                case Constants.REF_newInvokeSpecial: return lookup.findConstructor(defc, (MethodType) type);
                default: throw new IllegalArgumentException("bad reference kind " + refKind);
            }
        } catch (IllegalAccessException e) {
            throw linkageError(new IllegalAccessError(e.getMessage()), e);
        } catch (NoSuchMethodException e) {
            throw linkageError(new NoSuchMethodError(e.getMessage()), e);
        } catch (NoSuchFieldException e) {
            throw linkageError(new NoSuchFieldError(e.getMessage()), e);
        }
    }

    private static LinkageError linkageError(LinkageError error, Throwable cause) {
        error.initCause(cause);
        return error;
    }

    /**
     * Links an invokedynamic call site: runs its bootstrap method and answers the method the site
     * calls. A constant site whose target is a constant reference is linked to that value, which
     * the VM pushes without a call (null member, the value as appendix); one whose target is a
     * direct static handle of the site's exact type is linked to that method itself (a lambda's
     * factory: no adapter on the call path); any other
     * site to the site invoker of its basic signature, with the target (constant sites) or the
     * call site (others) as the appendix.
     */
    static MemberName linkCallSite(Object callerObj, Object bootstrapMethodObj, Object nameObj,
                                   Object typeObj, Object staticArguments, Object[] appendixResult) {
        MethodType type = (MethodType) typeObj;
        CallSite site = CallSite.makeSite((MethodHandle) bootstrapMethodObj, (String) nameObj, type,
                                          staticArguments, (Class<?>) callerObj);
        if (site instanceof ConstantCallSite) {
            MethodHandle target = site.getTarget();
            if (target instanceof Adapters.Constant && !type.returnType().isPrimitive()) {
                // The VM pushes the value itself (a non-capturing lambda's one instance).
                appendixResult[0] = ((Adapters.Constant) target).value;
                return null;
            }
            MemberName m = target.internalMemberName();
            if (target instanceof DirectMethodHandle && m != null && m.isMethod()
                && m.getReferenceKind() == Constants.REF_invokeStatic && m.getMethodType().equals(type)) {
                // The site calls the method as soon as it is linked: its class is initialised now,
                // as the handle's own first call would.
                ensureClassInitialized(m.getDeclaringClass());
                appendixResult[0] = null;
                return m;
            }
            appendixResult[0] = target;
        } else {
            appendixResult[0] = site;
        }
        return Forms.of(type).siteInvoker;
    }

    /** Links a call of invoke or invokeExact: the invoker of the call's basic signature; the type as appendix. */
    static MemberName linkMethod(Class<?> callerClass, int refKind, Class<?> defc, String name,
                                 Object type, Object[] appendixResult) {
        MethodType mt = (MethodType) type;
        Forms.Signature sig = Forms.of(mt);
        appendixResult[0] = mt;
        if ("invokeExact".equals(name)) {
            return sig.exactInvoker;
        }
        if ("invoke".equals(name)) {
            return sig.genericInvoker;
        }
        throw new LinkageError("no such method " + defc.getName() + "." + name + type);
    }
}
