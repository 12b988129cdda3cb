package javax.naming;

/** A bound name and the class name of the object bound to it. */
public class NameClassPair implements java.io.Serializable {
    private static final long serialVersionUID = 5620776610160863339L;

    private String name;
    private String className;
    private String fullName;
    private boolean isRel = true;

    public NameClassPair(String name, String className) {
        this.name = name;
        this.className = className;
    }

    public NameClassPair(String name, String className, boolean isRelative) {
        this.name = name;
        this.className = className;
        this.isRel = isRelative;
    }

    public String getClassName() {
        return className;
    }

    public String getName() {
        return name;
    }

    public void setName(String name) {
        this.name = name;
    }

    public void setClassName(String name) {
        this.className = name;
    }

    public boolean isRelative() {
        return isRel;
    }

    public void setRelative(boolean r) {
        isRel = r;
    }

    public String getNameInNamespace() {
        if (fullName == null) {
            throw new UnsupportedOperationException();
        }
        return fullName;
    }

    public void setNameInNamespace(String fullName) {
        this.fullName = fullName;
    }

    public String toString() {
        return (isRelative() ? "" : "(not relative)") + getName() + ": " + getClassName();
    }
}
