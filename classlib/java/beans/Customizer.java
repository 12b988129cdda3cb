package java.beans;

/** An editor of a whole bean, telling listeners of the changes it makes. */
public interface Customizer {
    void setObject(Object bean);

    void addPropertyChangeListener(PropertyChangeListener listener);

    void removePropertyChangeListener(PropertyChangeListener listener);
}
