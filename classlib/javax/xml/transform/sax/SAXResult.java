package javax.xml.transform.sax;

import javax.xml.transform.Result;
import org.xml.sax.ContentHandler;
import org.xml.sax.ext.LexicalHandler;

/** A SAX handler that receives the result of a transformation as events. */
public class SAXResult implements Result {
    public static final String FEATURE = "http://javax.xml.transform.sax.SAXResult/feature";

    private ContentHandler handler;
    private LexicalHandler lexhandler;
    private String systemId;

    public SAXResult() {
    }

    public SAXResult(ContentHandler handler) {
        setHandler(handler);
    }

    public void setHandler(ContentHandler handler) { this.handler = handler; }
    public ContentHandler getHandler() { return handler; }
    public void setLexicalHandler(LexicalHandler handler) { this.lexhandler = handler; }
    public LexicalHandler getLexicalHandler() { return lexhandler; }
    public void setSystemId(String systemId) { this.systemId = systemId; }
    public String getSystemId() { return systemId; }
}
