import java.io.*;
import java.lang.annotation.*;
import java.lang.reflect.*;
import java.util.*;

/**
 * A small calculator language: a recursive-descent parser and evaluator with its own exception
 * hierarchy, script resources closed with try-with-resources (suppressed failures), stack traces
 * printed to standard output; built-in functions found by reflection from annotations, a Proxy-based
 * tracing interface, and an external-command builtin run through ProcessBuilder. Method.toGenericString
 * names a method's type parameters without their bounds ("<K>"), as Java 8 prints them (later JDKs add
 * the bounds), hence expected.out.
 */
public class Main {
    static class ScriptException extends Exception {
        final int line;

        ScriptException(String message, int line, Throwable cause) {
            super(message + " (line " + line + ")", cause);
            this.line = line;
        }
    }

    static class SyntaxError extends ScriptException {
        SyntaxError(String message, int line) {
            super("syntax: " + message, line, null);
        }
    }

    static class EvalError extends ScriptException {
        EvalError(String message, int line, Throwable cause) {
            super("eval: " + message, line, cause);
        }
    }

    static final class UndefinedVariable extends RuntimeException {
        UndefinedVariable(String name) {
            super(name);
        }

        @Override
        public String getMessage() {
            return "undefined variable '" + super.getMessage() + "'";
        }
    }

    @Retention(RetentionPolicy.RUNTIME)
    @Target(ElementType.METHOD)
    @interface Builtin {
        String name() default "";
        int arity() default 1;
        String[] aliases() default {};
        Class<?> category() default Object.class;
    }

    @Retention(RetentionPolicy.RUNTIME)
    @interface Doc {
        String value();
    }

    public static final class Builtins {
        @Builtin(aliases = {"sqrt", "root"})
        @Doc("square root")
        public static double sqrt(double x) {
            return Math.sqrt(x);
        }

        @Builtin(name = "max", arity = 2, category = Math.class)
        public static double maximum(double a, double b) {
            return Math.max(a, b);
        }

        @Builtin(arity = 2)
        public static double pow(double a, double b) {
            return Math.pow(a, b);
        }

        @Builtin
        public static double fact(double n) {
            if (n < 0) {
                throw new IllegalArgumentException("negative factorial " + n);
            }
            return n <= 1 ? 1 : n * fact(n - 1);
        }

        public static double notABuiltin(double x) {
            return x;
        }
    }

    static final class Parser {
        private final String src;
        private final int line;
        private final Map<String, Double> vars;
        private final Map<String, Method> functions;
        private int pos;

        Parser(String src, int line, Map<String, Double> vars, Map<String, Method> functions) {
            this.src = src;
            this.line = line;
            this.vars = vars;
            this.functions = functions;
        }

        double statement() throws ScriptException {
            skip();
            int save = pos;
            String name = ident();
            skip();
            if (name != null && peek() == '=') {
                pos++;
                double v = expr();
                end();
                vars.put(name, v);
                return v;
            }
            pos = save;
            double v = expr();
            end();
            return v;
        }

        private void end() throws SyntaxError {
            skip();
            if (pos < src.length()) {
                throw new SyntaxError("unexpected '" + src.charAt(pos) + "' at " + pos, line);
            }
        }

        double expr() throws ScriptException {
            double v = term();
            for (skip(); peek() == '+' || peek() == '-'; skip()) {
                char op = src.charAt(pos++);
                double r = term();
                v = op == '+' ? v + r : v - r;
            }
            return v;
        }

        double term() throws ScriptException {
            double v = factor();
            for (skip(); peek() == '*' || peek() == '/' || peek() == '%'; skip()) {
                char op = src.charAt(pos++);
                double r = factor();
                if (op != '*' && r == 0) {
                    throw new EvalError("division by zero", line, new ArithmeticException("/ by zero"));
                }
                v = op == '*' ? v * r : op == '/' ? v / r : v % r;
            }
            return v;
        }

        double factor() throws ScriptException {
            skip();
            char c = peek();
            if (c == '-') {
                pos++;
                return -factor();
            }
            if (c == '(') {
                pos++;
                double v = expr();
                skip();
                expect(')');
                return v;
            }
            if (Character.isDigit(c) || c == '.') {
                int start = pos;
                while (pos < src.length() && (Character.isDigit(src.charAt(pos)) || src.charAt(pos) == '.')) {
                    pos++;
                }
                try {
                    return Double.parseDouble(src.substring(start, pos));
                } catch (NumberFormatException e) {
                    SyntaxError se = new SyntaxError("bad number " + src.substring(start, pos), line);
                    se.initCause(e);
                    throw se;
                }
            }
            String name = ident();
            if (name == null) {
                throw new SyntaxError(c == 0 ? "unexpected end" : "unexpected '" + c + "' at " + pos, line);
            }
            skip();
            if (peek() == '(') {
                pos++;
                List<Double> args = new ArrayList<>();
                skip();
                if (peek() != ')') {
                    do {
                        args.add(expr());
                        skip();
                    } while (peek() == ',' && ++pos > 0);
                }
                expect(')');
                return call(name, args);
            }
            Double v = vars.get(name);
            if (v == null) {
                throw new UndefinedVariable(name);
            }
            return v;
        }

        private double call(String name, List<Double> args) throws ScriptException {
            Method m = functions.get(name);
            if (m == null) {
                throw new EvalError("no function " + name, line, null);
            }
            if (m.getParameterCount() != args.size()) {
                throw new EvalError(name + " takes " + m.getParameterCount() + " arguments, got " + args.size(), line, null);
            }
            try {
                return (Double) m.invoke(null, args.toArray());
            } catch (InvocationTargetException e) {
                throw new EvalError("in " + name, line, e.getCause());
            } catch (IllegalAccessException e) {
                throw new EvalError("cannot call " + name, line, e);
            }
        }

        private void expect(char c) throws SyntaxError {
            if (peek() != c) {
                throw new SyntaxError("expected '" + c + "' at " + pos, line);
            }
            pos++;
        }

        private String ident() {
            int start = pos;
            while (pos < src.length() && Character.isJavaIdentifierPart(src.charAt(pos)) && (pos > start || Character.isJavaIdentifierStart(src.charAt(pos)))) {
                pos++;
            }
            return pos > start ? src.substring(start, pos) : null;
        }

        private char peek() {
            return pos < src.length() ? src.charAt(pos) : 0;
        }

        private void skip() {
            while (pos < src.length() && src.charAt(pos) == ' ') {
                pos++;
            }
        }
    }

    static final class Script implements AutoCloseable {
        final String name;
        final BufferedReader reader;
        final boolean failOnClose;

        Script(String name, String text, boolean failOnClose) {
            this.name = name;
            this.reader = new BufferedReader(new StringReader(text));
            this.failOnClose = failOnClose;
            System.out.println("open " + name);
        }

        @Override
        public void close() throws IOException {
            System.out.println("close " + name);
            if (failOnClose) {
                throw new IOException("cannot close " + name);
            }
        }
    }

    static Map<String, Method> loadBuiltins() {
        Map<String, Method> fns = new TreeMap<>();
        Method[] ms = Builtins.class.getDeclaredMethods();
        Arrays.sort(ms, Comparator.comparing(Method::getName));
        for (Method m : ms) {
            Builtin b = m.getAnnotation(Builtin.class);
            System.out.println("method " + Modifier.toString(m.getModifiers()) + " " + m.getReturnType() + " " + m.getName() + Arrays.toString(m.getParameterTypes())
                + (b == null ? " (not a builtin)" : " name='" + b.name() + "' arity=" + b.arity() + " aliases=" + Arrays.toString(b.aliases()) + " category=" + b.category().getSimpleName())
                + (m.isAnnotationPresent(Doc.class) ? " doc=" + m.getAnnotation(Doc.class).value() : ""));
            if (b == null) {
                continue;
            }
            fns.put(b.name().isEmpty() ? m.getName() : b.name(), m);
            for (String a : b.aliases()) {
                fns.put(a, m);
            }
        }
        System.out.println("functions " + fns.keySet());
        return fns;
    }

    static void runScript(Script s, Map<String, Method> fns) throws ScriptException, IOException {
        Map<String, Double> vars = new LinkedHashMap<>();
        String l;
        int n = 0;
        while ((l = s.reader.readLine()) != null) {
            n++;
            if (l.trim().isEmpty() || l.startsWith("#")) {
                continue;
            }
            double v = new Parser(l, n, vars, fns).statement();
            System.out.println("  " + n + ": " + l + " => " + v);
        }
        System.out.println("  vars " + vars);
    }

    static void interpreter(Map<String, Method> fns) {
        String[][] scripts = {
            {"ok", "x = 3\ny = x * (2 + 4) - -1\n# comment\nsqrt(y + 2) + max(x, 10) % 4\nroot(pow(2, 10))\nfact(5) / 3", "false"},
            {"syntax", "a = 1\nb = (a + 2\n", "false"},
            {"zero", "q = 10 / (5 - 5)", "true"},
            {"undefined", "z = w + 1", "true"},
            {"arity", "max(1)", "false"},
            {"inner", "fact(-2)", "true"},
            {"number", "1.2.3 + 4", "false"},
            {"trailing", "2 + 3 )", "false"},
        };
        for (String[] sc : scripts) {
            System.out.println("-- script " + sc[0]);
            try (Script s = new Script(sc[0], sc[1], Boolean.parseBoolean(sc[2]))) {
                runScript(s, fns);
            } catch (ScriptException e) {
                System.out.println("  " + e.getClass().getSimpleName() + ": " + e.getMessage() + " line=" + e.line + " cause=" + e.getCause());
                for (Throwable t : e.getSuppressed()) {
                    System.out.println("  suppressed " + t);
                }
                if (sc[0].equals("zero") || sc[0].equals("inner") || sc[0].equals("number")) {
                    printTrace(e);
                }
            } catch (RuntimeException | IOException e) {
                System.out.println("  other " + e + " suppressed " + Arrays.toString(e.getSuppressed()));
                printTrace(e);
            }
        }
    }

    /** Prints the trace without the class library's own frames: their line numbers (and module prefixes) differ between VMs. */
    static void printTrace(Throwable t) {
        StringWriter sw = new StringWriter();
        t.printStackTrace(new PrintWriter(sw, true));
        for (String line : sw.toString().split(System.lineSeparator())) {
            if (line.contains("sun.reflect") || line.contains("jdk.internal") || line.contains("\tat java.")) {
                continue;
            }
            System.out.println("  | " + line);
        }
    }

    static void chains() {
        System.out.println("-- chains");
        Exception root = new IllegalStateException("root cause");
        Exception mid = new RuntimeException("middle", root);
        Exception top = new Exception(mid);
        top.addSuppressed(new IOException("suppressed one"));
        System.out.println("top message " + top.getMessage() + " | cause " + top.getCause().getMessage() + " | " + new Exception((Throwable) null).getMessage()
            + " | " + new RuntimeException("x", null).getCause() + " | " + new Error().toString() + " | " + new Throwable("t").getLocalizedMessage());
        printTrace(top);
        try {
            top.initCause(root);
        } catch (IllegalStateException e) {
            System.out.println("initCause twice: " + e.getMessage());
        }
        try {
            root.addSuppressed(root);
        } catch (IllegalArgumentException e) {
            System.out.println("self suppression: " + e.getMessage());
        }
        StackTraceElement[] st = new Throwable().getStackTrace();
        StackTraceElement e0 = st[0];
        System.out.println("frame " + e0 + " class " + e0.getClassName() + " method " + e0.getMethodName() + " file " + e0.getFileName() + " line>0 " + (e0.getLineNumber() > 0)
            + " native " + e0.isNativeMethod() + " depth>=2 " + (st.length >= 2) + " caller " + st[1].getMethodName());
        StackTraceElement made = new StackTraceElement("a.B", "m", null, -2);
        System.out.println("made " + made + " " + new StackTraceElement("a.B", "m", "B.java", -1) + " " + new StackTraceElement("a.B", "m", "B.java", 7) + " equal "
            + made.equals(new StackTraceElement("a.B", "m", null, -2)));
        Throwable noTrace = new Throwable("no trace") {
            @Override
            public synchronized Throwable fillInStackTrace() {
                return this;
            }
        };
        printTrace(noTrace);
    }

    interface Calculator {
        double add(double a, double b);

        String name();

        default String describe() {
            return "calculator " + name();
        }
    }

    static void reflection() throws Exception {
        System.out.println("-- reflection");
        final List<String> log = new ArrayList<>();
        Calculator c = (Calculator) Proxy.newProxyInstance(Calculator.class.getClassLoader(), new Class<?>[]{Calculator.class}, (proxy, method, args) -> {
            log.add(method.getName() + (args == null ? "[]" : Arrays.toString(args)));
            switch (method.getName()) {
                case "add": return (Double) args[0] + (Double) args[1];
                case "name": return "proxy";
                case "hashCode": return 7;
                case "equals": return proxy == args[0];
                case "toString": return "Calculator$Proxy";
                default: throw new UnsupportedOperationException(method.getName());
            }
        });
        System.out.println("proxy " + c.add(2, 3) + " " + c.name() + " " + c + " " + c.hashCode() + " " + c.equals(c) + " isProxy " + Proxy.isProxyClass(c.getClass())
            + " interfaces " + Arrays.toString(c.getClass().getInterfaces()));
        try {
            c.describe();
        } catch (UnsupportedOperationException e) {
            System.out.println("default method through proxy: " + e.getMessage());
        }
        System.out.println("log " + log);
        Field f = Holder.class.getDeclaredField("table");
        Method m = Holder.class.getDeclaredMethod("convert", List.class, Map[].class);
        System.out.println("generic field " + f.getGenericType() + " | " + f.toGenericString());
        System.out.println("generic method " + m.toGenericString() + " | return " + m.getGenericReturnType() + " | params " + Arrays.toString(m.getGenericParameterTypes()));
        ParameterizedType pt = (ParameterizedType) f.getGenericType();
        System.out.println("raw " + pt.getRawType() + " args " + Arrays.toString(pt.getActualTypeArguments()) + " owner " + pt.getOwnerType());
        TypeVariable<?>[] tvs = Holder.class.getTypeParameters();
        System.out.println("type vars " + tvs[0] + " bounds " + Arrays.toString(tvs[0].getBounds()) + " superclass " + Holder.class.getGenericSuperclass() + " interfaces " + Arrays.toString(Holder.class.getGenericInterfaces()));
        Object arr = Array.newInstance(int.class, 3);
        Array.setInt(arr, 1, 42);
        Object grid = Array.newInstance(String.class, 2, 3);
        System.out.println("arrays " + Arrays.toString((int[]) arr) + " " + arr.getClass().getName() + " " + grid.getClass().getSimpleName() + " " + grid.getClass().getName() + " length " + Array.getLength(grid)
            + " component " + grid.getClass().getComponentType().getName());
        try {
            Array.get(arr, 3);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("Array.get out of range: " + e.getClass().getSimpleName());
        }
        try {
            Array.set(arr, 0, "text");
        } catch (IllegalArgumentException e) {
            System.out.println("Array.set wrong type: " + e.getClass().getSimpleName());
        }
        int[] mods = {Modifier.PUBLIC | Modifier.STATIC | Modifier.FINAL, Modifier.PRIVATE | Modifier.SYNCHRONIZED | Modifier.NATIVE, Modifier.ABSTRACT | Modifier.INTERFACE | Modifier.PROTECTED,
            Modifier.TRANSIENT | Modifier.VOLATILE | Modifier.STRICT};
        for (int mod : mods) {
            System.out.print("[" + Modifier.toString(mod) + "]");
        }
        System.out.println(" class " + Modifier.toString(Holder.class.getModifiers()) + " iface " + Modifier.toString(Calculator.class.getModifiers()) + " field " + Modifier.toString(f.getModifiers()));
        Constructor<Holder> ctor = Holder.class.getDeclaredConstructor(String.class);
        Holder<?> h = ctor.newInstance("made");
        System.out.println("constructed " + h.label + " ctor " + ctor + " " + ctor.toGenericString());
        try {
            ctor.newInstance((Object) null);
        } catch (InvocationTargetException e) {
            System.out.println("constructor threw " + e.getCause());
        }
        Method priv = Holder.class.getDeclaredMethod("secret");
        try {
            priv.invoke(h);
            System.out.println("secret invoked (same nest)");
        } catch (IllegalAccessException e) {
            System.out.println("secret: " + e.getClass().getSimpleName());
        }
        priv.setAccessible(true);
        System.out.println("secret " + priv.invoke(h));
    }

    static class Holder<T extends Number & Comparable<T>> extends AbstractList<T> implements RandomAccess, Serializable {
        private static final long serialVersionUID = 1L;
        protected transient Map<String, List<? extends T>> table;
        final String label;

        Holder(String label) {
            this.label = Objects.requireNonNull(label, "label");
        }

        <K extends Comparable<? super K>> Map<K, T[]> convert(List<? super K> keys, Map<String, ?>[] extra) throws IOException {
            return null;
        }

        private String secret() {
            return "s3cret of " + label;
        }

        @Override
        public T get(int index) {
            throw new IndexOutOfBoundsException("Index: " + index);
        }

        @Override
        public int size() {
            return 0;
        }
    }

    static void processes() throws IOException, InterruptedException {
        System.out.println("-- processes");
        Process p = new ProcessBuilder("/bin/echo", "hello", "from echo").start();
        String out = new BufferedReader(new InputStreamReader(p.getInputStream())).readLine();
        System.out.println("echo said '" + out + "' exit " + p.waitFor());
        ProcessBuilder pb = new ProcessBuilder("sh", "-c", "echo out; echo err 1>&2; exit 3");
        pb.redirectErrorStream(true);
        Process q = pb.start();
        List<String> lines = new ArrayList<>();
        try (BufferedReader r = new BufferedReader(new InputStreamReader(q.getInputStream()))) {
            for (String l; (l = r.readLine()) != null; ) {
                lines.add(l);
            }
        }
        System.out.println("merged " + lines + " exit " + q.waitFor() + " exitValue " + q.exitValue());
        File tmp = File.createTempFile("uapps", ".txt");
        try {
            ProcessBuilder toFile = new ProcessBuilder("sh", "-c", "cat; echo \"$GREETING\"").redirectOutput(tmp).redirectInput(ProcessBuilder.Redirect.PIPE);
            toFile.environment().put("GREETING", "hi there; $(not run)");
            Process w = toFile.start();
            try (Writer in = new OutputStreamWriter(w.getOutputStream())) {
                in.write("piped line\n");
            }
            System.out.println("to file exit " + w.waitFor() + " content " + new String(java.nio.file.Files.readAllBytes(tmp.toPath())).replace("\n", "|"));
            Process app = new ProcessBuilder("sh", "-c", "echo appended").redirectOutput(ProcessBuilder.Redirect.appendTo(tmp)).start();
            System.out.println("append exit " + app.waitFor() + " lines " + java.nio.file.Files.readAllLines(tmp.toPath()));
        } finally {
            System.out.println("temp deleted " + tmp.delete());
        }
        Process rt = Runtime.getRuntime().exec(new String[]{"sh", "-c", "printf '%s-%s' \"$0\" \"$1\"", "arg0", "arg with space"});
        System.out.println("runtime exec '" + new BufferedReader(new InputStreamReader(rt.getInputStream())).readLine() + "' exit " + rt.waitFor());
        try {
            new ProcessBuilder("/nonexistent/program").start();
        } catch (IOException e) {
            System.out.println("missing program: " + e.getMessage());
        }
        System.out.println("redirect texts " + ProcessBuilder.Redirect.INHERIT + " " + ProcessBuilder.Redirect.PIPE.type() + " " + ProcessBuilder.Redirect.to(new File("/tmp/x")));
    }

    public static void main(String[] args) throws Exception {
        Map<String, Method> fns = loadBuiltins();
        interpreter(fns);
        chains();
        reflection();
        processes();
        System.out.println("line.separator " + System.getProperty("line.separator").equals("\n") + " file.separator " + System.getProperty("file.separator")
            + " missing " + System.getProperty("no.such.property") + " default " + System.getProperty("no.such.property", "dflt"));
    }
}
