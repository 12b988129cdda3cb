package java.beans;

import java.io.IOException;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.Writer;
import java.lang.reflect.Array;
import java.nio.charset.Charset;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.IdentityHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/**
 * Writes objects as an XML document that {@link XMLDecoder} reads back. The objects given to
 * writeObject are recorded with the statements that rebuild them; flush writes them out, each object
 * as the element of the expression that makes it holding the statements on it, and an object
 * referred to more than once with an id the later references name.
 */
public class XMLEncoder extends Encoder implements AutoCloseable {
    // What the document says of an object it holds.
    private static final class ValueData {
        Expression exp;     // the expression that makes it
        int refs;           // the references to it; more than one give it an id
        boolean marked;     // whether its making has been recorded
        String name;        // its id once written
    }

    private final OutputStream out;
    private final Charset charset;
    private final String charsetName;
    private final boolean declaration;
    private final int indentation;
    private Writer writer;
    private Object owner;
    private boolean preambleWritten;
    private boolean internal;
    private int depth;

    private final Map<Object, ValueData> values = new IdentityHashMap<>();
    private final Map<Object, List<Statement>> statements = new IdentityHashMap<>();
    private final Map<String, Integer> nameCounts = new HashMap<>();

    public XMLEncoder(OutputStream out) {
        this(out, "UTF-8", true, 0);
    }

    public XMLEncoder(OutputStream out, String charset, boolean declaration, int indentation) {
        if (out == null) {
            throw new NullPointerException();
        }
        if (indentation < 0) {
            throw new IllegalArgumentException("the indentation must be >= 0");
        }
        this.out = out;
        this.charset = Charset.forName(charset);
        this.charsetName = charset;
        this.declaration = declaration;
        this.indentation = indentation;
    }

    public void setOwner(Object owner) {
        this.owner = owner;
    }

    public Object getOwner() {
        return owner;
    }

    /** Records the object as the next one of the document. */
    @Override
    public void writeObject(Object o) {
        if (internal) {
            super.writeObject(o);
        } else {
            writeStatement(new Statement(this, "writeObject", new Object[] {o}));
        }
    }

    @Override
    public void writeStatement(Statement oldStm) {
        boolean wasInternal = internal;
        internal = true;
        try {
            if (!copyAndRun(oldStm)) {
                if (oldStm.getTarget() == this) {
                    getExceptionListener().exceptionThrown(
                            new Exception("XMLEncoder: discarding statement " + oldStm));
                }
                return;
            }
            mark(oldStm, false);
            statementsOf(oldStm.getTarget()).add(oldStm);
        } catch (RuntimeException e) {
            getExceptionListener().exceptionThrown(new Exception("XMLEncoder: discarding statement " + oldStm, e));
        } finally {
            internal = wasInternal;
        }
    }

    @Override
    public void writeExpression(Expression oldExp) {
        boolean wasInternal = internal;
        internal = true;
        try {
            Object oldValue;
            try {
                oldValue = oldExp.getValue();
            } catch (Exception e) {
                getExceptionListener().exceptionThrown(e);
                return;
            }
            if (oldValue != null && get(oldValue) == null) {
                data(oldValue).exp = oldExp;
                super.writeExpression(oldExp);
            }
        } finally {
            internal = wasInternal;
        }
    }

    private ValueData data(Object value) {
        ValueData d = values.get(value);
        if (d == null) {
            d = new ValueData();
            values.put(value, d);
        }
        return d;
    }

    private List<Statement> statementsOf(Object target) {
        List<Statement> list = statements.get(target);
        if (list == null) {
            list = new ArrayList<>();
            statements.put(target, list);
        }
        return list;
    }

    // Counts the references of a statement to its arguments (and, for the expression that gets a
    // value from another object, to that object) and records how each object it names is made: a value
    // one object hands out becomes a statement on that object.
    private void mark(Statement stm, boolean targetIsReference) {
        mark(stm.getTarget(), targetIsReference);
        for (Object arg : stm.getArguments()) {
            mark(arg, true);
        }
    }

    private void mark(Object value, boolean isReference) {
        if (value == this || isInlineValue(value)) {
            return;
        }
        ValueData d = data(value);
        if (isReference) {
            d.refs++;
        }
        if (d.marked || d.exp == null) {
            return;
        }
        d.marked = true;
        Object target = d.exp.getTarget();
        mark(d.exp, true);
        if (!(target instanceof Class)) {
            statementsOf(target).add(d.exp);
            d.refs++;
        }
    }

    /** Writes the objects recorded so far and forgets them. */
    public void flush() {
        try {
            writePreamble();
            List<Statement> roots = statements.remove(this);
            if (roots != null) {
                depth = 1;
                for (Statement root : roots) {
                    if (root.getMethodName().equals("writeObject")) {
                        writeValue(root.getArguments()[0], true);
                    } else {
                        writeStatementElement(root, this, false);
                    }
                }
            }
            writer.flush();
        } catch (IOException e) {
            getExceptionListener().exceptionThrown(e);
        }
        values.clear();
        statements.clear();
        nameCounts.clear();
        clear();
    }

    /** Writes what is left and the end of the document, and closes the stream. */
    @Override
    public void close() {
        flush();
        try {
            writeLine("</java>", 0);
            writer.flush();
            out.close();
        } catch (IOException e) {
            getExceptionListener().exceptionThrown(e);
        }
    }

    private void writePreamble() throws IOException {
        if (preambleWritten) {
            return;
        }
        preambleWritten = true;
        writer = new OutputStreamWriter(out, charset);
        if (declaration) {
            writeLine("<?xml version=" + quote("1.0") + " encoding=" + quote(charsetName) + "?>", 0);
        }
        writeLine("<java version=" + quote(System.getProperty("java.version")) + " class="
                + quote(XMLDecoder.class.getName()) + ">", 0);
    }

    private void writeLine(String text, int level) throws IOException {
        for (int i = indentation + level; i > 0; i--) {
            writer.write(' ');
        }
        writer.write(text);
        writer.write('\n');
    }

    private static String quote(String s) {
        return "\"" + s + "\"";
    }

    // ---- elements

    private void writeValue(Object value, boolean isArgument) throws IOException {
        if (value == null) {
            writeLine("<null/>", depth);
            return;
        }
        if (value instanceof Class) {
            writeLine("<class>" + ((Class<?>) value).getName() + "</class>", depth);
            return;
        }
        if (isInlineValue(value)) {
            String tag = value instanceof Integer ? "int" : value instanceof Character ? "char"
                    : value.getClass().getSimpleName().toLowerCase(Locale.ENGLISH);
            if (value instanceof Character && !isPrintable(((Character) value).charValue())) {
                writeLine("<char code=\"#" + Integer.toHexString(((Character) value).charValue()) + "\"/>", depth);
                return;
            }
            writeLine("<" + tag + ">" + escape(value.toString()) + "</" + tag + ">", depth);
            return;
        }
        ValueData d = data(value);
        if (d.name != null) {
            writeLine("<object idref=" + quote(d.name) + "/>", depth);
            return;
        }
        if (d.exp == null) {
            return;
        }
        writeStatementElement(d.exp, null, isArgument);
    }

    private static boolean isPrintable(char c) {
        return c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
    }

    private static String escape(String s) {
        StringBuilder b = new StringBuilder(s.length());
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case '<': b.append("&lt;"); break;
                case '>': b.append("&gt;"); break;
                case '&': b.append("&amp;"); break;
                case '"': b.append("&quot;"); break;
                case '\'': b.append("&apos;"); break;
                default:
                    if (isPrintable(c)) {
                        b.append(c);
                    } else {
                        b.append("<char code=\"#").append(Integer.toHexString(c)).append("\"/>");
                    }
            }
        }
        return b.toString();
    }

    // The element of a statement (or of the expression that makes a value): "object" for a value used
    // as an argument, "void" for one run for its effect, "array" for a new array; its attributes name
    // the class (and an array's length), then the id, then the index, method or property; its content is the arguments and then
    // the statements on the value.
    private void writeStatementElement(Statement stm, Object outer, boolean isArgument) throws IOException {
        Object target = stm.getTarget();
        String method = stm.getMethodName();
        Object[] args = stm.getArguments();
        Object value = null;
        ValueData d = null;
        if (stm instanceof Expression) {
            try {
                value = ((Expression) stm).getValue();
            } catch (Exception e) {
                getExceptionListener().exceptionThrown(e);
                return;
            }
            if (!isInlineValue(value)) {
                d = data(value);
            }
        }
        if (d != null && d.name != null) {
            writeLine("<object idref=" + quote(d.name) + "/>", depth);
            return;
        }
        String tag = isArgument ? "object" : "void";
        StringBuilder attrs = new StringBuilder();
        int firstArg = 0;
        String idAttr = null;
        if (d != null && d.refs > 1) {
            d.name = instanceName(value);
            idAttr = " id=" + quote(d.name);
        }
        String tail = "";
        if (target == Array.class && method.equals("newInstance") && args.length == 2 && args[0] instanceof Class) {
            tag = "array";
            attrs.append(" class=").append(quote(((Class<?>) args[0]).getName()));
            attrs.append(" length=").append(quote(String.valueOf(args[1])));
            firstArg = 2;
        } else if (target instanceof Class && target != outer) {
            attrs.append(" class=").append(quote(((Class<?>) target).getName()));
            if (!method.equals("new")) {
                tail = " method=" + quote(method);
            }
        } else if (isProperty(method, "set", args.length, 1) || isProperty(method, "get", args.length, 0)
                || isProperty(method, "is", args.length, 0)) {
            int prefix = method.startsWith("is") ? 2 : 3;
            tail = " property=" + quote(Introspector.decapitalize(method.substring(prefix)));
        } else if ((method.equals("get") && args.length == 1 || method.equals("set") && args.length == 2)
                && args[0] instanceof Integer) {
            attrs.append(idAttr == null ? "" : idAttr);
            idAttr = null;
            attrs.append(" index=").append(quote(String.valueOf(args[0])));
            firstArg = 1;
        } else {
            tail = " method=" + quote(method);
        }
        if (idAttr != null) {
            attrs.append(idAttr);
        }
        attrs.append(tail);
        List<Statement> inner = d == null ? null : statements.get(value);
        if (args.length == firstArg && (inner == null || inner.isEmpty())) {
            writeLine("<" + tag + attrs + "/>", depth);
            return;
        }
        writeLine("<" + tag + attrs + ">", depth);
        depth++;
        for (int i = firstArg; i < args.length; i++) {
            writeValue(args[i], true);
        }
        if (inner != null) {
            for (Statement s : inner) {
                writeStatementElement(s, value, false);
            }
        }
        depth--;
        writeLine("</" + tag + ">", depth);
    }

    private static boolean isProperty(String method, String prefix, int argCount, int wanted) {
        return argCount == wanted && method.length() > prefix.length() && method.startsWith(prefix);
    }

    private String instanceName(Object value) {
        String base = unqualifiedName(value.getClass());
        Integer count = nameCounts.get(base);
        int n = count == null ? 0 : count.intValue();
        nameCounts.put(base, n + 1);
        return base + n;
    }

    private static String unqualifiedName(Class<?> type) {
        if (type.isArray()) {
            return unqualifiedName(type.getComponentType()) + "Array";
        }
        String name = type.getName();
        return name.substring(name.lastIndexOf('.') + 1);
    }
}
