package javax.script;

import java.io.Reader;

/** The scope and context handling of an engine; subclasses supply eval with a context. */
public abstract class AbstractScriptEngine implements ScriptEngine {
    protected ScriptContext context;

    public AbstractScriptEngine() {
        context = new SimpleScriptContext();
    }

    public AbstractScriptEngine(Bindings n) {
        this();
        if (n == null) {
            throw new NullPointerException("n is null");
        }
        context.setBindings(n, ScriptContext.ENGINE_SCOPE);
    }

    public void setContext(ScriptContext ctxt) {
        if (ctxt == null) {
            throw new NullPointerException("null context");
        }
        context = ctxt;
    }

    public ScriptContext getContext() {
        return context;
    }

    public Bindings getBindings(int scope) {
        if (scope == ScriptContext.GLOBAL_SCOPE || scope == ScriptContext.ENGINE_SCOPE) {
            return context.getBindings(scope);
        }
        throw new IllegalArgumentException("Invalid scope value.");
    }

    public void setBindings(Bindings bindings, int scope) {
        if (scope != ScriptContext.GLOBAL_SCOPE && scope != ScriptContext.ENGINE_SCOPE) {
            throw new IllegalArgumentException("Invalid scope value.");
        }
        context.setBindings(bindings, scope);
    }

    public void put(String key, Object value) {
        Bindings engineScope = getBindings(ScriptContext.ENGINE_SCOPE);
        if (engineScope != null) {
            engineScope.put(key, value);
        }
    }

    public Object get(String key) {
        Bindings engineScope = getBindings(ScriptContext.ENGINE_SCOPE);
        return engineScope == null ? null : engineScope.get(key);
    }

    public Object eval(Reader reader, Bindings bindings) throws ScriptException {
        return eval(reader, getScriptContext(bindings));
    }

    public Object eval(String script, Bindings bindings) throws ScriptException {
        return eval(script, getScriptContext(bindings));
    }

    public Object eval(Reader reader) throws ScriptException {
        return eval(reader, context);
    }

    public Object eval(String script) throws ScriptException {
        return eval(script, context);
    }

    /** A context with the given engine scope and this engine's global scope, reader and writers. */
    protected ScriptContext getScriptContext(Bindings nn) {
        SimpleScriptContext scoped = new SimpleScriptContext();
        Bindings global = getBindings(ScriptContext.GLOBAL_SCOPE);
        if (global != null) {
            scoped.setBindings(global, ScriptContext.GLOBAL_SCOPE);
        }
        if (nn == null) {
            throw new NullPointerException("Engine scope Bindings may not be null.");
        }
        scoped.setBindings(nn, ScriptContext.ENGINE_SCOPE);
        scoped.setReader(context.getReader());
        scoped.setWriter(context.getWriter());
        scoped.setErrorWriter(context.getErrorWriter());
        return scoped;
    }
}
