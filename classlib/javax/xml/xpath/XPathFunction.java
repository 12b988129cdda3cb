package javax.xml.xpath;

import java.util.List;

/** A function a program adds to XPath expressions. */
public interface XPathFunction {
    Object evaluate(List args) throws XPathFunctionException;
}
