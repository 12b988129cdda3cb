package java.beans;

import java.util.Vector;

/** A property editor that keeps a value and tells its listeners when it is set. */
public class PropertyEditorSupport implements PropertyEditor {
    private Object value;
    private Object source;
    private Vector<PropertyChangeListener> listeners;

    public PropertyEditorSupport() {
        setSource(this);
    }

    public PropertyEditorSupport(Object source) {
        if (source == null) {
            throw new NullPointerException();
        }
        setSource(source);
    }

    public Object getSource() {
        return source;
    }

    public void setSource(Object source) {
        this.source = source;
    }

    public void setValue(Object value) {
        this.value = value;
        firePropertyChange();
    }

    public Object getValue() {
        return value;
    }

    public boolean isPaintable() {
        return false;
    }

    public String getJavaInitializationString() {
        return "???";
    }

    public String getAsText() {
        return value != null ? value.toString() : null;
    }

    /** Takes the text as the value when the value is a String; any other value cannot be set from text. */
    public void setAsText(String text) throws IllegalArgumentException {
        if (value instanceof String) {
            setValue(text);
            return;
        }
        throw new IllegalArgumentException(text);
    }

    public String[] getTags() {
        return null;
    }

    public boolean supportsCustomEditor() {
        return false;
    }

    public synchronized void addPropertyChangeListener(PropertyChangeListener listener) {
        if (listeners == null) {
            listeners = new Vector<>();
        }
        listeners.addElement(listener);
    }

    public synchronized void removePropertyChangeListener(PropertyChangeListener listener) {
        if (listeners != null) {
            listeners.removeElement(listener);
        }
    }

    /** Tells every listener that the value changed, by an event without a name or values. */
    public void firePropertyChange() {
        Object[] targets;
        synchronized (this) {
            if (listeners == null) {
                return;
            }
            targets = listeners.toArray();
        }
        PropertyChangeEvent evt = new PropertyChangeEvent(source, null, null, null);
        for (Object target : targets) {
            ((PropertyChangeListener) target).propertyChange(evt);
        }
    }
}
