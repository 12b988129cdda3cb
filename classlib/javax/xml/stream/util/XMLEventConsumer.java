package javax.xml.stream.util;

import javax.xml.stream.XMLStreamException;
import javax.xml.stream.events.XMLEvent;

/** Takes events one by one. */
public interface XMLEventConsumer {
    void add(XMLEvent event) throws XMLStreamException;
}
