package javax.xml.stream;

/** Receives the errors a reader recovers from. */
public interface XMLReporter {
    void report(String message, String errorType, Object relatedInformation, Location location)
            throws XMLStreamException;
}
