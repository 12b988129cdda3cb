package javax.xml.xpath;

/** An XPath error of its own kind; see the base class. */
public class XPathExpressionException extends XPathException {
    private static final long serialVersionUID = -2615653867436452013L;

    public XPathExpressionException(String message) {
        super(message);
    }

    public XPathExpressionException(Throwable cause) {
        super(cause);
    }
}
