import java.io.ByteArrayOutputStream;
import java.io.StringReader;
import java.io.StringWriter;
import java.util.Arrays;
import javax.xml.stream.XMLEventFactory;
import javax.xml.stream.XMLEventReader;
import javax.xml.stream.XMLEventWriter;
import javax.xml.stream.XMLInputFactory;
import javax.xml.stream.XMLOutputFactory;
import javax.xml.stream.XMLStreamException;
import javax.xml.stream.XMLStreamWriter;
import javax.xml.stream.events.XMLEvent;

/** Writes documents with the stream and event writers and prints the text, and the errors of misuse. */
public class Main {
    interface Script {
        void run(XMLStreamWriter w) throws Exception;
    }

    static void write(String what, XMLOutputFactory f, Script s) {
        StringWriter out = new StringWriter();
        try {
            XMLStreamWriter w = f.createXMLStreamWriter(out);
            s.run(w);
            w.flush();
            System.out.println(what + ": " + out);
        } catch (XMLStreamException e) {
            System.out.println(what + ": " + out + " ! XMLStreamException " + e.getMessage());
        } catch (Exception e) {
            System.out.println(what + ": " + out + " ! " + e);
        }
    }

    public static void main(String[] args) throws Exception {
        XMLOutputFactory f = XMLOutputFactory.newInstance();
        System.out.println("repairing " + f.getProperty(XMLOutputFactory.IS_REPAIRING_NAMESPACES) + " "
                + f.isPropertySupported(XMLOutputFactory.IS_REPAIRING_NAMESPACES) + " " + f.isPropertySupported("x"));
        write("full", f, new Script() {
            public void run(XMLStreamWriter w) throws Exception {
                w.writeStartDocument();
                w.writeStartElement("a");
                w.writeAttribute("x", "<&\"'>\t\n");
                w.writeCharacters("t<&>\"'");
                w.writeEmptyElement("e");
                w.writeAttribute("y", "1");
                w.writeComment("c");
                w.writeProcessingInstruction("pi", "d");
                w.writeProcessingInstruction("bare");
                w.writeCData("cd");
                w.writeStartElement("p", "n", "urn:p");
                w.writeNamespace("p", "urn:p");
                w.writeDefaultNamespace("urn:d");
                w.writeAttribute("p", "urn:p", "at", "v");
                w.writeEndElement();
                w.writeEntityRef("amp");
                w.writeCharacters(new char[] {'x', 'y', 'z'}, 1, 2);
                w.writeStartElement("open");
                w.writeStartElement("inner");
                w.writeEndDocument();
            }
        });
        write("version", f, new Script() {
            public void run(XMLStreamWriter w) throws Exception {
                w.writeStartDocument("1.1");
                w.writeStartElement("a");
                w.writeEndElement();
            }
        });
        write("encoding", f, new Script() {
            public void run(XMLStreamWriter w) throws Exception {
                w.writeStartDocument("UTF-8", "1.0");
                w.writeEmptyElement("a");
                w.writeEndDocument();
            }
        });
        write("dtd", f, new Script() {
            public void run(XMLStreamWriter w) throws Exception {
                w.writeDTD("<!DOCTYPE a>");
                w.writeStartElement("a");
                w.writeCharacters("");
                w.writeEndElement();
                w.writeComment("after");
            }
        });
        write("bound prefix", f, new Script() {
            public void run(XMLStreamWriter w) throws Exception {
                w.setPrefix("q", "urn:q");
                w.writeStartElement("urn:q", "a");
                w.writeNamespace("q", "urn:q");
                w.writeAttribute("urn:q", "b", "1");
                w.writeEmptyElement("urn:q", "c");
                System.out.print("[prefix " + w.getPrefix("urn:q") + " " + w.getNamespaceContext().getNamespaceURI("q") + "] ");
                w.writeEndElement();
            }
        });
        write("unbound prefix", f, new Script() {
            public void run(XMLStreamWriter w) throws Exception {
                w.writeStartElement("urn:none", "a");
            }
        });
        write("attribute outside a tag", f, new Script() {
            public void run(XMLStreamWriter w) throws Exception {
                w.writeStartElement("a");
                w.writeCharacters("t");
                w.writeAttribute("x", "1");
            }
        });
        write("unknown property", f, new Script() {
            public void run(XMLStreamWriter w) throws Exception {
                w.getProperty("urn:nothing");
            }
        });

        XMLOutputFactory repairing = XMLOutputFactory.newInstance();
        repairing.setProperty(XMLOutputFactory.IS_REPAIRING_NAMESPACES, true);
        write("repairing", repairing, new Script() {
            public void run(XMLStreamWriter w) throws Exception {
                w.writeStartElement("p", "a", "urn:p");
                w.writeStartElement("p", "b", "urn:p");
                w.writeAttribute("p", "urn:p", "x", "1");
                w.writeEndElement();
                w.writeEndElement();
            }
        });

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        XMLStreamWriter bw = f.createXMLStreamWriter(bytes, "ISO-8859-1");
        bw.writeStartElement("a");
        bw.writeCharacters("\u00e9");
        bw.writeEndElement();
        bw.close();
        System.out.println("bytes " + Arrays.toString(bytes.toByteArray()));

        // copying a document through the event reader and writer
        String doc = "<?xml version='1.0' encoding='UTF-8'?><r xmlns:p='urn:p' a='1&amp;2'><!--c--><p:x p:y='2'>"
                + "t&lt;u<![CDATA[<c>]]></p:x><?pi d?></r>";
        XMLEventReader in = XMLInputFactory.newInstance().createXMLEventReader(new StringReader(doc));
        StringWriter copy = new StringWriter();
        XMLEventWriter ew = f.createXMLEventWriter(copy);
        ew.add(in);
        ew.flush();
        System.out.println("copy: " + copy);

        XMLEventFactory ef = XMLEventFactory.newInstance();
        StringWriter made = new StringWriter();
        XMLEventWriter mw = f.createXMLEventWriter(made);
        XMLEvent[] events = {
            ef.createStartDocument(), ef.createStartElement("", "", "root"), ef.createAttribute("k", "v\"w"),
            ef.createNamespace("n", "urn:n"), ef.createCharacters("a<b"), ef.createCData("x]y"), ef.createSpace(" "),
            ef.createComment("note"), ef.createProcessingInstruction("t", "d"),
            ef.createStartElement("n", "urn:n", "child"), ef.createEndElement("n", "urn:n", "child"),
            ef.createEndElement("", "", "root"), ef.createEndDocument(),
        };
        StringBuilder b = new StringBuilder();
        for (XMLEvent e : events) {
            mw.add(e);
            StringWriter enc = new StringWriter();
            e.writeAsEncodedUnicode(enc);
            b.append(e.getEventType()).append(" {").append(e).append("} ");
        }
        mw.flush();
        System.out.println("made: " + made);
        System.out.println("events: " + b);
        System.out.println(ef.createStartDocument("ISO-8859-1", "1.0", true) + " " + ef.createStartDocument("UTF-8"));
    }
}
