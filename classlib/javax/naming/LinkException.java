package javax.naming;

/** A link could not be followed. */
public class LinkException extends NamingException {
    private static final long serialVersionUID = -7967662604076777712L;

    protected Name linkResolvedName;
    protected Object linkResolvedObj;
    protected Name linkRemainingName;
    protected String linkExplanation;

    public LinkException(String explanation) {
        super(explanation);
    }

    public LinkException() {
    }

    public Name getLinkResolvedName() {
        return linkResolvedName;
    }

    public Name getLinkRemainingName() {
        return linkRemainingName;
    }

    public Object getLinkResolvedObj() {
        return linkResolvedObj;
    }

    public String getLinkExplanation() {
        return linkExplanation;
    }

    public void setLinkExplanation(String msg) {
        linkExplanation = msg;
    }

    public void setLinkResolvedName(Name name) {
        linkResolvedName = name == null ? null : (Name) name.clone();
    }

    public void setLinkRemainingName(Name name) {
        linkRemainingName = name == null ? null : (Name) name.clone();
    }

    public void setLinkResolvedObj(Object obj) {
        linkResolvedObj = obj;
    }

    public String toString() {
        return super.toString() + "; Link Remaining Name: '" + linkRemainingName + "'";
    }

    public String toString(boolean detail) {
        if (!detail || linkResolvedObj == null) {
            return toString();
        }
        return toString() + "; Link Resolved Object: " + linkResolvedObj;
    }
}
