package p;

/** Members of every access, seen from a lookup in another package. */
public class Open {
    static void pkg() { }
    protected static void prot() { }
    private static void priv() { }
    public static void pub() { }
    protected int pf;
    int packField;
    public final int fin = 1;
    public static final int SFIN = 2;
    public Open() { }
    Open(int x) { }
    protected Open(String s) { }
}
