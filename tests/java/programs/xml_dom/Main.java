import java.io.StringReader;
import java.util.ArrayList;
import java.util.List;
import javax.xml.parsers.DocumentBuilder;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Attr;
import org.w3c.dom.DOMException;
import org.w3c.dom.Document;
import org.w3c.dom.DocumentFragment;
import org.w3c.dom.Element;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;
import org.w3c.dom.Text;
import org.w3c.dom.UserDataHandler;
import org.xml.sax.InputSource;

/** Edits DOM trees and prints what the library answers about them. */
public class Main {
    static DocumentBuilder builder;

    static Document parse(String s) throws Exception {
        return builder.parse(new InputSource(new StringReader(s)));
    }

    static String names(NodeList list) {
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < list.getLength(); i++) {
            Node n = list.item(i);
            b.append(i == 0 ? "" : " ").append(n.getNodeName());
            if (n.getAttributes() != null && n.getAttributes().getNamedItem("id") != null) {
                b.append('#').append(((Element) n).getAttribute("id"));
            }
        }
        return b.append(']').toString();
    }

    interface Step {
        Object run() throws Exception;
    }

    static void check(String what, Step step) {
        try {
            System.out.println(what + ": " + step.run());
        } catch (DOMException e) {
            System.out.println(what + ": DOMException " + e.code + " " + e.getMessage());
        } catch (Exception e) {
            System.out.println(what + ": " + e);
        }
    }

    public static void main(String[] args) throws Exception {
        DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
        f.setNamespaceAware(true);
        builder = f.newDocumentBuilder();
        final Document d = parse("<r xmlns='urn:d' xmlns:p='urn:p'><a id='1'>one<b id='2'/>two</a>"
                + "<p:a id='3'><a id='4'/></p:a><!--c--><?pi x?></r>");
        final Element r = d.getDocumentElement();
        final NodeList as = d.getElementsByTagName("a");
        final NodeList nsAs = d.getElementsByTagNameNS("urn:d", "a");
        check("by name", () -> names(as));
        check("by ns", () -> names(nsAs) + " " + names(d.getElementsByTagNameNS("*", "a")) + " "
                + names(r.getElementsByTagNameNS("urn:p", "*")) + " " + names(d.getElementsByTagName("*")));
        r.appendChild(d.createElementNS("urn:d", "a")).appendChild(d.createTextNode("late"));
        check("live list", () -> as.getLength() + " " + nsAs.getLength() + " " + as.item(as.getLength() - 1).getTextContent());
        check("text content", () -> r.getTextContent());
        final Element first = (Element) r.getFirstChild();
        check("lookups", () -> first.lookupNamespaceURI(null) + " " + first.lookupNamespaceURI("p") + " "
                + first.lookupPrefix("urn:p") + " " + first.lookupPrefix("urn:d") + " " + first.isDefaultNamespace("urn:d")
                + " " + d.lookupNamespaceURI("p") + " " + first.getFirstChild().lookupNamespaceURI("p"));
        final Node b = first.getElementsByTagName("b").item(0);
        final Node pa = r.getElementsByTagNameNS("urn:p", "a").item(0);
        check("positions", () -> first.compareDocumentPosition(b) + " " + b.compareDocumentPosition(first) + " "
                + b.compareDocumentPosition(pa) + " " + pa.compareDocumentPosition(b) + " "
                + first.compareDocumentPosition(first) + " "
                + (first.compareDocumentPosition(d.createElement("x")) & Node.DOCUMENT_POSITION_DISCONNECTED) + " "
                + first.getAttributeNode("id").compareDocumentPosition(b) + " "
                + first.compareDocumentPosition(first.getAttributeNode("id")));

        // editing
        check("set text", () -> {
            Element e = d.createElement("t");
            e.setTextContent("abc");
            e.appendChild(d.createTextNode("def"));
            e.appendChild(d.createCDATASection("ghi"));
            int before = e.getChildNodes().getLength();
            Text split = ((Text) e.getFirstChild()).splitText(1);
            return before + " " + e.getChildNodes().getLength() + " " + split.getData() + " " + split.getWholeText() + " "
                    + e.getTextContent();
        });
        check("normalize", () -> {
            Element e = d.createElement("t");
            e.appendChild(d.createTextNode("a"));
            e.appendChild(d.createTextNode(""));
            e.appendChild(d.createTextNode("b"));
            Element in = (Element) e.appendChild(d.createElement("in"));
            in.appendChild(d.createTextNode("x"));
            in.appendChild(d.createTextNode("y"));
            e.appendChild(d.createTextNode("c"));
            e.normalize();
            return e.getChildNodes().getLength() + " " + e.getFirstChild().getNodeValue() + " " + in.getChildNodes().getLength();
        });
        check("attributes", () -> {
            Element e = d.createElementNS("urn:x", "x:e");
            e.setAttribute("zeta", "1");
            e.setAttribute("alpha", "2");
            e.setAttributeNS("urn:y", "y:mid", "3");
            e.setAttributeNS("urn:y", "other:mid", "4");
            e.setAttributeNS("http://www.w3.org/2000/xmlns/", "xmlns:y", "urn:y");
            StringBuilder s = new StringBuilder();
            for (int i = 0; i < e.getAttributes().getLength(); i++) {
                Attr a = (Attr) e.getAttributes().item(i);
                s.append(a.getName()).append('=').append(a.getValue()).append(' ');
            }
            e.removeAttribute("zeta");
            Attr alpha = e.getAttributeNode("alpha");
            e.removeAttributeNode(alpha);
            return s + "| " + e.getAttributes().getLength() + " " + e.getAttributeNS("urn:y", "mid") + " "
                    + e.hasAttribute("alpha") + " " + alpha.getOwnerElement() + " '" + e.getAttribute("nothing") + "'";
        });
        check("fragment", () -> {
            DocumentFragment frag = d.createDocumentFragment();
            frag.appendChild(d.createElement("f1"));
            frag.appendChild(d.createElement("f2"));
            Element host = d.createElement("host");
            host.appendChild(d.createElement("last"));
            host.insertBefore(frag, host.getFirstChild());
            return names(host.getChildNodes()) + " " + frag.getChildNodes().getLength();
        });
        check("replace", () -> {
            Element host = d.createElement("host");
            Node old = host.appendChild(d.createElement("old"));
            host.appendChild(d.createElement("keep"));
            Node back = host.replaceChild(d.createElement("new"), old);
            return names(host.getChildNodes()) + " " + back.getNodeName() + " " + back.getParentNode();
        });

        // errors
        check("two roots", () -> d.appendChild(d.createElement("second")));
        check("cycle", () -> first.appendChild(r));
        check("wrong document", () -> r.appendChild(builder.newDocument().createElement("x")));
        check("not a child", () -> r.removeChild(d.createElement("x")));
        check("bad name", () -> d.createElement("1x"));
        check("bad prefix", () -> d.createElementNS(null, "p:x"));
        check("xml prefix", () -> d.createElementNS("urn:wrong", "xml:x"));
        check("text child", () -> d.createTextNode("t").appendChild(d.createElement("x")));
        check("index", () -> d.createTextNode("abc").substringData(5, 1));
        check("in use", () -> {
            Attr a = first.getAttributeNode("id");
            return d.createElement("other").setAttributeNode(a);
        });

        // copies
        check("clone", () -> {
            Element deep = (Element) first.cloneNode(true);
            Element shallow = (Element) first.cloneNode(false);
            return deep.isEqualNode(first) + " " + shallow.isEqualNode(first) + " " + deep.getParentNode() + " "
                    + shallow.getAttribute("id") + " " + shallow.hasChildNodes() + " " + (deep.getOwnerDocument() == d);
        });
        check("import", () -> {
            Document other = builder.newDocument();
            Node copy = other.importNode(first, true);
            other.appendChild(copy);
            return copy.getOwnerDocument() == other ? "imported " + copy.isEqualNode(first) + " " + names(other.getElementsByTagName("*"))
                    : "wrong owner";
        });
        check("adopt", () -> {
            Document other = builder.newDocument();
            Node moved = other.adoptNode(pa);
            return (moved == pa) + " " + (pa.getOwnerDocument() == other) + " " + pa.getParentNode() + " " + names(as);
        });
        check("equal", () -> {
            Document x = parse("<r a='1' b='2'><c>t</c></r>");
            Document y = parse("<r b='2' a='1'><c>t</c></r>");
            Document z = parse("<r a='1' b='2'><c>u</c></r>");
            return x.isEqualNode(y) + " " + x.getDocumentElement().isEqualNode(z.getDocumentElement()) + " "
                    + x.getDocumentElement().isSameNode(x.getDocumentElement());
        });
        check("document clone", () -> {
            Document c = (Document) d.cloneNode(true);
            return c.getDocumentElement().getNodeName() + " " + c.isEqualNode(d) + " " + (c.getDocumentElement() != r);
        });

        // user data
        final List<String> calls = new ArrayList<String>();
        UserDataHandler h = new UserDataHandler() {
            public void handle(short op, String key, Object data, Node src, Node dst) {
                calls.add(op + ":" + key + "=" + data + ":" + (src == null ? null : src.getNodeName()) + "->"
                        + (dst == null ? null : dst.getNodeName()));
            }
        };
        check("user data", () -> {
            Element e = d.createElement("u");
            Object none = e.setUserData("k", "v1", h);
            Object old = e.setUserData("k", "v2", h);
            e.cloneNode(false);
            builder.newDocument().importNode(e, false);
            Object removed = e.setUserData("k", null, null);
            e.cloneNode(false);
            return none + " " + old + " " + removed + " " + e.getUserData("k") + " " + calls;
        });
        check("id", () -> {
            Document x = parse("<!DOCTYPE r [<!ATTLIST e k ID #IMPLIED>]><r><e k='one'/><e k='two'>2</e></r>");
            Element e = x.createElement("plain");
            x.getDocumentElement().appendChild(e);
            e.setAttribute("name", "three");
            e.setIdAttribute("name", true);
            return x.getElementById("two").getTextContent() + " " + x.getElementById("three").getNodeName() + " "
                    + x.getElementById("missing");
        });
        check("prefix", () -> {
            Element e = d.createElementNS("urn:q", "q:e");
            e.setPrefix("z");
            return e.getNodeName() + " " + e.getPrefix() + " " + e.getLocalName() + " " + e.getNamespaceURI();
        });
        check("doc", () -> d.getNodeName() + " " + d.getNodeValue() + " " + d.getTextContent() + " " + d.getXmlVersion()
                + " " + d.getImplementation().hasFeature("Core", "2.0") + " " + d.getImplementation().hasFeature("XPath", "3.0"));
        check("to string", () -> first.getFirstChild() + " " + first);
    }
}
