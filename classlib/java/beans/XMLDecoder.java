package java.beans;

import java.io.IOException;
import java.io.InputStream;
import java.lang.reflect.Array;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import javax.xml.parsers.SAXParserFactory;
import org.xml.sax.Attributes;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;
import org.xml.sax.helpers.DefaultHandler;

/**
 * Reads the objects of a document {@link XMLEncoder} wrote. The whole document is read on the first
 * readObject: each element becomes the value of the expression it names (a constructor, a static or
 * instance method, a property, an index or a field, on the class it names or else on the value of the
 * element around it), and "void" elements run for their effect on that value.
 */
public class XMLDecoder implements AutoCloseable {
    private static final ExceptionListener PRINTING = new ExceptionListener() {
        @Override
        public void exceptionThrown(Exception e) {
            System.err.println(e);
            System.err.println("Continuing ...");
        }
    };
    // The value of an element run for its effect, and of one that failed.
    private static final Object NO_VALUE = new Object();

    private final InputSource input;
    private final ClassLoader loader;
    private Object owner;
    private ExceptionListener listener;
    private List<Object> objects;
    private int index;
    private final Map<String, Object> ids = new HashMap<>();

    public XMLDecoder(InputStream in) {
        this(in, null);
    }

    public XMLDecoder(InputStream in, Object owner) {
        this(in, owner, null);
    }

    public XMLDecoder(InputStream in, Object owner, ExceptionListener exceptionListener) {
        this(in, owner, exceptionListener, null);
    }

    public XMLDecoder(InputStream in, Object owner, ExceptionListener exceptionListener, ClassLoader cl) {
        this(in == null ? null : new InputSource(in), owner, exceptionListener, cl);
    }

    public XMLDecoder(InputSource is) {
        this(is, null, null, null);
    }

    private XMLDecoder(InputSource is, Object owner, ExceptionListener listener, ClassLoader cl) {
        this.input = is;
        this.owner = owner;
        this.listener = listener;
        this.loader = cl;
    }

    public void setExceptionListener(ExceptionListener exceptionListener) {
        this.listener = exceptionListener;
    }

    public ExceptionListener getExceptionListener() {
        return listener != null ? listener : PRINTING;
    }

    public void setOwner(Object owner) {
        this.owner = owner;
    }

    public Object getOwner() {
        return owner;
    }

    @Override
    public void close() {
        if (input == null) {
            return;
        }
        try {
            if (input.getByteStream() != null) {
                input.getByteStream().close();
            } else if (input.getCharacterStream() != null) {
                input.getCharacterStream().close();
            }
        } catch (IOException e) {
            getExceptionListener().exceptionThrown(e);
        }
    }

    /**
     * The next object of the document.
     *
     * @throws ArrayIndexOutOfBoundsException if the document holds no more objects
     */
    public Object readObject() {
        if (objects == null) {
            objects = new ArrayList<>();
            if (input != null) {
                decode();
            }
        }
        if (index >= objects.size()) {
            throw new ArrayIndexOutOfBoundsException(index);
        }
        return objects.get(index++);
    }

    // ---- the document as a tree

    private static final class Node {
        final String tag;
        final Map<String, String> attributes = new HashMap<>();
        final List<Node> children = new ArrayList<>();
        final StringBuilder text = new StringBuilder();

        Node(String tag) {
            this.tag = tag;
        }

        String attribute(String name) {
            return attributes.get(name);
        }
    }

    private final class TreeBuilder extends DefaultHandler {
        final List<Node> open = new ArrayList<>();
        Node root;

        @Override
        public void startElement(String uri, String localName, String qName, Attributes attributes) {
            Node node = new Node(qName);
            for (int i = 0; i < attributes.getLength(); i++) {
                node.attributes.put(attributes.getQName(i), attributes.getValue(i));
            }
            if (open.isEmpty()) {
                root = node;
            } else {
                top().children.add(node);
            }
            open.add(node);
        }

        @Override
        public void endElement(String uri, String localName, String qName) {
            Node node = open.remove(open.size() - 1);
            // a character inside a string is part of its text
            if (node.tag.equals("char") && !open.isEmpty() && top().tag.equals("string")) {
                top().children.remove(node);
                top().text.append(charOf(node));
            }
        }

        @Override
        public void characters(char[] ch, int start, int length) {
            if (!open.isEmpty()) {
                top().text.append(ch, start, length);
            }
        }

        private Node top() {
            return open.get(open.size() - 1);
        }
    }

    private void decode() {
        TreeBuilder builder = new TreeBuilder();
        try {
            SAXParserFactory.newInstance().newSAXParser().parse(input, builder);
        } catch (Exception e) {
            getExceptionListener().exceptionThrown(e);
            return;
        }
        if (builder.root == null) {
            return;
        }
        for (Node child : builder.root.children) {
            Object value = evaluate(child, this);
            if (value != NO_VALUE) {
                objects.add(value);
            }
        }
    }

    private static char charOf(Node node) {
        String code = node.attribute("code");
        if (code != null) {
            return (char) (code.startsWith("#") ? Integer.parseInt(code.substring(1), 16) : Integer.parseInt(code));
        }
        return node.text.charAt(0);
    }

    // The value of the element, with the value of the element around it as the target of an expression
    // naming no class; NO_VALUE for a "void" element or one that failed.
    private Object evaluate(Node node, Object context) {
        try {
            switch (node.tag) {
                case "null": return null;
                case "string": return node.text.toString();
                case "int": return Integer.valueOf(node.text.toString().trim());
                case "long": return Long.valueOf(node.text.toString().trim());
                case "short": return Short.valueOf(node.text.toString().trim());
                case "byte": return Byte.valueOf(node.text.toString().trim());
                case "float": return Float.valueOf(node.text.toString().trim());
                case "double": return Double.valueOf(node.text.toString().trim());
                case "boolean": return Boolean.valueOf(node.text.toString().trim());
                case "char": return Character.valueOf(charOf(node));
                case "class": return classFor(node.text.toString().trim());
                case "object":
                case "void":
                case "array":
                    return evaluateExpression(node, context);
                default:
                    throw new IllegalArgumentException("Unsupported element: " + node.tag);
            }
        } catch (Exception e) {
            getExceptionListener().exceptionThrown(e);
            return NO_VALUE;
        }
    }

    private Object evaluateExpression(Node node, Object context) throws Exception {
        List<Object> args = new ArrayList<>();
        List<Node> statements = new ArrayList<>();
        for (Node child : node.children) {
            if (child.tag.equals("void")) {
                statements.add(child);
            } else {
                Object arg = evaluate(child, context);
                args.add(arg == NO_VALUE ? null : arg);
            }
        }
        Object value;
        String idref = node.attribute("idref");
        if (idref != null) {
            if (!ids.containsKey(idref)) {
                throw new IllegalStateException("Unbound variable: " + idref);
            }
            value = ids.get(idref);
        } else if (node.tag.equals("array")) {
            String className = node.attribute("class");
            Class<?> component = className == null ? Object.class : classFor(className);
            String length = node.attribute("length");
            if (length != null) {
                value = Array.newInstance(component, Integer.parseInt(length));
            } else {
                value = Array.newInstance(component, args.size());
                for (int i = 0; i < args.size(); i++) {
                    Array.set(value, i, args.get(i));
                }
            }
        } else {
            value = expression(node, context, args.toArray()).getValue();
        }
        String id = node.attribute("id");
        if (id != null) {
            ids.put(id, value);
        }
        for (Node statement : statements) {
            evaluate(statement, value);
        }
        return node.tag.equals("void") ? NO_VALUE : value;
    }

    private Expression expression(Node node, Object context, Object[] args) throws Exception {
        String className = node.attribute("class");
        Object target = className != null ? classFor(className) : context;
        String method = node.attribute("method");
        String property = node.attribute("property");
        String indexText = node.attribute("index");
        String field = node.attribute("field");
        if (field != null) {
            Class<?> type = target instanceof Class ? (Class<?>) target : target.getClass();
            java.lang.reflect.Field f = type.getField(field);
            Object fieldTarget = target instanceof Class ? null : target;
            if (args.length == 0) {
                return new Expression(f.get(fieldTarget), target, "get" + field, args);
            }
            f.set(fieldTarget, args[0]);
            return new Expression(null, target, "set" + field, args);
        }
        if (property != null) {
            String name = NameGenerator.capitalize(property);
            if (args.length == 0) {
                Expression get = new Expression(target, "get" + name, args);
                try {
                    get.getValue();
                    return get;
                } catch (NoSuchMethodException e) {
                    return new Expression(target, "is" + name, args);
                }
            }
            return new Expression(target, "set" + name, args);
        }
        if (indexText != null) {
            Object[] withIndex = new Object[args.length + 1];
            withIndex[0] = Integer.valueOf(indexText);
            System.arraycopy(args, 0, withIndex, 1, args.length);
            return new Expression(target, args.length == 0 ? "get" : "set", withIndex);
        }
        if (method == null) {
            method = "new";
        }
        return new Expression(target, method, args);
    }

    private Class<?> classFor(String name) throws ClassNotFoundException {
        switch (name) {
            case "int": return int.class;
            case "long": return long.class;
            case "short": return short.class;
            case "byte": return byte.class;
            case "char": return char.class;
            case "float": return float.class;
            case "double": return double.class;
            case "boolean": return boolean.class;
            case "void": return void.class;
            default:
                break;
        }
        ClassLoader cl = loader;
        if (cl == null) {
            cl = Thread.currentThread().getContextClassLoader();
        }
        if (cl == null) {
            cl = ClassLoader.getSystemClassLoader();
        }
        return Class.forName(name, false, cl);
    }
}
