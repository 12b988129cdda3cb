import java.io.StringReader;
import java.util.Locale;
import javax.xml.parsers.SAXParser;
import javax.xml.parsers.SAXParserFactory;
import org.xml.sax.AttributeList;
import org.xml.sax.Attributes;
import org.xml.sax.HandlerBase;
import org.xml.sax.InputSource;
import org.xml.sax.Parser;
import org.xml.sax.SAXException;
import org.xml.sax.SAXParseException;
import org.xml.sax.XMLReader;
import org.xml.sax.helpers.AttributeListImpl;
import org.xml.sax.helpers.DefaultHandler;
import org.xml.sax.helpers.ParserAdapter;
import org.xml.sax.helpers.ParserFactory;
import org.xml.sax.helpers.XMLReaderAdapter;

/** SAX 1 handlers, parsers and the adapters between SAX 1 and SAX 2. */
@SuppressWarnings("deprecation")
public class Main {
    static final String DOC = "<?xml version='1.0'?>\n"
            + "<inv:order xmlns:inv='urn:inv' xmlns='urn:default' id='7' inv:state=\"open\">"
            + "<item qty='2'>pen &amp; ink</item><?audit checked?><inv:note/></inv:order>";

    /** Traces SAX 1 events. */
    static final class Trace extends HandlerBase {
        final StringBuilder out = new StringBuilder();

        @Override
        public void startDocument() {
            out.append("startDocument\n");
        }

        @Override
        public void endDocument() {
            out.append("endDocument\n");
        }

        @Override
        public void startElement(String name, AttributeList atts) {
            out.append("start ").append(name);
            for (int i = 0; i < atts.getLength(); i++) {
                out.append(' ').append(atts.getName(i)).append('=').append(atts.getValue(i))
                        .append('(').append(atts.getType(i)).append(')');
            }
            out.append(" id->").append(atts.getValue("id")).append('\n');
        }

        @Override
        public void endElement(String name) {
            out.append("end ").append(name).append('\n');
        }

        @Override
        public void characters(char[] ch, int start, int length) {
            out.append("chars [").append(ch, start, length).append("]\n");
        }

        @Override
        public void processingInstruction(String target, String data) {
            out.append("pi ").append(target).append(' ').append(data).append('\n');
        }
    }

    /** Traces SAX 2 events, so that coalesced character runs print alike on every parser. */
    static final class Trace2 extends DefaultHandler {
        final StringBuilder out = new StringBuilder();
        final StringBuilder text = new StringBuilder();

        void flush() {
            if (text.length() > 0) {
                out.append("chars [").append(text).append("]\n");
                text.setLength(0);
            }
        }

        @Override
        public void startPrefixMapping(String prefix, String uri) {
            flush();
            out.append("map ").append(prefix).append("->").append(uri).append('\n');
        }

        @Override
        public void endPrefixMapping(String prefix) {
            flush();
            out.append("unmap ").append(prefix).append('\n');
        }

        @Override
        public void startElement(String uri, String local, String qName, Attributes atts) {
            flush();
            out.append("start {").append(uri).append('}').append(local).append(' ').append(qName);
            for (int i = 0; i < atts.getLength(); i++) {
                out.append(" [").append(atts.getURI(i)).append('|').append(atts.getLocalName(i)).append('|')
                        .append(atts.getQName(i)).append('=').append(atts.getValue(i)).append(']');
            }
            out.append('\n');
        }

        @Override
        public void endElement(String uri, String local, String qName) {
            flush();
            out.append("end {").append(uri).append('}').append(local).append(' ').append(qName).append('\n');
        }

        @Override
        public void characters(char[] ch, int start, int length) {
            text.append(ch, start, length);
        }

        @Override
        public void error(SAXParseException e) {
            flush();
            out.append("error ").append(e.getMessage()).append('\n');
        }
    }

    /** Coalesces adjacent "chars" lines of a SAX 1 trace. */
    static String coalesce(String trace) {
        StringBuilder b = new StringBuilder();
        String pending = null;
        for (String line : trace.split("\n")) {
            if (line.startsWith("chars [") && line.endsWith("]")) {
                String t = line.substring(7, line.length() - 1);
                pending = pending == null ? t : pending + t;
                continue;
            }
            if (pending != null) {
                b.append("chars [").append(pending).append("]\n");
                pending = null;
            }
            b.append(line).append('\n');
        }
        return b.toString();
    }

    static XMLReader newReader() throws Exception {
        SAXParserFactory f = SAXParserFactory.newInstance();
        f.setNamespaceAware(true);
        return f.newSAXParser().getXMLReader();
    }

    public static void main(String[] args) throws Exception {
        SAXParserFactory factory = SAXParserFactory.newInstance();
        for (boolean aware : new boolean[] {false, true}) {
            factory.setNamespaceAware(aware);
            SAXParser parser = factory.newSAXParser();
            Trace t = new Trace();
            parser.parse(new InputSource(new StringReader(DOC)), t);
            System.out.print("SAXParser+HandlerBase aware=" + aware + "\n" + coalesce(t.out.toString()));
            // The SAX 2 reader of the same parser still reports namespaces afterwards.
            Trace2 t2 = new Trace2();
            parser.getXMLReader().setContentHandler(t2);
            parser.getXMLReader().parse(new InputSource(new StringReader("<a:x xmlns:a='u'/>")));
            System.out.print("reader after SAX 1 parse\n" + t2.out);
        }

        // A SAX 2 reader seen as a SAX 1 parser, seen as a SAX 2 reader again: the adapter redoes
        // the namespace processing.
        String[][] features = {{}, {"namespace-prefixes"}, {"namespace-prefixes", "xmlns-uris"}};
        for (String[] on : features) {
            ParserAdapter adapter = new ParserAdapter(new XMLReaderAdapter(newReader()));
            for (String name : on) {
                adapter.setFeature("http://xml.org/sax/features/" + name, true);
            }
            Trace2 t = new Trace2();
            adapter.setContentHandler(t);
            adapter.setErrorHandler(t);
            adapter.parse(new InputSource(new StringReader(DOC)));
            t.flush();
            System.out.print("ParserAdapter features=" + String.join(",", on) + "\n" + t.out);
        }
        ParserAdapter plain = new ParserAdapter(new XMLReaderAdapter(newReader()));
        plain.setFeature("http://xml.org/sax/features/namespaces", false);
        System.out.println("namespaces off: prefixes=" + plain.getFeature("http://xml.org/sax/features/namespace-prefixes"));
        Trace2 tp = new Trace2();
        plain.setContentHandler(tp);
        plain.parse(new InputSource(new StringReader("<p:a xmlns:p='u' p:k='v'><b/></p:a>")));
        System.out.print(tp.out);

        ParserAdapter undeclared = new ParserAdapter(new XMLReaderAdapter(newReader()));
        Trace2 tu = new Trace2();
        undeclared.setContentHandler(tu);
        undeclared.setErrorHandler(tu);
        // The inner reader must not see the prefix as undeclared: it runs without namespaces.
        XMLReader raw = newReader();
        raw.setFeature("http://xml.org/sax/features/namespaces", false);
        raw.setFeature("http://xml.org/sax/features/namespace-prefixes", true);
        undeclared = new ParserAdapter(new XMLReaderAdapter(raw));
        undeclared.setContentHandler(tu);
        undeclared.setErrorHandler(tu);
        undeclared.parse(new InputSource(new StringReader("<q:a q:b='1'/>")));
        System.out.print("undeclared\n" + tu.out);

        for (String name : new String[] {"http://xml.org/sax/features/validation", "urn:nothing"}) {
            try {
                plain.getFeature(name);
                System.out.println("feature " + name + " known");
            } catch (SAXException e) {
                System.out.println(e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        try {
            plain.setProperty("http://xml.org/sax/properties/lexical-handler", null);
        } catch (SAXException e) {
            System.out.println(e.getClass().getSimpleName() + ": " + e.getMessage());
        }

        // Errors reach the SAX 1 handler; HandlerBase throws fatal ones.
        Parser sax1 = new XMLReaderAdapter(newReader());
        sax1.setDocumentHandler(new Trace());
        sax1.setErrorHandler(new HandlerBase());
        try {
            sax1.parse(new InputSource(new StringReader("<a><b></a>")));
            System.out.println("malformed: parsed");
        } catch (SAXParseException e) {
            System.out.println("malformed: " + e.getClass().getSimpleName() + " line " + e.getLineNumber());
        }
        try {
            sax1.setLocale(Locale.FRENCH);
        } catch (SAXException e) {
            System.out.println(e.getClass().getSimpleName() + ": " + e.getMessage());
        }
        try {
            new XMLReaderAdapter(null);
        } catch (NullPointerException e) {
            System.out.println("NPE: " + e.getMessage());
        }
        try {
            new ParserAdapter(null);
        } catch (NullPointerException e) {
            System.out.println("NPE: " + e.getMessage());
        }

        // No SAX 1 driver named.
        try {
            new ParserAdapter();
        } catch (SAXException e) {
            System.out.println("ParserAdapter(): " + e.getMessage());
        }
        try {
            ParserFactory.makeParser();
        } catch (NullPointerException e) {
            System.out.println("makeParser: NullPointerException");
        }
        try {
            ParserFactory.makeParser("no.such.Parser");
        } catch (ClassNotFoundException e) {
            System.out.println("makeParser: ClassNotFoundException " + e.getMessage());
        }

        AttributeListImpl list = new AttributeListImpl();
        list.addAttribute("a", "CDATA", "1");
        list.addAttribute("b", "ID", "2");
        list.addAttribute("a", "NMTOKEN", "3");
        AttributeListImpl copy = new AttributeListImpl(list);
        list.removeAttribute("a");
        System.out.println("list " + list.getLength() + " " + list.getName(0) + " " + list.getValue("a") + " "
                + list.getType("a") + " " + list.getName(5) + " " + list.getType(-1));
        System.out.println("copy " + copy.getLength() + " " + copy.getValue("a") + " " + copy.getType(1));
        copy.clear();
        System.out.println("cleared " + copy.getLength() + " " + copy.getValue("a"));
    }
}
