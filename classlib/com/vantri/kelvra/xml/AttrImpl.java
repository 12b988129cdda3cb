package com.vantri.kelvra.xml;

import org.w3c.dom.Attr;
import org.w3c.dom.DOMException;
import org.w3c.dom.Element;
import org.w3c.dom.Node;
import org.w3c.dom.TypeInfo;

/** An attribute: its name, namespace and value; its one text child is made when asked for. */
final class AttrImpl extends NodeImpl implements Attr, TypeInfo {
    String name;
    String uri;
    String local;
    String value = "";
    ElementImpl element;
    boolean specified = true;
    boolean id;
    String type;

    AttrImpl(DocumentImpl owner, String name, String uri, String local) {
        super(owner);
        this.name = name;
        this.uri = uri;
        this.local = local;
    }

    public String getNodeName() { return name; }
    public short getNodeType() { return ATTRIBUTE_NODE; }
    public String getName() { return name; }
    @Override public String getNodeValue() { return value; }
    @Override public void setNodeValue(String v) { setValue(v); }
    public boolean getSpecified() { return specified; }
    public String getValue() { return value; }

    public void setValue(String v) {
        value = v == null ? "" : v;
        specified = true;
    }

    public Element getOwnerElement() { return element; }
    public TypeInfo getSchemaTypeInfo() { return this; }
    public boolean isId() { return id; }
    @Override public Node getParentNode() { return null; }
    @Override NodeImpl container() { return element; }
    @Override public String getNamespaceURI() { return uri; }
    @Override public String getLocalName() { return local; }

    @Override
    public String getPrefix() {
        return prefixOf(uri, name);
    }

    @Override
    public void setPrefix(String prefix) throws DOMException {
        name = withPrefix(uri, local, prefix, true);
    }

    @Override public boolean hasChildNodes() { return !value.isEmpty(); }
    @Override public Node getFirstChild() { return value.isEmpty() ? null : childText(); }
    @Override public Node getLastChild() { return getFirstChild(); }
    @Override public int getLength() { return value.isEmpty() ? 0 : 1; }
    @Override public Node item(int index) { return index == 0 ? getFirstChild() : null; }

    private TextImpl childText() {
        return new TextImpl(owner, value);
    }

    @Override
    public Node appendChild(Node newChild) throws DOMException {
        if (newChild.getNodeType() != TEXT_NODE && newChild.getNodeType() != ENTITY_REFERENCE_NODE) {
            throw error(DOMException.HIERARCHY_REQUEST_ERR);
        }
        value = value + newChild.getTextContent();
        return newChild;
    }

    @Override
    Element scopeElement() {
        return element;
    }

    NodeImpl copy(DocumentImpl to) {
        AttrImpl a = new AttrImpl(to, name, uri, local);
        a.value = value;
        a.specified = true;
        a.type = type;
        return a;
    }

    @Override
    NodeImpl deepCopy(DocumentImpl to, boolean deep) {
        return copy(to);
    }

    public String getTypeName() { return type; }
    public String getTypeNamespace() { return type == null ? null : "http://www.w3.org/TR/REC-xml"; }

    public boolean isDerivedFrom(String typeNamespaceArg, String typeNameArg, int derivationMethod) {
        return false;
    }
}
