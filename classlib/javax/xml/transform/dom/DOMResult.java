package javax.xml.transform.dom;

import javax.xml.transform.Result;
import org.w3c.dom.Node;

/** A DOM node that receives the result of a transformation. */
public class DOMResult implements Result {
    public static final String FEATURE = "http://javax.xml.transform.dom.DOMResult/feature";

    private Node node;
    private Node nextSibling;
    private String systemId;

    public DOMResult() {
    }

    public DOMResult(Node node) {
        this.node = node;
    }

    public DOMResult(Node node, String systemId) {
        this.node = node;
        this.systemId = systemId;
    }

    public DOMResult(Node node, Node nextSibling) {
        this(node, nextSibling, null);
    }

    public DOMResult(Node node, Node nextSibling, String systemId) {
        check(node, nextSibling);
        this.node = node;
        this.nextSibling = nextSibling;
        this.systemId = systemId;
    }

    private static void check(Node node, Node nextSibling) {
        if (nextSibling != null) {
            if (node == null) {
                throw new IllegalStateException("Cannot create a DOMResult when the nextSibling is contained by "
                        + "the \"null\" node.");
            }
            if ((node.compareDocumentPosition(nextSibling) & Node.DOCUMENT_POSITION_CONTAINED_BY) == 0) {
                throw new IllegalArgumentException("Cannot create a DOMResult when the nextSibling is not "
                        + "contained by the node.");
            }
        }
    }

    public void setNode(Node node) {
        check(node, nextSibling);
        this.node = node;
    }

    public Node getNode() { return node; }

    public void setNextSibling(Node nextSibling) {
        check(node, nextSibling);
        this.nextSibling = nextSibling;
    }

    public Node getNextSibling() { return nextSibling; }
    public void setSystemId(String systemId) { this.systemId = systemId; }
    public String getSystemId() { return systemId; }
}
