package javax.naming.directory;

import java.util.Enumeration;
import java.util.NoSuchElementException;
import javax.naming.NamingEnumeration;

/** A naming enumeration over the elements of an enumeration, each shown as an attribute's identifier when ids is set. */
final class Enumerated<T> implements NamingEnumeration<T> {
    private final Enumeration<?> elements;
    private final boolean ids;

    Enumerated(Enumeration<?> elements, boolean ids) {
        this.elements = elements;
        this.ids = ids;
    }

    public boolean hasMoreElements() {
        return elements.hasMoreElements();
    }

    public boolean hasMore() {
        return elements.hasMoreElements();
    }

    @SuppressWarnings("unchecked")
    public T nextElement() {
        Object next = elements.nextElement();
        return (T) (ids ? ((Attribute) next).getID() : next);
    }

    public T next() throws NoSuchElementException {
        return nextElement();
    }

    public void close() {
    }
}
