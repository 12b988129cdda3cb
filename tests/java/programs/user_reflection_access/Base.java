package base;

public class Base {
    protected static String ps() {
        return "ps";
    }

    protected String pi() {
        return "pi";
    }

    String pkg() {
        return "pkg";
    }

    private String priv() {
        return "priv";
    }

    protected int field = 7;

    protected Base() {
    }

    public static class Open {
        protected static String nested() {
            return "nested";
        }
    }

    static class Hidden {
        public static String visible() {
            return "visible";
        }
    }
}
