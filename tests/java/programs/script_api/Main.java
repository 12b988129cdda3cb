import java.io.File;
import java.io.IOException;
import java.io.Reader;
import java.io.StringReader;
import java.io.StringWriter;
import java.io.Writer;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import javax.script.AbstractScriptEngine;
import javax.script.Bindings;
import javax.script.Compilable;
import javax.script.CompiledScript;
import javax.script.Invocable;
import javax.script.ScriptContext;
import javax.script.ScriptEngine;
import javax.script.ScriptEngineFactory;
import javax.script.ScriptEngineManager;
import javax.script.ScriptException;
import javax.script.SimpleBindings;
import javax.script.SimpleScriptContext;

// The scripting API with a tiny engine of this program's own ("sum": lines of "name = a + b + ..."
// or "print a + b", over integers and names of the context's scopes): discovery as a service and
// by registration, scopes and bindings with their errors, compiled scripts, calls, exception texts.
public class Main {
    interface Step {
        Object run() throws Exception;
    }

    static void show(String name, Step s) {
        try {
            System.out.println(name + " -> " + s.run());
        } catch (Exception e) {
            System.out.println(name + " !! " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    public static class SumFactory implements ScriptEngineFactory {
        public String getEngineName() { return "Sum Engine"; }
        public String getEngineVersion() { return "1.0"; }
        public List<String> getExtensions() { return Arrays.asList("sum"); }
        public List<String> getMimeTypes() { return Arrays.asList("text/x-sum"); }
        public List<String> getNames() { return Arrays.asList("sum", "Sum"); }
        public String getLanguageName() { return "sum"; }
        public String getLanguageVersion() { return "0.1"; }
        public Object getParameter(String key) {
            switch (key) {
                case ScriptEngine.NAME: return "sum";
                case ScriptEngine.ENGINE: return getEngineName();
                default: return null;
            }
        }
        public String getMethodCallSyntax(String obj, String m, String... args) { return obj + "." + m; }
        public String getOutputStatement(String toDisplay) { return "print " + toDisplay; }
        public String getProgram(String... statements) { return String.join("\n", statements); }
        public ScriptEngine getScriptEngine() { return new SumEngine(this); }
    }

    // A factory whose engines cannot be made: the manager passes over it.
    public static class BrokenFactory extends SumFactory {
        public String getEngineName() { return "Broken Engine"; }
        public List<String> getNames() { return Arrays.asList("broken"); }
        public ScriptEngine getScriptEngine() { throw new IllegalStateException("no engine"); }
    }

    static class SumEngine extends AbstractScriptEngine implements Compilable, Invocable {
        final ScriptEngineFactory factory;

        SumEngine(ScriptEngineFactory factory) {
            this.factory = factory;
        }

        public Object eval(String script, ScriptContext context) throws ScriptException {
            Object last = null;
            String file = (String) context.getAttribute(ScriptEngine.FILENAME);
            String[] lines = script.split("\n");
            for (int i = 0; i < lines.length; i++) {
                String line = lines[i].trim();
                if (line.isEmpty()) {
                    continue;
                }
                try {
                    if (line.startsWith("print ")) {
                        context.getWriter().write(sum(line.substring(6), context) + "\n");
                        context.getWriter().flush();
                    } else if (line.contains("=")) {
                        String name = line.substring(0, line.indexOf('=')).trim();
                        last = sum(line.substring(line.indexOf('=') + 1), context);
                        int scope = context.getAttributesScope(name);
                        context.setAttribute(name, last, scope == -1 ? ScriptContext.ENGINE_SCOPE : scope);
                    } else {
                        last = sum(line, context);
                    }
                } catch (IllegalArgumentException e) {
                    throw new ScriptException(e.getMessage(), file, i + 1, lines[i].indexOf(e.getMessage().substring(e.getMessage().lastIndexOf(' ') + 1)) + 1);
                } catch (IOException e) {
                    throw new ScriptException(e);
                }
            }
            return last;
        }

        static Integer sum(String expression, ScriptContext context) {
            int total = 0;
            for (String term : expression.split("\\+")) {
                term = term.trim();
                if (term.matches("-?[0-9]+")) {
                    total += Integer.parseInt(term);
                } else {
                    Object value = context.getAttribute(term);
                    if (!(value instanceof Integer)) {
                        throw new IllegalArgumentException("undefined " + term);
                    }
                    total += (Integer) value;
                }
            }
            return total;
        }

        public Object eval(Reader reader, ScriptContext context) throws ScriptException {
            StringBuilder sb = new StringBuilder();
            try {
                for (int c; (c = reader.read()) != -1; ) {
                    sb.append((char) c);
                }
            } catch (IOException e) {
                throw new ScriptException(e);
            }
            return eval(sb.toString(), context);
        }

        public Bindings createBindings() {
            return new SimpleBindings(new TreeMap<String, Object>());
        }

        public ScriptEngineFactory getFactory() {
            return factory;
        }

        public CompiledScript compile(String script) {
            SumEngine engine = this;
            return new CompiledScript() {
                public Object eval(ScriptContext context) throws ScriptException {
                    return engine.eval(script, context);
                }

                public ScriptEngine getEngine() {
                    return engine;
                }
            };
        }

        public CompiledScript compile(Reader script) throws ScriptException {
            return compile(readAll(script));
        }

        static String readAll(Reader r) throws ScriptException {
            try {
                StringBuilder sb = new StringBuilder();
                for (int c; (c = r.read()) != -1; ) {
                    sb.append((char) c);
                }
                return sb.toString();
            } catch (IOException e) {
                throw new ScriptException(e);
            }
        }

        public Object invokeFunction(String name, Object... args) throws ScriptException, NoSuchMethodException {
            if (!name.equals("add")) {
                throw new NoSuchMethodException(name);
            }
            int total = 0;
            for (Object a : args) {
                total += (Integer) a;
            }
            return total;
        }

        public Object invokeMethod(Object thiz, String name, Object... args) throws ScriptException, NoSuchMethodException {
            throw new NoSuchMethodException(name);
        }

        public <T> T getInterface(Class<T> clasz) {
            return null;
        }

        public <T> T getInterface(Object thiz, Class<T> clasz) {
            return null;
        }
    }

    public static void main(String[] args) throws Exception {
        // Without an engine installed, nothing is found
        ScriptEngineManager plain = new ScriptEngineManager();
        System.out.println(plain.getEngineByName("nashorn") + " " + plain.getEngineByExtension("js") + " "
            + plain.getEngineByMimeType("application/javascript") + " " + plain.getEngineByName("sum"));
        show("null name", () -> plain.getEngineByName(null));
        show("null extension", () -> plain.getEngineByExtension(null));
        show("register null", () -> { plain.registerEngineName("x", null); return "registered"; });
        show("null global scope", () -> { plain.setBindings(null); return "set"; });

        // Installed as a service through a class loader that sees a services file
        File dir = Files.createTempDirectory("script-services").toFile();
        File services = new File(dir, "META-INF/services");
        services.mkdirs();
        File list = new File(services, "javax.script.ScriptEngineFactory");
        Files.write(list.toPath(), ("# engines\nMain$SumFactory\nMain$NotThere\nMain$BrokenFactory\n").getBytes(StandardCharsets.UTF_8));
        URL classes = Main.class.getProtectionDomain().getCodeSource().getLocation();
        ScriptEngineManager manager;
        try (URLClassLoader loader = new URLClassLoader(new URL[] {dir.toURI().toURL(), classes}, Main.class.getClassLoader())) {
            manager = new ScriptEngineManager(loader);
        } finally {
            list.delete();
            services.delete();
            new File(dir, "META-INF").delete();
            dir.delete();
        }
        Map<String, ScriptEngineFactory> byEngineName = new TreeMap<>();
        for (ScriptEngineFactory f : manager.getEngineFactories()) {
            byEngineName.put(f.getEngineName(), f);
        }
        for (ScriptEngineFactory f : byEngineName.values()) {
            System.out.println("factory " + f.getClass().getName() + " " + f.getEngineName() + " " + f.getNames());
        }
        show("factories unmodifiable", () -> { manager.getEngineFactories().clear(); return "cleared"; });
        System.out.println(manager.getEngineByName("broken") + " " + manager.getEngineByName("nope"));
        ScriptEngine byName = manager.getEngineByName("Sum");
        ScriptEngine byExtension = manager.getEngineByExtension("sum");
        ScriptEngine byMime = manager.getEngineByMimeType("text/x-sum");
        System.out.println(byName.getClass().getSimpleName() + " " + (byName != byExtension) + " "
            + byMime.getFactory().getLanguageName());

        // The manager's global scope is every engine's
        manager.put("base", 100);
        System.out.println(byName.eval("base + 1") + " " + byExtension.eval("base + 2") + " "
            + (byName.getBindings(ScriptContext.GLOBAL_SCOPE) == manager.getBindings()));
        byName.eval("base = 7");
        System.out.println(manager.get("base") + " " + byExtension.eval("base + 0"));
        byName.eval("local = 5");
        System.out.println(byName.get("local") + " " + byExtension.get("local") + " " + manager.get("local"));

        // Registration by name, extension and type
        ScriptEngineManager registered = new ScriptEngineManager();
        registered.registerEngineName("adder", new SumFactory());
        registered.registerEngineExtension("add", new SumFactory());
        registered.registerEngineMimeType("text/add", new SumFactory());
        registered.put("g", 1);
        ScriptEngine engine = registered.getEngineByName("adder");
        System.out.println(engine.eval("g + 41") + " " + registered.getEngineByExtension("add").eval("2 + 2") + " "
            + registered.getEngineByMimeType("text/add").eval("3") + " " + registered.getEngineByName("sum"));

        // Output goes to the context's writer; other bindings make a scope of their own
        StringWriter out = new StringWriter();
        engine.getContext().setWriter(out);
        engine.eval("x = 3\nprint x + g\ny = x + x");
        Bindings own = engine.createBindings();
        own.put("x", 1000);
        System.out.println(out + "|" + engine.get("y") + " " + engine.eval("x + g", own) + " " + own.get("x") + " "
            + engine.eval(new StringReader("z = x + 1"), own) + " " + own.get("z") + " " + engine.get("z"));
        show("null bindings", () -> engine.eval("1", (Bindings) null));
        show("bad scope", () -> engine.getBindings(7));
        show("bad scope set", () -> { engine.setBindings(new SimpleBindings(), 300); return "set"; });
        show("null context", () -> { engine.setContext(null); return "set"; });

        // Script errors: the message carries file, line and column where known
        show("undefined", () -> engine.eval("a = 1\nb = a + missing"));
        engine.put(ScriptEngine.FILENAME, "calc.sum");
        show("undefined in file", () -> engine.eval("a = 1\nb = a + missing"));
        String[][] texts = {{"m", null, "-1", "-1"}, {"m", "f.js", "-1", "-1"}, {"m", "f.js", "3", "-1"},
                            {"m", "f.js", "3", "9"}, {"m", null, "3", "9"}, {null, "f.js", "2", "-1"}};
        for (String[] t : texts) {
            ScriptException e = new ScriptException(t[0], t[1], Integer.parseInt(t[2]), Integer.parseInt(t[3]));
            System.out.println(e.getMessage() + " | " + e.getFileName() + " " + e.getLineNumber() + " " + e.getColumnNumber() + " | " + e);
        }
        ScriptException wrapped = new ScriptException(new IOException("disk"));
        System.out.println(wrapped.getMessage() + " | " + wrapped.getCause() + " | " + wrapped.getLineNumber()
            + " | " + new ScriptException("plain").getMessage());

        // Compiled scripts and calls
        CompiledScript compiled = ((Compilable) engine).compile("n = n + 1");
        engine.put("n", 0);
        compiled.eval();
        compiled.eval();
        Bindings separate = new SimpleBindings();
        separate.put("n", 10);
        System.out.println(engine.get("n") + " " + compiled.eval(separate) + " " + separate.get("n") + " "
            + (compiled.getEngine() == engine) + " " + ((Compilable) engine).compile(new StringReader("g + 1")).eval());
        Invocable calls = (Invocable) engine;
        System.out.println(calls.invokeFunction("add", 1, 2, 3));
        show("missing function", () -> calls.invokeFunction("mul", 2));

        // Bindings and contexts on their own
        Bindings b = new SimpleBindings();
        show("null key", () -> b.put(null, 1));
        show("empty key", () -> b.put("", 1));
        show("get null", () -> b.get(null));
        show("get non-string", () -> b.get(42));
        show("contains empty", () -> b.containsKey(""));
        show("remove non-string", () -> b.remove(1));
        show("putAll null", () -> { b.putAll(null); return "put"; });
        show("putAll bad key", () -> {
            Map<String, Object> m = new TreeMap<>(Collections.reverseOrder());
            m.put("ok", 1);
            m.put("", 2);
            b.putAll(m);
            return "put";
        });
        System.out.println(b.keySet() + " " + b.size() + " " + b.containsValue(1));
        show("null map", () -> new SimpleBindings(null));
        SimpleScriptContext context = new SimpleScriptContext();
        System.out.println(context.getScopes() + " " + context.getBindings(ScriptContext.GLOBAL_SCOPE) + " "
            + context.getAttributesScope("q") + " " + context.getAttribute("q"));
        show("scopes unmodifiable", () -> { context.getScopes().clear(); return "cleared"; });
        context.setAttribute("q", "global?", ScriptContext.GLOBAL_SCOPE);
        System.out.println(context.getAttribute("q") + " " + context.getAttributesScope("q"));
        Bindings global = new SimpleBindings();
        context.setBindings(global, ScriptContext.GLOBAL_SCOPE);
        context.setAttribute("q", "g", ScriptContext.GLOBAL_SCOPE);
        System.out.println(context.getAttribute("q") + " " + context.getAttributesScope("q"));
        context.setAttribute("q", "e", ScriptContext.ENGINE_SCOPE);
        System.out.println(context.getAttribute("q") + " " + context.getAttributesScope("q") + " "
            + context.getAttribute("q", ScriptContext.GLOBAL_SCOPE) + " " + context.removeAttribute("q", ScriptContext.ENGINE_SCOPE)
            + " " + context.getAttribute("q"));
        show("engine scope null", () -> { context.setBindings(null, ScriptContext.ENGINE_SCOPE); return "set"; });
        show("scope 5", () -> { context.setBindings(global, 5); return "set"; });
        show("get scope 5", () -> context.getBindings(5));
        show("attribute scope 5", () -> context.getAttribute("q", 5));
        show("set attribute scope 5", () -> { context.setAttribute("q", 1, 5); return "set"; });
        show("remove attribute scope 5", () -> context.removeAttribute("q", 5));
        show("attribute null", () -> context.getAttribute(null));
        show("attribute empty", () -> context.getAttribute(""));
        show("attributes scope empty", () -> context.getAttributesScope(""));
        show("set attribute null", () -> { context.setAttribute(null, 1, ScriptContext.ENGINE_SCOPE); return "set"; });
        Writer w = context.getWriter();
        System.out.println((w instanceof java.io.PrintWriter) + " " + (context.getErrorWriter() instanceof java.io.PrintWriter)
            + " " + (context.getReader() instanceof java.io.InputStreamReader));
        System.out.println(ScriptEngine.ARGV + " " + ScriptEngine.FILENAME + " " + ScriptEngine.ENGINE + " "
            + ScriptEngine.ENGINE_VERSION + " " + ScriptEngine.NAME + " " + ScriptEngine.LANGUAGE + " "
            + ScriptEngine.LANGUAGE_VERSION + " " + ScriptContext.ENGINE_SCOPE + " " + ScriptContext.GLOBAL_SCOPE);
    }
}
