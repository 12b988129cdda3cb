import javax.xml.xpath.XPath;
import javax.xml.xpath.XPathConstants;
import javax.xml.xpath.XPathExpression;
import javax.xml.xpath.XPathExpressionException;
import javax.xml.xpath.XPathFactory;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;

/**
 * Evaluates expressions without a context item. Java 8 evaluates them on an empty document; later
 * Java versions refuse the ones that need a context node, so this program has its own expected output.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        XPath xp = XPathFactory.newInstance().newXPath();
        String[] exprs = {"1 + 2", "count(/*)", "count(//node())", "string(.)", "name(/)", "/r", "boolean(/)",
            "concat('a', string(/))"};
        for (String e : exprs) {
            try {
                System.out.println(e + " => str=" + xp.evaluate(e, (Object) null) + " num="
                        + xp.evaluate(e, (Object) null, XPathConstants.NUMBER));
            } catch (XPathExpressionException x) {
                System.out.println(e + " => " + x.getCause().getMessage());
            }
        }
        XPathExpression root = xp.compile("/");
        Node doc = (Node) root.evaluate((Object) null, XPathConstants.NODE);
        System.out.println("root type " + doc.getNodeType() + " children " + doc.getChildNodes().getLength());
        NodeList none = (NodeList) xp.evaluate("//*", (Object) null, XPathConstants.NODESET);
        System.out.println("elements " + none.getLength());
    }
}
