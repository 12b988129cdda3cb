package javax.xml.xpath;

import javax.xml.namespace.QName;

/** Finds a program's function by name and number of arguments. */
public interface XPathFunctionResolver {
    XPathFunction resolveFunction(QName functionName, int arity);
}
