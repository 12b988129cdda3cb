package java.beans;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;

/**
 * Keeps a bean's property-change listeners and tells them of changes. A change whose old and new
 * values are equal and not null is not reported.
 */
public class PropertyChangeSupport implements Serializable {
    private static final long serialVersionUID = 6401253773779951803L;

    private final Object source;
    private transient ChangeListenerMap<PropertyChangeListener> map = newMap();

    public PropertyChangeSupport(Object sourceBean) {
        if (sourceBean == null) {
            throw new NullPointerException();
        }
        source = sourceBean;
    }

    private static ChangeListenerMap<PropertyChangeListener> newMap() {
        return new ChangeListenerMap<PropertyChangeListener>() {
            PropertyChangeListener[] newArray(int length) {
                return length == 0 ? EMPTY : new PropertyChangeListener[length];
            }

            PropertyChangeListener newProxy(String name, PropertyChangeListener listener) {
                return new PropertyChangeListenerProxy(name, listener);
            }

            String proxiedName(PropertyChangeListener listener) {
                return listener instanceof PropertyChangeListenerProxy
                        ? ((PropertyChangeListenerProxy) listener).getPropertyName() : null;
            }

            PropertyChangeListener proxied(PropertyChangeListener listener) {
                return ((PropertyChangeListenerProxy) listener).getListener();
            }
        };
    }

    private static final PropertyChangeListener[] EMPTY = {};

    public void addPropertyChangeListener(PropertyChangeListener listener) {
        map.addListener(listener);
    }

    public void removePropertyChangeListener(PropertyChangeListener listener) {
        map.removeListener(listener);
    }

    /** Every listener: those of all properties, then each named one as a {@link PropertyChangeListenerProxy}. */
    public PropertyChangeListener[] getPropertyChangeListeners() {
        return map.getListeners();
    }

    public void addPropertyChangeListener(String propertyName, PropertyChangeListener listener) {
        map.addNamed(propertyName, listener);
    }

    public void removePropertyChangeListener(String propertyName, PropertyChangeListener listener) {
        map.removeNamed(propertyName, listener);
    }

    public PropertyChangeListener[] getPropertyChangeListeners(String propertyName) {
        return propertyName == null ? EMPTY : map.getListeners(propertyName);
    }

    public void firePropertyChange(String propertyName, Object oldValue, Object newValue) {
        if (oldValue == null || newValue == null || !oldValue.equals(newValue)) {
            firePropertyChange(new PropertyChangeEvent(source, propertyName, oldValue, newValue));
        }
    }

    public void firePropertyChange(String propertyName, int oldValue, int newValue) {
        if (oldValue != newValue) {
            firePropertyChange(propertyName, Integer.valueOf(oldValue), Integer.valueOf(newValue));
        }
    }

    public void firePropertyChange(String propertyName, boolean oldValue, boolean newValue) {
        if (oldValue != newValue) {
            firePropertyChange(propertyName, Boolean.valueOf(oldValue), Boolean.valueOf(newValue));
        }
    }

    /** Tells the listeners of all properties, then those of the event's property. */
    public void firePropertyChange(PropertyChangeEvent event) {
        Object oldValue = event.getOldValue();
        Object newValue = event.getNewValue();
        if (oldValue == null || newValue == null || !oldValue.equals(newValue)) {
            String name = event.getPropertyName();
            PropertyChangeListener[] common = map.get(null);
            PropertyChangeListener[] named = name != null ? map.get(name) : null;
            fire(common, event);
            fire(named, event);
        }
    }

    private static void fire(PropertyChangeListener[] listeners, PropertyChangeEvent event) {
        if (listeners != null) {
            for (PropertyChangeListener l : listeners) {
                l.propertyChange(event);
            }
        }
    }

    public void fireIndexedPropertyChange(String propertyName, int index, Object oldValue, Object newValue) {
        if (oldValue == null || newValue == null || !oldValue.equals(newValue)) {
            firePropertyChange(new IndexedPropertyChangeEvent(source, propertyName, oldValue, newValue, index));
        }
    }

    public void fireIndexedPropertyChange(String propertyName, int index, int oldValue, int newValue) {
        if (oldValue != newValue) {
            fireIndexedPropertyChange(propertyName, index, Integer.valueOf(oldValue), Integer.valueOf(newValue));
        }
    }

    public void fireIndexedPropertyChange(String propertyName, int index, boolean oldValue, boolean newValue) {
        if (oldValue != newValue) {
            fireIndexedPropertyChange(propertyName, index, Boolean.valueOf(oldValue), Boolean.valueOf(newValue));
        }
    }

    public boolean hasListeners(String propertyName) {
        return map.hasListeners(propertyName);
    }

    // The stream holds the source, then the serialisable listeners.
    private void writeObject(ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
        map.write(out);
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        map = newMap();
        map.read(in);
    }
}
