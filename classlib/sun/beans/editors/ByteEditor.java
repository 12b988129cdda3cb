package sun.beans.editors;

/** The editor of byte and Byte values. */
public class ByteEditor extends NumberEditor {
    @Override
    Object parse(String text) {
        return Byte.decode(text);
    }

    @Override
    public String getJavaInitializationString() {
        Object value = getValue();
        return value != null ? "((byte)" + value + ")" : "null";
    }
}
