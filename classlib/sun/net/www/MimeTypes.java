package sun.net.www;

import java.io.IOException;
import java.io.InputStream;

/** Content types guessed from a file name's extension or from the first bytes of a stream. */
public final class MimeTypes {
    /** Content types by file extension (lower case, with its dot). */
    private static final String[][] BY_EXTENSION = {
        {"application/octet-stream", ".saveme", ".dump", ".hqx", ".arc", ".o", ".a", ".bin", ".exe", ".z", ".gz"},
        {"application/oda", ".oda"}, {"application/pdf", ".pdf"},
        {"application/postscript", ".eps", ".ai", ".ps"}, {"application/rtf", ".rtf"},
        {"application/x-dvi", ".dvi"}, {"application/x-hdf", ".hdf"}, {"application/x-latex", ".latex"},
        {"application/x-netcdf", ".nc", ".cdf"}, {"application/x-tex", ".tex"},
        {"application/x-texinfo", ".texinfo", ".texi"}, {"application/x-troff", ".t", ".tr", ".roff"},
        {"application/x-troff-man", ".man"}, {"application/x-troff-me", ".me"}, {"application/x-troff-ms", ".ms"},
        {"application/x-wais-source", ".src", ".wsrc"}, {"application/zip", ".zip"},
        {"application/x-bcpio", ".bcpio"}, {"application/x-cpio", ".cpio"}, {"application/x-gtar", ".gtar"},
        {"application/x-shar", ".sh", ".shar"}, {"application/x-sv4cpio", ".sv4cpio"},
        {"application/x-sv4crc", ".sv4crc"}, {"application/x-tar", ".tar"}, {"application/x-ustar", ".ustar"},
        {"audio/basic", ".snd", ".au"}, {"audio/x-aiff", ".aifc", ".aif", ".aiff"}, {"audio/x-wav", ".wav"},
        {"image/gif", ".gif"}, {"image/ief", ".ief"},
        {"image/jpeg", ".jfif", ".jfif-tbnl", ".jpe", ".jpg", ".jpeg"}, {"image/tiff", ".tif", ".tiff"},
        {"image/vnd.fpx", ".fpx", ".fpix"}, {"image/x-cmu-rast", ".ras"}, {"image/x-portable-anymap", ".pnm"},
        {"image/x-portable-bitmap", ".pbm"}, {"image/x-portable-graymap", ".pgm"},
        {"image/x-portable-pixmap", ".ppm"}, {"image/x-rgb", ".rgb"}, {"image/x-xbitmap", ".xbm", ".xpm"},
        {"image/x-xwindowdump", ".xwd"}, {"image/png", ".png"}, {"image/bmp", ".bmp"},
        {"text/html", ".htm", ".html"}, {"text/plain", ".text", ".c", ".cc", ".c++", ".h", ".pl", ".txt", ".java"},
        {"text/tab-separated-values", ".tsv"}, {"text/x-setext", ".etx"},
        {"video/mpeg", ".mpg", ".mpe", ".mpeg"}, {"video/quicktime", ".mov", ".qt"},
        {"application/x-troff-msvideo", ".avi"}, {"video/x-sgi-movie", ".movie", ".mv"},
        {"message/rfc822", ".mime"}, {"application/xml", ".xml"},
    };

    private MimeTypes() {
    }

    /**
     * The content type of a file name's extension: the part from its last dot, when no slash or
     * question mark follows that dot; a fragment ("#...") is cut off first.
     */
    public static String byName(String name) {
        if (name == null) return null;
        int hash = name.indexOf('#');
        if (hash >= 0) name = name.substring(0, hash);
        int dot = name.lastIndexOf('.');
        if (dot < 0 || dot < name.lastIndexOf('/') || dot < name.lastIndexOf('?')) return null;
        String ext = name.substring(dot).toLowerCase(java.util.Locale.ROOT);
        for (String[] entry : BY_EXTENSION) {
            for (int i = 1; i < entry.length; i++) {
                if (entry[i].equals(ext)) return entry[0];
            }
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
