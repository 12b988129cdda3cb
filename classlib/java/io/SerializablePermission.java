package java.io;

/** A serialization permission ("enableSubclassImplementation", "enableSubstitution"). */
public final class SerializablePermission extends java.security.BasicPermission {
    private static final long serialVersionUID = 8537212141160296410L;

    public SerializablePermission(String name) {
        super(name);
    }

    public SerializablePermission(String name, String actions) {
        super(name, actions);
    }
}
