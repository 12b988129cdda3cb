package javax.xml.stream;

import javax.xml.stream.events.XMLEvent;

/** Decides which events a filtered event reader passes on. */
public interface EventFilter {
    boolean accept(XMLEvent event);
}
