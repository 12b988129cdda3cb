package com.vantri.kelvra.xml;

import java.io.IOException;
import java.util.ArrayList;
import javax.xml.namespace.NamespaceContext;
import javax.xml.namespace.QName;
import javax.xml.transform.TransformerException;
import javax.xml.xpath.XPath;
import javax.xml.xpath.XPathConstants;
import javax.xml.xpath.XPathExpression;
import javax.xml.xpath.XPathExpressionException;
import javax.xml.xpath.XPathFunctionException;
import javax.xml.xpath.XPathFunctionResolver;
import javax.xml.xpath.XPathVariableResolver;
import org.w3c.dom.Node;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;

/** The library's XPath: compiles with XPathParser and evaluates over any DOM. */
final class XPathImpl implements XPath {
    private final XPathVariableResolver initialVariables;
    private final XPathFunctionResolver initialFunctions;
    private XPathVariableResolver variables;
    private XPathFunctionResolver functions;
    private NamespaceContext namespaces;

    XPathImpl(XPathVariableResolver variables, XPathFunctionResolver functions) {
        this.initialVariables = variables;
        this.initialFunctions = functions;
        this.variables = variables;
        this.functions = functions;
    }

    public void reset() {
        variables = initialVariables;
        functions = initialFunctions;
        namespaces = null;
    }

    public void setXPathVariableResolver(XPathVariableResolver resolver) {
        if (resolver == null) {
            throw new NullPointerException("XPathVariableResolver argument can not be null");
        }
        variables = resolver;
    }

    public XPathVariableResolver getXPathVariableResolver() { return variables; }

    public void setXPathFunctionResolver(XPathFunctionResolver resolver) {
        if (resolver == null) {
            throw new NullPointerException("XPathFunctionResolver argument can not be null");
        }
        functions = resolver;
    }

    public XPathFunctionResolver getXPathFunctionResolver() { return functions; }

    public void setNamespaceContext(NamespaceContext context) {
        if (context == null) {
            throw new NullPointerException("NamespaceContext argument can not be null");
        }
        namespaces = context;
    }

    public NamespaceContext getNamespaceContext() { return namespaces; }

    private XPathExpr parse(String expression) throws XPathExpressionException {
        if (expression == null) {
            throw new NullPointerException("XPath expression argument can not be null");
        }
        try {
            return XPathParser.parse(expression, namespaces);
        } catch (TransformerException e) {
            throw new XPathExpressionException(e);
        }
    }

    public XPathExpression compile(String expression) throws XPathExpressionException {
        XPathExpr e = parse(expression);
        XPathExpr.Env env = new XPathExpr.Env();
        env.variables = variables;
        env.functions = functions;
        return new Compiled(e, env);
    }

    public Object evaluate(String expression, Object item, QName returnType) throws XPathExpressionException {
        XPathExpr e = parse(expression);
        checkType(returnType);
        XPathExpr.Env env = new XPathExpr.Env();
        env.variables = variables;
        env.functions = functions;
        return run(e, env, item, returnType);
    }

    public String evaluate(String expression, Object item) throws XPathExpressionException {
        return (String) evaluate(expression, item, XPathConstants.STRING);
    }

    public Object evaluate(String expression, InputSource source, QName returnType) throws XPathExpressionException {
        if (source == null) {
            throw new NullPointerException("Source argument can not be null");
        }
        XPathExpr e = parse(expression);
        checkType(returnType);
        XPathExpr.Env env = new XPathExpr.Env();
        env.variables = variables;
        env.functions = functions;
        return run(e, env, read(source), returnType);
    }

    public String evaluate(String expression, InputSource source) throws XPathExpressionException {
        return (String) evaluate(expression, source, XPathConstants.STRING);
    }

    static void checkType(QName returnType) {
        if (returnType == null) {
            throw new NullPointerException("returnType argument can not be null");
        }
        if (!returnType.equals(XPathConstants.STRING) && !returnType.equals(XPathConstants.NUMBER)
                && !returnType.equals(XPathConstants.BOOLEAN) && !returnType.equals(XPathConstants.NODE)
                && !returnType.equals(XPathConstants.NODESET)) {
            throw new IllegalArgumentException("UnSupported Return Type : " + returnType);
        }
    }

    static Node read(InputSource source) throws XPathExpressionException {
        DocumentBuilderFactoryImpl factory = new DocumentBuilderFactoryImpl();
        factory.setNamespaceAware(true);
        try {
            return new DocumentBuilderImpl(factory).parse(source);
        } catch (SAXException e) {
            throw new XPathExpressionException(e);
        } catch (IOException e) {
            throw new XPathExpressionException(e);
        }
    }

    /** Evaluates a compiled expression on an item (a node, or null for none) into the asked type. */
    static Object run(XPathExpr e, XPathExpr.Env env, Object item, QName type) throws XPathExpressionException {
        Node context = item == null ? new DocumentImpl() : (Node) item;
        try {
            // Outside any node list the position is -1 and the size 0, as Java's own evaluator has them.
            Object v = e.eval(new XPathExpr.Ctx(env, context, -1, 0));
            if (type.equals(XPathConstants.STRING)) {
                return XPathExpr.str(v);
            }
            if (type.equals(XPathConstants.NUMBER)) {
                return XPathExpr.num(v);
            }
            if (type.equals(XPathConstants.BOOLEAN)) {
                return XPathExpr.bool(v);
            }
            ArrayList<Node> nodes = XPathExpr.nodes(v);
            if (type.equals(XPathConstants.NODE)) {
                return nodes.isEmpty() ? null : nodes.get(0);
            }
            return new XPathNodes.List(nodes);
        } catch (XPathExpr.Failure f) {
            if (f.reason instanceof XPathFunctionException) {
                throw (XPathFunctionException) f.reason;
            }
            throw new XPathExpressionException(f.reason);
        }
    }

    /** A compiled expression, bound to the resolvers in force when it was compiled. */
    static final class Compiled implements XPathExpression {
        private final XPathExpr expr;
        private final XPathExpr.Env env;

        Compiled(XPathExpr expr, XPathExpr.Env env) {
            this.expr = expr;
            this.env = env;
        }

        public Object evaluate(Object item, QName returnType) throws XPathExpressionException {
            checkType(returnType);
            return run(expr, env, item, returnType);
        }

        public String evaluate(Object item) throws XPathExpressionException {
            return (String) evaluate(item, XPathConstants.STRING);
        }

        public Object evaluate(InputSource source, QName returnType) throws XPathExpressionException {
            if (source == null) {
                throw new NullPointerException("Source argument can not be null");
            }
            checkType(returnType);
            return run(expr, env, read(source), returnType);
        }

        public String evaluate(InputSource source) throws XPathExpressionException {
            return (String) evaluate(source, XPathConstants.STRING);
        }
    }
}
