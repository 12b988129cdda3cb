import java.io.StringReader;
import javax.xml.parsers.SAXParser;
import javax.xml.parsers.SAXParserFactory;
import org.xml.sax.Attributes;
import org.xml.sax.InputSource;
import org.xml.sax.Locator;
import org.xml.sax.SAXException;
import org.xml.sax.SAXParseException;
import org.xml.sax.XMLReader;
import org.xml.sax.ext.DefaultHandler2;
import org.xml.sax.helpers.AttributesImpl;
import org.xml.sax.helpers.XMLReaderFactory;

/** Prints the SAX events of documents, with adjacent character events joined (their split is the parser's own). */
public class Main {
    static class Trace extends DefaultHandler2 {
        final StringBuilder text = new StringBuilder();
        String textKind;
        Locator locator;

        void flush() {
            if (text.length() > 0) {
                System.out.println("  " + textKind + " '" + text.toString().replace("\n", "\\n") + "'");
                text.setLength(0);
            }
        }

        void event(String s) {
            flush();
            System.out.println("  " + s);
        }

        @Override public void setDocumentLocator(Locator l) { locator = l; }
        @Override public void startDocument() { event("startDocument"); }
        @Override public void endDocument() { event("endDocument"); }
        @Override public void startPrefixMapping(String p, String u) { event("startPrefixMapping '" + p + "' " + u); }
        @Override public void endPrefixMapping(String p) { event("endPrefixMapping '" + p + "'"); }

        @Override
        public void startElement(String uri, String local, String q, Attributes a) {
            StringBuilder b = new StringBuilder("startElement uri='" + uri + "' local='" + local + "' q='" + q + "'");
            for (int i = 0; i < a.getLength(); i++) {
                b.append(" [").append(a.getURI(i)).append('|').append(a.getLocalName(i)).append('|')
                        .append(a.getQName(i)).append('|').append(a.getType(i)).append('|').append(a.getValue(i)).append(']');
            }
            b.append(" line ").append(locator.getLineNumber());
            event(b.toString());
        }

        @Override public void endElement(String uri, String local, String q) { event("endElement '" + uri + "' '" + local + "' '" + q + "'"); }

        @Override
        public void characters(char[] ch, int start, int length) {
            if (!"characters".equals(textKind)) {
                flush();
            }
            textKind = "characters";
            text.append(ch, start, length);
        }

        @Override
        public void ignorableWhitespace(char[] ch, int start, int length) {
            if (!"ignorable".equals(textKind)) {
                flush();
            }
            textKind = "ignorable";
            text.append(ch, start, length);
        }

        @Override public void processingInstruction(String t, String d) { event("pi '" + t + "' '" + d + "'"); }
        @Override public void skippedEntity(String n) { event("skippedEntity " + n); }
        @Override public void startDTD(String n, String p, String s) { event("startDTD " + n + " " + p + " " + s); }
        @Override public void endDTD() { event("endDTD"); }
        @Override public void startEntity(String n) { event("startEntity " + n); }
        @Override public void endEntity(String n) { event("endEntity " + n); }
        @Override public void startCDATA() { event("startCDATA"); }
        @Override public void endCDATA() { event("endCDATA"); }
        @Override public void comment(char[] ch, int s, int l) { event("comment '" + new String(ch, s, l) + "'"); }
        @Override public void elementDecl(String n, String m) { event("elementDecl " + n + " " + m); }
        @Override public void attributeDecl(String e, String a, String t, String m, String v) { event("attributeDecl " + e + " " + a + " " + t + " " + m + " " + v); }
        @Override public void internalEntityDecl(String n, String v) { event("internalEntityDecl " + n + " '" + v + "'"); }
        @Override public void notationDecl(String n, String p, String s) { event("notationDecl " + n + " " + p + " " + s); }
        @Override public void unparsedEntityDecl(String n, String p, String s, String no) { event("unparsedEntityDecl " + n + " " + p + " " + s + " " + no); }
        @Override public void fatalError(SAXParseException e) throws SAXException { event("fatalError " + e.getMessage()); throw e; }
    }

    static final String[] DOCS = {
        "<?xml version='1.0'?>\n<r xmlns='urn:a' xmlns:b='urn:b' b:x='1' y='2'>\n<b:c>t&amp;t<![CDATA[cd]]></b:c><!--k--><?p d?></r>",
        "<!DOCTYPE r [\n<!ELEMENT r (s*)>\n<!ELEMENT s (#PCDATA)>\n<!ATTLIST s k (a|b) 'a' n NMTOKENS #IMPLIED>\n"
                + "<!ENTITY e 'v<s>in</s>'>\n<!NOTATION gif SYSTEM 'http://example.invalid/gif'>\n<!ENTITY pic SYSTEM 'http://example.invalid/p.gif' NDATA gif>\n]>\n"
                + "<r>\n <s n='  a   b '>&e;</s>\n</r>",
        "<r><a>&#x20AC;&lt;</a></r>",
        "<r>\n<open>\n</r>",
    };

    public static void main(String[] args) throws Exception {
        for (int mode = 0; mode < 2; mode++) {
            SAXParserFactory f = SAXParserFactory.newInstance();
            f.setNamespaceAware(mode == 1);
            SAXParser p = f.newSAXParser();
            System.out.println("namespaceAware=" + p.isNamespaceAware());
            for (String doc : DOCS) {
                Trace t = new Trace();
                p.setProperty("http://xml.org/sax/properties/lexical-handler", t);
                p.setProperty("http://xml.org/sax/properties/declaration-handler", t);
                try {
                    p.parse(new InputSource(new StringReader(doc)), t);
                } catch (SAXParseException e) {
                    System.out.println("  -> " + e.getLineNumber() + ":" + e.getColumnNumber());
                }
                t.flush();
            }
        }
        XMLReader reader = XMLReaderFactory.createXMLReader();
        System.out.println("reader namespaces=" + reader.getFeature("http://xml.org/sax/features/namespaces")
                + " prefixes=" + reader.getFeature("http://xml.org/sax/features/namespace-prefixes"));
        reader.setFeature("http://xml.org/sax/features/namespace-prefixes", true);
        Trace t = new Trace();
        reader.setContentHandler(t);
        reader.parse(new InputSource(new StringReader("<a xmlns:q='urn:q' q:b='c'/>")));
        try {
            reader.getFeature("http://example.com/no-such-feature");
        } catch (org.xml.sax.SAXNotRecognizedException e) {
            System.out.println("not recognized: " + e.getMessage());
        }
        attributesImpl();
    }

    static void attributesImpl() {
        AttributesImpl a = new AttributesImpl();
        a.addAttribute("u", "l", "p:l", "CDATA", "v1");
        a.addAttribute("", "m", "m", "ID", "v2");
        a.addAttribute("", "n", "n", "CDATA", "v3");
        a.removeAttribute(0);
        System.out.println(a.getLength() + " " + a.getIndex("n") + " " + a.getValue("m") + " " + a.getType(0) + " "
                + a.getIndex("u", "l") + " " + a.getValue(5));
        a.setValue(1, "changed");
        AttributesImpl copy = new AttributesImpl(a);
        a.clear();
        System.out.println(copy.getQName(1) + "=" + copy.getValue(1) + " cleared=" + a.getLength());
        try {
            a.setValue(3, "x");
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println(e.getMessage());
        }
    }
}
