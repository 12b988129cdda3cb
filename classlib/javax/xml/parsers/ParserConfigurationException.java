package javax.xml.parsers;

/** Thrown when a parser cannot be made with the configuration asked for. */
public class ParserConfigurationException extends Exception {
    private static final long serialVersionUID = -3688849216575373917L;

    public ParserConfigurationException() {
        super();
    }

    public ParserConfigurationException(String msg) {
        super(msg);
    }
}
