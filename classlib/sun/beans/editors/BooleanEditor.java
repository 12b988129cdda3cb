package sun.beans.editors;

import java.beans.PropertyEditorSupport;

/** The editor of boolean and Boolean values, as the texts "True" and "False" (any case when set). */
public class BooleanEditor extends PropertyEditorSupport {
    @Override
    public String getJavaInitializationString() {
        Object value = getValue();
        return value != null ? value.toString() : "null";
    }

    @Override
    public String getAsText() {
        Object value = getValue();
        return value instanceof Boolean ? name((Boolean) value) : null;
    }

    private static String name(boolean value) {
        return value ? "True" : "False";
    }

    @Override
    public void setAsText(String text) throws IllegalArgumentException {
        if (text == null) {
            setValue(null);
        } else if (name(true).equalsIgnoreCase(text)) {
            setValue(Boolean.TRUE);
        } else if (name(false).equalsIgnoreCase(text)) {
            setValue(Boolean.FALSE);
        } else {
            throw new IllegalArgumentException(text);
        }
    }

    @Override
    public String[] getTags() {
        return new String[] {name(true), name(false)};
    }
}
