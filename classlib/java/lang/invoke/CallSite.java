package java.lang.invoke;

/**
 * The holder of the target of an invokedynamic instruction; the VM reads target (word 3). A call
 * site that is not constant is linked to its site invoker (see Forms), which reads target on every
 * call, so a new target takes effect at the next call.
 */
public abstract class CallSite {
    MethodHandle target;

    CallSite(MethodType type) {
        target = new Adapters.Generic(type) {
            Object invokeBoxed(Object[] args) {
                throw new IllegalStateException("uninitialized call site");
            }
        };
    }

    CallSite(MethodHandle target) {
        if (target == null) {
            throw new NullPointerException();
        }
        this.target = target;
    }

    /**
     * A constant site whose target the hook makes: hook.invoke(this) answers it; until then the
     * site is not frozen and getTarget throws IllegalStateException.
     */
    CallSite(MethodType type, MethodHandle createTargetHook) throws Throwable {
        this(type);
        MethodHandle made = (MethodHandle) createTargetHook.invokeWithArguments(this);
        checkTargetChange(made);
        target = made;
    }

    public MethodType type() {
        return target.type();
    }

    public abstract MethodHandle getTarget();

    public abstract void setTarget(MethodHandle newTarget);

    public abstract MethodHandle dynamicInvoker();

    void checkTargetChange(MethodHandle newTarget) {
        MethodType oldType = target.type();
        MethodType newType = newTarget.type();
        if (!newType.equals(oldType)) {
            throw new WrongMethodTypeException(newTarget + " should be of type " + oldType);
        }
    }

    MethodHandle makeDynamicInvoker() {
        final CallSite site = this;
        return new Adapters.Generic(type()) {
            Object invokeBoxed(Object[] args) throws Throwable {
                return site.getTarget().invokeBoxed(args);
            }
        };
    }

    /** Runs a bootstrap method and checks the call site it returns. */
    static CallSite makeSite(MethodHandle bootstrap, String name, MethodType type, Object info, Class<?> caller) {
        Object result;
        try {
            Object[] leading = {new MethodHandles.Lookup(caller, MethodHandles.Lookup.ALL_MODES), name, type};
            Object[] statics = info instanceof Object[] ? (Object[]) info : new Object[0];
            Object[] args = new Object[leading.length + statics.length];
            System.arraycopy(leading, 0, args, 0, leading.length);
            System.arraycopy(statics, 0, args, leading.length, statics.length);
            result = bootstrap.invokeWithArguments(args);
        } catch (Throwable ex) {
            if (ex instanceof BootstrapMethodError) {
                throw (BootstrapMethodError) ex;
            }
            throw new BootstrapMethodError("call site initialization exception", ex);
        }
        if (!(result instanceof CallSite)) {
            throw new BootstrapMethodError("call site initialization exception",
                                           new ClassCastException("bootstrap method failed to produce a CallSite"));
        }
        CallSite site = (CallSite) result;
        if (!site.getTarget().type().equals(type)) {
            throw new BootstrapMethodError("call site initialization exception",
                                           new WrongMethodTypeException("wrong type: " + site.getTarget().type()
                                                                        + " should be " + type));
        }
        return site;
    }
}
