package plug;

/** A plugin loaded from a directory or a jar: names its loader's kind of place. */
public class Plugin extends Base implements java.util.function.Supplier<String> {
    public String get() {
        return "plugin " + greeting() + " from " + getClass().getProtectionDomain().getCodeSource().getLocation().getProtocol();
    }
}
