// Assertion status with -ea: enabled for the program's classes, not for the library's (no -esa);
// an assert statement of the program then throws; one line per case.
public class Main {
    static class Inner {
        static boolean check(int v) {
            assert v > 0 : "not positive: " + v;
            return true;
        }
    }

    public static void main(String[] args) {
        System.out.println("program class: " + Main.class.desiredAssertionStatus());
        System.out.println("nested class: " + Inner.class.desiredAssertionStatus());
        System.out.println("library class: " + String.class.desiredAssertionStatus());
        System.out.println("primitive class: " + int.class.desiredAssertionStatus());
        System.out.println("passing assert: " + Inner.check(1));
        try {
            Inner.check(-2);
            System.out.println("failing assert: not thrown");
        } catch (AssertionError e) {
            System.out.println("failing assert: " + e.getMessage());
        }
    }
}
