package sun.net.www;

import java.io.IOException;
import java.io.InputStream;

/** Content types guessed from a file name's extension or from the first bytes of a stream. */
public final class MimeTypes {
    private static final String[][] BY_EXTENSION = {
        {".html", "text/html"}, {".htm", "text/html"}, {".txt", "text/plain"}, {".text", "text/plain"},
        {".java", "text/plain"}, {".c", "text/plain"}, {".h", "text/plain"}, {".xml", "application/xml"},
        {".gif", "image/gif"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".png", "image/png"},
        {".zip", "application/zip"}, {".jar", "application/java-archive"}, {".pdf", "application/pdf"},
        {".class", "application/java-vm"}, {".json", "application/json"}, {".css", "text/css"},
    };

    private MimeTypes() {
    }

    public static String byName(String name) {
        if (name == null) return null;
        int hash = name.indexOf('#');
        if (hash >= 0) name = name.substring(0, hash);
        String lower = name.toLowerCase();
        for (String[] entry : BY_EXTENSION) {
            if (lower.endsWith(entry[0])) return entry[1];
        }
        return null;
    }

    public static String byContent(InputStream is) throws IOException {
        if (!is.markSupported()) return null;
        is.mark(16);
        byte[] head = new byte[8];
        int n = is.read(head);
        is.reset();
        if (n < 4) return null;
        int c0 = head[0] & 0xff;
        int c1 = head[1] & 0xff;
        int c2 = head[2] & 0xff;
        int c3 = head[3] & 0xff;
        if (c0 == 0xCA && c1 == 0xFE && c2 == 0xBA && c3 == 0xBE) return "application/java-vm";
        if (c0 == 'G' && c1 == 'I' && c2 == 'F' && c3 == '8') return "image/gif";
        if (c0 == 0x89 && c1 == 'P' && c2 == 'N' && c3 == 'G') return "image/png";
        if (c0 == 0xFF && c1 == 0xD8 && c2 == 0xFF) return "image/jpeg";
        if (c0 == '<') {
            if (c1 == '?' && c2 == 'x' && c3 == 'm') return "application/xml";
            if (c1 == 'h' || c1 == 'H' || c1 == '!') return "text/html";
        }
        return null;
    }
}
