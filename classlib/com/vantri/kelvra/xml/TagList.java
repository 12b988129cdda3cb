package com.vantri.kelvra.xml;

import java.util.ArrayList;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;

/** The live list of the elements below a node with a name ("*" for any), in document order. */
final class TagList implements NodeList {
    private final ParentImpl root;
    private final String uri;
    private final String name;
    private final boolean byNamespace;
    private final ArrayList<Node> found = new ArrayList<Node>();
    private int seen = -1;

    TagList(ParentImpl root, String uri, String name, boolean byNamespace) {
        this.root = root;
        this.uri = uri;
        this.name = name;
        this.byNamespace = byNamespace;
    }

    private void refresh() {
        DocumentImpl doc = root.getNodeType() == Node.DOCUMENT_NODE ? (DocumentImpl) root : root.owner;
        if (seen == doc.changes) {
            return;
        }
        seen = doc.changes;
        found.clear();
        collect(root);
    }

    private boolean matches(ElementImpl e) {
        if (!byNamespace) {
            return name.equals("*") || name.equals(e.name);
        }
        boolean anyUri = "*".equals(uri);
        String u = uri == null || uri.isEmpty() ? null : uri;
        boolean uriMatch = anyUri || (u == null ? e.uri == null : u.equals(e.uri));
        String local = e.local != null ? e.local : e.name;
        return uriMatch && (name.equals("*") || name.equals(local));
    }

    private void collect(ParentImpl p) {
        for (NodeImpl n = p.first; n != null; n = n.next) {
            if (n.getNodeType() == Node.ELEMENT_NODE) {
                if (matches((ElementImpl) n)) {
                    found.add(n);
                }
                collect((ParentImpl) n);
            } else if (n instanceof ParentImpl) {
                collect((ParentImpl) n);
            }
        }
    }

    public Node item(int index) {
        refresh();
        return index >= 0 && index < found.size() ? found.get(index) : null;
    }

    public int getLength() {
        refresh();
        return found.size();
    }
}
