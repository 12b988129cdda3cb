package com.vantri.kelvra.xml;

import java.math.BigDecimal;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Locale;
import javax.xml.namespace.QName;
import javax.xml.transform.TransformerException;
import javax.xml.xpath.XPathFunction;
import javax.xml.xpath.XPathFunctionException;
import javax.xml.xpath.XPathFunctionResolver;
import javax.xml.xpath.XPathVariableResolver;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;

/**
 * A compiled XPath 1.0 expression and its evaluation. Values are Double, String, Boolean or a
 * node-set: an ArrayList of nodes in document order without repeats.
 */
abstract class XPathExpr {
    /** An error met while evaluating; the public API turns it into its checked exception. */
    static final class Failure extends RuntimeException {
        private static final long serialVersionUID = 1L;
        final Exception reason;

        Failure(Exception reason) {
            super(reason.getMessage());
            this.reason = reason;
        }
    }

    /** What an evaluation runs in: the program's resolvers. */
    static final class Env {
        XPathVariableResolver variables;
        XPathFunctionResolver functions;
    }

    /** The context of one evaluation step. */
    static final class Ctx {
        final Env env;
        final Node node;
        final int position;
        final int size;

        Ctx(Env env, Node node, int position, int size) {
            this.env = env;
            this.node = node;
            this.position = position;
            this.size = size;
        }
    }

    abstract Object eval(Ctx c);

    static Failure fail(String message) {
        return new Failure(new TransformerException(message));
    }

    // ---- Conversions ----

    static String typeName(Object v) {
        if (v instanceof Double) {
            return "#NUMBER";
        }
        if (v instanceof Boolean) {
            return "#BOOLEAN";
        }
        if (v instanceof String) {
            return "#STRING";
        }
        return "#UNKNOWN (" + v.getClass().getName() + ")";
    }

    @SuppressWarnings("unchecked")
    static ArrayList<Node> nodes(Object v) {
        if (v instanceof ArrayList) {
            return (ArrayList<Node>) v;
        }
        throw fail("Can not convert " + typeName(v) + " to a NodeList!");
    }

    static boolean bool(Object v) {
        if (v instanceof Boolean) {
            return (Boolean) v;
        }
        if (v instanceof Double) {
            double d = (Double) v;
            return d != 0 && d == d;
        }
        if (v instanceof String) {
            return ((String) v).length() > 0;
        }
        return !nodes(v).isEmpty();
    }

    static double num(Object v) {
        if (v instanceof Double) {
            return (Double) v;
        }
        if (v instanceof Boolean) {
            return (Boolean) v ? 1 : 0;
        }
        return num(str(v));
    }

    static String str(Object v) {
        if (v instanceof String) {
            return (String) v;
        }
        if (v instanceof Double) {
            return format((Double) v);
        }
        if (v instanceof Boolean) {
            return v.toString();
        }
        ArrayList<Node> n = nodes(v);
        return n.isEmpty() ? "" : XPathNodes.stringValue(n.get(0));
    }

    static boolean isSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    /** A string as an XPath number: optional minus, digits with an optional point, blanks around. */
    static double num(String s) {
        int b = 0;
        int e = s.length();
        while (b < e && isSpace(s.charAt(b))) {
            b++;
        }
        while (e > b && isSpace(s.charAt(e - 1))) {
            e--;
        }
        int i = b;
        if (i < e && s.charAt(i) == '-') {
            i++;
        }
        int digits = 0;
        boolean point = false;
        for (; i < e; i++) {
            char c = s.charAt(i);
            if (c >= '0' && c <= '9') {
                digits++;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                return Double.NaN;
            }
        }
        if (digits == 0) {
            return Double.NaN;
        }
        return Double.parseDouble(s.substring(b, e));
    }

    /** A number as XPath writes it: no exponent, no ".0" on whole numbers, NaN and Infinity by name. */
    static String format(double d) {
        if (d != d) {
            return "NaN";
        }
        if (Double.isInfinite(d)) {
            return d > 0 ? "Infinity" : "-Infinity";
        }
        if (d == 0) {
            return "0";
        }
        if (d == Math.rint(d) && Math.abs(d) < 1e15) {
            return Long.toString((long) d);
        }
        return new BigDecimal(Double.toString(d)).stripTrailingZeros().toPlainString();
    }

    /** A value the program gave (a variable's or a function's result) as an XPath value. */
    static Object fromJava(Object v) {
        if (v instanceof String || v instanceof Boolean || v instanceof Double) {
            return v;
        }
        if (v instanceof Number) {
            return ((Number) v).doubleValue();
        }
        if (v instanceof Node) {
            ArrayList<Node> l = new ArrayList<Node>();
            l.add((Node) v);
            return l;
        }
        if (v instanceof NodeList) {
            NodeList nl = (NodeList) v;
            ArrayList<Node> l = new ArrayList<Node>();
            for (int i = 0; i < nl.getLength(); i++) {
                l.add(nl.item(i));
            }
            return XPathNodes.inOrder(l);
        }
        return v.toString();
    }

    // ---- Expressions ----

    static final class Constant extends XPathExpr {
        final Object value;

        Constant(Object value) {
            this.value = value;
        }

        Object eval(Ctx c) {
            return value;
        }
    }

    static final class Variable extends XPathExpr {
        final QName name;

        Variable(QName name) {
            this.name = name;
        }

        Object eval(Ctx c) {
            if (c.env.variables == null) {
                throw fail("Variable resolver is null: cannot resolve variable " + name.getLocalPart());
            }
            Object v = c.env.variables.resolveVariable(name);
            if (v == null) {
                throw fail("resolveVariable for variable " + name.getLocalPart() + " returning null");
            }
            return fromJava(v);
        }
    }

    static final class Negate extends XPathExpr {
        final XPathExpr operand;

        Negate(XPathExpr operand) {
            this.operand = operand;
        }

        Object eval(Ctx c) {
            return -num(operand.eval(c));
        }
    }

    static final int OR = 0;
    static final int AND = 1;
    static final int EQ = 2;
    static final int NE = 3;
    static final int LT = 4;
    static final int LE = 5;
    static final int GT = 6;
    static final int GE = 7;
    static final int PLUS = 8;
    static final int MINUS = 9;
    static final int TIMES = 10;
    static final int DIV = 11;
    static final int MOD = 12;
    static final int UNION = 13;

    static final class Binary extends XPathExpr {
        final int op;
        final XPathExpr left;
        final XPathExpr right;

        Binary(int op, XPathExpr left, XPathExpr right) {
            this.op = op;
            this.left = left;
            this.right = right;
        }

        Object eval(Ctx c) {
            switch (op) {
                case OR:
                    return bool(left.eval(c)) || bool(right.eval(c));
                case AND:
                    return bool(left.eval(c)) && bool(right.eval(c));
                case PLUS:
                    return num(left.eval(c)) + num(right.eval(c));
                case MINUS:
                    return num(left.eval(c)) - num(right.eval(c));
                case TIMES:
                    return num(left.eval(c)) * num(right.eval(c));
                case DIV:
                    return num(left.eval(c)) / num(right.eval(c));
                case MOD:
                    return num(left.eval(c)) % num(right.eval(c));
                case UNION: {
                    ArrayList<Node> all = new ArrayList<Node>(nodes(left.eval(c)));
                    all.addAll(nodes(right.eval(c)));
                    return XPathNodes.inOrder(all);
                }
                default:
                    return compare(op, left.eval(c), right.eval(c));
            }
        }
    }

    private static boolean isNodes(Object v) {
        return v instanceof ArrayList;
    }

    /** The comparison of two values, node-sets compared by any pair of their members. */
    static boolean compare(int op, Object a, Object b) {
        if (isNodes(a) && isNodes(b)) {
            ArrayList<Node> nb = nodes(b);
            ArrayList<String> sb = new ArrayList<String>(nb.size());
            for (Node n : nb) {
                sb.add(XPathNodes.stringValue(n));
            }
            for (Node n : nodes(a)) {
                String s = XPathNodes.stringValue(n);
                for (String t : sb) {
                    if (compareAtoms(op, s, t)) {
                        return true;
                    }
                }
            }
            return false;
        }
        if (isNodes(a) || isNodes(b)) {
            boolean nodesFirst = isNodes(a);
            Object other = nodesFirst ? b : a;
            ArrayList<Node> ns = nodes(nodesFirst ? a : b);
            if (other instanceof Boolean) {
                Boolean set = !ns.isEmpty();
                return nodesFirst ? compareAtoms(op, set, other) : compareAtoms(op, other, set);
            }
            for (Node n : ns) {
                Object s = XPathNodes.stringValue(n);
                if (other instanceof Double) {
                    s = num((String) s);
                }
                if (nodesFirst ? compareAtoms(op, s, other) : compareAtoms(op, other, s)) {
                    return true;
                }
            }
            return false;
        }
        return compareAtoms(op, a, b);
    }

    private static boolean compareAtoms(int op, Object a, Object b) {
        if (op == EQ || op == NE) {
            boolean same;
            if (a instanceof Boolean || b instanceof Boolean) {
                same = bool(a) == bool(b);
            } else if (a instanceof Double || b instanceof Double) {
                same = num(a) == num(b);
            } else {
                same = str(a).equals(str(b));
            }
            return op == EQ ? same : !same;
        }
        double x = num(a);
        double y = num(b);
        switch (op) {
            case LT:
                return x < y;
            case LE:
                return x <= y;
            case GT:
                return x > y;
            default:
                return x >= y;
        }
    }

    // ---- Location paths ----

    static final String[] AXES = {"ancestor", "ancestor-or-self", "attribute", "child", "descendant",
        "descendant-or-self", "following", "following-sibling", "namespace", "parent", "preceding",
        "preceding-sibling", "self"};
    static final int ANCESTOR = 0;
    static final int ANCESTOR_OR_SELF = 1;
    static final int ATTRIBUTE = 2;
    static final int CHILD = 3;
    static final int DESCENDANT = 4;
    static final int DESCENDANT_OR_SELF = 5;
    static final int FOLLOWING = 6;
    static final int FOLLOWING_SIBLING = 7;
    static final int NAMESPACE = 8;
    static final int PARENT = 9;
    static final int PRECEDING = 10;
    static final int PRECEDING_SIBLING = 11;
    static final int SELF = 12;

    static boolean isReverse(int axis) {
        return axis == ANCESTOR || axis == ANCESTOR_OR_SELF || axis == PRECEDING || axis == PRECEDING_SIBLING
                || axis == PARENT;
    }

    private static void descendants(Node n, ArrayList<Node> out) {
        for (Node c = XPathNodes.firstChild(n); c != null; c = XPathNodes.nextSibling(c)) {
            out.add(c);
            descendants(c, out);
        }
    }

    /** The nodes of an axis from a node, in the axis's own order. */
    static void axis(int axis, Node n, ArrayList<Node> out) {
        switch (axis) {
            case SELF:
                out.add(n);
                return;
            case CHILD:
                if (n.getNodeType() != Node.ATTRIBUTE_NODE) {
                    XPathNodes.children(n, out);
                }
                return;
            case DESCENDANT_OR_SELF:
                out.add(n);
                // fall through
            case DESCENDANT:
                if (n.getNodeType() != Node.ATTRIBUTE_NODE) {
                    descendants(n, out);
                }
                return;
            case PARENT: {
                Node p = XPathNodes.parent(n);
                if (p != null) {
                    out.add(p);
                }
                return;
            }
            case ANCESTOR_OR_SELF:
                out.add(n);
                // fall through
            case ANCESTOR:
                for (Node p = XPathNodes.parent(n); p != null; p = XPathNodes.parent(p)) {
                    out.add(p);
                }
                return;
            case ATTRIBUTE:
                XPathNodes.attributes(n, out);
                return;
            case NAMESPACE:
                XPathNodes.namespaces(n, out);
                return;
            case FOLLOWING_SIBLING:
                for (Node s = XPathNodes.nextSibling(n); s != null; s = XPathNodes.nextSibling(s)) {
                    out.add(s);
                }
                return;
            case PRECEDING_SIBLING:
                for (Node s = XPathNodes.previousSibling(n); s != null; s = XPathNodes.previousSibling(s)) {
                    out.add(s);
                }
                return;
            case FOLLOWING: {
                Node x = n;
                if (n.getNodeType() == Node.ATTRIBUTE_NODE) {
                    x = XPathNodes.parent(n);
                    descendants(x, out);
                }
                for (Node a = x; a != null; a = XPathNodes.parent(a)) {
                    for (Node s = XPathNodes.nextSibling(a); s != null; s = XPathNodes.nextSibling(s)) {
                        out.add(s);
                        descendants(s, out);
                    }
                }
                return;
            }
            default: {
                Node x = n.getNodeType() == Node.ATTRIBUTE_NODE ? XPathNodes.parent(n) : n;
                ArrayList<Node> tree = new ArrayList<Node>();
                for (Node a = x; a != null; a = XPathNodes.parent(a)) {
                    for (Node s = XPathNodes.previousSibling(a); s != null; s = XPathNodes.previousSibling(s)) {
                        tree.clear();
                        tree.add(s);
                        descendants(s, tree);
                        for (int i = tree.size() - 1; i >= 0; i--) {
                            out.add(tree.get(i));
                        }
                    }
                }
            }
        }
    }

    static final int TEST_NAME = 0;       // a name, a namespace's any name, or any name
    static final int TEST_NODE = 1;
    static final int TEST_TEXT = 2;
    static final int TEST_COMMENT = 3;
    static final int TEST_PI = 4;

    /** A URI no node has, for a prefix that nothing binds. */
    static final String NO_URI = new String("\u0000unbound");

    static final class Step {
        final int axis;
        final int test;
        final String uri;      // null: any namespace (the test "*")
        final String local;    // null: any local name; the target for TEST_PI
        final XPathExpr[] predicates;

        Step(int axis, int test, String uri, String local, XPathExpr[] predicates) {
            this.axis = axis;
            this.test = test;
            this.uri = uri;
            this.local = local;
            this.predicates = predicates;
        }

        boolean matches(Node n) {
            short t = n.getNodeType();
            switch (test) {
                case TEST_NODE:
                    return true;
                case TEST_TEXT:
                    return t == Node.TEXT_NODE || t == Node.CDATA_SECTION_NODE;
                case TEST_COMMENT:
                    return t == Node.COMMENT_NODE;
                case TEST_PI:
                    return t == Node.PROCESSING_INSTRUCTION_NODE && (local == null || local.equals(n.getNodeName()));
                default:
                    break;
            }
            if (axis == ATTRIBUTE || axis == NAMESPACE) {
                if (t != Node.ATTRIBUTE_NODE) {
                    return false;
                }
            } else if (t != Node.ELEMENT_NODE) {
                return false;
            }
            if (local != null && !local.equals(XPathNodes.localName(n))) {
                return false;
            }
            if (axis == NAMESPACE) {
                return uri == null || uri.isEmpty();
            }
            return uri == null || uri.equals(XPathNodes.namespaceUri(n));
        }

        void apply(Env env, Node context, ArrayList<Node> out) {
            ArrayList<Node> found = new ArrayList<Node>();
            axis(axis, context, found);
            ArrayList<Node> kept = new ArrayList<Node>(found.size());
            for (Node n : found) {
                if (matches(n)) {
                    kept.add(n);
                }
            }
            for (XPathExpr p : predicates) {
                kept = filter(env, kept, p);
            }
            if (isReverse(axis)) {
                Collections.reverse(kept);
            }
            out.addAll(kept);
        }
    }

    /** The nodes of a list for which a predicate holds, positions counted in the list's order. */
    static ArrayList<Node> filter(Env env, ArrayList<Node> list, XPathExpr predicate) {
        ArrayList<Node> out = new ArrayList<Node>();
        int size = list.size();
        for (int i = 0; i < size; i++) {
            Object v = predicate.eval(new Ctx(env, list.get(i), i + 1, size));
            // Java's evaluator compares the position with the number cut to a whole one.
            boolean keep = v instanceof Double ? (int) (double) (Double) v == i + 1 : bool(v);
            if (keep) {
                out.add(list.get(i));
            }
        }
        return out;
    }

    static final class Filter extends XPathExpr {
        final XPathExpr primary;
        final XPathExpr[] predicates;

        Filter(XPathExpr primary, XPathExpr[] predicates) {
            this.primary = primary;
            this.predicates = predicates;
        }

        Object eval(Ctx c) {
            ArrayList<Node> set = nodes(primary.eval(c));
            for (XPathExpr p : predicates) {
                set = filter(c.env, set, p);
            }
            return set;
        }
    }

    static final int FROM_CONTEXT = 0;
    static final int FROM_ROOT = 1;
    static final int FROM_EXPR = 2;

    static final class Path extends XPathExpr {
        final int from;
        final XPathExpr start;
        final Step[] steps;

        Path(int from, XPathExpr start, Step[] steps) {
            this.from = from;
            this.start = start;
            this.steps = steps;
        }

        Object eval(Ctx c) {
            ArrayList<Node> set;
            if (from == FROM_EXPR) {
                set = nodes(start.eval(c));
            } else {
                set = new ArrayList<Node>();
                set.add(from == FROM_ROOT ? XPathNodes.root(c.node) : c.node);
            }
            for (Step s : steps) {
                ArrayList<Node> next = new ArrayList<Node>();
                for (Node n : set) {
                    s.apply(c.env, n, next);
                }
                set = set.size() > 1 ? XPathNodes.inOrder(next) : next;
            }
            return set;
        }
    }

    // ---- Functions ----

    /** The core functions: name, fewest and most arguments (-1: any number). */
    static final Object[][] FUNCTIONS = {
        {"last", 0, 0}, {"position", 0, 0}, {"count", 1, 1}, {"id", 1, 1}, {"local-name", 0, 1},
        {"namespace-uri", 0, 1}, {"name", 0, 1}, {"string", 0, 1}, {"concat", 2, -1}, {"starts-with", 2, 2},
        {"contains", 2, 2}, {"substring-before", 2, 2}, {"substring-after", 2, 2}, {"substring", 2, 3},
        {"string-length", 0, 1}, {"normalize-space", 0, 1}, {"translate", 3, 3}, {"boolean", 1, 1},
        {"not", 1, 1}, {"true", 0, 0}, {"false", 0, 0}, {"lang", 1, 1}, {"number", 0, 1}, {"sum", 1, 1},
        {"floor", 1, 1}, {"ceiling", 1, 1}, {"round", 1, 1},
    };

    static int functionIndex(String name) {
        for (int i = 0; i < FUNCTIONS.length; i++) {
            if (FUNCTIONS[i][0].equals(name)) {
                return i;
            }
        }
        return -1;
    }

    /** Why a core function cannot take a number of arguments, or null when it can. */
    static String arityError(int f, int count) {
        int min = (Integer) FUNCTIONS[f][1];
        int max = (Integer) FUNCTIONS[f][2];
        if (count >= min && (max < 0 || count <= max)) {
            return null;
        }
        String allowed = max < 0 ? ">" + (min - 1) : min == max ? Integer.toString(min) : min + " or " + max;
        return FUNCTIONS[f][0] + "() only allows " + allowed + " arguments";
    }

    static final class Call extends XPathExpr {
        final int function;
        final XPathExpr[] args;

        Call(int function, XPathExpr[] args) {
            this.function = function;
            this.args = args;
        }

        private Object arg(Ctx c, int i) {
            return args[i].eval(c);
        }

        private String stringArg(Ctx c) {
            return args.length == 0 ? XPathNodes.stringValue(c.node) : str(arg(c, 0));
        }

        /** The node a name function asks about: the first of the argument's set, or the context. */
        private Node nodeArg(Ctx c) {
            if (args.length == 0) {
                return c.node;
            }
            ArrayList<Node> n = nodes(arg(c, 0));
            return n.isEmpty() ? null : n.get(0);
        }

        Object eval(Ctx c) {
            String name = (String) FUNCTIONS[function][0];
            switch (name) {
                case "last":
                    return (double) c.size;
                case "position":
                    return (double) c.position;
                case "count":
                    return (double) nodes(arg(c, 0)).size();
                case "id":
                    return id(c, arg(c, 0));
                case "local-name": {
                    Node n = nodeArg(c);
                    return n == null ? "" : XPathNodes.localName(n);
                }
                case "namespace-uri": {
                    Node n = nodeArg(c);
                    return n == null ? "" : XPathNodes.namespaceUri(n);
                }
                case "name": {
                    Node n = nodeArg(c);
                    return n == null ? "" : XPathNodes.qualifiedName(n);
                }
                case "string":
                    return stringArg(c);
                case "concat": {
                    StringBuilder b = new StringBuilder();
                    for (int i = 0; i < args.length; i++) {
                        b.append(str(arg(c, i)));
                    }
                    return b.toString();
                }
                case "starts-with":
                    return str(arg(c, 0)).startsWith(str(arg(c, 1)));
                case "contains":
                    return str(arg(c, 0)).contains(str(arg(c, 1)));
                case "substring-before": {
                    String s = str(arg(c, 0));
                    int i = s.indexOf(str(arg(c, 1)));
                    return i < 0 ? "" : s.substring(0, i);
                }
                case "substring-after": {
                    String s = str(arg(c, 0));
                    String t = str(arg(c, 1));
                    int i = s.indexOf(t);
                    return i < 0 ? "" : s.substring(i + t.length());
                }
                case "substring":
                    return substring(c);
                case "string-length":
                    return (double) stringArg(c).length();
                case "normalize-space":
                    return normalize(stringArg(c));
                case "translate":
                    return translate(str(arg(c, 0)), str(arg(c, 1)), str(arg(c, 2)));
                case "boolean":
                    return bool(arg(c, 0));
                case "not":
                    return !bool(arg(c, 0));
                case "true":
                    return Boolean.TRUE;
                case "false":
                    return Boolean.FALSE;
                case "lang":
                    return lang(c.node, str(arg(c, 0)));
                case "number":
                    return args.length == 0 ? num(XPathNodes.stringValue(c.node)) : num(arg(c, 0));
                case "sum": {
                    double s = 0;
                    for (Node n : nodes(arg(c, 0))) {
                        s += num(XPathNodes.stringValue(n));
                    }
                    return s;
                }
                case "floor":
                    return Math.floor(num(arg(c, 0)));
                case "ceiling":
                    return Math.ceil(num(arg(c, 0)));
                default: {
                    double d = num(arg(c, 0));
                    if (d != d || Double.isInfinite(d) || d == 0) {
                        return d;
                    }
                    double r = Math.floor(d + 0.5);
                    return r == 0 && d < 0 ? -0.0 : r;
                }
            }
        }

        private String substring(Ctx c) {
            String s = str(arg(c, 0));
            double start = Math.floor(num(arg(c, 1)) + 0.5);
            double end = args.length == 3 ? start + Math.floor(num(arg(c, 2)) + 0.5) : Double.POSITIVE_INFINITY;
            if (start != start || end != end) {
                return "";
            }
            double from = Math.max(start, 1);
            double to = Math.min(end, s.length() + 1);
            if (from >= to) {
                return "";
            }
            return s.substring((int) from - 1, (int) to - 1);
        }

        private static String normalize(String s) {
            StringBuilder b = new StringBuilder(s.length());
            boolean gap = false;
            for (int i = 0; i < s.length(); i++) {
                char ch = s.charAt(i);
                if (isSpace(ch)) {
                    gap = b.length() > 0;
                } else {
                    if (gap) {
                        b.append(' ');
                        gap = false;
                    }
                    b.append(ch);
                }
            }
            return b.toString();
        }

        private static String translate(String s, String from, String to) {
            StringBuilder b = new StringBuilder(s.length());
            for (int i = 0; i < s.length(); i++) {
                char ch = s.charAt(i);
                int k = from.indexOf(ch);
                if (k < 0) {
                    b.append(ch);
                } else if (k < to.length()) {
                    b.append(to.charAt(k));
                }
            }
            return b.toString();
        }

        private static boolean lang(Node n, String want) {
            for (Node e = n; e != null; e = XPathNodes.parent(e)) {
                if (e.getNodeType() == Node.ELEMENT_NODE && ((Element) e).hasAttribute("xml:lang")) {
                    String l = ((Element) e).getAttribute("xml:lang").toLowerCase(Locale.ENGLISH);
                    String w = want.toLowerCase(Locale.ENGLISH);
                    return l.equals(w) || (l.startsWith(w) && l.length() > w.length() && l.charAt(w.length()) == '-');
                }
            }
            return false;
        }

        private static Object id(Ctx c, Object v) {
            ArrayList<String> tokens = new ArrayList<String>();
            if (v instanceof ArrayList) {
                for (Node n : nodes(v)) {
                    split(XPathNodes.stringValue(n), tokens);
                }
            } else {
                split(str(v), tokens);
            }
            Node root = XPathNodes.root(c.node);
            ArrayList<Node> out = new ArrayList<Node>();
            if (root.getNodeType() == Node.DOCUMENT_NODE) {
                for (String t : tokens) {
                    Element e = ((Document) root).getElementById(t);
                    if (e != null) {
                        out.add(e);
                    }
                }
            }
            return XPathNodes.inOrder(out);
        }

        private static void split(String s, ArrayList<String> out) {
            int i = 0;
            while (i < s.length()) {
                while (i < s.length() && isSpace(s.charAt(i))) {
                    i++;
                }
                int b = i;
                while (i < s.length() && !isSpace(s.charAt(i))) {
                    i++;
                }
                if (i > b) {
                    out.add(s.substring(b, i));
                }
            }
        }
    }

    /** A function of the program's, found through its function resolver. */
    static final class External extends XPathExpr {
        final QName name;
        final XPathExpr[] args;

        External(QName name, XPathExpr[] args) {
            this.name = name;
            this.args = args;
        }

        Object eval(Ctx c) {
            XPathFunction f = c.env.functions == null ? null : c.env.functions.resolveFunction(name, args.length);
            if (f == null) {
                throw fail("Could not find function: " + name);
            }
            List<Object> values = new ArrayList<Object>(args.length);
            for (XPathExpr a : args) {
                Object v = a.eval(c);
                values.add(v instanceof ArrayList ? new XPathNodes.List(nodes(v)) : v);
            }
            Object r;
            try {
                r = f.evaluate(values);
            } catch (XPathFunctionException e) {
                throw new Failure(e);
            }
            if (r == null) {
                return "";
            }
            return fromJava(r);
        }
    }
}
