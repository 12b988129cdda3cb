package sun.beans.editors;

/** The editor of float and Float values. */
public class FloatEditor extends NumberEditor {
    @Override
    Object parse(String text) {
        return Float.valueOf(text);
    }

    @Override
    public String getJavaInitializationString() {
        Object value = getValue();
        return value != null ? value + "F" : "null";
    }
}
