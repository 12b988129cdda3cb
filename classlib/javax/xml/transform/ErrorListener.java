package javax.xml.transform;

/** Receives the warnings and errors of a transformation. */
public interface ErrorListener {
    void warning(TransformerException exception) throws TransformerException;
    void error(TransformerException exception) throws TransformerException;
    void fatalError(TransformerException exception) throws TransformerException;
}
