package com.vantri.kelvra.xml;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Comparator;
import java.util.IdentityHashMap;
import org.w3c.dom.Attr;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;

/**
 * The XPath view of a DOM tree: which DOM nodes are XPath nodes, their children, attributes,
 * namespace nodes, string-values and names, and document order.
 *
 * Adjacent text and CDATA nodes form one XPath text node, represented by the first of them.
 * Namespace declarations are not attributes; the namespace nodes of an element are the
 * declaration attributes in scope there (the nearest one for each prefix).
 */
final class XPathNodes {
    private static final String XMLNS_URI = "http://www.w3.org/2000/xmlns/";
    private static final String XML_URI = "http://www.w3.org/XML/1998/namespace";

    private XPathNodes() {
    }

    static boolean isText(Node n) {
        short t = n.getNodeType();
        return t == Node.TEXT_NODE || t == Node.CDATA_SECTION_NODE;
    }

    /** Whether a DOM child is an XPath node of its own (not a continuation of a text run). */
    static boolean isVisibleChild(Node n) {
        switch (n.getNodeType()) {
            case Node.ELEMENT_NODE:
            case Node.COMMENT_NODE:
            case Node.PROCESSING_INSTRUCTION_NODE:
                return true;
            case Node.TEXT_NODE:
            case Node.CDATA_SECTION_NODE:
                Node p = n.getPreviousSibling();
                return p == null || !isText(p);
            default:
                return false;
        }
    }

    static boolean isNamespaceDecl(Node n) {
        if (n.getNodeType() != Node.ATTRIBUTE_NODE) {
            return false;
        }
        if (XMLNS_URI.equals(n.getNamespaceURI())) {
            return true;
        }
        String name = n.getNodeName();
        return name.equals("xmlns") || name.startsWith("xmlns:");
    }

    static Node parent(Node n) {
        if (n.getNodeType() == Node.ATTRIBUTE_NODE) {
            return ((Attr) n).getOwnerElement();
        }
        return n.getParentNode();
    }

    static void children(Node n, ArrayList<Node> out) {
        for (Node c = n.getFirstChild(); c != null; c = c.getNextSibling()) {
            if (isVisibleChild(c)) {
                out.add(c);
            }
        }
    }

    static Node firstChild(Node n) {
        for (Node c = n.getFirstChild(); c != null; c = c.getNextSibling()) {
            if (isVisibleChild(c)) {
                return c;
            }
        }
        return null;
    }

    static Node nextSibling(Node n) {
        if (n.getNodeType() == Node.ATTRIBUTE_NODE) {
            return null;
        }
        for (Node c = n.getNextSibling(); c != null; c = c.getNextSibling()) {
            if (isVisibleChild(c)) {
                return c;
            }
        }
        return null;
    }

    static Node previousSibling(Node n) {
        if (n.getNodeType() == Node.ATTRIBUTE_NODE) {
            return null;
        }
        for (Node c = n.getPreviousSibling(); c != null; c = c.getPreviousSibling()) {
            if (isVisibleChild(c)) {
                return c;
            }
        }
        return null;
    }

    static void attributes(Node n, ArrayList<Node> out) {
        NamedNodeMap m = n.getNodeType() == Node.ELEMENT_NODE ? n.getAttributes() : null;
        if (m == null) {
            return;
        }
        for (int i = 0; i < m.getLength(); i++) {
            Node a = m.item(i);
            if (!isNamespaceDecl(a)) {
                out.add(a);
            }
        }
    }

    /** The namespace nodes of an element: the declarations in scope, nearest first per prefix. */
    static void namespaces(Node n, ArrayList<Node> out) {
        if (n.getNodeType() != Node.ELEMENT_NODE) {
            return;
        }
        ArrayList<String> seen = new ArrayList<String>();
        for (Node e = n; e != null && e.getNodeType() == Node.ELEMENT_NODE; e = e.getParentNode()) {
            NamedNodeMap m = e.getAttributes();
            for (int i = 0; m != null && i < m.getLength(); i++) {
                Node a = m.item(i);
                if (isNamespaceDecl(a)) {
                    String prefix = namespacePrefix(a);
                    if (!seen.contains(prefix)) {
                        seen.add(prefix);
                        if (a.getNodeValue().length() > 0) {
                            out.add(a);
                        }
                    }
                }
            }
        }
        if (!seen.contains("xml")) {
            // The xml prefix is bound everywhere: its namespace node is made for the asking.
            Attr xml = n.getOwnerDocument().createAttributeNS(XMLNS_URI, "xmlns:xml");
            xml.setValue(XML_URI);
            out.add(xml);
        }
    }

    static String namespacePrefix(Node decl) {
        String name = decl.getNodeName();
        return name.equals("xmlns") ? "" : name.substring(6);
    }

    static String stringValue(Node n) {
        switch (n.getNodeType()) {
            case Node.DOCUMENT_NODE:
            case Node.DOCUMENT_FRAGMENT_NODE:
            case Node.ELEMENT_NODE: {
                StringBuilder b = new StringBuilder();
                appendText(n, b);
                return b.toString();
            }
            case Node.TEXT_NODE:
            case Node.CDATA_SECTION_NODE: {
                StringBuilder b = new StringBuilder();
                for (Node t = n; t != null && isText(t); t = t.getNextSibling()) {
                    b.append(t.getNodeValue());
                }
                return b.toString();
            }
            default: {
                String v = n.getNodeValue();
                return v == null ? "" : v;
            }
        }
    }

    private static void appendText(Node n, StringBuilder b) {
        for (Node c = n.getFirstChild(); c != null; c = c.getNextSibling()) {
            short t = c.getNodeType();
            if (t == Node.TEXT_NODE || t == Node.CDATA_SECTION_NODE) {
                b.append(c.getNodeValue());
            } else if (t == Node.ELEMENT_NODE || t == Node.ENTITY_REFERENCE_NODE) {
                appendText(c, b);
            }
        }
    }

    /** The local part of an element's or attribute's name, a PI's target, a namespace node's prefix. */
    static String localName(Node n) {
        switch (n.getNodeType()) {
            case Node.ELEMENT_NODE:
            case Node.ATTRIBUTE_NODE: {
                if (isNamespaceDecl(n)) {
                    return namespacePrefix(n);
                }
                String l = n.getLocalName();
                if (l != null) {
                    return l;
                }
                String q = n.getNodeName();
                return q.substring(q.indexOf(':') + 1);
            }
            case Node.PROCESSING_INSTRUCTION_NODE:
                return n.getNodeName();
            default:
                return "";
        }
    }

    static String qualifiedName(Node n) {
        switch (n.getNodeType()) {
            case Node.ELEMENT_NODE:
            case Node.ATTRIBUTE_NODE:
                return isNamespaceDecl(n) ? namespacePrefix(n) : n.getNodeName();
            case Node.PROCESSING_INSTRUCTION_NODE:
                return n.getNodeName();
            default:
                return "";
        }
    }

    static String namespaceUri(Node n) {
        short t = n.getNodeType();
        if ((t != Node.ELEMENT_NODE && t != Node.ATTRIBUTE_NODE) || isNamespaceDecl(n)) {
            return "";
        }
        String u = n.getNamespaceURI();
        return u == null ? "" : u;
    }

    static Node root(Node n) {
        Node r = n;
        for (Node p = parent(r); p != null; p = parent(r)) {
            r = p;
        }
        return r;
    }

    // ---- Document order ----

    /** The position of a node among its parent's: attributes first, then the children. */
    private static int rank(Node n) {
        int i = 0;
        if (n.getNodeType() == Node.ATTRIBUTE_NODE) {
            NamedNodeMap m = ((Attr) n).getOwnerElement().getAttributes();
            for (; i < m.getLength(); i++) {
                if (m.item(i) == n) {
                    return i - Integer.MAX_VALUE / 2;
                }
            }
            return -1;
        }
        for (Node c = n.getPreviousSibling(); c != null; c = c.getPreviousSibling()) {
            i++;
        }
        return i;
    }

    private static ArrayList<Node> path(Node n) {
        ArrayList<Node> p = new ArrayList<Node>();
        for (Node a = n; a != null; a = parent(a)) {
            p.add(a);
        }
        Collections.reverse(p);
        return p;
    }

    private static final Comparator<Node> ORDER = new Comparator<Node>() {
        public int compare(Node a, Node b) {
            if (a == b) {
                return 0;
            }
            ArrayList<Node> pa = path(a);
            ArrayList<Node> pb = path(b);
            if (pa.get(0) != pb.get(0)) {
                return System.identityHashCode(pa.get(0)) < System.identityHashCode(pb.get(0)) ? -1 : 1;
            }
            int i = 1;
            while (i < pa.size() && i < pb.size() && pa.get(i) == pb.get(i)) {
                i++;
            }
            if (i == pa.size()) {
                return -1;
            }
            if (i == pb.size()) {
                return 1;
            }
            return rank(pa.get(i)) < rank(pb.get(i)) ? -1 : 1;
        }
    };

    /** Sorts nodes into document order and drops repeated ones. */
    static ArrayList<Node> inOrder(ArrayList<Node> nodes) {
        if (nodes.size() < 2) {
            return nodes;
        }
        IdentityHashMap<Node, Boolean> seen = new IdentityHashMap<Node, Boolean>();
        ArrayList<Node> out = new ArrayList<Node>(nodes.size());
        for (Node n : nodes) {
            if (seen.put(n, Boolean.TRUE) == null) {
                out.add(n);
            }
        }
        Collections.sort(out, ORDER);
        return out;
    }

    /** A node-set handed to the program. */
    static final class List implements NodeList {
        private final ArrayList<Node> nodes;

        List(ArrayList<Node> nodes) {
            this.nodes = nodes;
        }

        public Node item(int index) {
            return index >= 0 && index < nodes.size() ? nodes.get(index) : null;
        }

        public int getLength() {
            return nodes.size();
        }
    }
}
