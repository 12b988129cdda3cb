package org.w3c.dom.traversal;

import org.w3c.dom.Node;

/** Decides which nodes a traversal shows. */
public interface NodeFilter {
    short FILTER_ACCEPT = 1;
    short FILTER_REJECT = 2;
    short FILTER_SKIP = 3;

    int SHOW_ALL = 0xFFFFFFFF;
    int SHOW_ELEMENT = 0x00000001;
    int SHOW_ATTRIBUTE = 0x00000002;
    int SHOW_TEXT = 0x00000004;
    int SHOW_CDATA_SECTION = 0x00000008;
    int SHOW_ENTITY_REFERENCE = 0x00000010;
    int SHOW_ENTITY = 0x00000020;
    int SHOW_PROCESSING_INSTRUCTION = 0x00000040;
    int SHOW_COMMENT = 0x00000080;
    int SHOW_DOCUMENT = 0x00000100;
    int SHOW_DOCUMENT_TYPE = 0x00000200;
    int SHOW_DOCUMENT_FRAGMENT = 0x00000400;
    int SHOW_NOTATION = 0x00000800;

    short acceptNode(Node n);
}
