import java.io.IOException;
import java.security.AccessControlContext;
import java.security.AccessController;
import java.security.PrivilegedAction;
import java.security.PrivilegedActionException;
import java.security.PrivilegedExceptionAction;

// Privileged actions: results, nesting, contexts and how the exceptions of an action arrive.
public class Main {
    static class Value implements PrivilegedAction<String> {
        private final String text;

        Value(String text) {
            this.text = text;
        }

        public String run() {
            return text;
        }
    }

    static class Throwing implements PrivilegedExceptionAction<String> {
        private final Throwable toThrow;

        Throwing(Throwable toThrow) {
            this.toThrow = toThrow;
        }

        public String run() throws Exception {
            if (toThrow instanceof Exception) {
                throw (Exception) toThrow;
            }
            if (toThrow instanceof Error) {
                throw (Error) toThrow;
            }
            return "returned";
        }
    }

    static String outcome(PrivilegedExceptionAction<String> action) {
        try {
            return "result " + AccessController.doPrivileged(action);
        } catch (PrivilegedActionException e) {
            return "wrapped " + e.getException().getClass().getName() + ": " + e.getException().getMessage();
        } catch (RuntimeException e) {
            return "unwrapped " + e.getClass().getName() + ": " + e.getMessage();
        } catch (Error e) {
            return "unwrapped " + e.getClass().getName() + ": " + e.getMessage();
        }
    }

    public static void main(String[] args) {
        System.out.println("action: " + AccessController.doPrivileged(new Value("plain")));
        String nested = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return "outer+" + AccessController.doPrivileged(new Value("inner"));
            }
        });
        System.out.println("nested: " + nested);

        AccessControlContext context = AccessController.getContext();
        System.out.println("context: " + (context != null));
        System.out.println("action with a context: " + AccessController.doPrivileged(new Value("ctx"), context));
        String inside = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return String.valueOf(AccessController.getContext() != null);
            }
        }, context);
        System.out.println("context inside an action with a context: " + inside);

        System.out.println("exception action returns: " + outcome(new Throwing(null)));
        System.out.println("checked exception: " + outcome(new Throwing(new IOException("disk"))));
        System.out.println("runtime exception: " + outcome(new Throwing(new IllegalStateException("state"))));
        System.out.println("error: " + outcome(new Throwing(new AssertionError("broken"))));
        try {
            AccessController.doPrivileged((PrivilegedAction<String>) null);
            System.out.println("null action: no exception");
        } catch (NullPointerException e) {
            System.out.println("null action: NullPointerException");
        }
        int depth = 0;
        for (int i = 0; i < 100; i++) {
            depth += AccessController.doPrivileged(new Value("x")).length();
        }
        System.out.println("repeated actions: " + depth);
    }
}
