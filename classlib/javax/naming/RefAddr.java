package javax.naming;

/** One address of a reference: its type and its content. */
public abstract class RefAddr implements java.io.Serializable {
    private static final long serialVersionUID = -1468165120479154358L;

    protected String addrType;

    protected RefAddr(String addrType) {
        this.addrType = addrType;
    }

    public String getType() {
        return addrType;
    }

    public abstract Object getContent();

    public boolean equals(Object obj) {
        if (!(obj instanceof RefAddr)) {
            return false;
        }
        RefAddr other = (RefAddr) obj;
        if (!addrType.equals(other.addrType)) {
            return false;
        }
        Object mine = getContent();
        Object theirs = other.getContent();
        return mine == null ? theirs == null : mine.equals(theirs);
    }

    public int hashCode() {
        return getContent() == null ? addrType.hashCode() : addrType.hashCode() + getContent().hashCode();
    }

    public String toString() {
        return "Type: " + addrType + "\nContent: " + getContent() + "\n";
    }
}
