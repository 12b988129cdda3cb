package javax.naming;

/** The naming configuration is wrong. */
public class ConfigurationException extends NamingException {
    public ConfigurationException(String explanation) {
        super(explanation);
    }

    public ConfigurationException() {
    }
}
