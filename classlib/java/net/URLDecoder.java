package java.net;

import java.io.UnsupportedEncodingException;

/** Decodes the application/x-www-form-urlencoded form. */
public class URLDecoder {
    /** @deprecated the platform's default encoding is used; name the encoding instead. */
    @Deprecated
    public static String decode(String s) {
        try {
            return decode(s, System.getProperty("file.encoding", "UTF-8"));
        } catch (UnsupportedEncodingException e) {
            throw new IllegalStateException(e);
        }
    }

    public static String decode(String s, String enc) throws UnsupportedEncodingException {
        if (enc.length() == 0) throw new UnsupportedEncodingException("URLDecoder: empty string enc parameter");
        if (!java.nio.charset.Charset.isSupported(enc)) throw new UnsupportedEncodingException(enc);
        int n = s.length();
        StringBuilder sb = new StringBuilder(n > 500 ? n / 2 : n);
        boolean changed = false;
        byte[] bytes = null;
        int i = 0;
        while (i < n) {
            char c = s.charAt(i);
            if (c == '+') {
                sb.append(' ');
                i++;
                changed = true;
            } else if (c == '%') {
                if (bytes == null) bytes = new byte[(n - i) / 3];
                int pos = 0;
                while (i + 2 < n && c == '%') {
                    int v;
                    try {
                        v = Integer.parseInt(s.substring(i + 1, i + 3), 16);
                    } catch (NumberFormatException e) {
                        throw new IllegalArgumentException(
                                "URLDecoder: Illegal hex characters in escape (%) pattern - " + e.getMessage());
                    }
                    if (v < 0) {
                        throw new IllegalArgumentException(
                                "URLDecoder: Illegal hex characters in escape (%) pattern - negative value");
                    }
                    bytes[pos++] = (byte) v;
                    i += 3;
                    if (i < n) c = s.charAt(i);
                }
                if (i < n && c == '%') {
                    throw new IllegalArgumentException("URLDecoder: Incomplete trailing escape (%) pattern");
                }
                sb.append(new String(bytes, 0, pos, enc));
                changed = true;
            } else {
                sb.append(c);
                i++;
            }
        }
        return changed ? sb.toString() : s;
    }
}
