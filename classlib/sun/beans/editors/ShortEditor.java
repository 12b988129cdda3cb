package sun.beans.editors;

/** The editor of short and Short values. */
public class ShortEditor extends NumberEditor {
    @Override
    Object parse(String text) {
        return Short.decode(text);
    }

    @Override
    public String getJavaInitializationString() {
        Object value = getValue();
        return value != null ? "((short)" + value + ")" : "null";
    }
}
