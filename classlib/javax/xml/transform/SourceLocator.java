package javax.xml.transform;

/** Where in a source an error happened. */
public interface SourceLocator {
    String getPublicId();
    String getSystemId();
    int getLineNumber();
    int getColumnNumber();
}
