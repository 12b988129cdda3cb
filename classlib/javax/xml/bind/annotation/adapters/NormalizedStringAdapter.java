package javax.xml.bind.annotation.adapters;

/** Reads a normalized string: each tab, line feed and carriage return becomes a space. */
public final class NormalizedStringAdapter extends XmlAdapter<String, String> {
    @Override
    public String unmarshal(String text) {
        if (text == null) return null;
        char[] chars = null;
        for (int i = 0; i < text.length(); i++) {
            if (isWhiteSpaceExceptSpace(text.charAt(i))) {
                if (chars == null) chars = text.toCharArray();
                chars[i] = ' ';
            }
        }
        return chars == null ? text : new String(chars);
    }

    @Override
    public String marshal(String s) {
        return s;
    }

    protected static boolean isWhiteSpaceExceptSpace(char ch) {
        return ch == '\t' || ch == '\n' || ch == '\r';
    }
}
