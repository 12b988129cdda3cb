package javax.script;

/** An engine whose scripts' functions and methods can be called from Java. */
public interface Invocable {
    Object invokeMethod(Object thiz, String name, Object... args) throws ScriptException, NoSuchMethodException;

    Object invokeFunction(String name, Object... args) throws ScriptException, NoSuchMethodException;

    <T> T getInterface(Class<T> clasz);

    <T> T getInterface(Object thiz, Class<T> clasz);
}
