package javax.xml.stream.events;

/** A namespace declaration of a start tag. */
public interface Namespace extends Attribute {
    String getPrefix();

    String getNamespaceURI();

    boolean isDefaultNamespaceDeclaration();
}
