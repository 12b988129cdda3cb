package java.net;

import java.io.UnsupportedEncodingException;

/** Encodes text into the application/x-www-form-urlencoded form. */
public class URLEncoder {
    private URLEncoder() {
    }

    /** Letters, digits and ".-*_" stand for themselves. */
    static boolean keepsItself(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                || c == '.' || c == '-' || c == '*' || c == '_';
    }

    /** @deprecated the platform's default encoding is used; name the encoding instead. */
    @Deprecated
    public static String encode(String s) {
        try {
            return encode(s, System.getProperty("file.encoding", "UTF-8"));
        } catch (UnsupportedEncodingException e) {
            throw new IllegalStateException(e);
        }
    }

    public static String encode(String s, String enc) throws UnsupportedEncodingException {
        if (enc == null) throw new NullPointerException("charsetName");
        if (!java.nio.charset.Charset.isSupported(enc)) throw new UnsupportedEncodingException(enc);
        StringBuilder out = null;
        int i = 0;
        int n = s.length();
        while (i < n) {
            char c = s.charAt(i);
            if (keepsItself(c) || c == ' ') {
                if (out != null) out.append(c == ' ' ? '+' : c);
                else if (c == ' ') {
                    out = new StringBuilder(n + 16).append(s, 0, i).append('+');
                }
                i++;
                continue;
            }
            if (out == null) out = new StringBuilder(n + 16).append(s, 0, i);
            int start = i;
            // A run of characters to encode; a surrogate pair stays together.
            while (i < n && !keepsItself(s.charAt(i)) && s.charAt(i) != ' ') {
                char d = s.charAt(i++);
                if (Character.isHighSurrogate(d) && i < n && Character.isLowSurrogate(s.charAt(i))) i++;
            }
            byte[] bytes = s.substring(start, i).getBytes(enc);
            for (byte b : bytes) {
                out.append('%');
                out.append(Character.toUpperCase(Character.forDigit((b >> 4) & 0xF, 16)));
                out.append(Character.toUpperCase(Character.forDigit(b & 0xF, 16)));
            }
        }
        return out == null ? s : out.toString();
    }
}
