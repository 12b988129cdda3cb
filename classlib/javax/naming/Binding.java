package javax.naming;

/** A bound name with the object bound to it. */
public class Binding extends NameClassPair {
    private static final long serialVersionUID = 8839217842691845890L;

    private Object boundObj;

    public Binding(String name, Object obj) {
        super(name, null);
        this.boundObj = obj;
    }

    public Binding(String name, Object obj, boolean isRelative) {
        super(name, null, isRelative);
        this.boundObj = obj;
    }

    public Binding(String name, String className, Object obj) {
        super(name, className);
        this.boundObj = obj;
    }

    public Binding(String name, String className, Object obj, boolean isRelative) {
        super(name, className, isRelative);
        this.boundObj = obj;
    }

    /** The class name given, else the bound object's class name. */
    public String getClassName() {
        String given = super.getClassName();
        if (given != null) {
            return given;
        }
        return boundObj == null ? null : boundObj.getClass().getName();
    }

    public Object getObject() {
        return boundObj;
    }

    public void setObject(Object obj) {
        boundObj = obj;
    }

    public String toString() {
        return super.toString() + ":" + getObject();
    }
}
