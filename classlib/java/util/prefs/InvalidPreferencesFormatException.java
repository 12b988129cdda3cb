package java.util.prefs;

/** Input to importPreferences that is not a preferences document. */
public class InvalidPreferencesFormatException extends Exception {
    private static final long serialVersionUID = -791715184232119669L;

    public InvalidPreferencesFormatException(Throwable cause) {
        super(cause);
    }

    public InvalidPreferencesFormatException(String message) {
        super(message);
    }

    public InvalidPreferencesFormatException(String message, Throwable cause) {
        super(message, cause);
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.NotSerializableException {
        throw new java.io.NotSerializableException("Not serializable.");
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.NotSerializableException {
        throw new java.io.NotSerializableException("Not serializable.");
    }
}
