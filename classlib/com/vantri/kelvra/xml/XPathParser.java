package com.vantri.kelvra.xml;

import java.util.ArrayList;
import javax.xml.namespace.NamespaceContext;
import javax.xml.namespace.QName;
import javax.xml.transform.TransformerException;

/** Reads the text of an XPath 1.0 expression into a tree of XPathExpr. */
final class XPathParser {
    // Token kinds
    private static final int END = 0;
    private static final int NUMBER = 1;
    private static final int LITERAL = 2;
    private static final int NAME = 3;        // QName, NCName:* or *
    private static final int VARIABLE = 4;
    private static final int SYMBOL = 5;      // punctuation and operators
    private static final int OPERATOR = 6;    // and, or, mod, div, or * as multiplication
    private static final int FUNCTION = 7;    // a name before '('
    private static final int AXIS = 8;        // a name before '::'

    private final String text;
    private final NamespaceContext namespaces;
    private final ArrayList<Integer> kinds = new ArrayList<Integer>();
    private final ArrayList<String> tokens = new ArrayList<String>();
    private int at;

    private XPathParser(String text, NamespaceContext namespaces) {
        this.text = text;
        this.namespaces = namespaces;
    }

    static XPathExpr parse(String text, NamespaceContext namespaces) throws TransformerException {
        XPathParser p = new XPathParser(text, namespaces);
        p.tokenize();
        if (p.tokens.isEmpty()) {
            throw new TransformerException("Empty expression!");
        }
        XPathExpr e = p.orExpr();
        if (p.kind() != END) {
            StringBuilder b = new StringBuilder("Extra illegal tokens: ");
            for (int i = p.at; i < p.tokens.size(); i++) {
                b.append(i == p.at ? "" : ", ").append('\'').append(p.tokens.get(i)).append('\'');
            }
            throw new TransformerException(b.toString());
        }
        return e;
    }

    // ---- Tokens ----

    private static boolean nameStart(char c) {
        return XmlReaderImpl.isNameStart(c) && c != ':';
    }

    private static boolean nameChar(char c) {
        return XmlReaderImpl.isNameChar(c) && c != ':';
    }

    private void add(int kind, String token) {
        kinds.add(kind);
        tokens.add(token);
    }

    /** Whether a '*' or a name at this point is an operator: something precedes that is not one. */
    private boolean operatorPlace() {
        if (tokens.isEmpty()) {
            return false;
        }
        int k = kinds.get(kinds.size() - 1);
        String t = tokens.get(tokens.size() - 1);
        if (k == OPERATOR) {
            return false;
        }
        if (k == SYMBOL) {
            return t.equals(")") || t.equals("]") || t.equals(".") || t.equals("..");
        }
        return k != AXIS && k != FUNCTION;
    }

    private void tokenize() throws TransformerException {
        int n = text.length();
        int i = 0;
        while (i < n) {
            char c = text.charAt(i);
            if (XPathExpr.isSpace(c)) {
                i++;
                continue;
            }
            int start = i;
            if (c == '"' || c == '\'') {
                int close = text.indexOf(c, i + 1);
                if (close < 0) {
                    throw new TransformerException("misquoted literal... expected "
                            + (c == '"' ? "double" : "single") + " quote!");
                }
                add(LITERAL, text.substring(i + 1, close));
                i = close + 1;
            } else if ((c >= '0' && c <= '9') || (c == '.' && i + 1 < n && Character.isDigit(text.charAt(i + 1)))) {
                while (i < n && (Character.isLetterOrDigit(text.charAt(i)) || text.charAt(i) == '.')) {
                    i++;
                }
                String num = text.substring(start, i);
                if (Double.isNaN(XPathExpr.num(num))) {
                    throw new TransformerException(num + " could not be formatted to a number!");
                }
                add(NUMBER, num);
            } else if (c == '$') {
                i++;
                int e = qname(i);
                if (e == i) {
                    throw new TransformerException("A location path was expected, but the following token was encountered:  $");
                }
                add(VARIABLE, text.substring(i, e));
                i = e;
            } else if (c == '*' && operatorPlace()) {
                add(OPERATOR, "*");
                i++;
            } else if (c == '*' || nameStart(c)) {
                int e = c == '*' ? i + 1 : qname(i);
                String name = text.substring(i, e);
                i = e;
                if (!name.equals("*") && operatorPlace()
                        && (name.equals("and") || name.equals("or") || name.equals("mod") || name.equals("div"))) {
                    add(OPERATOR, name);
                    continue;
                }
                int j = i;
                while (j < n && XPathExpr.isSpace(text.charAt(j))) {
                    j++;
                }
                if (j < n && text.charAt(j) == '(' && !name.equals("*")) {
                    add(FUNCTION, name);
                } else if (j + 1 < n && text.charAt(j) == ':' && text.charAt(j + 1) == ':') {
                    add(AXIS, name);
                    i = j + 2;
                } else {
                    add(NAME, name);
                }
            } else {
                String two = i + 1 < n ? text.substring(i, i + 2) : "";
                if (two.equals("//") || two.equals("!=") || two.equals("<=") || two.equals(">=") || two.equals("..")
                        || two.equals("::")) {
                    add(SYMBOL, two);
                    i += 2;
                } else if ("/|+-=<>()[].@,".indexOf(c) >= 0) {
                    add(SYMBOL, String.valueOf(c));
                    i++;
                } else {
                    add(SYMBOL, text.substring(i));
                    i = n;
                }
            }
        }
    }

    /** The end of a QName or NCName:* starting at i (i itself when there is none). */
    private int qname(int i) {
        int n = text.length();
        if (i >= n || !nameStart(text.charAt(i))) {
            return i;
        }
        int e = i + 1;
        while (e < n && nameChar(text.charAt(e))) {
            e++;
        }
        if (e + 1 < n && text.charAt(e) == ':' && text.charAt(e + 1) != ':') {
            if (text.charAt(e + 1) == '*') {
                return e + 2;
            }
            if (nameStart(text.charAt(e + 1))) {
                e += 2;
                while (e < n && nameChar(text.charAt(e))) {
                    e++;
                }
            }
        }
        return e;
    }

    private int kind() {
        return at < kinds.size() ? kinds.get(at) : END;
    }

    private String token() {
        return at < tokens.size() ? tokens.get(at) : "";
    }

    private boolean isSymbol(String s) {
        return kind() == SYMBOL && token().equals(s);
    }

    private boolean isOperator(String s) {
        return kind() == OPERATOR && token().equals(s);
    }

    private void expect(String s) throws TransformerException {
        if (!isSymbol(s)) {
            throw new TransformerException("Expected " + s + ", but found: " + token());
        }
        at++;
    }

    // ---- Expressions ----

    private XPathExpr orExpr() throws TransformerException {
        XPathExpr e = andExpr();
        while (isOperator("or")) {
            at++;
            e = new XPathExpr.Binary(XPathExpr.OR, e, andExpr());
        }
        return e;
    }

    private XPathExpr andExpr() throws TransformerException {
        XPathExpr e = equalityExpr();
        while (isOperator("and")) {
            at++;
            e = new XPathExpr.Binary(XPathExpr.AND, e, equalityExpr());
        }
        return e;
    }

    private XPathExpr equalityExpr() throws TransformerException {
        XPathExpr e = relationalExpr();
        while (isSymbol("=") || isSymbol("!=")) {
            int op = token().equals("=") ? XPathExpr.EQ : XPathExpr.NE;
            at++;
            e = new XPathExpr.Binary(op, e, relationalExpr());
        }
        return e;
    }

    private XPathExpr relationalExpr() throws TransformerException {
        XPathExpr e = additiveExpr();
        while (isSymbol("<") || isSymbol("<=") || isSymbol(">") || isSymbol(">=")) {
            String t = token();
            int op = t.equals("<") ? XPathExpr.LT : t.equals("<=") ? XPathExpr.LE : t.equals(">") ? XPathExpr.GT : XPathExpr.GE;
            at++;
            e = new XPathExpr.Binary(op, e, additiveExpr());
        }
        return e;
    }

    private XPathExpr additiveExpr() throws TransformerException {
        XPathExpr e = multiplicativeExpr();
        while (isSymbol("+") || isSymbol("-")) {
            int op = token().equals("+") ? XPathExpr.PLUS : XPathExpr.MINUS;
            at++;
            e = new XPathExpr.Binary(op, e, multiplicativeExpr());
        }
        return e;
    }

    private XPathExpr multiplicativeExpr() throws TransformerException {
        XPathExpr e = unaryExpr();
        while (isOperator("*") || isOperator("div") || isOperator("mod")) {
            String t = token();
            int op = t.equals("*") ? XPathExpr.TIMES : t.equals("div") ? XPathExpr.DIV : XPathExpr.MOD;
            at++;
            e = new XPathExpr.Binary(op, e, unaryExpr());
        }
        return e;
    }

    private XPathExpr unaryExpr() throws TransformerException {
        if (isSymbol("-")) {
            at++;
            if (isSymbol("-")) {
                // Java's XPath reads no minus after a minus.
                throw new TransformerException("A location path was expected, but the following token was encountered:  -");
            }
            return new XPathExpr.Negate(unaryExpr());
        }
        XPathExpr e = pathExpr();
        while (isSymbol("|")) {
            at++;
            e = new XPathExpr.Binary(XPathExpr.UNION, e, pathExpr());
        }
        return e;
    }

    private XPathExpr pathExpr() throws TransformerException {
        int k = kind();
        if (k == END) {
            throw new TransformerException("A location path was expected, but the end of the XPath expression was found instead.");
        }
        boolean primary = k == VARIABLE || k == LITERAL || k == NUMBER || isSymbol("(")
                || (k == FUNCTION && !isNodeType(token()));
        if (!primary) {
            return locationPath();
        }
        XPathExpr e = primaryExpr();
        ArrayList<XPathExpr> predicates = predicates();
        if (!predicates.isEmpty()) {
            e = new XPathExpr.Filter(e, predicates.toArray(new XPathExpr[0]));
        }
        if (isSymbol("/") || isSymbol("//")) {
            ArrayList<XPathExpr.Step> steps = new ArrayList<XPathExpr.Step>();
            relativePath(steps, true);
            return new XPathExpr.Path(XPathExpr.FROM_EXPR, e, steps.toArray(new XPathExpr.Step[0]));
        }
        return e;
    }

    private static boolean isNodeType(String name) {
        return name.equals("node") || name.equals("text") || name.equals("comment")
                || name.equals("processing-instruction");
    }

    private ArrayList<XPathExpr> predicates() throws TransformerException {
        ArrayList<XPathExpr> list = new ArrayList<XPathExpr>();
        while (isSymbol("[")) {
            at++;
            list.add(orExpr());
            expect("]");
        }
        return list;
    }

    private XPathExpr primaryExpr() throws TransformerException {
        int k = kind();
        String t = token();
        at++;
        if (k == VARIABLE) {
            return new XPathExpr.Variable(qname(t, true));
        }
        if (k == LITERAL) {
            return new XPathExpr.Constant(t);
        }
        if (k == NUMBER) {
            return new XPathExpr.Constant(Double.parseDouble(t));
        }
        if (k == SYMBOL) {
            XPathExpr e = orExpr();
            expect(")");
            return e;
        }
        expect("(");
        ArrayList<XPathExpr> args = new ArrayList<XPathExpr>();
        if (!isSymbol(")")) {
            args.add(orExpr());
            while (isSymbol(",")) {
                at++;
                args.add(orExpr());
            }
        }
        expect(")");
        XPathExpr[] a = args.toArray(new XPathExpr[0]);
        if (t.indexOf(':') >= 0) {
            return new XPathExpr.External(qname(t, false), a);
        }
        int f = XPathExpr.functionIndex(t);
        if (f < 0) {
            throw new TransformerException("Could not find function: " + t);
        }
        String wrong = XPathExpr.arityError(f, a.length);
        if (wrong != null) {
            throw new TransformerException(wrong);
        }
        return new XPathExpr.Call(f, a);
    }

    /** A prefixed name with its prefix bound through the namespace context. */
    private QName qname(String name, boolean unprefixedAllowed) throws TransformerException {
        int colon = name.indexOf(':');
        if (colon < 0) {
            return new QName(name);
        }
        String prefix = name.substring(0, colon);
        String uri = namespaces == null ? null : namespaces.getNamespaceURI(prefix);
        if (uri == null || uri.isEmpty()) {
            throw new TransformerException("Prefix must resolve to a namespace: " + prefix);
        }
        return new QName(uri, name.substring(colon + 1), prefix);
    }

    // ---- Location paths ----

    private XPathExpr locationPath() throws TransformerException {
        ArrayList<XPathExpr.Step> steps = new ArrayList<XPathExpr.Step>();
        if (isSymbol("/") || isSymbol("//")) {
            boolean slash = isSymbol("/");
            if (slash) {
                at++;
                if (startsStep()) {
                    relativePath(steps, false);
                }
            } else {
                relativePath(steps, true);
            }
            return new XPathExpr.Path(XPathExpr.FROM_ROOT, null, steps.toArray(new XPathExpr.Step[0]));
        }
        if (!startsStep()) {
            throw new TransformerException("A location path was expected, but the following token was encountered:  "
                    + token());
        }
        relativePath(steps, false);
        return new XPathExpr.Path(XPathExpr.FROM_CONTEXT, null, steps.toArray(new XPathExpr.Step[0]));
    }

    private boolean startsStep() {
        int k = kind();
        return k == NAME || k == AXIS || (k == FUNCTION && isNodeType(token())) || isSymbol("@") || isSymbol(".")
                || isSymbol("..");
    }

    /** Steps separated by '/' or '//'; with leadingSlash the first step follows one of them. */
    private void relativePath(ArrayList<XPathExpr.Step> steps, boolean leadingSlash) throws TransformerException {
        boolean first = !leadingSlash;
        while (true) {
            if (!first) {
                if (isSymbol("//")) {
                    steps.add(new XPathExpr.Step(XPathExpr.DESCENDANT_OR_SELF, XPathExpr.TEST_NODE, null, null,
                            new XPathExpr[0]));
                } else if (!isSymbol("/")) {
                    return;
                }
                at++;
                if (!startsStep()) {
                    throw new TransformerException("A location step was expected following the '/' or '//' token.");
                }
            }
            first = false;
            steps.add(step());
        }
    }

    private XPathExpr.Step step() throws TransformerException {
        if (isSymbol(".")) {
            at++;
            return new XPathExpr.Step(XPathExpr.SELF, XPathExpr.TEST_NODE, null, null, new XPathExpr[0]);
        }
        if (isSymbol("..")) {
            at++;
            return new XPathExpr.Step(XPathExpr.PARENT, XPathExpr.TEST_NODE, null, null, new XPathExpr[0]);
        }
        int axis = XPathExpr.CHILD;
        if (isSymbol("@")) {
            at++;
            axis = XPathExpr.ATTRIBUTE;
        } else if (kind() == AXIS) {
            axis = -1;
            for (int i = 0; i < XPathExpr.AXES.length; i++) {
                if (XPathExpr.AXES[i].equals(token())) {
                    axis = i;
                }
            }
            if (axis < 0) {
                throw new TransformerException("illegal axis name: " + token());
            }
            at++;
        }
        XPathExpr.Step s;
        if (kind() == FUNCTION && isNodeType(token())) {
            String type = token();
            at++;
            expect("(");
            String target = null;
            if (type.equals("processing-instruction") && !isSymbol(")")) {
                if (kind() != LITERAL) {
                    throw new TransformerException("Pattern literal (" + token() + ") needs to be quoted!");
                }
                target = token();
                at++;
            }
            expect(")");
            int test = type.equals("node") ? XPathExpr.TEST_NODE : type.equals("text") ? XPathExpr.TEST_TEXT
                    : type.equals("comment") ? XPathExpr.TEST_COMMENT : XPathExpr.TEST_PI;
            s = new XPathExpr.Step(axis, test, null, target, null);
        } else if (kind() == NAME) {
            String name = token();
            at++;
            s = nameStep(axis, name);
        } else {
            throw new TransformerException("A node test that matches either NCName:* or QName was expected.");
        }
        ArrayList<XPathExpr> p = predicates();
        return new XPathExpr.Step(s.axis, s.test, s.uri, s.local, p.toArray(new XPathExpr[0]));
    }

    private XPathExpr.Step nameStep(int axis, String name) throws TransformerException {
        if (name.equals("*")) {
            return new XPathExpr.Step(axis, XPathExpr.TEST_NAME, null, null, null);
        }
        int colon = name.indexOf(':');
        String local = colon < 0 ? name : name.substring(colon + 1);
        String uri = "";
        if (colon >= 0) {
            // Without a namespace context a prefixed name matches nothing.
            uri = namespaces == null ? XPathExpr.NO_URI : qname(name, false).getNamespaceURI();
        }
        return new XPathExpr.Step(axis, XPathExpr.TEST_NAME, uri, local.equals("*") ? null : local, null);
    }
}
