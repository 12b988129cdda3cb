import java.io.ByteArrayOutputStream;
import java.io.StringReader;
import java.io.StringWriter;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.transform.OutputKeys;
import javax.xml.transform.Source;
import javax.xml.transform.Transformer;
import javax.xml.transform.TransformerFactory;
import javax.xml.transform.dom.DOMResult;
import javax.xml.transform.dom.DOMSource;
import javax.xml.transform.sax.SAXSource;
import javax.xml.transform.stream.StreamResult;
import javax.xml.transform.stream.StreamSource;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.Node;
import org.xml.sax.InputSource;

/** Identity transforms of DOM, stream and SAX sources to text and DOM results. */
public class Main {
    static final String[] DOCS = {
        "<a/>",
        "<r z='1' a='2'><e>text &amp; &lt;tag&gt; \"q\" 'a'</e><empty></empty></r>",
        "<r attr='a&quot;b&lt;c&gt;d&amp;e\tf&#10;g&#13;h'/>",
        "<!--c1--><?p1 data?><r><![CDATA[x < y ]]]]><![CDATA[> z]]><!--c2--><?p2?></r><!--c3-->",
        "<r xmlns='urn:d' xmlns:p='urn:p'><p:e p:k='v'><p:f xmlns:p='urn:p'/></p:e><g xmlns=''/></r>",
        "<r>\u00e9\u4e2d\ud83d\ude00&#13;</r>",
        "<r>\n  <s>mixed<b>bold</b>tail</s>\n</r>",
    };

    static final TransformerFactory FACTORY = TransformerFactory.newInstance();

    static String run(Source source, String... props) throws Exception {
        Transformer t = FACTORY.newTransformer();
        for (int i = 0; i < props.length; i += 2) {
            t.setOutputProperty(props[i], props[i + 1]);
        }
        StringWriter w = new StringWriter();
        t.transform(source, new StreamResult(w));
        return w.toString();
    }

    static Document dom(String s) throws Exception {
        DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
        f.setNamespaceAware(true);
        return f.newDocumentBuilder().parse(new InputSource(new StringReader(s)));
    }

    static void show(String label, String text) {
        System.out.println(label + ": " + text.replace("\r", "\\r").replace("\n", "\\n"));
    }

    public static void main(String[] args) throws Exception {
        for (String doc : DOCS) {
            show("dom", run(new DOMSource(dom(doc))));
            show("stream", run(new StreamSource(new StringReader(doc))));
            show("sax", run(new SAXSource(new InputSource(new StringReader(doc)))));
            show("element", run(new DOMSource(dom(doc).getDocumentElement()), OutputKeys.OMIT_XML_DECLARATION, "yes"));
        }
        Document d = dom("<r>\u00e9\u20ac<i>x</i></r>");
        show("latin-1", run(new DOMSource(d), OutputKeys.ENCODING, "ISO-8859-1"));
        show("ascii", run(new DOMSource(d), OutputKeys.ENCODING, "US-ASCII", OutputKeys.STANDALONE, "yes"));
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        Transformer t = FACTORY.newTransformer();
        t.setOutputProperty(OutputKeys.ENCODING, "ISO-8859-1");
        t.transform(new DOMSource(d), new StreamResult(bytes));
        StringBuilder hex = new StringBuilder();
        for (byte b : bytes.toByteArray()) {
            hex.append(Integer.toHexString(b & 0xFF)).append(' ');
        }
        System.out.println("bytes: " + hex);
        show("doctype", run(new DOMSource(d), OutputKeys.DOCTYPE_SYSTEM, "r.dtd"));
        show("doctype public", run(new DOMSource(d), OutputKeys.DOCTYPE_SYSTEM, "r.dtd", OutputKeys.DOCTYPE_PUBLIC, "-//K//R//EN"));
        show("dom doctype", run(new DOMSource(dom("<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>"))));
        show("text method", run(new DOMSource(dom("<r>a<b>&lt;b&gt;</b><!--c-->c</r>")), OutputKeys.METHOD, "text"));

        // Documents built in code: namespaces that no attribute declares.
        Document built = DocumentBuilderFactory.newInstance().newDocumentBuilder().newDocument();
        Element root = built.createElementNS("urn:one", "o:root");
        built.appendChild(root);
        Element child = built.createElementNS("urn:two", "child");
        child.setAttributeNS("urn:three", "t:attr", "v");
        root.appendChild(child);
        Element plain = built.createElement("plain");
        plain.setAttribute("k", "v");
        child.appendChild(plain);
        built.setXmlStandalone(true);
        show("built", run(new DOMSource(built)));

        // To a DOM result and back.
        DOMResult result = new DOMResult();
        FACTORY.newTransformer().transform(new StreamSource(new StringReader(DOCS[4])), result);
        Node made = result.getNode();
        System.out.println("dom result: " + made.getNodeName() + " " + made.getFirstChild().getNamespaceURI() + " "
                + ((Element) made.getFirstChild()).getAttribute("xmlns:p"));
        show("round trip", run(new DOMSource(made)));
        Document target = dom("<host><before/><after/></host>");
        Node after = target.getDocumentElement().getLastChild();
        FACTORY.newTransformer().transform(new StreamSource(new StringReader("<in>x<!--y--></in>")),
                new DOMResult(target.getDocumentElement(), after));
        show("into element", run(new DOMSource(target)));

        Transformer props = FACTORY.newTransformer();
        System.out.println("properties: " + props.getOutputProperty(OutputKeys.METHOD) + " "
                + props.getOutputProperty(OutputKeys.ENCODING) + " " + props.getOutputProperty(OutputKeys.INDENT) + " "
                + props.getOutputProperty(OutputKeys.DOCTYPE_SYSTEM));
        try {
            props.setOutputProperty("no-such-property", "x");
        } catch (IllegalArgumentException e) {
            System.out.println("bad property: " + e.getClass().getName());
        }
    }
}
