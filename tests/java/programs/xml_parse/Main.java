import java.io.ByteArrayInputStream;
import java.io.StringReader;
import javax.xml.parsers.DocumentBuilder;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Document;
import org.w3c.dom.DocumentType;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;
import org.xml.sax.InputSource;
import org.xml.sax.SAXParseException;
import org.xml.sax.helpers.DefaultHandler;

/** Parses a table of good and bad documents into DOM trees and prints each tree or the error. */
public class Main {
    static final String[] DOCS = {
        "<a/>",
        "<?xml version=\"1.0\"?>\n<a x='1' y=\"2\">text</a>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><r><b>1 &lt; 2 &amp;&amp; 3 &gt; 2</b><c>&#65;&#x42;&#x1F600;</c></r>",
        "<r><![CDATA[<not> & markup]]>after</r>",
        "<!-- head --><?pi data here?><r><!--inner--><?target?></r><!-- tail -->",
        "<r xmlns='urn:d' xmlns:p='urn:p'><p:e p:a='1' b='2'/><e/></r>",
        "<!DOCTYPE r [<!ENTITY who 'world'><!ENTITY nested '&who;!'><!ATTLIST r id ID #IMPLIED def CDATA 'dv'>]><r id='k'>hello &nested; <x>&who;</x></r>",
        "<r a='tab\there\nnewline &#10; ref'/>",
        "<r>line1\r\nline2\rline3</r>",
        "<r>  <s> </s>\n</r>",
        "",
        "   ",
        "text<a/>",
        "<a></b>",
        "<a>",
        "<a x='1' x='2'/>",
        "<a x=1/>",
        "<a x='<'/>",
        "<a>&undefined;</a>",
        "<a>&amp</a>",
        "<a>& b</a>",
        "<a/><b/>",
        "<a/>trailing",
        "<a><!-- bad -- comment --></a>",
        "<a><?xml bad?></a>",
        "<a>]]></a>",
        "<p:a/>",
        "<a p:x='1'/>",
        "<a>&#0;</a>",
        "<a>\u0001</a>",
        "<a b='1'c='2'/>",
        "<a></a ",
        "<?xml version='2.0'?><a/>",
        "<!DOCTYPE r [<!ENTITY a '&b;'><!ENTITY b '&a;'>]><r>&a;</r>",
        "<a/><!DOCTYPE a>",
        "<a><b></a></b>",
    };

    public static void main(String[] args) throws Exception {
        DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
        f.setNamespaceAware(true);
        DocumentBuilder b = f.newDocumentBuilder();
        b.setErrorHandler(new DefaultHandler() {
            @Override
            public void fatalError(SAXParseException e) throws SAXParseException {
                throw e;
            }
        });
        for (int i = 0; i < DOCS.length; i++) {
            System.out.println("== " + i);
            try {
                Document d = b.parse(new InputSource(new StringReader(DOCS[i])));
                dump(d, "");
                System.out.println("version=" + d.getXmlVersion() + " standalone=" + d.getXmlStandalone()
                        + " xmlEncoding=" + d.getXmlEncoding());
            } catch (SAXParseException e) {
                System.out.println("error " + e.getLineNumber() + ":" + e.getColumnNumber() + " " + e.getMessage());
            }
        }
        encodings(b);
        options();
        resolved();
    }

    /** An external DTD and an external entity read through the program's own entity resolver. */
    static void resolved() throws Exception {
        DocumentBuilder b = DocumentBuilderFactory.newInstance().newDocumentBuilder();
        b.setEntityResolver(new org.xml.sax.EntityResolver() {
            public InputSource resolveEntity(String publicId, String systemId) {
                System.out.println("resolve " + publicId + " " + systemId.substring(systemId.lastIndexOf('/') + 1));
                String text = systemId.endsWith(".dtd") ? "<!ENTITY from-dtd 'declared outside'><!ATTLIST r d CDATA 'x'>"
                        : "<inner>external text</inner>";
                return new InputSource(new StringReader(text));
            }
        });
        Document d = b.parse(new InputSource(new StringReader(
                "<!DOCTYPE r SYSTEM 'http://example.invalid/r.dtd' [<!ENTITY ext SYSTEM 'http://example.invalid/e.xml'>]>"
                + "<r>&from-dtd; &ext;</r>")));
        dump(d, "");
    }

    static String show(String s) {
        return s == null ? "null" : "'" + s.replace("\n", "\\n").replace("\t", "\\t").replace("\r", "\\r") + "'";
    }

    static void dump(Node n, String indent) {
        StringBuilder line = new StringBuilder(indent);
        line.append(n.getNodeType()).append(' ').append(n.getNodeName());
        if (n.getNodeValue() != null) {
            line.append(" = ").append(show(n.getNodeValue()));
        }
        if (n.getNamespaceURI() != null) {
            line.append(" {").append(n.getNamespaceURI()).append("} local=").append(n.getLocalName())
                    .append(" prefix=").append(n.getPrefix());
        }
        if (n instanceof DocumentType) {
            DocumentType t = (DocumentType) n;
            line.append(" public=").append(t.getPublicId()).append(" system=").append(t.getSystemId())
                    .append(" entities=").append(t.getEntities().getLength());
        }
        System.out.println(line);
        NamedNodeMap attrs = n.getAttributes();
        if (attrs != null) {
            for (int i = 0; i < attrs.getLength(); i++) {
                org.w3c.dom.Attr a = (org.w3c.dom.Attr) attrs.item(i);
                System.out.println(indent + "  @" + a.getName() + "=" + show(a.getValue()) + " ns=" + a.getNamespaceURI()
                        + " specified=" + a.getSpecified() + " id=" + a.isId());
            }
        }
        for (Node c = n.getFirstChild(); c != null; c = c.getNextSibling()) {
            dump(c, indent + "  ");
        }
    }

    static void encodings(DocumentBuilder b) throws Exception {
        Object[][] inputs = {
            {"utf-8 bom", concat(new byte[] {(byte) 0xEF, (byte) 0xBB, (byte) 0xBF}, "<a>\u00e9</a>".getBytes("UTF-8"))},
            {"utf-16be bom", concat(new byte[] {(byte) 0xFE, (byte) 0xFF}, "<a>\u00e9\u4e2d</a>".getBytes("UTF-16BE"))},
            {"utf-16le bom", concat(new byte[] {(byte) 0xFF, (byte) 0xFE}, "<a>\u00e9\u4e2d</a>".getBytes("UTF-16LE"))},
            {"latin-1 declared", "<?xml version='1.0' encoding='ISO-8859-1'?><a>\u00e9\u00ff</a>".getBytes("ISO-8859-1")},
            {"utf-16 declared", "<?xml version='1.0' encoding='UTF-16'?><a>\u00e9</a>".getBytes("UTF-16")},
            {"bad utf-8", new byte[] {'<', 'a', '>', (byte) 0xC3, '<', '/', 'a', '>'}},
            {"bad utf-8 lead", new byte[] {'<', 'a', '>', (byte) 0xFF, '<', '/', 'a', '>'}},
        };
        for (Object[] in : inputs) {
            try {
                Document d = b.parse(new ByteArrayInputStream((byte[]) in[1]));
                String text = d.getDocumentElement().getTextContent();
                StringBuilder codes = new StringBuilder();
                for (int i = 0; i < text.length(); i++) {
                    codes.append(Integer.toHexString(text.charAt(i))).append(' ');
                }
                System.out.println(in[0] + ": " + codes + "xmlEncoding=" + d.getXmlEncoding() + " inputEncoding="
                        + d.getInputEncoding());
            } catch (SAXParseException e) {
                System.out.println(in[0] + ": error " + e.getMessage());
            }
        }
    }

    static byte[] concat(byte[] a, byte[] b) {
        byte[] r = new byte[a.length + b.length];
        System.arraycopy(a, 0, r, 0, a.length);
        System.arraycopy(b, 0, r, a.length, b.length);
        return r;
    }

    static void options() throws Exception {
        String doc = "<!DOCTYPE r [<!ELEMENT r (s)*><!ELEMENT s (#PCDATA)>]>"
                + "<r>\n  <!--c--> <s>a<![CDATA[b]]>c</s>\n  <s>x</s>\n</r>";
        for (int mask = 0; mask < 8; mask++) {
            DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
            f.setIgnoringComments((mask & 1) != 0);
            f.setCoalescing((mask & 2) != 0);
            f.setIgnoringElementContentWhitespace((mask & 4) != 0);
            Document d = f.newDocumentBuilder().parse(new InputSource(new StringReader(doc)));
            System.out.println("options comments=" + f.isIgnoringComments() + " coalescing=" + f.isCoalescing()
                    + " whitespace=" + f.isIgnoringElementContentWhitespace());
            dump(d.getDocumentElement(), "  ");
        }
        DocumentBuilderFactory plain = DocumentBuilderFactory.newInstance();
        Document d = plain.newDocumentBuilder().parse(new InputSource(new StringReader("<p:a xmlns:p='u' p:b='1'/>")));
        System.out.println("not namespace aware:");
        dump(d.getDocumentElement(), "  ");
    }
}
