package java.lang;

import java.util.WeakHashMap;

/**
 * A value computed lazily for each class. computeValue runs outside any lock, so it may ask for
 * the values of other classes; when two threads compute the value of one class at once, the first
 * value stored wins and both return it. A remove during a computation makes the computing thread
 * compute again, so a value computed before the remove is never stored after it.
 */
public abstract class ClassValue<T> {
    // A stored value (null included) of one class.
    private static final class Box {
        final Object value;

        Box(Object value) {
            this.value = value;
        }
    }

    private final WeakHashMap<Class<?>, Box> values = new WeakHashMap<Class<?>, Box>();
    private long removals;      // counts the calls of remove, under the lock of values

    protected ClassValue() {
    }

    protected abstract T computeValue(Class<?> type);

    @SuppressWarnings("unchecked")
    public T get(Class<?> type) {
        if (type == null) {
            throw new NullPointerException();
        }
        while (true) {
            long seen;
            synchronized (values) {
                Box box = values.get(type);
                if (box != null) {
                    return (T) box.value;
                }
                seen = removals;
            }
            T value = computeValue(type);
            synchronized (values) {
                Box box = values.get(type);
                if (box != null) {
                    return (T) box.value;            // another thread stored its value first
                }
                if (removals == seen) {
                    values.put(type, new Box(value));
                    return value;
                }
            }
        }
    }

    public void remove(Class<?> type) {
        if (type == null) {
            throw new NullPointerException();
        }
        synchronized (values) {
            values.remove(type);
            removals++;
        }
    }
}
