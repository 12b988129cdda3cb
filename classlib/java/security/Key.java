package java.security;

/** An opaque key: the algorithm it is for, the name of its encoding, and the encoded bytes. */
public interface Key extends java.io.Serializable {
    long serialVersionUID = 6603384152749567654L;

    String getAlgorithm();

    String getFormat();

    byte[] getEncoded();
}
