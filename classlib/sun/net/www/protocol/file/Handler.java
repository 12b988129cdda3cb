package sun.net.www.protocol.file;

import java.io.File;
import java.io.IOException;
import java.net.URL;
import java.net.URLConnection;
import java.net.URLStreamHandler;

/** The file protocol: local files and directories. */
public class Handler extends URLStreamHandler {
    protected URLConnection openConnection(URL u) throws IOException {
        String host = u.getHost();
        if (host == null || host.length() == 0 || host.equals("~") || host.equalsIgnoreCase("localhost")) {
            return new FileURLConnection(u, new File(decodePath(u.getPath())));
        }
        throw new IOException("remote file URLs are not supported: " + u);
    }

    protected boolean hostsEqual(URL u1, URL u2) {
        String s1 = u1.getHost();
        String s2 = u2.getHost();
        if ("localhost".equalsIgnoreCase(s1) && (s2 == null || "".equals(s2))) return true;
        if ("localhost".equalsIgnoreCase(s2) && (s1 == null || "".equals(s1))) return true;
        return super.hostsEqual(u1, u2);
    }

    /** Escaped octets of the path as the characters their UTF-8 bytes spell. */
    public static String decodePath(String s) {
        if (s.indexOf('%') < 0) return s;
        java.io.ByteArrayOutputStream bytes = new java.io.ByteArrayOutputStream();
        StringBuilder sb = new StringBuilder(s.length());
        int i = 0;
        while (i < s.length()) {
            char c = s.charAt(i);
            if (c == '%' && i + 2 < s.length()) {
                bytes.reset();
                while (i + 2 < s.length() && s.charAt(i) == '%') {
                    int v = Integer.parseInt(s.substring(i + 1, i + 3), 16);
                    bytes.write(v);
                    i += 3;
                }
                sb.append(new String(bytes.toByteArray(), java.nio.charset.StandardCharsets.UTF_8));
            } else {
                sb.append(c);
                i++;
            }
        }
        return sb.toString();
    }
}
