package javax.transaction.xa;

/** The identifier of a transaction branch: format id, global transaction id and branch qualifier. */
public interface Xid {
    int MAXGTRIDSIZE = 64;
    int MAXBQUALSIZE = 64;

    int getFormatId();
    byte[] getGlobalTransactionId();
    byte[] getBranchQualifier();
}
