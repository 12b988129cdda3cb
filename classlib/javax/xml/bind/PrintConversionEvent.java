package javax.xml.bind;

/** A value that could not be converted to text. */
public interface PrintConversionEvent extends ValidationEvent {
}
