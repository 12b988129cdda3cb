package java.net;

/** A socket address of no particular protocol. */
public abstract class SocketAddress implements java.io.Serializable {
    static final long serialVersionUID = 5215720748342549866L;
}
