package sun.beans.editors;

/** The editor of long and Long values. */
public class LongEditor extends NumberEditor {
    @Override
    Object parse(String text) {
        return Long.decode(text);
    }

    @Override
    public String getJavaInitializationString() {
        Object value = getValue();
        return value != null ? value + "L" : "null";
    }
}
