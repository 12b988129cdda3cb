package java.net;

/** A string could not be parsed as a URI reference. */
public class URISyntaxException extends Exception {
    private static final long serialVersionUID = 2137979680897488891L;

    private final String input;
    private final int index;

    public URISyntaxException(String input, String reason, int index) {
        super(reason);
        if (input == null || reason == null) throw new NullPointerException();
        if (index < -1) throw new IllegalArgumentException();
        this.input = input;
        this.index = index;
    }

    public URISyntaxException(String input, String reason) {
        this(input, reason, -1);
    }

    public String getInput() {
        return input;
    }

    public String getReason() {
        return super.getMessage();
    }

    public int getIndex() {
        return index;
    }

    /** The reason, " at index " and the index when there is one, ": " and the input. */
    public String getMessage() {
        StringBuilder sb = new StringBuilder(getReason());
        if (index > -1) sb.append(" at index ").append(index);
        sb.append(": ").append(input);
        return sb.toString();
    }
}
