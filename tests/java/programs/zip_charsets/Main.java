import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.List;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import java.util.zip.ZipInputStream;
import java.util.zip.ZipOutputStream;

// Entry names and comments in a chosen charset: written, marked as UTF-8 or not, and read back by
// the archive reader and the stream reader with the same or another charset.
public class Main {
    static byte[] write(Charset cs) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ZipOutputStream out = cs == null ? new ZipOutputStream(bytes) : new ZipOutputStream(bytes, cs)) {
            String[] names = {"plain.txt", "caf\u00e9.txt", "\u00fcber/\u00e5\u00e6\u00f8"};
            for (String n : names) {
                ZipEntry e = new ZipEntry(n);
                e.setComment("note \u00e9" + n.length());
                e.setTime(1_000_000_000_000L);
                out.putNextEntry(e);
                out.write(n.getBytes(StandardCharsets.UTF_8));
                out.closeEntry();
            }
            out.setComment("archive \u00e9");
        }
        return bytes.toByteArray();
    }

    static String flags(byte[] zip) {
        // The general purpose flags of each local header.
        StringBuilder b = new StringBuilder();
        for (int i = 0; i + 8 < zip.length; i++) {
            if (zip[i] == 0x50 && zip[i + 1] == 0x4b && zip[i + 2] == 3 && zip[i + 3] == 4) {
                b.append(Integer.toHexString((zip[i + 6] & 0xff) | (zip[i + 7] & 0xff) << 8)).append(' ');
            }
        }
        return b.toString().trim();
    }

    static String readFile(byte[] zip, Charset cs) throws IOException {
        File f = File.createTempFile("charsets", ".zip");
        try {
            try (FileOutputStream o = new FileOutputStream(f)) {
                o.write(zip);
            }
            try (ZipFile z = cs == null ? new ZipFile(f) : new ZipFile(f, cs)) {
                List<String> names = new ArrayList<>();
                for (Enumeration<? extends ZipEntry> en = z.entries(); en.hasMoreElements();) {
                    ZipEntry e = en.nextElement();
                    names.add(e.getName() + "|" + e.getComment() + "|" + (z.getEntry(e.getName()) != null));
                }
                return names + " comment " + z.getComment();
            }
        } finally {
            f.delete();
        }
    }

    static String readStream(byte[] zip, Charset cs) throws IOException {
        List<String> names = new ArrayList<>();
        try (ZipInputStream in = cs == null ? new ZipInputStream(new ByteArrayInputStream(zip))
                                            : new ZipInputStream(new ByteArrayInputStream(zip), cs)) {
            ZipEntry e;
            while ((e = in.getNextEntry()) != null) {
                byte[] buf = new byte[100];
                int n = in.read(buf);
                names.add(e.getName() + "=" + new String(buf, 0, n, StandardCharsets.UTF_8));
            }
        }
        return names.toString();
    }

    public static void main(String[] args) throws IOException {
        Charset latin1 = StandardCharsets.ISO_8859_1;
        Charset[] writers = {null, StandardCharsets.UTF_8, latin1, StandardCharsets.US_ASCII, StandardCharsets.UTF_16BE};
        for (Charset w : writers) {
            byte[] zip;
            try {
                zip = write(w);
            } catch (IllegalArgumentException e) {
                System.out.println("written in " + w + " !! " + e.getClass().getName() + " caused by " + e.getCause().getClass().getName());
                continue;
            }
            System.out.println("written in " + w + ": " + zip.length + " bytes, flags " + flags(zip));
            Charset[] readers = w == null || w.equals(StandardCharsets.UTF_8) ? new Charset[] {null, latin1}
                                                                              : new Charset[] {w};
            for (Charset r : readers) {
                System.out.println("  file read in " + r + ": " + readFile(zip, r));
                System.out.println("  stream read in " + r + ": " + readStream(zip, r));
            }
        }
        // Read in another charset than the one written: a name it cannot decode is refused.
        byte[] zip = write(latin1);
        try {
            System.out.println("latin-1 read as US-ASCII: " + readStream(zip, StandardCharsets.US_ASCII));
        } catch (IllegalArgumentException e) {
            System.out.println("latin-1 read as US-ASCII !! " + e.getClass().getName() + " caused by " + e.getCause().getClass().getName());
        }
        String[] nulls = {"ZipOutputStream", "ZipInputStream", "ZipFile(String)", "ZipFile(File)", "ZipFile(File, int)"};
        for (String what : nulls) {
            try {
                switch (what) {
                    case "ZipOutputStream": new ZipOutputStream(new ByteArrayOutputStream(), null); break;
                    case "ZipInputStream": new ZipInputStream(new ByteArrayInputStream(new byte[0]), null); break;
                    case "ZipFile(String)": new ZipFile("missing.zip", (Charset) null); break;
                    case "ZipFile(File)": new ZipFile(new File("missing.zip"), (Charset) null); break;
                    default: new ZipFile(new File("missing.zip"), ZipFile.OPEN_READ, null); break;
                }
                System.out.println(what + " null charset accepted");
            } catch (NullPointerException e) {
                // The archive reader's text differs between releases: only the streams' is shown.
                System.out.println(what + " null charset !! NullPointerException" + (what.startsWith("Zip") && !what.startsWith("ZipFile")
                                                                                    ? " " + e.getMessage() : ""));
            }
        }
        try {
            new ZipFile(new File("missing.zip"), 0, latin1);
        } catch (IllegalArgumentException e) {
            System.out.println("mode 0 !! " + e.getMessage());
        }
    }
}
