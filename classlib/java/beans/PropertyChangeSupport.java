package java.beans;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.util.Map;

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

            PropertyChangeListener extract(PropertyChangeListener listener) {
                while (listener instanceof PropertyChangeListenerProxy) {
                    listener = ((PropertyChangeListenerProxy) listener).getListener();
                }
                return listener;
            }
        };
    }

    private static final PropertyChangeListener[] EMPTY = {};

    public void addPropertyChangeListener(PropertyChangeListener listener) {
        if (listener == null) {
            return;
        }
        if (listener instanceof PropertyChangeListenerProxy) {
            PropertyChangeListenerProxy proxy = (PropertyChangeListenerProxy) listener;
            addPropertyChangeListener(proxy.getPropertyName(), proxy.getListener());
        } else {
            map.add(null, listener);
        }
    }

    public void removePropertyChangeListener(PropertyChangeListener listener) {
        if (listener == null) {
            return;
        }
        if (listener instanceof PropertyChangeListenerProxy) {
            PropertyChangeListenerProxy proxy = (PropertyChangeListenerProxy) listener;
            removePropertyChangeListener(proxy.getPropertyName(), proxy.getListener());
        } else {
            map.remove(null, listener);
        }
    }

    /** Every listener: those of all properties, then each named one as a {@link PropertyChangeListenerProxy}. */
    public PropertyChangeListener[] getPropertyChangeListeners() {
        return map.getListeners();
    }

    public void addPropertyChangeListener(String propertyName, PropertyChangeListener listener) {
        if (listener != null && propertyName != null) {
            listener = map.extract(listener);
            if (listener != null) {
                map.add(propertyName, listener);
            }
        }
    }

    public void removePropertyChangeListener(String propertyName, PropertyChangeListener listener) {
        if (listener != null && propertyName != null) {
            listener = map.extract(listener);
            if (listener != null) {
                map.remove(propertyName, listener);
            }
        }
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

    // The stream holds the source, then (name, listener) pairs of the serialisable listeners (a null
    // name for those of all properties), ended by a pair with a null listener.
    private void writeObject(ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
        for (Map.Entry<String, PropertyChangeListener> e : map.entries()) {
            if (e.getValue() instanceof Serializable) {
                out.writeObject(e.getKey());
                out.writeObject(e.getValue());
            }
        }
        out.writeObject(null);
        out.writeObject(null);
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        map = newMap();
        for (;;) {
            String name = (String) in.readObject();
            PropertyChangeListener listener = (PropertyChangeListener) in.readObject();
            if (listener == null) {
                break;
            }
            map.add(name, listener);
        }
    }
}
