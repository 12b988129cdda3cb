package javax.xml.bind.annotation.adapters;

/**
 * Reads a token: white space at either end is dropped and each run of it inside becomes one
 * space. Writing leaves the text as it is.
 */
public class CollapsedStringAdapter extends XmlAdapter<String, String> {
    @Override
    public String unmarshal(String text) {
        if (text == null) return null;
        StringBuilder sb = new StringBuilder(text.length());
        boolean pendingSpace = false;
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (isWhiteSpace(c)) {
                pendingSpace = sb.length() > 0;
            } else {
                if (pendingSpace) sb.append(' ');
                pendingSpace = false;
                sb.append(c);
            }
        }
        return sb.toString();
    }

    @Override
    public String marshal(String s) {
        return s;
    }

    protected static boolean isWhiteSpace(char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
    }
}
