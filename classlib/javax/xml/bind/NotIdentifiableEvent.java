package javax.xml.bind;

/** An object without the identifier another refers to. */
public interface NotIdentifiableEvent extends ValidationEvent {
}
