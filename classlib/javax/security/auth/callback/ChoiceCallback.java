package javax.security.auth.callback;

/** Asks for one (or, if allowed, several) of a list of choices. */
public class ChoiceCallback implements Callback, java.io.Serializable {
    private static final long serialVersionUID = -3975664071579892167L;
    private final String prompt;
    private final String[] choices;
    private final int defaultChoice;
    private final boolean multipleSelectionsAllowed;
    private int[] selections;

    public ChoiceCallback(String prompt, String[] choices, int defaultChoice, boolean multipleSelectionsAllowed) {
        if (prompt == null || prompt.length() == 0 || choices == null || choices.length == 0 || defaultChoice < 0
                || defaultChoice >= choices.length) {
            throw new IllegalArgumentException();
        }
        for (String c : choices) {
            if (c == null || c.length() == 0) {
                throw new IllegalArgumentException();
            }
        }
        this.prompt = prompt;
        this.choices = choices;
        this.defaultChoice = defaultChoice;
        this.multipleSelectionsAllowed = multipleSelectionsAllowed;
    }

    public String getPrompt() {
        return prompt;
    }

    public String[] getChoices() {
        return choices;
    }

    public int getDefaultChoice() {
        return defaultChoice;
    }

    public boolean allowMultipleSelections() {
        return multipleSelectionsAllowed;
    }

    public void setSelectedIndex(int selection) {
        selections = new int[] { selection };
    }

    public void setSelectedIndexes(int[] selections) {
        if (!multipleSelectionsAllowed) {
            throw new UnsupportedOperationException();
        }
        this.selections = selections;
    }

    public int[] getSelectedIndexes() {
        return selections;
    }
}
