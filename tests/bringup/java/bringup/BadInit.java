package bringup;

/** Its static initialiser throws, so main never runs. */
public class BadInit {
    static int value = compute();

    static int compute() {
        throw new ArithmeticException("no init");
    }

    public static void main(String[] args) {
        System.out.println("main of BadInit " + value);
    }
}
