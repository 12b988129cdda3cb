package javax.xml.stream.events;

/** A notation declared in the DTD. */
public interface NotationDeclaration extends XMLEvent {
    String getName();

    String getPublicId();

    String getSystemId();
}
