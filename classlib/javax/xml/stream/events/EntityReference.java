package javax.xml.stream.events;

/** A reference to an entity that was not replaced. */
public interface EntityReference extends XMLEvent {
    EntityDeclaration getDeclaration();

    String getName();
}
