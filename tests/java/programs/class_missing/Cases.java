/** One instruction each that reaches a class its loader cannot find. */
public class Cases {
    public static class GetStatic implements Runnable {
        public void run() {
            int x = Missing.staticField;
        }
    }

    public static class PutStatic implements Runnable {
        public void run() {
            Missing.staticField = 1;
        }
    }

    public static class GetField implements Runnable {
        public void run() {
            Missing m = null;
            int x = m.field;
        }
    }

    public static class PutField implements Runnable {
        public void run() {
            Missing m = null;
            m.field = 1;
        }
    }

    public static class InvokeStatic implements Runnable {
        public void run() {
            Missing.staticMethod();
        }
    }

    public static class InvokeVirtual implements Runnable {
        public void run() {
            Missing m = null;
            m.method();
        }
    }

    public static class InvokeInterface implements Runnable {
        public void run() {
            MissingInterface m = null;
            m.method();
        }
    }

    public static class New implements Runnable {
        public void run() {
            new Missing();
        }
    }

    public static class ANewArray implements Runnable {
        public void run() {
            Object o = new Missing[1];
        }
    }

    public static class CheckCast implements Runnable {
        public void run() {
            Object o = "text";
            Missing m = (Missing) o;
        }
    }

    public static class InstanceOf implements Runnable {
        public void run() {
            Object o = "text";
            boolean b = o instanceof Missing;
        }
    }

    public static class LdcClass implements Runnable {
        public void run() {
            Object o = Missing.class;
        }
    }

    /** The first use fails inside a method that catches the error itself. */
    public static class CaughtInside implements Runnable {
        public void run() {
            try {
                Missing.staticMethod();
                System.out.println("CaughtInside: no error");
            } catch (NoClassDefFoundError e) {
                System.out.println("CaughtInside: caught " + e.getMessage());
            }
        }
    }
}
