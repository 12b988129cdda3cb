package org.w3c.dom;

/** A node of a document tree. */
public interface Node {
    short ELEMENT_NODE = 1;
    short ATTRIBUTE_NODE = 2;
    short TEXT_NODE = 3;
    short CDATA_SECTION_NODE = 4;
    short ENTITY_REFERENCE_NODE = 5;
    short ENTITY_NODE = 6;
    short PROCESSING_INSTRUCTION_NODE = 7;
    short COMMENT_NODE = 8;
    short DOCUMENT_NODE = 9;
    short DOCUMENT_TYPE_NODE = 10;
    short DOCUMENT_FRAGMENT_NODE = 11;
    short NOTATION_NODE = 12;

    short DOCUMENT_POSITION_DISCONNECTED = 0x01;
    short DOCUMENT_POSITION_PRECEDING = 0x02;
    short DOCUMENT_POSITION_FOLLOWING = 0x04;
    short DOCUMENT_POSITION_CONTAINS = 0x08;
    short DOCUMENT_POSITION_CONTAINED_BY = 0x10;
    short DOCUMENT_POSITION_IMPLEMENTATION_SPECIFIC = 0x20;

    String getNodeName();
    String getNodeValue() throws DOMException;
    void setNodeValue(String nodeValue) throws DOMException;
    short getNodeType();
    Node getParentNode();
    NodeList getChildNodes();
    Node getFirstChild();
    Node getLastChild();
    Node getPreviousSibling();
    Node getNextSibling();
    NamedNodeMap getAttributes();
    Document getOwnerDocument();
    Node insertBefore(Node newChild, Node refChild) throws DOMException;
    Node replaceChild(Node newChild, Node oldChild) throws DOMException;
    Node removeChild(Node oldChild) throws DOMException;
    Node appendChild(Node newChild) throws DOMException;
    boolean hasChildNodes();
    Node cloneNode(boolean deep);
    void normalize();
    boolean isSupported(String feature, String version);
    String getNamespaceURI();
    String getPrefix();
    void setPrefix(String prefix) throws DOMException;
    String getLocalName();
    boolean hasAttributes();
    String getBaseURI();
    short compareDocumentPosition(Node other) throws DOMException;
    String getTextContent() throws DOMException;
    void setTextContent(String textContent) throws DOMException;
    boolean isSameNode(Node other);
    String lookupPrefix(String namespaceURI);
    boolean isDefaultNamespace(String namespaceURI);
    String lookupNamespaceURI(String prefix);
    boolean isEqualNode(Node arg);
    Object getFeature(String feature, String version);
    Object setUserData(String key, Object data, UserDataHandler handler);
    Object getUserData(String key);
}
