package javax.xml.bind.helpers;

import javax.xml.bind.ValidationEvent;
import javax.xml.bind.ValidationEventHandler;
import javax.xml.bind.ValidationEventLocator;

/**
 * Reports each event on standard output and goes on only after a warning: an error or a fatal
 * error ends the operation.
 */
public class DefaultValidationEventHandler implements ValidationEventHandler {
    @Override
    public boolean handleEvent(ValidationEvent event) {
        if (event == null) {
            throw new IllegalArgumentException();
        }
        System.out.println("DefaultValidationEventHandler: [" + ValidationEventImpl.severityName(event.getSeverity())
            + "]: " + event.getMessage() + "\n     Location: " + location(event.getLocator()));
        return event.getSeverity() == ValidationEvent.WARNING;
    }

    private static String location(ValidationEventLocator loc) {
        if (loc == null) return "unavailable";
        if (loc.getObject() != null) return "obj: " + loc.getObject();
        if (loc.getNode() != null) return "node: " + loc.getNode();
        return "line " + loc.getLineNumber() + " of " + loc.getURL();
    }
}
