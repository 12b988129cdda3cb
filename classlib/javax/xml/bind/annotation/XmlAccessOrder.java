package javax.xml.bind.annotation;

/** The orders of a class's properties. */
public enum XmlAccessOrder {
    UNDEFINED, ALPHABETICAL
}
