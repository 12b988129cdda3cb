package java.beans;

/** Told of an exception an encoder or decoder caught and recovered from. */
public interface ExceptionListener {
    void exceptionThrown(Exception e);
}
