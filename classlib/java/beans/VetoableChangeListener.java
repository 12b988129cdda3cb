package java.beans;

/** Asked before each change of a constrained property; throws to refuse it. */
public interface VetoableChangeListener extends java.util.EventListener {
    void vetoableChange(PropertyChangeEvent evt) throws PropertyVetoException;
}
