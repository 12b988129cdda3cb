package com.vantri.kelvra.xml;

import org.w3c.dom.Comment;

/** A comment. */
final class CommentImpl extends CharacterDataImpl implements Comment {
    CommentImpl(DocumentImpl owner, String data) {
        super(owner, data);
    }

    public String getNodeName() { return "#comment"; }
    public short getNodeType() { return COMMENT_NODE; }
    NodeImpl copy(DocumentImpl to) { return new CommentImpl(to, data); }
}
