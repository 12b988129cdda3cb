import java.io.ByteArrayInputStream;
import java.io.StringReader;
import java.util.Iterator;
import javax.xml.namespace.NamespaceContext;
import javax.xml.stream.EventFilter;
import javax.xml.stream.Location;
import javax.xml.stream.StreamFilter;
import javax.xml.stream.XMLEventReader;
import javax.xml.stream.XMLInputFactory;
import javax.xml.stream.XMLStreamConstants;
import javax.xml.stream.XMLStreamException;
import javax.xml.stream.XMLStreamReader;
import javax.xml.stream.events.Attribute;
import javax.xml.stream.events.Namespace;
import javax.xml.stream.events.StartDocument;
import javax.xml.stream.events.StartElement;
import javax.xml.stream.events.XMLEvent;

/** Reads a table of documents, good and bad, with the stream and the event reader, and prints every event. */
public class Main {
    static final String[] DOCS = {
        "<?xml version='1.0' encoding='UTF-8' standalone='yes'?><!DOCTYPE r [<!ENTITY e 'ent'>]><!--c-->"
            + "<r xmlns='urn:d' xmlns:p='urn:p' p:a='1' b='2'>a&amp;b&e;c<![CDATA[cd]]>  <p:x/>\n <?pi data?></r>",
        "<a>x&#65;y&lt;&gt;z<b at='v&amp;w' c=\"q'\"/>tail</a>",
        "<?xml version=\"1.1\"?>\n<root>\n  <item id=\"1\">one</item>\n  <item id=\"2\"><![CDATA[<two>]]></item>\n"
            + "  <!-- note -->\n  <?target?>\n</root>\n<!--after-->",
        "<n:a xmlns:n='urn:n'><n:b xmlns:m='urn:m' m:x='1'><c xmlns='urn:c'/></n:b></n:a>",
        "<a><b></a>",
        "<a>",
        "<a>&undefined;</a>",
        "",
        "<?xml version='1.0'?><a/><b/>",
        "<a>text]]>more</a>",
    };

    static String loc(Location l) {
        return l.getLineNumber() + ":" + l.getColumnNumber();
    }

    static void stream(XMLInputFactory f, String doc) {
        StringBuilder b = new StringBuilder();
        try {
            XMLStreamReader r = f.createXMLStreamReader(new StringReader(doc));
            b.append("  start v=").append(r.getVersion()).append(" enc=").append(r.getCharacterEncodingScheme())
                    .append(" sa=").append(r.isStandalone()).append('/').append(r.standaloneSet()).append('\n');
            while (r.hasNext()) {
                int t = r.next();
                b.append("  ").append(t);
                if (r.hasText()) {
                    b.append(" [").append(r.getText()).append("] ws=").append(r.isWhiteSpace());
                }
                if (t == XMLStreamConstants.START_ELEMENT || t == XMLStreamConstants.END_ELEMENT) {
                    b.append(' ').append(r.getName()).append(" pfx=").append(r.getPrefix()).append(" local=")
                            .append(r.getLocalName()).append(" ns=").append(r.getNamespaceURI());
                    for (int i = 0; i < r.getNamespaceCount(); i++) {
                        b.append(" xmlns(").append(r.getNamespacePrefix(i)).append('=').append(r.getNamespaceURI(i)).append(')');
                    }
                }
                if (t == XMLStreamConstants.START_ELEMENT) {
                    for (int i = 0; i < r.getAttributeCount(); i++) {
                        b.append(" @").append(r.getAttributeName(i)).append('|').append(r.getAttributePrefix(i))
                                .append('|').append(r.getAttributeNamespace(i)).append('|').append(r.getAttributeLocalName(i))
                                .append('=').append(r.getAttributeValue(i)).append('|').append(r.getAttributeType(i));
                    }
                    b.append(" p->").append(r.getNamespaceURI("p")).append(" n->").append(r.getNamespaceURI("n"));
                }
                if (t == XMLStreamConstants.PROCESSING_INSTRUCTION) {
                    b.append(" pi=").append(r.getPITarget()).append('|').append(r.getPIData());
                }
                if (r.hasName() || t == XMLStreamConstants.COMMENT || t == XMLStreamConstants.PROCESSING_INSTRUCTION
                        || t == XMLStreamConstants.DTD) {
                    b.append(" @").append(loc(r.getLocation()));
                }
                b.append('\n');
            }
            b.append("  end ").append(r.getEventType()).append('\n');
        } catch (XMLStreamException e) {
            b.append("  XMLStreamException: ").append(e.getMessage().replace('\n', '|'));
            if (e.getLocation() != null) {
                b.append(" at ").append(e.getLocation().getLineNumber()).append(':').append(e.getLocation().getColumnNumber());
            }
            b.append('\n');
        }
        System.out.print(b);
    }

    static void events(XMLInputFactory f, String doc) {
        StringBuilder b = new StringBuilder();
        try {
            XMLEventReader r = f.createXMLEventReader(new StringReader(doc));
            while (r.hasNext()) {
                XMLEvent e = r.nextEvent();
                b.append("  ").append(e.getEventType()).append(" {").append(e).append('}');
                if (e.isStartElement()) {
                    StartElement s = e.asStartElement();
                    for (Iterator<?> i = s.getAttributes(); i.hasNext();) {
                        Attribute a = (Attribute) i.next();
                        b.append(" a:").append(a.getName()).append('=').append(a.getValue());
                    }
                    for (Iterator<?> i = s.getNamespaces(); i.hasNext();) {
                        Namespace n = (Namespace) i.next();
                        b.append(" n:").append(n.getPrefix()).append('=').append(n.getNamespaceURI())
                                .append(n.isDefaultNamespaceDeclaration() ? " default" : "");
                    }
                }
                if (e.isCharacters()) {
                    b.append(" cdata=").append(e.asCharacters().isCData()).append(" ws=")
                            .append(e.asCharacters().isWhiteSpace());
                }
                if (e.isStartDocument()) {
                    StartDocument d = (StartDocument) e;
                    b.append(" v=").append(d.getVersion()).append(" sa=").append(d.isStandalone()).append('/')
                            .append(d.standaloneSet());
                }
                b.append('\n');
            }
        } catch (XMLStreamException e) {
            b.append("  XMLStreamException: ").append(e.getMessage().replace('\n', '|')).append('\n');
        }
        System.out.print(b);
    }

    public static void main(String[] args) throws Exception {
        XMLInputFactory f = XMLInputFactory.newInstance();
        for (String p : new String[] {XMLInputFactory.IS_NAMESPACE_AWARE, XMLInputFactory.IS_COALESCING,
                XMLInputFactory.IS_VALIDATING, XMLInputFactory.IS_REPLACING_ENTITY_REFERENCES,
                XMLInputFactory.SUPPORT_DTD}) {
            System.out.println(p + " = " + f.getProperty(p) + " " + f.isPropertySupported(p));
        }
        System.out.println("unknown supported: " + f.isPropertySupported("urn:nothing"));
        for (int i = 0; i < DOCS.length; i++) {
            System.out.println("doc " + i + " stream:");
            stream(f, DOCS[i]);
            System.out.println("doc " + i + " events:");
            events(f, DOCS[i]);
        }
        XMLInputFactory coalescing = XMLInputFactory.newInstance();
        coalescing.setProperty(XMLInputFactory.IS_COALESCING, true);
        System.out.println("coalescing:");
        stream(coalescing, DOCS[0]);
        stream(coalescing, DOCS[1]);
        XMLInputFactory plain = XMLInputFactory.newInstance();
        plain.setProperty(XMLInputFactory.IS_NAMESPACE_AWARE, false);
        System.out.println("not namespace aware:");
        stream(plain, DOCS[3]);

        // reading helpers
        XMLStreamReader r = f.createXMLStreamReader(new StringReader(
                "<list><!-- c --><v>1</v>\n  <v>t<?p?>w<!--x-->o</v><v><w/></v></list>"));
        System.out.println("nextTag " + r.nextTag() + " " + r.getLocalName());
        System.out.println("nextTag " + r.nextTag() + " " + r.getLocalName());
        r.require(XMLStreamConstants.START_ELEMENT, null, "v");
        System.out.println("text " + r.getElementText() + " now " + r.getEventType());
        System.out.println("nextTag " + r.nextTag());
        System.out.println("text " + r.getElementText());
        r.nextTag();
        try {
            r.getElementText();
        } catch (XMLStreamException e) {
            System.out.println("getElementText: " + e.getMessage().replace('\n', '|'));
        }
        try {
            r.require(XMLStreamConstants.END_ELEMENT, null, "v");
        } catch (XMLStreamException e) {
            System.out.println("require: " + e.getMessage());
        }
        NamespaceContext nc = f.createXMLStreamReader(new StringReader("<a xmlns:p='urn:p'><b/></a>")).getNamespaceContext();
        System.out.println("xml prefix " + nc.getNamespaceURI("xml"));

        // from bytes, with the encoding of the declaration
        XMLStreamReader bytes = f.createXMLStreamReader(new ByteArrayInputStream(
                "<?xml version='1.0' encoding='ISO-8859-1'?><a>\u00e9</a>".getBytes("ISO-8859-1")));
        bytes.next();
        bytes.next();
        System.out.println("latin-1 text " + bytes.getText() + " " + bytes.getCharacterEncodingScheme());

        // filters
        XMLStreamReader only = f.createFilteredReader(f.createXMLStreamReader(new StringReader(DOCS[2])),
                new StreamFilter() {
                    public boolean accept(XMLStreamReader reader) {
                        return reader.isStartElement();
                    }
                });
        StringBuilder b = new StringBuilder("filtered starts:");
        while (only.hasNext()) {
            b.append(' ').append(only.getLocalName());
            only.next();
        }
        System.out.println(b);
        XMLEventReader texts = f.createFilteredReader(f.createXMLEventReader(new StringReader(DOCS[2])),
                new EventFilter() {
                    public boolean accept(XMLEvent event) {
                        return event.isCharacters() && !event.asCharacters().isWhiteSpace();
                    }
                });
        b = new StringBuilder("filtered texts:");
        while (texts.hasNext()) {
            b.append(" [").append(texts.peek()).append(']');
            texts.nextEvent();
        }
        System.out.println(b);
        XMLEventReader er = f.createXMLEventReader(new StringReader("<a><b>x</b></a>"));
        System.out.println("peek " + er.peek() + " next " + er.nextEvent() + " tag " + er.nextTag() + " tag "
                + er.nextTag() + " text " + er.getElementText() + " tag " + er.nextTag());
        try {
            f.setProperty("urn:nothing", true);
        } catch (IllegalArgumentException e) {
            System.out.println("set unknown: IllegalArgumentException");
        }
    }
}
