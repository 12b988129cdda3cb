package javax.xml.bind;

import java.net.URL;

/** Where a {@link ValidationEvent} happened: in a document or at an object or node. */
public interface ValidationEventLocator {
    URL getURL();

    int getOffset();

    int getLineNumber();

    int getColumnNumber();

    Object getObject();

    org.w3c.dom.Node getNode();
}
