import java.io.StringReader;
import java.util.Iterator;
import javax.xml.XMLConstants;
import javax.xml.namespace.NamespaceContext;
import javax.xml.namespace.QName;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.xpath.XPath;
import javax.xml.xpath.XPathConstants;
import javax.xml.xpath.XPathExpressionException;
import javax.xml.xpath.XPathFactory;
import javax.xml.xpath.XPathFactoryConfigurationException;
import javax.xml.xpath.XPathVariableResolver;
import org.w3c.dom.Document;
import org.xml.sax.InputSource;

/** Bad XPath expressions, bad arguments and factory lookups, and the errors they give. */
public class Main {
    interface Step {
        Object run() throws Exception;
    }

    static void check(String what, Step step) {
        try {
            System.out.println(what + " => " + step.run());
        } catch (XPathExpressionException e) {
            Throwable c = e.getCause();
            System.out.println(what + " => " + e.getClass().getSimpleName() + ": "
                    + (c == null ? e.getMessage() : c.getMessage()));
        } catch (Exception e) {
            System.out.println(what + " => " + e);
        }
    }

    public static void main(String[] args) throws Exception {
        final Document d = DocumentBuilderFactory.newInstance().newDocumentBuilder()
                .parse(new InputSource(new StringReader("<r a='1'><b>x</b><b>y</b></r>")));
        final XPath xp = XPathFactory.newInstance().newXPath();
        String[] bad = {"//a[", "1 +", "foo()", "p:a", "(", "@", "a/", "child::", "bogus::a", "1 2", "1 2 3",
            "'abc", "\"abc", "count(1)", "a]", "", "  ", "sum('a')", "!", "/r/@", "1 = ", "-", "a[1", "node(",
            "text(1)", "processing-instruction(1)", "1e3", "1.5e0", "2 * ", "//b[1]]",
            "- -1", "@*/..", "/..", "//b/text()/..", "count(/r/@* | /r/b)", "/r/b[0]", "/r/b[1.5]", "/r/b[2.9]", "/r/b[0.5]", "/r/b[0 div 0]", "/r/b[last() div 2 + 1]", 
            "/r/b[true()]", "/r/b['']", "/r/b[position() = last()]", "*[*]", "r//b", "./r", "/r/b[.='y']/preceding::*"};
        for (final String e : bad) {
            check("'" + e + "'", new Step() {
                public Object run() throws Exception {
                    return xp.evaluate(e, d);
                }
            });
        }
        check("nodeset of a number", new Step() {
            public Object run() throws Exception {
                return xp.evaluate("1", d, XPathConstants.NODESET);
            }
        });
        check("node of a string", new Step() {
            public Object run() throws Exception {
                return xp.evaluate("'s'", d, XPathConstants.NODE);
            }
        });
        check("unknown type", new Step() {
            public Object run() throws Exception {
                return xp.evaluate("1+2", d, new QName("x"));
            }
        });
        check("null type", new Step() {
            public Object run() throws Exception {
                return xp.evaluate("1+2", d, null);
            }
        });
        check("null expression", new Step() {
            public Object run() throws Exception {
                return xp.evaluate(null, d);
            }
        });
        check("null compile", new Step() {
            public Object run() throws Exception {
                return xp.compile(null);
            }
        });
        check("null source", new Step() {
            public Object run() throws Exception {
                return xp.evaluate("/r", (InputSource) null);
            }
        });
        check("null compiled type", new Step() {
            public Object run() throws Exception {
                return xp.compile("1").evaluate(d, null);
            }
        });
        check("bad document", new Step() {
            public Object run() throws Exception {
                return xp.evaluate("1", new InputSource(new StringReader("<a>")));
            }
        });
        check("null namespace context", new Step() {
            public Object run() throws Exception {
                xp.setNamespaceContext(null);
                return null;
            }
        });
        check("null variable resolver", new Step() {
            public Object run() throws Exception {
                xp.setXPathVariableResolver(null);
                return null;
            }
        });
        check("null function resolver", new Step() {
            public Object run() throws Exception {
                xp.setXPathFunctionResolver(null);
                return null;
            }
        });
        xp.setNamespaceContext(new NamespaceContext() {
            public String getNamespaceURI(String prefix) {
                return null;
            }

            public String getPrefix(String uri) {
                return null;
            }

            public Iterator<String> getPrefixes(String uri) {
                return null;
            }
        });
        for (final String e : new String[] {"p:a", "//p:*", "p:f()", "$p:v"}) {
            check("unbound " + e, new Step() {
                public Object run() throws Exception {
                    return xp.evaluate(e, d);
                }
            });
        }
        xp.setXPathVariableResolver(new XPathVariableResolver() {
            public Object resolveVariable(QName name) {
                return null;
            }
        });
        check("variable resolved to null", new Step() {
            public Object run() throws Exception {
                return xp.evaluate("$v + 1", d);
            }
        });

        final XPathFactory f = XPathFactory.newInstance();
        check("feature null", new Step() {
            public Object run() throws Exception {
                f.setFeature(null, true);
                return null;
            }
        });
        check("feature unknown", new Step() {
            public Object run() throws Exception {
                f.setFeature("x", true);
                return null;
            }
        });
        check("get feature unknown", new Step() {
            public Object run() throws Exception {
                return f.getFeature("x");
            }
        });
        check("secure processing", new Step() {
            public Object run() throws Exception {
                boolean before = f.getFeature(XMLConstants.FEATURE_SECURE_PROCESSING);
                f.setFeature(XMLConstants.FEATURE_SECURE_PROCESSING, false);
                return before + " " + f.getFeature(XMLConstants.FEATURE_SECURE_PROCESSING);
            }
        });
        check("other model", new Step() {
            public Object run() throws Exception {
                return XPathFactory.newInstance("urn:x");
            }
        });
        check("empty model", new Step() {
            public Object run() throws Exception {
                return XPathFactory.newInstance("");
            }
        });
        check("null model", new Step() {
            public Object run() throws Exception {
                return XPathFactory.newInstance(null);
            }
        });
        check("dom model", new Step() {
            public Object run() throws Exception {
                return f.isObjectModelSupported(XPathFactory.DEFAULT_OBJECT_MODEL_URI) + " "
                        + f.isObjectModelSupported("urn:x") + " " + XPathFactory.DEFAULT_PROPERTY_NAME;
            }
        });
        check("factory variable resolver null", new Step() {
            public Object run() throws Exception {
                f.setXPathVariableResolver(null);
                return null;
            }
        });
        check("factory function resolver null", new Step() {
            public Object run() throws Exception {
                f.setXPathFunctionResolver(null);
                return null;
            }
        });
        check("named class missing", new Step() {
            public Object run() throws Exception {
                return XPathFactory.newInstance(XPathFactory.DEFAULT_OBJECT_MODEL_URI, "no.such.Factory", null);
            }
        });
        check("exception texts", new Step() {
            public Object run() throws Exception {
                return new XPathExpressionException("m").getMessage() + " | "
                        + new XPathFactoryConfigurationException(new IllegalStateException("c")).getMessage();
            }
        });
        check("null message", new Step() {
            public Object run() throws Exception {
                return new XPathExpressionException((String) null);
            }
        });
        check("null cause", new Step() {
            public Object run() throws Exception {
                return new XPathExpressionException((Throwable) null);
            }
        });
    }
}
