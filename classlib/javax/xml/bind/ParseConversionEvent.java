package javax.xml.bind;

/** A text that could not be converted to its property's type. */
public interface ParseConversionEvent extends ValidationEvent {
}
