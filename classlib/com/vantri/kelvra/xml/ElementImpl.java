package com.vantri.kelvra.xml;

import org.w3c.dom.Attr;
import org.w3c.dom.DOMException;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;
import org.w3c.dom.TypeInfo;

/** An element with its attributes. */
final class ElementImpl extends ParentImpl implements org.w3c.dom.Element, TypeInfo {
    String name;
    String uri;
    String local;
    final NamedMap attributes = new NamedMap(this);

    ElementImpl(DocumentImpl owner, String name, String uri, String local) {
        super(owner);
        this.name = name;
        this.uri = uri;
        this.local = local;
    }

    public String getNodeName() { return name; }
    public short getNodeType() { return ELEMENT_NODE; }
    public String getTagName() { return name; }
    @Override public NamedNodeMap getAttributes() { return attributes; }
    @Override public boolean hasAttributes() { return attributes.getLength() > 0; }
    @Override public String getNamespaceURI() { return uri; }
    @Override public String getLocalName() { return local; }

    @Override
    public String getPrefix() {
        return prefixOf(uri, name);
    }

    @Override
    public void setPrefix(String prefix) throws DOMException {
        name = withPrefix(uri, local, prefix, false);
    }

    boolean allows(short t) {
        return t == ELEMENT_NODE || t == TEXT_NODE || t == CDATA_SECTION_NODE || t == COMMENT_NODE
                || t == PROCESSING_INSTRUCTION_NODE || t == ENTITY_REFERENCE_NODE;
    }

    int attributeIndex(NodeImpl a) {
        return attributes.nodes.indexOf(a);
    }

    public String getAttribute(String n) {
        Node a = attributes.getNamedItem(n);
        return a == null ? "" : a.getNodeValue();
    }

    public void setAttribute(String n, String value) throws DOMException {
        AttrImpl a = (AttrImpl) attributes.getNamedItem(n);
        if (a == null) {
            checkName(n);
            a = new AttrImpl(owner, n, null, null);
            a.value = value == null ? "" : value;
            attributes.setNamedItem(a);
        } else {
            a.setValue(value);
        }
    }

    public void removeAttribute(String n) throws DOMException {
        if (attributes.indexOf(n) >= 0) {
            attributes.removeNamedItem(n);
        }
    }

    public Attr getAttributeNode(String n) { return (Attr) attributes.getNamedItem(n); }
    public Attr setAttributeNode(Attr newAttr) throws DOMException { return (Attr) attributes.setNamedItem(newAttr); }

    public Attr removeAttributeNode(Attr oldAttr) throws DOMException {
        int i = attributes.nodes.indexOf(oldAttr);
        if (i < 0) {
            throw error(DOMException.NOT_FOUND_ERR);
        }
        return (Attr) attributes.removeNamedItem(oldAttr.getNodeName());
    }

    public NodeList getElementsByTagName(String n) {
        return new TagList(this, null, n, false);
    }

    public String getAttributeNS(String namespaceURI, String localName) {
        Node a = attributes.getNamedItemNS(namespaceURI, localName);
        return a == null ? "" : a.getNodeValue();
    }

    public void setAttributeNS(String namespaceURI, String qualifiedName, String value) throws DOMException {
        String[] parts = splitName(namespaceURI, qualifiedName, true);
        String u = namespaceURI == null || namespaceURI.isEmpty() ? null : namespaceURI;
        AttrImpl a = (AttrImpl) attributes.getNamedItemNS(u, parts[1]);
        if (a == null) {
            a = new AttrImpl(owner, qualifiedName, u, parts[1]);
            a.value = value == null ? "" : value;
            attributes.setNamedItemNS(a);
        } else {
            if (!a.name.equals(qualifiedName)) {
                attributes.nodes.remove(a);
                a.name = qualifiedName;
                attributes.add(a);
            }
            a.setValue(value);
        }
    }

    public void removeAttributeNS(String namespaceURI, String localName) throws DOMException {
        if (attributes.indexOf(namespaceURI, localName) >= 0) {
            attributes.removeNamedItemNS(namespaceURI, localName);
        }
    }

    public Attr getAttributeNodeNS(String namespaceURI, String localName) {
        return (Attr) attributes.getNamedItemNS(namespaceURI, localName);
    }

    public Attr setAttributeNodeNS(Attr newAttr) throws DOMException {
        return (Attr) attributes.setNamedItemNS(newAttr);
    }

    public NodeList getElementsByTagNameNS(String namespaceURI, String localName) {
        return new TagList(this, namespaceURI, localName, true);
    }

    public boolean hasAttribute(String n) { return attributes.indexOf(n) >= 0; }

    public boolean hasAttributeNS(String namespaceURI, String localName) {
        return attributes.indexOf(namespaceURI, localName) >= 0;
    }

    public TypeInfo getSchemaTypeInfo() { return this; }
    public String getTypeName() { return null; }
    public String getTypeNamespace() { return null; }
    public boolean isDerivedFrom(String ns, String n, int method) { return false; }

    public void setIdAttribute(String n, boolean isId) throws DOMException {
        AttrImpl a = (AttrImpl) attributes.getNamedItem(n);
        if (a == null) {
            throw error(DOMException.NOT_FOUND_ERR);
        }
        a.id = isId;
    }

    public void setIdAttributeNS(String namespaceURI, String localName, boolean isId) throws DOMException {
        AttrImpl a = (AttrImpl) attributes.getNamedItemNS(namespaceURI, localName);
        if (a == null) {
            throw error(DOMException.NOT_FOUND_ERR);
        }
        a.id = isId;
    }

    public void setIdAttributeNode(Attr idAttr, boolean isId) throws DOMException {
        if (idAttr == null || idAttr.getOwnerElement() != this) {
            throw error(DOMException.NOT_FOUND_ERR);
        }
        ((AttrImpl) idAttr).id = isId;
    }

    NodeImpl copy(DocumentImpl to) {
        ElementImpl e = new ElementImpl(to, name, uri, local);
        for (NodeImpl a : attributes.nodes) {
            AttrImpl c = (AttrImpl) a.copy(to);
            c.specified = ((AttrImpl) a).specified;
            c.id = ((AttrImpl) a).id;
            c.element = e;
            e.attributes.nodes.add(c);
        }
        return e;
    }

    // ---- Namespaces ----

    @Override
    org.w3c.dom.Element scopeElement() {
        return this;
    }

    @Override
    public String lookupNamespaceURI(String prefix) {
        for (NodeImpl n = this; n != null; n = n.parent) {
            if (n.getNodeType() != ELEMENT_NODE) {
                continue;
            }
            ElementImpl e = (ElementImpl) n;
            String p = e.getPrefix();
            if (e.uri != null && (prefix == null ? p == null : prefix.equals(p))) {
                return e.uri;
            }
            for (NodeImpl a : e.attributes.nodes) {
                AttrImpl attr = (AttrImpl) a;
                if (prefix == null && attr.name.equals("xmlns")
                        || prefix != null && attr.name.equals("xmlns:" + prefix)) {
                    return attr.value.isEmpty() ? null : attr.value;
                }
            }
        }
        return null;
    }

    @Override
    public String lookupPrefix(String namespaceURI) {
        if (namespaceURI == null || namespaceURI.isEmpty()) {
            return null;
        }
        for (NodeImpl n = this; n != null; n = n.parent) {
            if (n.getNodeType() != ELEMENT_NODE) {
                continue;
            }
            ElementImpl e = (ElementImpl) n;
            String p = e.getPrefix();
            if (namespaceURI.equals(e.uri) && p != null && namespaceURI.equals(lookupNamespaceURI(p))) {
                return p;
            }
            for (NodeImpl a : e.attributes.nodes) {
                AttrImpl attr = (AttrImpl) a;
                if (attr.name.startsWith("xmlns:") && attr.value.equals(namespaceURI)) {
                    String candidate = attr.name.substring(6);
                    if (namespaceURI.equals(lookupNamespaceURI(candidate))) {
                        return candidate;
                    }
                }
            }
        }
        return null;
    }

    @Override
    public boolean isDefaultNamespace(String namespaceURI) {
        String uriInScope = lookupNamespaceURI(null);
        return uriInScope == null ? namespaceURI == null || namespaceURI.isEmpty() : uriInScope.equals(namespaceURI);
    }
}
