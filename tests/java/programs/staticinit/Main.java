/** Static initialisers: order, laziness, constants, failures and initialisation through subclasses. */
public class Main {
    static final StringBuilder log = new StringBuilder();

    static void note(String s) {
        log.append(s).append(' ');
    }

    static class A {
        static int value = init("A.value", 1);
        static final int CONSTANT = 7;              // a compile-time constant: reading it initialises nothing
        static final String TEXT = "text";

        static {
            note("A.static");
            value += 10;
        }

        static void touch() {
            note("A.touch");
        }
    }

    static class B extends A {
        static int bValue = init("B.bValue", A.value * 2);

        static {
            note("B.static");
        }
    }

    static class C {
        static {
            note("C.static");
        }

        static int counter;

        C() {
            counter++;
        }
    }

    static class Failing {
        static int value = compute();

        static int compute() {
            note("Failing.compute");
            if (log.length() > 0) {
                throw new IllegalStateException("boom");
            }
            return 1;
        }
    }

    interface WithConstant {
        int FIELD = init("WithConstant.FIELD", 5);
    }

    static class Implementor implements WithConstant {
        static {
            note("Implementor.static");
        }
    }

    static class Forward {
        static int first = Forward.second + 1;     // reads the default 0 of second
        static int second = 10;
    }

    static class Cycle1 {
        static int v = Cycle2.w + 1;
    }

    static class Cycle2 {
        static int w = Cycle1.v + 100;
    }

    static int init(String what, int v) {
        note(what);
        return v;
    }

    static String take() {
        String s = log.toString().trim();
        log.setLength(0);
        return s;
    }

    public static void main(String[] args) {
        System.out.println("constant: " + A.CONSTANT + " " + A.TEXT + " log [" + take() + "]");
        System.out.println("first use: " + A.value + " log [" + take() + "]");
        A.touch();
        System.out.println("second use: log [" + take() + "]");
        System.out.println("subclass: " + B.bValue + " log [" + take() + "]");
        System.out.println("array of class does not initialise: " + new C[3].length + " log [" + take() + "]");
        new C();
        new C();
        System.out.println("new initialises once: " + C.counter + " log [" + take() + "]");
        new Implementor();
        System.out.println("implementing class does not initialise interface: log [" + take() + "]");
        System.out.println("interface field: " + WithConstant.FIELD + " log [" + take() + "]");
        System.out.println("forward reference: " + Forward.first + " " + Forward.second);
        System.out.println("cycle: " + Cycle1.v + " " + Cycle2.w);
        note("x");
        try {
            System.out.println("failing: " + Failing.value);
        } catch (ExceptionInInitializerError e) {
            System.out.println("failing: ExceptionInInitializerError cause " + e.getCause().getClass().getName() + " " + e.getCause().getMessage());
        }
        try {
            System.out.println("failing again: " + Failing.value);
        } catch (NoClassDefFoundError e) {
            System.out.println("failing again: NoClassDefFoundError");
        }
        System.out.println("log [" + take() + "]");
    }
}
