package java.util;

public class MissingFormatArgumentException extends IllegalFormatException {
    private static final long serialVersionUID = 19190115L;

    private final String s;

    public MissingFormatArgumentException(String s) {
        super("Format specifier '" + s + "'");
        this.s = s;
    }

    public String getFormatSpecifier() {
        return s;
    }
}
