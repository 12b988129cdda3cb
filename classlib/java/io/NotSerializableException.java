package java.io;

public class NotSerializableException extends ObjectStreamException {
    private static final long serialVersionUID = 2898567186223744617L;

    public NotSerializableException() {
    }

    public NotSerializableException(String message) {
        super(message);
    }
}
