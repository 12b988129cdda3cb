package javax.xml.bind.annotation;

/** Whether the local elements or attributes of a schema are namespace qualified. */
public enum XmlNsForm {
    UNQUALIFIED, QUALIFIED, UNSET
}
