package p;

public class Base {
    int field = 7;
    static int staticField = 8;

    public Base() {
    }

    Base(int unused) {
    }

    int method() {
        return 42;
    }

    static int staticMethod() {
        return 43;
    }

    protected int guarded() {
        return 44;
    }

    /** Calls method() through the class's own package-private slot. */
    public int callsMethod() {
        return method();
    }
}
