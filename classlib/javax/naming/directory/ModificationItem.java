package javax.naming.directory;

/** One change to an attribute: add, replace or remove, with the attribute it concerns. */
public class ModificationItem implements java.io.Serializable {
    private static final long serialVersionUID = 7573258562534746850L;

    private int mod_op;
    private Attribute attr;

    public ModificationItem(int mod_op, Attribute attr) {
        if (mod_op != DirContext.ADD_ATTRIBUTE && mod_op != DirContext.REPLACE_ATTRIBUTE
                && mod_op != DirContext.REMOVE_ATTRIBUTE) {
            throw new IllegalArgumentException("Invalid modification code " + mod_op);
        }
        if (attr == null) {
            throw new IllegalArgumentException("Must specify non-null attribute for modification");
        }
        this.mod_op = mod_op;
        this.attr = attr;
    }

    public int getModificationOp() {
        return mod_op;
    }

    public Attribute getAttribute() {
        return attr;
    }

    public String toString() {
        switch (mod_op) {
            case DirContext.ADD_ATTRIBUTE:
                return "Add attribute: " + attr;
            case DirContext.REPLACE_ATTRIBUTE:
                return "Replace attribute: " + attr;
            default:
                return "Remove attribute: " + attr;
        }
    }
}
