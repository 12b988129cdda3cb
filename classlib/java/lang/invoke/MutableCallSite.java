package java.lang.invoke;

/** A call site whose target may change; the change takes effect at the next call. */
public class MutableCallSite extends CallSite {
    public MutableCallSite(MethodType type) {
        super(type);
    }

    public MutableCallSite(MethodHandle target) {
        super(target);
    }

    public final MethodHandle getTarget() {
        return target;
    }

    public void setTarget(MethodHandle newTarget) {
        checkTargetChange(newTarget);
        MethodHandleNatives.setCallSiteTargetNormal(this, newTarget);
    }

    public final MethodHandle dynamicInvoker() {
        return makeDynamicInvoker();
    }

    public static void syncAll(MutableCallSite[] sites) {
        if (sites.length == 0) {
            return;
        }
        for (int i = 0; i < sites.length; i++) {
            if (sites[i] == null) {
                throw new NullPointerException();
            }
        }
    }
}
