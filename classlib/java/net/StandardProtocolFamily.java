package java.net;

/** The standard families of communication protocols. */
public enum StandardProtocolFamily implements ProtocolFamily {
    INET,
    INET6
}
