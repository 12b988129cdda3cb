package java.lang.invoke;

/**
 * A switch that starts valid and can be invalidated once, for good. The handles guardWithTest makes
 * read the switch's state on every call: once it is invalidated, each of them calls its fallback.
 */
public class SwitchPoint {
    private volatile boolean invalidated;
    private final MethodHandle valid;

    public SwitchPoint() {
        valid = new Adapters.Generic(MethodType.methodType(boolean.class)) {
            Object invokeBoxed(Object[] args) {
                return Boolean.valueOf(!invalidated);
            }
        };
    }

    public boolean hasBeenInvalidated() {
        return invalidated;
    }

    public MethodHandle guardWithTest(MethodHandle target, MethodHandle fallback) {
        if (invalidated) {
            return fallback;
        }
        return MethodHandles.guardWithTest(valid, target, fallback);
    }

    public static void invalidateAll(SwitchPoint[] switchPoints) {
        // the points before a null element are invalidated, then the null is refused
        for (int i = 0; i < switchPoints.length; i++) {
            if (switchPoints[i] == null) {
                throw new NullPointerException();
            }
            switchPoints[i].invalidated = true;
        }
    }
}
