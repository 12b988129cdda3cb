package java.util;

public class UnknownFormatConversionException extends IllegalFormatException {
    private static final long serialVersionUID = 19060418L;

    private final String s;

    public UnknownFormatConversionException(String s) {
        super("Conversion = '" + s + "'");
        this.s = s;
    }

    public String getConversion() {
        return s;
    }
}
