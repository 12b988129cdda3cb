package com.vantri.kelvra.xml;

import org.w3c.dom.CharacterData;
import org.w3c.dom.DOMException;

/** Text, comments and CDATA sections: a node with a string of data. */
abstract class CharacterDataImpl extends NodeImpl implements CharacterData {
    String data;

    CharacterDataImpl(DocumentImpl owner, String data) {
        super(owner);
        this.data = data == null ? "" : data;
    }

    @Override public String getNodeValue() { return data; }
    @Override public void setNodeValue(String value) { data = value == null ? "" : value; }
    public String getData() { return data; }
    public void setData(String data) { this.data = data == null ? "" : data; }
    @Override public int getLength() { return data.length(); }

    private void check(int offset, int count) {
        if (offset < 0 || offset > data.length() || count < 0) {
            throw error(DOMException.INDEX_SIZE_ERR);
        }
    }

    public String substringData(int offset, int count) throws DOMException {
        check(offset, count);
        return data.substring(offset, Math.min(data.length(), offset + count));
    }

    public void appendData(String arg) {
        data = data + arg;
    }

    public void insertData(int offset, String arg) throws DOMException {
        check(offset, 0);
        data = data.substring(0, offset) + arg + data.substring(offset);
    }

    public void deleteData(int offset, int count) throws DOMException {
        check(offset, count);
        data = data.substring(0, offset) + data.substring(Math.min(data.length(), offset + count));
    }

    public void replaceData(int offset, int count, String arg) throws DOMException {
        check(offset, count);
        data = data.substring(0, offset) + arg + data.substring(Math.min(data.length(), offset + count));
    }

    // A character data node has no children: its item and length are its data's, so it lists none.
    @Override public org.w3c.dom.NodeList getChildNodes() { return EmptyList.INSTANCE; }
}
