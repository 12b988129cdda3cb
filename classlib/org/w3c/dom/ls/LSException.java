package org.w3c.dom.ls;

/** Thrown when a parse or serialization cannot go on. */
public class LSException extends RuntimeException {
    private static final long serialVersionUID = -4385625849811450561L;

    public static final short PARSE_ERR = 81;
    public static final short SERIALIZE_ERR = 82;

    public short code;

    public LSException(short code, String message) {
        super(message);
        this.code = code;
    }
}
