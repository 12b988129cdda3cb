package java.security.spec;

/** The field an elliptic curve is defined over. */
public interface ECField {
    int getFieldSize();
}
