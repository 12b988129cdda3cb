package javax.xml.bind;

/** Decides, for each problem found, whether the operation goes on (true) or ends (false). */
public interface ValidationEventHandler {
    boolean handleEvent(ValidationEvent event);
}
