package javax.naming;

/** The service answered with a referral to another place; the referral can be followed, retried or skipped. */
public abstract class ReferralException extends NamingException {
    private static final long serialVersionUID = -2881363844695698876L;

    protected ReferralException(String explanation) {
        super(explanation);
    }

    protected ReferralException() {
    }

    public abstract Object getReferralInfo();

    public abstract Context getReferralContext() throws NamingException;

    public abstract Context getReferralContext(java.util.Hashtable<?, ?> env) throws NamingException;

    public abstract boolean skipReferral();

    public abstract void retryReferral();
}
