package java.util.jar;

import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.Map;

/** A jar manifest: the main attributes and a section of attributes per entry name. */
public class Manifest implements Cloneable {
    private final Attributes attr = new Attributes();
    private final Map<String, Attributes> entries = new HashMap<String, Attributes>();

    public Manifest() {
    }

    public Manifest(InputStream is) throws IOException {
        read(is);
    }

    public Manifest(Manifest man) {
        attr.putAll(man.getMainAttributes());
        entries.putAll(man.getEntries());
    }

    public Attributes getMainAttributes() {
        return attr;
    }

    public Map<String, Attributes> getEntries() {
        return entries;
    }

    public Attributes getAttributes(String name) {
        return getEntries().get(name);
    }

    public void clear() {
        attr.clear();
        entries.clear();
    }

    public void write(OutputStream out) throws IOException {
        DataOutputStream dos = new DataOutputStream(out);
        attr.writeMain(dos);
        for (Map.Entry<String, Attributes> e : entries.entrySet()) {
            Attributes.writeLine(dos, "Name", e.getKey());
            e.getValue().write(dos);
        }
        dos.flush();
    }

    /** Reads sections separated by blank lines; a line starting with a space continues the one before. */
    public void read(InputStream is) throws IOException {
        ByteArrayOutputStream all = new ByteArrayOutputStream();
        byte[] chunk = new byte[4096];
        int n;
        while ((n = is.read(chunk, 0, chunk.length)) != -1) {
            all.write(chunk, 0, n);
        }
        byte[] b = all.toByteArray();
        // headers with their continuations joined; null marks a blank line
        ArrayList<String> headers = new ArrayList<String>();
        int pos = 0;
        while (pos < b.length) {
            int end = pos;
            while (end < b.length && b[end] != '\n' && b[end] != '\r') {
                end++;
            }
            if (end - pos > 512) {
                throw new IOException("line too long");
            }
            String text = new String(b, pos, end - pos, "UTF-8");
            pos = end < b.length && b[end] == '\r' && end + 1 < b.length && b[end + 1] == '\n' ? end + 2 : end + 1;
            if (text.isEmpty()) {
                headers.add(null);
            } else if (text.charAt(0) == ' ') {
                int last = headers.size() - 1;
                if (last < 0 || headers.get(last) == null) {
                    throw new IOException("invalid manifest format");
                }
                headers.set(last, headers.get(last) + text.substring(1));
            } else {
                headers.add(text);
            }
        }
        Attributes current = attr;
        for (String header : headers) {
            if (header == null) {
                current = null;
                continue;
            }
            int colon = header.indexOf(": ");
            if (colon < 0) {
                throw new IOException("invalid header field");
            }
            String key = header.substring(0, colon);
            String value = header.substring(colon + 2);
            if (current == null) {
                if (!key.equalsIgnoreCase("Name")) {
                    throw new IOException("invalid manifest format");
                }
                current = entries.get(value);
                if (current == null) {
                    current = new Attributes();
                    entries.put(value, current);
                }
                continue;
            }
            try {
                current.putValue(key, value);
            } catch (IllegalArgumentException e) {
                throw new IOException("invalid header field name: " + key);
            }
        }
    }

    public boolean equals(Object o) {
        if (o instanceof Manifest) {
            Manifest m = (Manifest) o;
            return attr.equals(m.getMainAttributes()) && entries.equals(m.getEntries());
        }
        return false;
    }

    public int hashCode() {
        return attr.hashCode() + entries.hashCode();
    }

    public Object clone() {
        return new Manifest(this);
    }
}
