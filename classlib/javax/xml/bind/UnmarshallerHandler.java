package javax.xml.bind;

import org.xml.sax.ContentHandler;

/** A SAX handler that unmarshals the events it is given. */
public interface UnmarshallerHandler extends ContentHandler {
    Object getResult() throws JAXBException, IllegalStateException;
}
