package java.nio.channels;

/** Thrown when the socket address is of a type the channel does not support. */
public class UnsupportedAddressTypeException extends IllegalArgumentException {
    private static final long serialVersionUID = -2964323842829700493L;

    public UnsupportedAddressTypeException() {
    }
}
