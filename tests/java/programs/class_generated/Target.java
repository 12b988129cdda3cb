/** Called from a generated class through a member reference with a high class index. */
public class Target {
    public static int value() {
        return 42;
    }

    public int twice(int x) {
        return 2 * x;
    }
}
