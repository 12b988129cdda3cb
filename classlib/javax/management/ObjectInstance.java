package javax.management;

/** A registered bean's name and class name. */
public class ObjectInstance implements java.io.Serializable {
    private static final long serialVersionUID = -4099952623687795850L;

    private final ObjectName name;
    private final String className;

    public ObjectInstance(String objectName, String className) throws MalformedObjectNameException {
        this(new ObjectName(objectName), className);
    }

    public ObjectInstance(ObjectName objectName, String className) {
        if (objectName.isPattern()) {
            throw new RuntimeOperationsException(new IllegalArgumentException("Invalid name->" + objectName.toString()));
        }
        this.name = objectName;
        this.className = className;
    }

    public ObjectName getObjectName() {
        return name;
    }

    public String getClassName() {
        return className;
    }

    public boolean equals(Object object) {
        if (!(object instanceof ObjectInstance)) {
            return false;
        }
        ObjectInstance other = (ObjectInstance) object;
        return name.equals(other.name) && (className == null ? other.className == null : className.equals(other.className));
    }

    public int hashCode() {
        return name.hashCode() ^ (className == null ? 0 : className.hashCode());
    }

    public String toString() {
        return className + "[" + name + "]";
    }
}
