/** Compiled with the program but hidden from the loader that defines the cases. */
public class Missing {
    public static int staticField;
    public int field;

    public static int staticMethod() {
        return 1;
    }

    public int method() {
        return 2;
    }
}
