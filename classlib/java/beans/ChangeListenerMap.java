package java.beans;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.util.ArrayList;
import java.util.EventListener;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The listeners of a change-support object, by property name (null for those that hear every
 * property). Each name keeps its listeners in an array that is replaced, never changed, so a firing
 * works on a snapshot while listeners add or remove others.
 */
abstract class ChangeListenerMap<L extends EventListener> {
    private Map<String, L[]> map;

    abstract L[] newArray(int length);

    abstract L newProxy(String name, L listener);

    /** The property name of a proxy of this kind; null for any other listener. */
    abstract String proxiedName(L listener);

    /** The listener a proxy of this kind wraps. */
    abstract L proxied(L listener);

    /** The listener a (possibly nested) proxy of this kind wraps. */
    final L extract(L listener) {
        while (proxiedName(listener) != null) {
            listener = proxied(listener);
        }
        return listener;
    }

    /** Registers a listener of every property, or a proxy's listener under its name; ignores null. */
    final void addListener(L listener) {
        if (listener != null) {
            String name = proxiedName(listener);
            if (name != null) {
                addNamed(name, proxied(listener));
            } else {
                add(null, listener);
            }
        }
    }

    final void removeListener(L listener) {
        if (listener != null) {
            String name = proxiedName(listener);
            if (name != null) {
                removeNamed(name, proxied(listener));
            } else {
                remove(null, listener);
            }
        }
    }

    /** Registers the listener (unwrapped from proxies) under the name; ignores a null name or listener. */
    final void addNamed(String name, L listener) {
        if (listener != null && name != null) {
            listener = extract(listener);
            if (listener != null) {
                add(name, listener);
            }
        }
    }

    final void removeNamed(String name, L listener) {
        if (listener != null && name != null) {
            listener = extract(listener);
            if (listener != null) {
                remove(name, listener);
            }
        }
    }

    /**
     * Writes the serialisable listeners as (name, listener) pairs, a null name for those of every
     * property, ended by a pair with a null listener.
     */
    final void write(ObjectOutputStream out) throws IOException {
        for (Map.Entry<String, L> e : entries()) {
            if (e.getValue() instanceof Serializable) {
                out.writeObject(e.getKey());
                out.writeObject(e.getValue());
            }
        }
        out.writeObject(null);
        out.writeObject(null);
    }

    /** Registers the listeners {@link #write} wrote. */
    @SuppressWarnings("unchecked")
    final void read(ObjectInputStream in) throws IOException, ClassNotFoundException {
        for (;;) {
            String name = (String) in.readObject();
            L listener = (L) in.readObject();
            if (listener == null) {
                break;
            }
            add(name, listener);
        }
    }

    final synchronized void add(String name, L listener) {
        if (map == null) {
            map = new HashMap<>();
        }
        L[] old = map.get(name);
        int size = old == null ? 0 : old.length;
        L[] grown = newArray(size + 1);
        if (old != null) {
            System.arraycopy(old, 0, grown, 0, size);
        }
        grown[size] = listener;
        map.put(name, grown);
    }

    /** Removes the first registration of the listener under the name, if any. */
    final synchronized void remove(String name, L listener) {
        if (map == null) {
            return;
        }
        L[] old = map.get(name);
        if (old == null) {
            return;
        }
        for (int i = 0; i < old.length; i++) {
            if (listener.equals(old[i])) {
                if (old.length == 1) {
                    map.remove(name);
                    if (map.isEmpty()) {
                        map = null;
                    }
                } else {
                    L[] shrunk = newArray(old.length - 1);
                    System.arraycopy(old, 0, shrunk, 0, i);
                    System.arraycopy(old, i + 1, shrunk, i, old.length - i - 1);
                    map.put(name, shrunk);
                }
                return;
            }
        }
    }

    /** The listeners registered under the name (the array itself: callers must not change it), or null. */
    final synchronized L[] get(String name) {
        return map == null ? null : map.get(name);
    }

    /** A copy of the listeners under the name. */
    final L[] getListeners(String name) {
        L[] listeners = get(name);
        return listeners == null ? newArray(0) : listeners.clone();
    }

    /** Every listener: first those of all properties, then each named one wrapped in a proxy. */
    final synchronized L[] getListeners() {
        if (map == null) {
            return newArray(0);
        }
        List<L> all = new ArrayList<>();
        L[] common = map.get(null);
        if (common != null) {
            for (L l : common) {
                all.add(l);
            }
        }
        for (Map.Entry<String, L[]> e : map.entrySet()) {
            if (e.getKey() != null) {
                for (L l : e.getValue()) {
                    all.add(newProxy(e.getKey(), l));
                }
            }
        }
        return all.toArray(newArray(all.size()));
    }

    /** Whether a change of the named property (null: of an unknown property) has listeners. */
    final synchronized boolean hasListeners(String name) {
        if (map == null) {
            return false;
        }
        return map.get(null) != null || (name != null && map.get(name) != null);
    }

    // Each (name, listener) pair in registration order per name.
    private synchronized List<Map.Entry<String, L>> entries() {
        List<Map.Entry<String, L>> out = new ArrayList<>();
        if (map != null) {
            for (Map.Entry<String, L[]> e : map.entrySet()) {
                for (L l : e.getValue()) {
                    out.add(new java.util.AbstractMap.SimpleImmutableEntry<>(e.getKey(), l));
                }
            }
        }
        return out;
    }
}
