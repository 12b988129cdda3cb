package java.util;

public class IllegalFormatException extends IllegalArgumentException {
    private static final long serialVersionUID = 18830826L;

    IllegalFormatException() {
    }

    IllegalFormatException(String message) {
        super(message);
    }
}
