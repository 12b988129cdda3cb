package java.beans;

/**
 * Lets a user edit a value of some type as text or from a list of tags. (The painting and custom
 * editor component methods need a graphics toolkit this library does not have.)
 */
public interface PropertyEditor {
    void setValue(Object value);

    Object getValue();

    boolean isPaintable();

    String getJavaInitializationString();

    String getAsText();

    void setAsText(String text) throws IllegalArgumentException;

    String[] getTags();

    boolean supportsCustomEditor();

    void addPropertyChangeListener(PropertyChangeListener listener);

    void removePropertyChangeListener(PropertyChangeListener listener);
}
