package java.beans;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;

/**
 * Keeps a bean's vetoable-change listeners and asks them before changes. A change whose old and new
 * values are equal and not null is not put to them.
 */
public class VetoableChangeSupport implements Serializable {
    private static final long serialVersionUID = -5090210921595982017L;

    private final Object source;
    private transient ChangeListenerMap<VetoableChangeListener> map = newMap();

    public VetoableChangeSupport(Object sourceBean) {
        if (sourceBean == null) {
            throw new NullPointerException();
        }
        source = sourceBean;
    }

    private static ChangeListenerMap<VetoableChangeListener> newMap() {
        return new ChangeListenerMap<VetoableChangeListener>() {
            VetoableChangeListener[] newArray(int length) {
                return length == 0 ? EMPTY : new VetoableChangeListener[length];
            }

            VetoableChangeListener newProxy(String name, VetoableChangeListener listener) {
                return new VetoableChangeListenerProxy(name, listener);
            }

            String proxiedName(VetoableChangeListener listener) {
                return listener instanceof VetoableChangeListenerProxy
                        ? ((VetoableChangeListenerProxy) listener).getPropertyName() : null;
            }

            VetoableChangeListener proxied(VetoableChangeListener listener) {
                return ((VetoableChangeListenerProxy) listener).getListener();
            }
        };
    }

    private static final VetoableChangeListener[] EMPTY = {};

    public void addVetoableChangeListener(VetoableChangeListener listener) {
        map.addListener(listener);
    }

    public void removeVetoableChangeListener(VetoableChangeListener listener) {
        map.removeListener(listener);
    }

    /** Every listener: those of all properties, then each named one as a {@link VetoableChangeListenerProxy}. */
    public VetoableChangeListener[] getVetoableChangeListeners() {
        return map.getListeners();
    }

    public void addVetoableChangeListener(String propertyName, VetoableChangeListener listener) {
        map.addNamed(propertyName, listener);
    }

    public void removeVetoableChangeListener(String propertyName, VetoableChangeListener listener) {
        map.removeNamed(propertyName, listener);
    }

    public VetoableChangeListener[] getVetoableChangeListeners(String propertyName) {
        return propertyName == null ? EMPTY : map.getListeners(propertyName);
    }

    public void fireVetoableChange(String propertyName, Object oldValue, Object newValue)
            throws PropertyVetoException {
        if (oldValue == null || newValue == null || !oldValue.equals(newValue)) {
            fireVetoableChange(new PropertyChangeEvent(source, propertyName, oldValue, newValue));
        }
    }

    public void fireVetoableChange(String propertyName, int oldValue, int newValue) throws PropertyVetoException {
        if (oldValue != newValue) {
            fireVetoableChange(propertyName, Integer.valueOf(oldValue), Integer.valueOf(newValue));
        }
    }

    public void fireVetoableChange(String propertyName, boolean oldValue, boolean newValue)
            throws PropertyVetoException {
        if (oldValue != newValue) {
            fireVetoableChange(propertyName, Boolean.valueOf(oldValue), Boolean.valueOf(newValue));
        }
    }

    /**
     * Asks the listeners of all properties, then those of the event's property. When one refuses,
     * those that already accepted are told of a change back from the new value to the old one (their
     * refusals of that are ignored) and the refusal is thrown.
     */
    public void fireVetoableChange(PropertyChangeEvent event) throws PropertyVetoException {
        Object oldValue = event.getOldValue();
        Object newValue = event.getNewValue();
        if (oldValue != null && newValue != null && oldValue.equals(newValue)) {
            return;
        }
        String name = event.getPropertyName();
        VetoableChangeListener[] common = map.get(null);
        VetoableChangeListener[] named = name != null ? map.get(name) : null;
        VetoableChangeListener[] listeners;
        if (common == null) {
            listeners = named;
        } else if (named == null) {
            listeners = common;
        } else {
            listeners = new VetoableChangeListener[common.length + named.length];
            System.arraycopy(common, 0, listeners, 0, common.length);
            System.arraycopy(named, 0, listeners, common.length, named.length);
        }
        if (listeners == null) {
            return;
        }
        int accepted = 0;
        try {
            while (accepted < listeners.length) {
                listeners[accepted].vetoableChange(event);
                accepted++;
            }
        } catch (PropertyVetoException veto) {
            PropertyChangeEvent revert = new PropertyChangeEvent(source, name, newValue, oldValue);
            for (int i = 0; i < accepted; i++) {
                try {
                    listeners[i].vetoableChange(revert);
                } catch (PropertyVetoException ignored) {
                    // a listener cannot refuse going back to the value it had accepted before
                }
            }
            throw veto;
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
