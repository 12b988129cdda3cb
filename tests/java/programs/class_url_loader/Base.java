package plug;

/** The superclass a plugin's loader loads before the plugin. */
public class Base {
    protected String greeting() {
        return "hello";
    }
}
