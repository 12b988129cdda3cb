package javax.xml.bind.util;

import java.util.ArrayList;
import java.util.List;
import javax.xml.bind.ValidationEvent;
import javax.xml.bind.ValidationEventHandler;

/** Keeps every event it is given; the operation goes on after warnings and errors, not after a fatal error. */
public class ValidationEventCollector implements ValidationEventHandler {
    private final List<ValidationEvent> events = new ArrayList<>();

    public ValidationEvent[] getEvents() {
        return events.toArray(new ValidationEvent[0]);
    }

    public void reset() {
        events.clear();
    }

    public boolean hasEvents() {
        return !events.isEmpty();
    }

    @Override
    public boolean handleEvent(ValidationEvent event) {
        events.add(event);
        switch (event.getSeverity()) {
            case ValidationEvent.WARNING:
            case ValidationEvent.ERROR:
                return true;
            case ValidationEvent.FATAL_ERROR:
                return false;
            default:
                throw new IllegalArgumentException("Unrecognized event severity field \"" + event.getSeverity() + "\"");
        }
    }
}
