package javax.naming.directory;

import javax.naming.NamingException;

/** A modification of attributes failed; it lists the modifications not carried out. */
public class AttributeModificationException extends NamingException {
    private static final long serialVersionUID = 8060676069678710186L;

    private ModificationItem[] unexecs;

    public AttributeModificationException(String explanation) {
        super(explanation);
    }

    public AttributeModificationException() {
    }

    public void setUnexecutedModifications(ModificationItem[] e) {
        unexecs = e;
    }

    public ModificationItem[] getUnexecutedModifications() {
        return unexecs;
    }

    public String toString() {
        String answer = super.toString();
        if (unexecs != null) {
            answer += "First unexecuted modification: " + unexecs[0];
        }
        return answer;
    }
}
