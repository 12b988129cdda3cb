package java.util.prefs;

/** A failure of the store behind a preferences tree, or of reaching it. */
public class BackingStoreException extends Exception {
    private static final long serialVersionUID = 859796500401108469L;

    public BackingStoreException(String s) {
        super(s);
    }

    public BackingStoreException(Throwable cause) {
        super(cause);
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.NotSerializableException {
        throw new java.io.NotSerializableException("Not serializable.");
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.NotSerializableException {
        throw new java.io.NotSerializableException("Not serializable.");
    }
}
