package javax.security.auth.callback;

/** Asks for a name, optionally offering a default. */
public class NameCallback implements Callback, java.io.Serializable {
    private static final long serialVersionUID = 3770938795909392253L;
    private final String prompt;
    private final String defaultName;
    private String inputName;

    public NameCallback(String prompt) {
        this(prompt, null, false);
    }

    public NameCallback(String prompt, String defaultName) {
        this(prompt, defaultName, true);
    }

    private NameCallback(String prompt, String defaultName, boolean withDefault) {
        if (prompt == null || prompt.length() == 0
                || withDefault && (defaultName == null || defaultName.length() == 0)) {
            throw new IllegalArgumentException();
        }
        this.prompt = prompt;
        this.defaultName = defaultName;
    }

    public String getPrompt() {
        return prompt;
    }

    public String getDefaultName() {
        return defaultName;
    }

    public void setName(String name) {
        inputName = name;
    }

    public String getName() {
        return inputName;
    }
}
