package java.security;

/** A key: its algorithm, the name of its encoding format and the encoding. */
public interface Key extends java.io.Serializable {
    static final long serialVersionUID = 6603384152749567654L;

    String getAlgorithm();

    String getFormat();

    byte[] getEncoded();
}
