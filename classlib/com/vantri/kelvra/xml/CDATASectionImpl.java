package com.vantri.kelvra.xml;

import org.w3c.dom.CDATASection;

/** A CDATA section. */
final class CDATASectionImpl extends TextImpl implements CDATASection {
    CDATASectionImpl(DocumentImpl owner, String data) {
        super(owner, data);
    }

    @Override public String getNodeName() { return "#cdata-section"; }
    @Override public short getNodeType() { return CDATA_SECTION_NODE; }
    @Override NodeImpl copy(DocumentImpl to) { return new CDATASectionImpl(to, data); }
    @Override TextImpl sibling(String text) { return new CDATASectionImpl(owner, text); }
}
