package com.vantri.kelvra.xml;

import org.w3c.dom.DOMException;
import org.w3c.dom.Node;

/** A node that has children: a doubly linked list, with the last indexed position remembered. */
abstract class ParentImpl extends NodeImpl {
    NodeImpl first;
    NodeImpl last;
    int count;
    private NodeImpl cacheNode;
    private int cacheIndex = -1;

    ParentImpl(DocumentImpl owner) {
        super(owner);
    }

    @Override public Node getFirstChild() { return first; }
    @Override public Node getLastChild() { return last; }
    @Override public boolean hasChildNodes() { return first != null; }
    @Override public int getLength() { return count; }

    @Override
    public Node item(int index) {
        if (index < 0 || index >= count) {
            return null;
        }
        NodeImpl n;
        int i;
        if (cacheNode != null && cacheNode.parent == this && cacheIndex <= index) {
            n = cacheNode;
            i = cacheIndex;
        } else {
            n = first;
            i = 0;
        }
        while (i < index) {
            n = n.next;
            i++;
        }
        cacheNode = n;
        cacheIndex = i;
        return n;
    }

    /** Whether a node of the given type may be a child of this one. */
    abstract boolean allows(short type);

    private void checkInsert(NodeImpl child) {
        if (child.getNodeType() == DOCUMENT_FRAGMENT_NODE) {
            for (NodeImpl c = ((ParentImpl) child).first; c != null; c = c.next) {
                if (!allows(c.getNodeType())) {
                    throw error(DOMException.HIERARCHY_REQUEST_ERR);
                }
            }
        } else if (!allows(child.getNodeType())) {
            throw error(DOMException.HIERARCHY_REQUEST_ERR);
        }
        for (NodeImpl a = this; a != null; a = a.parent) {
            if (a == child) {
                throw error(DOMException.HIERARCHY_REQUEST_ERR);
            }
        }
        DocumentImpl doc = getNodeType() == DOCUMENT_NODE ? (DocumentImpl) this : owner;
        if (child.owner != doc) {
            throw error(DOMException.WRONG_DOCUMENT_ERR);
        }
    }

    @Override
    public Node insertBefore(Node newChild, Node refChild) throws DOMException {
        NodeImpl child = cast(newChild);
        if (refChild != null && refChild.getParentNode() != this) {
            throw error(DOMException.NOT_FOUND_ERR);
        }
        checkInsert(child);
        if (child == refChild) {
            return child;
        }
        if (child.getNodeType() == DOCUMENT_FRAGMENT_NODE) {
            ParentImpl fragment = (ParentImpl) child;
            while (fragment.first != null) {
                NodeImpl c = fragment.first;
                fragment.unlink(c);
                link(c, (NodeImpl) refChild);
            }
            return child;
        }
        if (child.parent != null) {
            child.parent.removeChild(child);
        }
        link(child, (NodeImpl) refChild);
        return child;
    }

    /** Adds a node without checks: the builders and copies use it. */
    void append(NodeImpl child) {
        link(child, null);
    }

    private void link(NodeImpl child, NodeImpl before) {
        child.parent = this;
        if (before == null) {
            child.previous = last;
            child.next = null;
            if (last != null) {
                last.next = child;
            } else {
                first = child;
            }
            last = child;
        } else {
            child.next = before;
            child.previous = before.previous;
            if (before.previous != null) {
                before.previous.next = child;
            } else {
                first = child;
            }
            before.previous = child;
        }
        count++;
        cacheNode = null;
        changed();
    }

    void unlink(NodeImpl child) {
        if (child.previous != null) {
            child.previous.next = child.next;
        } else {
            first = child.next;
        }
        if (child.next != null) {
            child.next.previous = child.previous;
        } else {
            last = child.previous;
        }
        child.parent = null;
        child.previous = null;
        child.next = null;
        count--;
        cacheNode = null;
        changed();
    }

    private void changed() {
        DocumentImpl doc = getNodeType() == DOCUMENT_NODE ? (DocumentImpl) this : owner;
        if (doc != null) {
            doc.changes++;
        }
    }

    @Override
    public Node appendChild(Node newChild) throws DOMException {
        return insertBefore(newChild, null);
    }

    @Override
    public Node removeChild(Node oldChild) throws DOMException {
        if (oldChild == null || oldChild.getParentNode() != this) {
            throw error(DOMException.NOT_FOUND_ERR);
        }
        unlink((NodeImpl) oldChild);
        return oldChild;
    }

    @Override
    public Node replaceChild(Node newChild, Node oldChild) throws DOMException {
        if (oldChild == null || oldChild.getParentNode() != this) {
            throw error(DOMException.NOT_FOUND_ERR);
        }
        if (newChild != oldChild) {
            insertBefore(newChild, oldChild);
            removeChild(oldChild);
        }
        return oldChild;
    }

    @Override
    public String getTextContent() throws DOMException {
        StringBuilder b = new StringBuilder();
        collectText(b);
        return b.toString();
    }

    void collectText(StringBuilder b) {
        for (NodeImpl n = first; n != null; n = n.next) {
            short t = n.getNodeType();
            if (t == COMMENT_NODE || t == PROCESSING_INSTRUCTION_NODE) {
                continue;
            }
            if (n instanceof ParentImpl) {
                ((ParentImpl) n).collectText(b);
            } else {
                String v = n.getNodeValue();
                if (v != null) {
                    b.append(v);
                }
            }
        }
    }

    @Override
    public void setTextContent(String textContent) throws DOMException {
        while (first != null) {
            unlink(first);
        }
        if (textContent != null && !textContent.isEmpty()) {
            append(new TextImpl(owner, textContent));
        }
    }

    @Override
    public void normalize() {
        NodeImpl n = first;
        while (n != null) {
            NodeImpl following = n.next;
            if (n.getNodeType() == TEXT_NODE) {
                TextImpl t = (TextImpl) n;
                while (following != null && following.getNodeType() == TEXT_NODE) {
                    t.data = t.data + ((TextImpl) following).data;
                    NodeImpl after = following.next;
                    unlink(following);
                    following = after;
                }
                if (t.data.isEmpty()) {
                    unlink(t);
                }
            } else {
                n.normalize();
            }
            n = following;
        }
    }
}
