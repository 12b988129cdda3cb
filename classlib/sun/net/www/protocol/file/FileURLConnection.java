package sun.net.www.protocol.file;

import java.io.BufferedInputStream;
import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.net.URL;
import java.net.URLConnection;
import java.util.Arrays;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/** A connection to a local file: its bytes, or for a directory the sorted list of its names. */
public class FileURLConnection extends URLConnection {
    private final File file;
    private InputStream is;
    private boolean initializedHeaders;
    private final LinkedHashMap<String, String> headers = new LinkedHashMap<String, String>();

    protected FileURLConnection(URL u, File file) {
        super(u);
        this.file = file;
    }

    public void connect() throws IOException {
        if (connected) return;
        if (file.isDirectory()) {
            String[] names = file.list();
            if (names == null) throw new FileNotFoundException(file.getPath());
            Arrays.sort(names);
            StringBuilder sb = new StringBuilder();
            for (String name : names) sb.append(name).append('\n');
            is = new ByteArrayInputStream(sb.toString().getBytes("UTF-8"));
        } else {
            is = new BufferedInputStream(new FileInputStream(file.getPath()));
        }
        connected = true;
    }

    private void initializeHeaders() {
        if (initializedHeaders) return;
        initializedHeaders = true;
        boolean exists = file.exists();
        if (file.isDirectory()) {
            headers.put("content-type", "text/plain");
        } else if (exists) {
            headers.put("content-length", String.valueOf(file.length()));
            String type = guessContentTypeFromName(file.getName());
            headers.put("content-type", type != null ? type : "content/unknown");
        }
        if (exists) headers.put("last-modified", sun.net.www.HttpDates.format(file.lastModified()));
    }

    public String getHeaderField(String name) {
        initializeHeaders();
        return name == null ? null : headers.get(name.toLowerCase());
    }

    public String getHeaderFieldKey(int n) {
        initializeHeaders();
        return n >= 0 && n < headers.size() ? (String) headers.keySet().toArray()[n] : null;
    }

    public String getHeaderField(int n) {
        initializeHeaders();
        return n >= 0 && n < headers.size() ? (String) headers.values().toArray()[n] : null;
    }

    public Map<String, List<String>> getHeaderFields() {
        initializeHeaders();
        LinkedHashMap<String, List<String>> fields = new LinkedHashMap<String, List<String>>();
        for (Map.Entry<String, String> e : headers.entrySet()) {
            fields.put(e.getKey(), Collections.singletonList(e.getValue()));
        }
        return Collections.unmodifiableMap(fields);
    }

    public long getContentLengthLong() {
        initializeHeaders();
        return file.isDirectory() || !file.exists() ? -1 : file.length();
    }

    public long getLastModified() {
        return file.exists() ? file.lastModified() : 0;
    }

    public synchronized InputStream getInputStream() throws IOException {
        connect();
        return is;
    }
}
