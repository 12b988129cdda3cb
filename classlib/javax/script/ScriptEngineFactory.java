package javax.script;

import java.util.List;

/** Describes a script engine and makes its instances; found by ScriptEngineManager as a service. */
public interface ScriptEngineFactory {
    String getEngineName();

    String getEngineVersion();

    List<String> getExtensions();

    List<String> getMimeTypes();

    List<String> getNames();

    String getLanguageName();

    String getLanguageVersion();

    Object getParameter(String key);

    String getMethodCallSyntax(String obj, String m, String... args);

    String getOutputStatement(String toDisplay);

    String getProgram(String... statements);

    ScriptEngine getScriptEngine();
}
