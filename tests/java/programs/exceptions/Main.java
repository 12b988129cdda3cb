/** Exceptions: nesting of try/catch/finally, custom exceptions, causes, the VM's own exceptions. */
public class Main {
    static class AppException extends Exception {
        final int code;

        AppException(String message, int code) {
            super(message);
            this.code = code;
        }

        AppException(String message, Throwable cause) {
            super(message, cause);
            this.code = -1;
        }
    }

    static class SpecialException extends AppException {
        SpecialException(String message) {
            super(message, 99);
        }
    }

    static final class Unchecked extends RuntimeException {
        Unchecked(String message) {
            super(message);
        }
    }

    static final StringBuilder trace = new StringBuilder();

    static void thrower(int kind) throws AppException {
        trace.append("t").append(kind);
        switch (kind) {
            case 0:
                return;
            case 1:
                throw new AppException("app", 1);
            case 2:
                throw new SpecialException("special");
            case 3:
                throw new Unchecked("unchecked");
            default:
                throw new Error("error " + kind);
        }
    }

    static String classify(int kind) {
        trace.setLength(0);
        try {
            try {
                thrower(kind);
                trace.append(" ok");
            } catch (SpecialException e) {
                trace.append(" special(").append(e.getMessage()).append(',').append(e.code).append(')');
            } finally {
                trace.append(" inner-finally");
            }
        } catch (AppException e) {
            trace.append(" app(").append(e.getMessage()).append(',').append(e.code).append(')');
        } catch (RuntimeException e) {
            trace.append(" runtime(").append(e.getMessage()).append(')');
        } catch (Throwable e) {
            trace.append(" throwable(").append(e.getMessage()).append(')');
        } finally {
            trace.append(" outer-finally");
        }
        return trace.toString();
    }

    @SuppressWarnings("finally")
    static int finallyOverridesReturn() {
        try {
            return 1;
        } finally {
            return 2;
        }
    }

    static int finallySeesReturnValue() {
        int x = 10;
        try {
            return x;
        } finally {
            x = 20;                       // does not change the value already returned
        }
    }

    @SuppressWarnings("finally")
    static String finallySwallows() {
        try {
            try {
                throw new IllegalStateException("lost");
            } finally {
                return "swallowed";
            }
        } catch (IllegalStateException e) {
            return "caught";
        }
    }

    static String loopWithFinally() {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < 5; i++) {
            try {
                if (i == 1) {
                    continue;
                }
                if (i == 3) {
                    break;
                }
                sb.append(i);
            } finally {
                sb.append('f');
            }
        }
        return sb.toString();
    }

    static String rethrowWithCause() {
        try {
            try {
                Object o = null;
                o.hashCode();
                return "no exception";
            } catch (NullPointerException e) {
                throw new AppException("wrapped", e);
            }
        } catch (AppException e) {
            Throwable c = e.getCause();
            return e.getMessage() + " cause " + (c == null ? "null" : c.getClass().getName());
        }
    }

    static String vmException(int kind) {
        try {
            switch (kind) {
                case 0: {
                    int[] a = new int[2];
                    a[kind + 2] = 1;
                    return "no exception";
                }
                case 1: {
                    Object s = "text";
                    Integer i = (Integer) s;
                    return "no exception " + i;
                }
                case 2: {
                    int[] a = new int[kind - 3];
                    return "no exception " + a.length;
                }
                case 3: {
                    Object[] a = new String[1];
                    a[0] = Integer.valueOf(1);
                    return "no exception";
                }
                case 4: {
                    int z = kind - 4;
                    return "no exception " + (kind / z);
                }
                case 5: {
                    String s = null;
                    return "no exception " + s.length();
                }
                case 6: {
                    int[] a = null;
                    return "no exception " + a.length;
                }
                case 7: {
                    return "no exception " + "abc".charAt(5);
                }
                case 8: {
                    return "no exception " + Integer.parseInt("x1");
                }
                default: {
                    return "no exception " + new java.util.ArrayList<String>().get(0);
                }
            }
        } catch (RuntimeException e) {
            return e.getClass().getName();
        }
    }

    static int depth;

    static void recurse() {
        depth++;
        recurse();
    }

    static class Resource implements AutoCloseable {
        final String name;

        Resource(String name) {
            this.name = name;
            trace.append("open ").append(name).append("; ");
        }

        public void close() throws AppException {
            trace.append("close ").append(name).append("; ");
            if (name.equals("bad")) {
                throw new AppException("close failed", 7);
            }
        }
    }

    static String tryWithResources(boolean failBody) {
        trace.setLength(0);
        try (Resource a = new Resource("a"); Resource b = new Resource("bad")) {
            trace.append("body; ");
            if (failBody) {
                throw new Unchecked("body failed");
            }
        } catch (AppException e) {
            trace.append("caught ").append(e.getMessage()).append("; ");
        } catch (Unchecked e) {
            Throwable[] s = e.getSuppressed();
            trace.append("caught ").append(e.getMessage()).append(" suppressed ").append(s.length).append(' ').append(s.length > 0 ? s[0].getMessage() : "");
        }
        return trace.toString();
    }

    public static void main(String[] args) {
        for (int kind = 0; kind <= 4; kind++) {
            System.out.println("nested " + kind + ": " + classify(kind));
        }
        System.out.println("finally overrides return: " + finallyOverridesReturn());
        System.out.println("finally sees return value: " + finallySeesReturnValue());
        System.out.println("finally swallows: " + finallySwallows());
        System.out.println("loop with finally: " + loopWithFinally());
        System.out.println("rethrow with cause: " + rethrowWithCause());
        for (int kind = 0; kind <= 9; kind++) {
            System.out.println("vm exception " + kind + ": " + vmException(kind));
        }
        try {
            recurse();
        } catch (StackOverflowError e) {
            System.out.println("stack overflow caught, depth > 1000: " + (depth > 1000));
        }
        System.out.println("try-with-resources: " + tryWithResources(false));
        System.out.println("try-with-resources failing body: " + tryWithResources(true));
        Exception e = new AppException("message", 3);
        System.out.println("toString: " + e + " | " + new RuntimeException() + " | " + new Unchecked(null).getMessage());
        Throwable withCause = new RuntimeException(new IllegalArgumentException("inner"));
        System.out.println("cause message: " + withCause.getMessage() + " | " + withCause.getCause().getMessage());
        try {
            throw new SpecialException("multi");
        } catch (IllegalStateException | AppException multi) {
            System.out.println("multi-catch: " + multi.getClass().getName() + " " + (multi instanceof SpecialException));
        }
        StackTraceElement[] st = new Throwable().getStackTrace();
        System.out.println("stack trace has frames: " + (st.length > 0) + " top method " + (st.length > 0 ? st[0].getMethodName() : "none"));
    }
}
