package com.vantri.kelvra.xml;

import java.util.NoSuchElementException;
import javax.xml.stream.EventFilter;
import javax.xml.stream.XMLEventReader;
import javax.xml.stream.XMLStreamException;
import javax.xml.stream.events.XMLEvent;
import javax.xml.stream.util.EventReaderDelegate;

/** An event reader that passes on only the events a filter accepts. */
final class StaxFilteredEvents extends EventReaderDelegate {
    private final EventFilter filter;
    private XMLEvent peeked;

    StaxFilteredEvents(XMLEventReader reader, EventFilter filter) {
        super(reader);
        this.filter = filter;
    }

    private XMLEvent fill() throws XMLStreamException {
        while (peeked == null && getParent().hasNext()) {
            XMLEvent e = getParent().nextEvent();
            if (filter.accept(e)) {
                peeked = e;
            }
        }
        return peeked;
    }

    @Override
    public XMLEvent nextEvent() throws XMLStreamException {
        XMLEvent e = fill();
        if (e == null) {
            throw new NoSuchElementException();
        }
        peeked = null;
        return e;
    }

    @Override
    public Object next() {
        try {
            return nextEvent();
        } catch (XMLStreamException e) {
            throw new NoSuchElementException(e.getMessage());
        }
    }

    @Override
    public boolean hasNext() {
        try {
            return fill() != null;
        } catch (XMLStreamException e) {
            return false;
        }
    }

    @Override
    public XMLEvent peek() throws XMLStreamException {
        return fill();
    }

    @Override
    public XMLEvent nextTag() throws XMLStreamException {
        return StaxEventReader.nextTag(this);
    }

    @Override
    public String getElementText() throws XMLStreamException {
        return StaxEventReader.elementText(this);
    }
}
