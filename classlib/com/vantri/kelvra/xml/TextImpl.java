package com.vantri.kelvra.xml;

import org.w3c.dom.DOMException;
import org.w3c.dom.Node;
import org.w3c.dom.Text;

/** A text node. */
class TextImpl extends CharacterDataImpl implements Text {
    boolean ignorable;

    TextImpl(DocumentImpl owner, String data) {
        super(owner, data);
    }

    public String getNodeName() { return "#text"; }
    public short getNodeType() { return TEXT_NODE; }
    public boolean isElementContentWhitespace() { return ignorable; }

    NodeImpl copy(DocumentImpl to) {
        TextImpl t = new TextImpl(to, data);
        t.ignorable = ignorable;
        return t;
    }

    TextImpl sibling(String text) {
        return new TextImpl(owner, text);
    }

    public Text splitText(int offset) throws DOMException {
        if (offset < 0 || offset > data.length()) {
            throw error(DOMException.INDEX_SIZE_ERR);
        }
        TextImpl rest = sibling(data.substring(offset));
        data = data.substring(0, offset);
        if (parent != null) {
            parent.insertBefore(rest, next);
        }
        return rest;
    }

    private static boolean isText(Node n) {
        return n != null && (n.getNodeType() == TEXT_NODE || n.getNodeType() == CDATA_SECTION_NODE);
    }

    public String getWholeText() {
        NodeImpl start = this;
        while (isText(start.previous)) {
            start = start.previous;
        }
        StringBuilder b = new StringBuilder();
        for (NodeImpl n = start; isText(n); n = n.next) {
            b.append(((TextImpl) n).data);
        }
        return b.toString();
    }

    public Text replaceWholeText(String content) throws DOMException {
        if (parent != null) {
            while (isText(previous)) {
                parent.removeChild(previous);
            }
            while (isText(next)) {
                parent.removeChild(next);
            }
        }
        if (content == null || content.isEmpty()) {
            if (parent != null) {
                parent.removeChild(this);
            }
            return null;
        }
        data = content;
        return this;
    }
}
