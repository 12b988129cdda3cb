package javax.xml.xpath;

import javax.xml.namespace.QName;

/** Supplies the values of the variables of XPath expressions. */
public interface XPathVariableResolver {
    Object resolveVariable(QName variableName);
}
