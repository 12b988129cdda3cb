package javax.management;

/** A bean attribute's name and value. */
public class Attribute implements java.io.Serializable {
    private static final long serialVersionUID = 2484220110589082382L;

    private final String name;
    private final Object value;

    public Attribute(String name, Object value) {
        if (name == null) {
            throw new RuntimeOperationsException(new IllegalArgumentException("Attribute name cannot be null "));
        }
        this.name = name;
        this.value = value;
    }

    public String getName() {
        return name;
    }

    public Object getValue() {
        return value;
    }

    public boolean equals(Object object) {
        if (!(object instanceof Attribute)) {
            return false;
        }
        Attribute other = (Attribute) object;
        return name.equals(other.name) && (value == null ? other.value == null : value.equals(other.value));
    }

    public int hashCode() {
        return name.hashCode() ^ (value == null ? 0 : value.hashCode());
    }

    public String toString() {
        return name + " = " + value;
    }
}
