package javax.xml.stream;

/** Decides which events a filtered stream reader passes on. */
public interface StreamFilter {
    boolean accept(XMLStreamReader reader);
}
