package javax.xml.transform.sax;

import javax.xml.transform.Templates;
import org.xml.sax.ContentHandler;

/** A SAX handler that compiles the events of a stylesheet into templates. */
public interface TemplatesHandler extends ContentHandler {
    Templates getTemplates();
    void setSystemId(String systemID);
    String getSystemId();
}
