import java.io.StringReader;
import java.util.Arrays;
import java.util.Iterator;
import java.util.List;
import javax.xml.namespace.NamespaceContext;
import javax.xml.namespace.QName;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.xpath.XPath;
import javax.xml.xpath.XPathConstants;
import javax.xml.xpath.XPathExpression;
import javax.xml.xpath.XPathExpressionException;
import javax.xml.xpath.XPathFactory;
import javax.xml.xpath.XPathFunction;
import javax.xml.xpath.XPathFunctionException;
import javax.xml.xpath.XPathFunctionResolver;
import javax.xml.xpath.XPathVariableResolver;
import org.w3c.dom.Document;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;
import org.xml.sax.InputSource;

/** Evaluates tables of XPath expressions over one document and prints every result type. */
public class Main {
    static final String DOC = "<?xml version='1.0'?>\n"
            + "<!DOCTYPE lib [<!ATTLIST book id ID #IMPLIED>]>\n"
            + "<lib xmlns:p='urn:p' xml:lang='en-GB'>"
            + "<!--c1--><?pi one?>"
            + "<book id='b1' year='1999' price='10.5'><title>Alpha</title><p:note>n1</p:note></book>"
            + "<book id='b2' year='2005' price='7'><title>Beta <![CDATA[and]]> Gamma</title>"
            + "<author>X</author><author>Y</author></book>"
            + "<book id='b3' year='2010'><title lang='de'>  Delta   Epsilon </title><price>3.25</price></book>"
            + "<p:book p:id='q'>Z</p:book>"
            + "<empty/>text<?pi two?><!--c2--></lib>";

    static String describe(Node n) {
        switch (n.getNodeType()) {
            case Node.ELEMENT_NODE:
                return "<" + n.getNodeName() + ">";
            case Node.ATTRIBUTE_NODE:
                return "@" + n.getNodeName() + "=" + n.getNodeValue();
            case Node.TEXT_NODE:
            case Node.CDATA_SECTION_NODE:
                return "'" + n.getNodeValue() + "'";
            case Node.COMMENT_NODE:
                return "#comment " + n.getNodeValue();
            case Node.PROCESSING_INSTRUCTION_NODE:
                return "?" + n.getNodeName() + " " + n.getNodeValue();
            case Node.DOCUMENT_NODE:
                return "#document";
            default:
                return "?" + n.getNodeType();
        }
    }

    static String list(NodeList l) {
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < l.getLength(); i++) {
            b.append(i == 0 ? "" : ", ").append(describe(l.item(i)));
        }
        return b.append("]").toString();
    }

    static void all(XPath xp, String expr, Object ctx) {
        StringBuilder b = new StringBuilder(expr).append(" =>");
        try {
            b.append(" str=").append(xp.evaluate(expr, ctx, XPathConstants.STRING));
            b.append(" num=").append(xp.evaluate(expr, ctx, XPathConstants.NUMBER));
            b.append(" bool=").append(xp.evaluate(expr, ctx, XPathConstants.BOOLEAN));
            Node n = (Node) xp.evaluate(expr, ctx, XPathConstants.NODE);
            b.append(" node=").append(n == null ? "null" : describe(n));
            b.append(" set=").append(list((NodeList) xp.evaluate(expr, ctx, XPathConstants.NODESET)));
        } catch (XPathExpressionException e) {
            b.append(" ! ").append(e.getCause() != null ? e.getCause().getMessage() : e.getMessage());
        }
        System.out.println(b);
    }

    public static void main(String[] args) throws Exception {
        DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
        f.setNamespaceAware(true);
        Document doc = f.newDocumentBuilder().parse(new InputSource(new StringReader(DOC)));
        XPath xp = XPathFactory.newInstance().newXPath();
        xp.setNamespaceContext(new NamespaceContext() {
            public String getNamespaceURI(String prefix) {
                return prefix.equals("p") || prefix.equals("q") ? "urn:p" : prefix.equals("f") ? "urn:f" : null;
            }

            public String getPrefix(String uri) {
                return null;
            }

            public Iterator<String> getPrefixes(String uri) {
                return null;
            }
        });
        String[] paths = {
            "/", "/lib", "/lib/*", "//title", "//book[2]/title", "//book[last()]/@year", "//book/@*",
            "//@id", "/lib/node()", "//text()", "//comment()", "//processing-instruction()",
            "//processing-instruction('pi')", "//processing-instruction('none')", "//p:*", "//p:book/@p:id",
            "//q:note", "//*[local-name()='book']", "//book[@year > 2000]", "//book[title = 'Alpha']",
            "//book[author='Y']/@id", "//book[not(@price)]", "//author[1]", "(//author)[2]", "//author[last()]",
            "//title/..", "//title/parent::book/@id", "//author/ancestor::*", "//author[2]/ancestor-or-self::*[1]",
            "//author[1]/preceding-sibling::*", "//author[1]/following-sibling::node()",
            "//book[1]/following::*[1]", "//book[3]/preceding::*", "//book[2]/preceding::title",
            "//book[2]/@year/following::*[2]", "//book[2]/@year/preceding::*", "//book[2]/descendant::text()",
            "/lib/descendant-or-self::book[1]", "//book[position() = 2 or position() = 3]/@id", "//book[3]/self::*",
            "//book[1]/@year/parent::*", "//book[1]/@year/ancestor::*", "//*[@id][2]", "//book[@id='b2'] | //empty",
            "//empty | //book[@id='b2'] | //lib", "id('b3 b1')/title", "id(//book/@id)", "//book[2]/title/text()",
            "/lib/text()", "//title[lang('de')]", "//*[lang('en')][1]", "//book[.//author]", "//book[price]/@id",
            "//book[@price < 8]/@id", "//@year[. >= 2005]", "//book[1]/namespace::*", "name(//book[1]/namespace::*)",
            "/lib/book/title[starts-with(., 'B')]", "//*[count(*) = 2]", "//*[count(*)=0][not(node())]",
            "/descendant::*[3]", "//book/child::title[contains(.,'Gam')]", "//title[string-length() > 10]",
            "sum(//@price)", "sum(//book/@year) div count(//book)", "count(//node())", "count(//*)",
            "count(/lib/@*)", "string(//book)", "string(/)", "local-name(//p:book)", "name(//p:book)",
            "namespace-uri(//p:note)", "name(/)", "name(//comment())",
            "local-name(//@p:id)", "name(//@p:id)", "string(//book[1]/@year)", "//book[2]/title = 'Beta and Gamma'",
            "//book/@year = 2005", "//book/@year != 2005", "//book/@year < //book/@price", "//book/@year = //title",
            "//author = //book/@id", "//book = true()", "//nothing = false()", "//nothing != ''",
            "//nothing = //nothing", "2 > //book/@price", "'7' = //@price", "//@price > '8'", ".", "..", "self::node()",
        };
        for (String p : paths) {
            all(xp, p, doc);
        }
        Node book2 = (Node) xp.evaluate("//book[2]", doc, XPathConstants.NODE);
        String[] relative = {".", "title", "../book[1]/title", "@*", "string()", "position()", "last()", "name()",
            "preceding-sibling::node()[1]", "following-sibling::*[2]/@id", "count(ancestor::node())", "/lib/empty"};
        for (String p : relative) {
            all(xp, "[book2] " + p, null);
            all(xp, p, book2);
        }
        String[] values = {
            "1.0", "-0", "0.5", ".5", "5.", "1 div 0", "-1 div 0", "0 div 0", "1 div 3", "2 div 3", "10 div 4",
            "0.1 + 0.2", "1000000 * 1000000 * 1000000 * 10000", "1 div 1000000000", "12345678901234567890",
            "-123.456", "7 mod 3", "-7 mod 3", "7 mod -3", "5.5 mod 2", "2 - -2", "3-2", "- - 3", "2*3", "6 div 4 * 2",
            "1 + 2 = 3", "1 < 2 < 3", "3 > 2 > 1", "true() = 1", "'' = false()", "'abc' = 'abc'", "'1' = 1",
            "'1.0' = 1", "'x' != 'y'", "1 and 0", "1 or 0", "0 or ''", "'0' and 'false'", "not(0)", "boolean('')",
            "number('  12.5  ')", "number('1e3')", "number('+1')", "number('-.5')", "number('.')", "number('')",
            "number(true())", "number('1.')", "number('- 1')", "floor(-1.5)", "ceiling(-1.5)", "ceiling(-0.5)",
            "round(2.5)", "round(-2.5)", "round(-0.4)", "round(0 div 0)", "round(1 div 0)", "floor(2)",
            "string(-0.0000001)", "string(123456789012345.5)", "string(1.5e300 * 1e10)", "concat('a', 1, true())",
            "substring('12345', 2, 3)", "substring('12345', 2)", "substring('12345', 1.5, 2.6)",
            "substring('12345', 0, 3)", "substring('12345', 0 div 0, 3)", "substring('12345', 1, 0 div 0)",
            "substring('12345', -42, 1 div 0)", "substring('12345', -1 div 0, 1 div 0)", "substring('12345', 7)",
            "substring-before('1999/04/01', '/')", "substring-after('1999/04/01', '/')", "substring-after('a', 'b')",
            "substring-before('abc', '')", "substring-after('abc', '')", "contains('abc', '')", "starts-with('', '')",
            "string-length('')", "string-length('abc')", "normalize-space('  a   b \t\n c  ')", "normalize-space('')",
            "translate('bar', 'abc', 'ABC')", "translate('--aaa--', 'abc-', 'ABC')", "translate('abc', 'aa', 'xy')",
            "true()", "false()", "string(true())", "'a' < 'b'", "'2' < '10'", "\"dq\"", "concat(\"it's\", 'x')",
            "string(1 = 1)", "boolean(0 div 0)", "-'3'", "--3", "count(/)", "1 - 1", "1-1", "div", "mod div mod",
        };
        for (String v : values) {
            all(xp, v, doc);
        }

        // variables and functions of the program
        xp.setXPathVariableResolver(new XPathVariableResolver() {
            public Object resolveVariable(QName name) {
                String n = name.getLocalPart();
                if (name.getNamespaceURI().equals("urn:p")) {
                    return "ns-" + n;
                }
                if (n.equals("year")) {
                    return 2005;
                }
                if (n.equals("title")) {
                    return "Alpha";
                }
                if (n.equals("yes")) {
                    return Boolean.TRUE;
                }
                if (n.equals("half")) {
                    return 0.5f;
                }
                return null;
            }
        });
        xp.setXPathFunctionResolver(new XPathFunctionResolver() {
            public XPathFunction resolveFunction(QName name, int arity) {
                if (!name.getNamespaceURI().equals("urn:f")) {
                    return null;
                }
                final String n = name.getLocalPart();
                return new XPathFunction() {
                    public Object evaluate(List args) throws XPathFunctionException {
                        StringBuilder b = new StringBuilder();
                        for (Object a : args) {
                            if (a instanceof NodeList) {
                                b.append("nodes").append(((NodeList) a).getLength());
                            } else {
                                b.append(a.getClass().getSimpleName()).append(':').append(a);
                            }
                            b.append(';');
                        }
                        if (n.equals("fail")) {
                            throw new XPathFunctionException("fails: " + b);
                        }
                        if (n.equals("twice")) {
                            return ((Double) args.get(0)) * 2;
                        }
                        if (n.equals("first")) {
                            return ((NodeList) args.get(0)).item(0);
                        }
                        return b.toString();
                    }
                };
            }
        });
        String[] programs = {
            "$year", "//book[@year = $year]/@id", "//book[title = $title]/@year", "$yes", "$half * 4", "$p:v",
            "$nothing", "f:show(1, 'a', true(), //book, $title, $yes)", "f:twice(21)", "f:twice(f:twice(1)) + 1",
            "string(f:first(//book[3]/title))", "f:fail(1)", "f:none()",
        };
        for (String p : programs) {
            all(xp, p, doc);
        }
        try {
            xp.evaluate("f:fail(//author)", doc);
        } catch (XPathFunctionException e) {
            System.out.println("function exception: " + e.getMessage());
        }

        // compiled expressions keep the resolvers they were compiled with
        XPathExpression years = xp.compile("//book[@year > $year]/title");
        System.out.println(list((NodeList) years.evaluate(doc, XPathConstants.NODESET)));
        System.out.println(years.evaluate(doc));
        System.out.println(years.evaluate(new InputSource(new StringReader("<x><book year='3000'><title>T</title></book></x>"))));
        System.out.println(xp.evaluate("count(//*)", new InputSource(new StringReader("<a><b/><c><d/></c></a>"))));
        System.out.println(xp.evaluate("/a/b", new InputSource(new StringReader("<a xmlns='urn:d'><b>nons</b></a>"))));
        System.out.println(xp.evaluate("1 + 2", (Object) null));

        // a document without namespaces
        DocumentBuilderFactory plain = DocumentBuilderFactory.newInstance();
        Document flat = plain.newDocumentBuilder().parse(new InputSource(new StringReader(
                "<r><a:b xmlns:a='urn:a'>1</a:b><c>2</c></r>")));
        XPath bare = XPathFactory.newInstance().newXPath();
        for (String p : new String[] {"count(//*)", "name(/r/*[1])", "local-name(/r/*[1])", "string(/r/c)", "//a:b"}) {
            all(bare, p, flat);
        }
        bare.reset();
        System.out.println(bare.getNamespaceContext() + " " + bare.getXPathVariableResolver());
        System.out.println(Arrays.asList(XPathConstants.STRING, XPathConstants.NUMBER, XPathConstants.BOOLEAN,
                XPathConstants.NODE, XPathConstants.NODESET, XPathConstants.DOM_OBJECT_MODEL));
    }
}
