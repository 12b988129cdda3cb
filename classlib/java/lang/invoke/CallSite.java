package java.lang.invoke;

/** The holder of the target of an invokedynamic instruction; the VM reads target (word 3). */
public abstract class CallSite {
    MethodHandle target;

    CallSite(MethodType type) {
        throw new UnsupportedOperationException("CallSite");
    }

    CallSite(MethodHandle target) {
        if (target == null) {
            throw new NullPointerException();
        }
        this.target = target;
    }

    public MethodType type() {
        return target.type();
    }

    public abstract MethodHandle getTarget();

    public abstract void setTarget(MethodHandle newTarget);
}
