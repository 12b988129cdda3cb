package javax.script;

/** A compiled script; run with its engine's context unless given other bindings. */
public abstract class CompiledScript {
    public CompiledScript() {
    }

    public abstract Object eval(ScriptContext context) throws ScriptException;

    /** Runs with the given bindings as engine scope and the engine's global scope, reader and writers. */
    public Object eval(Bindings bindings) throws ScriptException {
        ScriptContext context = getEngine().getContext();
        if (bindings != null) {
            SimpleScriptContext scoped = new SimpleScriptContext();
            scoped.setBindings(bindings, ScriptContext.ENGINE_SCOPE);
            scoped.setBindings(context.getBindings(ScriptContext.GLOBAL_SCOPE), ScriptContext.GLOBAL_SCOPE);
            scoped.setWriter(context.getWriter());
            scoped.setReader(context.getReader());
            scoped.setErrorWriter(context.getErrorWriter());
            context = scoped;
        }
        return eval(context);
    }

    public Object eval() throws ScriptException {
        return eval(getEngine().getContext());
    }

    public abstract ScriptEngine getEngine();
}
