package javax.xml.bind.annotation;

/** Which fields and properties a class binds without an annotation. */
public enum XmlAccessType {
    PROPERTY, FIELD, PUBLIC_MEMBER, NONE
}
