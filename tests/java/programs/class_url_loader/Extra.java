package plug;

/** A class of the plugin jar that no one loads before its loader is closed. */
public class Extra {
}
