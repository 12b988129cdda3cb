package sun.beans.editors;

import java.beans.PropertyEditorSupport;

/** The editor of a number type: text parsed by {@link #parse}, Java source as the number itself. */
public abstract class NumberEditor extends PropertyEditorSupport {
    /** The value of a text (never null). */
    abstract Object parse(String text);

    @Override
    public String getJavaInitializationString() {
        Object value = getValue();
        return value != null ? value.toString() : "null";
    }

    @Override
    public void setAsText(String text) throws IllegalArgumentException {
        setValue(text == null ? null : parse(text));
    }
}
