package java.util.concurrent;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.ArrayList;

/**
 * The element list of the serialized forms of the package's queues and deques: each element in
 * order, then null (elements are never null).
 */
final class SerialElements {
    private SerialElements() {
    }

    static void write(ObjectOutputStream s, Object[] elements) throws IOException {
        for (Object e : elements) {
            s.writeObject(e);
        }
        s.writeObject(null);
    }

    /** The elements up to the null. */
    static ArrayList<Object> read(ObjectInputStream s) throws IOException, ClassNotFoundException {
        ArrayList<Object> elements = new ArrayList<Object>();
        for (Object e; (e = s.readObject()) != null;) {
            elements.add(e);
        }
        return elements;
    }
}
