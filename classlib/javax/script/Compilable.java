package javax.script;

import java.io.Reader;

/** An engine that can compile a script once to run it many times. */
public interface Compilable {
    CompiledScript compile(String script) throws ScriptException;

    CompiledScript compile(Reader script) throws ScriptException;
}
