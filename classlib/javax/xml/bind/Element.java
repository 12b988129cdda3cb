package javax.xml.bind;

/** Marks the classes whose instances are elements in their own right. */
public interface Element {
}
