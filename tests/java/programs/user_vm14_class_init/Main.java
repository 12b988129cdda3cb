import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.lang.reflect.Array;
import java.util.ArrayList;
import java.util.List;

// When classes are initialised, in which order, and what a failed initialiser leaves behind.
public class Main {
    static final List<String> log = new ArrayList<String>();

    static String mark(String s) {
        log.add(s);
        return s;
    }

    static void show(String what) {
        System.out.println(what + ": " + log);
        log.clear();
    }

    static class Base {
        static String b = mark("Base");
        static int baseValue = 1;
    }

    static class Derived extends Base {
        static String d = mark("Derived");
        static final int CONSTANT = 7;           // a constant: reading it initialises nothing
        static final Integer BOXED = 8;          // not a constant
    }

    interface WithField {
        String F = mark("WithField.F");
        default void m() {
        }
    }

    interface Plain {
        String P = mark("Plain.P");
    }

    static class Implementor implements Plain, WithField {
        static String i = mark("Implementor");
    }

    static class Failing {
        static int count;
        static {
            mark("Failing.<clinit>");
            if (log.size() > 0) {
                throw new IllegalStateException("boom");
            }
        }
        static void touch() {
        }
    }

    static class FailingError {
        static {
            if (log != null) {
                throw new StackOverflowError("deep");
            }
        }
        static int x;
    }

    static class ViaForName {
        static String v = mark("ViaForName");
    }

    static class ViaArray {
        static String v = mark("ViaArray");
    }

    static class ViaHandle {
        static String v = mark("ViaHandle");
        static int get() {
            return 3;
        }
    }

    static class ViaHandleLookupOnly {
        static String v = mark("ViaHandleLookupOnly");
        static int get() {
            return 4;
        }
    }

    static class ViaReflectField {
        static int f = mark("ViaReflectField").length();
    }

    static class ViaClassLiteral {
        static String v = mark("ViaClassLiteral");
    }

    static class Cycle1 {
        static int a = mark("Cycle1 start").length() + Cycle2.b;
        static int seenByCycle2;
        static {
            mark("Cycle1 end a=" + a);
        }
    }

    static class Cycle2 {
        static int b = 10 + Cycle1.a;
        static {
            mark("Cycle2 sees Cycle1.a=" + Cycle1.a + " b=" + b);
        }
    }

    /** The cause an initialiser's failure carries (what a later NoClassDefFoundError carries is left out). */
    static String causeOf(Throwable t) {
        return t instanceof ExceptionInInitializerError ? " caused by " + t.getCause() : "";
    }

    public static void main(String[] args) throws Throwable {
        int c = Derived.CONSTANT;
        show("constant " + c);
        int v = Derived.baseValue;
        show("Base field through Derived " + v);
        Object boxed = Derived.BOXED;
        show("boxed " + boxed);

        new Implementor();
        show("class implementing interfaces");
        Object f = WithField.F;
        show("interface field " + f);
        Object p = Plain.P;
        show("plain interface field " + p);

        Object[] arr = new ViaArray[3];
        Object arr2 = Array.newInstance(ViaArray.class, 2);
        show("arrays " + arr.length + " " + Array.getLength(arr2));
        Class<?> lit = ViaClassLiteral.class;
        show("class literal " + lit.getSimpleName());
        Class<?> noInit = Class.forName("Main$ViaForName", false, Main.class.getClassLoader());
        show("forName without init " + noInit.getSimpleName());
        Class.forName("Main$ViaForName");
        show("forName with init");
        java.lang.invoke.MethodHandle h = MethodHandles.lookup().findStatic(ViaHandleLookupOnly.class, "get",
                MethodType.methodType(int.class));
        show("lookup of a static method");
        int r = (int) h.invokeExact();
        show("invoking it " + r);
        java.lang.invoke.MethodHandle g = MethodHandles.lookup().findStaticGetter(ViaHandle.class, "v", String.class);
        show("lookup of a static getter");
        show("getter gives " + (String) g.invokeExact());
        java.lang.reflect.Field rf = ViaReflectField.class.getDeclaredField("f");
        show("getDeclaredField");
        show("Field.get " + rf.get(null));

        Cycle1.seenByCycle2 = 0;
        show("cycle a=" + Cycle1.a + " b=" + Cycle2.b);

        for (int i = 0; i < 3; i++) {
            try {
                if (i < 2) {
                    Failing.touch();
                } else {
                    Failing.count++;
                }
                System.out.println("attempt " + i + ": no error");
            } catch (Throwable t) {
                System.out.println("attempt " + i + ": " + t + causeOf(t));
            }
        }
        show("failing initialiser ran");
        try {
            Class.forName("Main$Failing");
        } catch (Throwable t) {
            System.out.println("forName after failure: " + t);
        }
        try {
            Failing.class.newInstance();
        } catch (Throwable t) {
            System.out.println("newInstance after failure: " + t);
        }
        try {
            Failing.class.getDeclaredField("count").getInt(null);
        } catch (Throwable t) {
            System.out.println("Field.get after failure: " + t);
        }
        Object failArray = new Failing[1];
        System.out.println("array of a failed class: " + failArray.getClass().getName());
        for (int i = 0; i < 2; i++) {
            try {
                FailingError.x = 1;
            } catch (Throwable t) {
                System.out.println("error initialiser " + i + ": " + t.getClass().getName() + " " + t.getMessage()
                        + causeOf(t));
            }
        }
    }
}
