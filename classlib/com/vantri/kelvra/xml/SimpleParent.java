package com.vantri.kelvra.xml;

import org.w3c.dom.DocumentFragment;
import org.w3c.dom.Entity;
import org.w3c.dom.EntityReference;
import org.w3c.dom.Node;
import org.w3c.dom.Notation;

/**
 * The parent nodes that are only a name and children: document fragments, entity references,
 * entities and notations (which have no children), told apart by their node type.
 */
final class SimpleParent extends ParentImpl implements DocumentFragment, EntityReference, Entity, Notation {
    private final short type;
    private final String name;
    String publicId;
    String systemId;
    String notationName;

    SimpleParent(DocumentImpl owner, short type, String name) {
        super(owner);
        this.type = type;
        this.name = name;
    }

    public short getNodeType() { return type; }
    public String getNodeName() { return type == DOCUMENT_FRAGMENT_NODE ? "#document-fragment" : name; }
    public String getPublicId() { return publicId; }
    public String getSystemId() { return systemId; }
    public String getNotationName() { return notationName; }
    public String getInputEncoding() { return null; }
    public String getXmlEncoding() { return null; }
    public String getXmlVersion() { return null; }

    boolean allows(short t) {
        if (type == NOTATION_NODE) {
            return false;
        }
        return t == ELEMENT_NODE || t == TEXT_NODE || t == CDATA_SECTION_NODE || t == COMMENT_NODE
                || t == PROCESSING_INSTRUCTION_NODE || t == ENTITY_REFERENCE_NODE;
    }

    @Override
    public String getTextContent() {
        return type == NOTATION_NODE ? null : super.getTextContent();
    }

    @Override
    public void setTextContent(String text) {
        if (type == DOCUMENT_FRAGMENT_NODE) {
            super.setTextContent(text);
        } else if (type != NOTATION_NODE) {
            throw error(org.w3c.dom.DOMException.NO_MODIFICATION_ALLOWED_ERR);
        }
    }

    NodeImpl copy(DocumentImpl to) {
        SimpleParent c = new SimpleParent(to, type, name);
        c.publicId = publicId;
        c.systemId = systemId;
        c.notationName = notationName;
        return c;
    }

    @Override
    boolean equalDetails(Node arg) {
        if (type != ENTITY_NODE && type != NOTATION_NODE) {
            return true;
        }
        SimpleParent o = (SimpleParent) arg;
        return same(publicId, o.publicId) && same(systemId, o.systemId) && same(notationName, o.notationName);
    }

    private static boolean same(String a, String b) {
        return a == null ? b == null : a.equals(b);
    }
}
