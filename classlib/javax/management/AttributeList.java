package javax.management;

import java.util.ArrayList;
import java.util.List;

/** A list of attributes, as getAttributes answers and setAttributes takes. */
public class AttributeList extends ArrayList<Object> {
    private static final long serialVersionUID = -4077085769279709076L;

    private transient boolean typeSafe;

    public AttributeList() {
    }

    public AttributeList(int initialCapacity) {
        super(initialCapacity);
    }

    public AttributeList(AttributeList list) {
        super(list);
    }

    public AttributeList(List<Attribute> list) {
        if (list == null) {
            throw new IllegalArgumentException("Null parameter");
        }
        checkAll(list);
        addAll(list);
    }

    private static void checkAll(java.util.Collection<?> objects) {
        for (Object object : objects) {
            if (!(object instanceof Attribute)) {
                throw new IllegalArgumentException("Not an Attribute: " + object);
            }
        }
    }

    /** This list as a list of attributes; from now on only attributes may be added. */
    @SuppressWarnings("unchecked")
    public List<Attribute> asList() {
        checkAll(this);
        typeSafe = true;
        return (List<Attribute>) (List<?>) this;
    }

    private void check(Object object) {
        if (typeSafe && !(object instanceof Attribute)) {
            throw new IllegalArgumentException("Not an Attribute: " + object);
        }
    }

    public void add(Attribute object) {
        super.add(object);
    }

    public void add(int index, Attribute object) {
        try {
            super.add(index, object);
        } catch (IndexOutOfBoundsException e) {
            throw new RuntimeOperationsException(e, "The specified index is out of range");
        }
    }

    public void set(int index, Attribute object) {
        try {
            super.set(index, object);
        } catch (IndexOutOfBoundsException e) {
            throw new RuntimeOperationsException(e, "The specified index is out of range");
        }
    }

    public boolean addAll(AttributeList list) {
        return super.addAll(list);
    }

    public boolean addAll(int index, AttributeList list) {
        try {
            return super.addAll(index, list);
        } catch (IndexOutOfBoundsException e) {
            throw new RuntimeOperationsException(e, "The specified index is out of range");
        }
    }

    public boolean add(Object object) {
        check(object);
        return super.add(object);
    }

    public void add(int index, Object object) {
        check(object);
        super.add(index, object);
    }

    public boolean addAll(java.util.Collection<?> objects) {
        if (typeSafe) {
            checkAll(objects);
        }
        return super.addAll(objects);
    }

    public boolean addAll(int index, java.util.Collection<?> objects) {
        if (typeSafe) {
            checkAll(objects);
        }
        return super.addAll(index, objects);
    }

    public Object set(int index, Object object) {
        check(object);
        return super.set(index, object);
    }
}
