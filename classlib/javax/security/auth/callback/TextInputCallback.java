package javax.security.auth.callback;

/** Asks for a line of text, optionally offering a default. */
public class TextInputCallback implements Callback, java.io.Serializable {
    private static final long serialVersionUID = -8064222478852811804L;
    private final String prompt;
    private final String defaultText;
    private String inputText;

    public TextInputCallback(String prompt) {
        this(prompt, null, false);
    }

    public TextInputCallback(String prompt, String defaultText) {
        this(prompt, defaultText, true);
    }

    private TextInputCallback(String prompt, String defaultText, boolean withDefault) {
        if (prompt == null || prompt.length() == 0
                || withDefault && (defaultText == null || defaultText.length() == 0)) {
            throw new IllegalArgumentException();
        }
        this.prompt = prompt;
        this.defaultText = defaultText;
    }

    public String getPrompt() {
        return prompt;
    }

    public String getDefaultText() {
        return defaultText;
    }

    public void setText(String text) {
        inputText = text;
    }

    public String getText() {
        return inputText;
    }
}
