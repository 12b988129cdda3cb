package java.beans;

/** Told of each change of a bound property. */
public interface PropertyChangeListener extends java.util.EventListener {
    void propertyChange(PropertyChangeEvent evt);
}
