package javax.xml.bind;

/** The unchecked failure of the {@link JAXB} convenience methods. */
public class DataBindingException extends RuntimeException {
    public DataBindingException(String message, Throwable cause) {
        super(message, cause);
    }

    public DataBindingException(Throwable cause) {
        super(cause);
    }
}
