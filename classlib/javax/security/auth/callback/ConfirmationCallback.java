package javax.security.auth.callback;

/** Asks a yes/no(/cancel), ok/cancel or own-options question, with a default answer. */
public class ConfirmationCallback implements Callback, java.io.Serializable {
    private static final long serialVersionUID = -9095656433782481624L;
    public static final int UNSPECIFIED_OPTION = -1;
    public static final int YES_NO_OPTION = 0;
    public static final int YES_NO_CANCEL_OPTION = 1;
    public static final int OK_CANCEL_OPTION = 2;
    public static final int YES = 0;
    public static final int NO = 1;
    public static final int CANCEL = 2;
    public static final int OK = 3;
    public static final int INFORMATION = 0;
    public static final int WARNING = 1;
    public static final int ERROR = 2;

    private final String prompt;
    private final int messageType;
    private final int optionType;
    private final int defaultOption;
    private final String[] options;
    private int selection;

    public ConfirmationCallback(int messageType, int optionType, int defaultOption) {
        this(null, false, messageType, optionType, null, defaultOption);
    }

    public ConfirmationCallback(int messageType, String[] options, int defaultOption) {
        this(null, false, messageType, UNSPECIFIED_OPTION, options, defaultOption);
    }

    public ConfirmationCallback(String prompt, int messageType, int optionType, int defaultOption) {
        this(prompt, true, messageType, optionType, null, defaultOption);
    }

    public ConfirmationCallback(String prompt, int messageType, String[] options, int defaultOption) {
        this(prompt, true, messageType, UNSPECIFIED_OPTION, options, defaultOption);
    }

    private ConfirmationCallback(String prompt, boolean withPrompt, int messageType, int optionType,
            String[] options, int defaultOption) {
        if (withPrompt && (prompt == null || prompt.length() == 0) || messageType < INFORMATION
                || messageType > ERROR || !validChoice(optionType, options, defaultOption)) {
            throw new IllegalArgumentException();
        }
        this.prompt = prompt;
        this.messageType = messageType;
        this.optionType = optionType;
        this.options = options;
        this.defaultOption = defaultOption;
    }

    private static boolean validChoice(int optionType, String[] options, int defaultOption) {
        if (optionType == UNSPECIFIED_OPTION) {
            if (options == null || options.length == 0 || defaultOption < 0 || defaultOption >= options.length) {
                return false;
            }
            for (String o : options) {
                if (o == null || o.length() == 0) {
                    return false;
                }
            }
            return true;
        }
        switch (optionType) {
            case YES_NO_OPTION:
                return defaultOption == YES || defaultOption == NO;
            case YES_NO_CANCEL_OPTION:
                return defaultOption == YES || defaultOption == NO || defaultOption == CANCEL;
            case OK_CANCEL_OPTION:
                return defaultOption == OK || defaultOption == CANCEL;
            default:
                return false;
        }
    }

    public String getPrompt() {
        return prompt;
    }

    public int getMessageType() {
        return messageType;
    }

    public int getOptionType() {
        return optionType;
    }

    public String[] getOptions() {
        return options;
    }

    public int getDefaultOption() {
        return defaultOption;
    }

    public void setSelectedIndex(int selection) {
        this.selection = selection;
    }

    public int getSelectedIndex() {
        return selection;
    }
}
