package sun.reflect;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.UndeclaredThrowableException;

/** The call every method of a generated proxy class makes (see java.lang.reflect.Proxy). */
public final class ProxyDispatch {
    private ProxyDispatch() {
    }

    /**
     * Calls the handler. What it throws passes unchanged when it is unchecked or one of the allowed
     * checked exceptions of the method; any other checked exception is wrapped in an
     * UndeclaredThrowableException.
     */
    public static Object invoke(InvocationHandler h, Object proxy, Method method, Class<?>[] allowed, Object[] args) {
        try {
            return h.invoke(proxy, method, args);
        } catch (RuntimeException e) {
            throw e;
        } catch (Error e) {
            throw e;
        } catch (Throwable t) {
            for (int i = 0; i < allowed.length; i++) {
                if (allowed[i].isInstance(t)) {
                    throw ProxyDispatch.<RuntimeException>unchecked(t);
                }
            }
            throw new UndeclaredThrowableException(t);
        }
    }

    /** Throws t as it is; the cast is erased, so a checked exception passes too. */
    @SuppressWarnings("unchecked")
    private static <T extends Throwable> T unchecked(Throwable t) throws T {
        throw (T) t;
    }
}
