package bringup;

/** main ends with an exception that has a cause. */
public class Thrower {
    static void inner() {
        throw new IllegalStateException("inner", new RuntimeException("root"));
    }

    public static void main(String[] args) {
        System.out.println("before");
        inner();
    }
}
