package java.text;

/**
 * An attribute value that belongs to the whole range it was added to: an iterator over part of that
 * range does not show it, and copying part of it leaves it out.
 */
public class Annotation {
    private final Object value;

    public Annotation(Object value) {
        this.value = value;
    }

    public Object getValue() {
        return value;
    }

    @Override
    public String toString() {
        return getClass().getName() + "[value=" + value + "]";
    }
}
