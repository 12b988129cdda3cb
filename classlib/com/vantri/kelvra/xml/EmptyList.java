package com.vantri.kelvra.xml;

import org.w3c.dom.Node;
import org.w3c.dom.NodeList;

/** The child list of nodes that cannot have children. */
final class EmptyList implements NodeList {
    static final EmptyList INSTANCE = new EmptyList();

    public Node item(int index) { return null; }
    public int getLength() { return 0; }
}
