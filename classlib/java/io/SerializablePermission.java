package java.io;

/** The name of a serialization permission (no security manager checks it here). */
public final class SerializablePermission implements Serializable {
    private static final long serialVersionUID = 8537212141160296410L;
    private final String name;

    public SerializablePermission(String name) {
        this.name = name;
    }

    public SerializablePermission(String name, String actions) {
        this(name);
    }

    public String getName() {
        return name;
    }
}
