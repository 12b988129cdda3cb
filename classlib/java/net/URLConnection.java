package java.net;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/** A communications link to the resource a URL names. */
public abstract class URLConnection {
    protected URL url;
    protected boolean doInput = true;
    protected boolean doOutput = false;
    private static boolean defaultAllowUserInteraction = false;
    protected boolean allowUserInteraction = defaultAllowUserInteraction;
    private static boolean defaultUseCaches = true;
    protected boolean useCaches = defaultUseCaches;
    protected long ifModifiedSince = 0;
    protected boolean connected = false;
    private int connectTimeout;
    private int readTimeout;
    private LinkedHashMap<String, List<String>> requests;

    protected URLConnection(URL url) {
        this.url = url;
    }

    public abstract void connect() throws IOException;

    public void setConnectTimeout(int timeout) {
        if (timeout < 0) throw new IllegalArgumentException("timeout can not be negative");
        connectTimeout = timeout;
    }

    public int getConnectTimeout() {
        return connectTimeout;
    }

    public void setReadTimeout(int timeout) {
        if (timeout < 0) throw new IllegalArgumentException("timeout can not be negative");
        readTimeout = timeout;
    }

    public int getReadTimeout() {
        return readTimeout;
    }

    public URL getURL() {
        return url;
    }

    public int getContentLength() {
        long l = getContentLengthLong();
        return l > Integer.MAX_VALUE ? -1 : (int) l;
    }

    public long getContentLengthLong() {
        return getHeaderFieldLong("content-length", -1);
    }

    public String getContentType() {
        return getHeaderField("content-type");
    }

    public String getContentEncoding() {
        return getHeaderField("content-encoding");
    }

    public long getExpiration() {
        return getHeaderFieldDate("expires", 0);
    }

    public long getDate() {
        return getHeaderFieldDate("date", 0);
    }

    public long getLastModified() {
        return getHeaderFieldDate("last-modified", 0);
    }

    public String getHeaderField(String name) {
        return null;
    }

    public Map<String, List<String>> getHeaderFields() {
        return Collections.emptyMap();
    }

    public int getHeaderFieldInt(String name, int Default) {
        String value = getHeaderField(name);
        try {
            return Integer.parseInt(value);
        } catch (Exception e) {
            return Default;
        }
    }

    public long getHeaderFieldLong(String name, long Default) {
        String value = getHeaderField(name);
        try {
            return Long.parseLong(value);
        } catch (Exception e) {
            return Default;
        }
    }

    /** The date of a header in the form of RFC 1123 (as HTTP writes it); the default otherwise. */
    public long getHeaderFieldDate(String name, long Default) {
        String value = getHeaderField(name);
        if (value == null) return Default;
        long parsed = sun.net.www.HttpDates.parse(value);
        return parsed == Long.MIN_VALUE ? Default : parsed;
    }

    public String getHeaderFieldKey(int n) {
        return null;
    }

    public String getHeaderField(int n) {
        return null;
    }

    private static ContentHandlerFactory contentHandlerFactory;

    /** Sets the factory of content handlers, once in the VM's life. */
    public static synchronized void setContentHandlerFactory(ContentHandlerFactory fac) {
        if (contentHandlerFactory != null) throw new Error("factory already defined");
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) sm.checkSetFactory();
        contentHandlerFactory = fac;
    }

    /** The handler the factory gives for this connection's content type, or null. */
    private ContentHandler contentHandler() {
        ContentHandlerFactory fac;
        synchronized (URLConnection.class) {
            fac = contentHandlerFactory;
        }
        String type = getContentType();
        if (fac == null || type == null) return null;
        int semi = type.indexOf(';');
        if (semi >= 0) type = type.substring(0, semi);
        return fac.createContentHandler(type.trim().toLowerCase(java.util.Locale.ROOT));
    }

    public Object getContent() throws IOException {
        ContentHandler handler = contentHandler();
        return handler != null ? handler.getContent(this) : getInputStream();
    }

    public Object getContent(Class[] classes) throws IOException {
        ContentHandler handler = contentHandler();
        if (handler != null) return handler.getContent(this, classes);
        for (Class c : classes) {
            if (c.isInstance(getInputStream())) return getInputStream();
        }
        return null;
    }

    public InputStream getInputStream() throws IOException {
        throw new UnknownServiceException("protocol doesn't support input");
    }

    public OutputStream getOutputStream() throws IOException {
        throw new UnknownServiceException("protocol doesn't support output");
    }

    public String toString() {
        return getClass().getName() + ":" + url;
    }

    public void setDoInput(boolean doinput) {
        if (connected) throw new IllegalStateException("Already connected");
        doInput = doinput;
    }

    public boolean getDoInput() {
        return doInput;
    }

    public void setDoOutput(boolean dooutput) {
        if (connected) throw new IllegalStateException("Already connected");
        doOutput = dooutput;
    }

    public boolean getDoOutput() {
        return doOutput;
    }

    public void setAllowUserInteraction(boolean allowuserinteraction) {
        if (connected) throw new IllegalStateException("Already connected");
        allowUserInteraction = allowuserinteraction;
    }

    public boolean getAllowUserInteraction() {
        return allowUserInteraction;
    }

    public static void setDefaultAllowUserInteraction(boolean defaultallowuserinteraction) {
        defaultAllowUserInteraction = defaultallowuserinteraction;
    }

    public static boolean getDefaultAllowUserInteraction() {
        return defaultAllowUserInteraction;
    }

    public void setUseCaches(boolean usecaches) {
        if (connected) throw new IllegalStateException("Already connected");
        useCaches = usecaches;
    }

    public boolean getUseCaches() {
        return useCaches;
    }

    public void setIfModifiedSince(long ifmodifiedsince) {
        if (connected) throw new IllegalStateException("Already connected");
        ifModifiedSince = ifmodifiedsince;
    }

    public long getIfModifiedSince() {
        return ifModifiedSince;
    }

    public boolean getDefaultUseCaches() {
        return defaultUseCaches;
    }

    public void setDefaultUseCaches(boolean defaultusecaches) {
        defaultUseCaches = defaultusecaches;
    }

    public void setRequestProperty(String key, String value) {
        if (connected) throw new IllegalStateException("Already connected");
        if (key == null) throw new NullPointerException("key is null");
        if (requests == null) requests = new LinkedHashMap<String, List<String>>();
        String existing = findKey(key);
        List<String> values = new ArrayList<String>(1);
        values.add(value);
        if (existing != null) requests.remove(existing);
        requests.put(key, values);
    }

    public void addRequestProperty(String key, String value) {
        if (connected) throw new IllegalStateException("Already connected");
        if (key == null) throw new NullPointerException("key is null");
        if (requests == null) requests = new LinkedHashMap<String, List<String>>();
        String existing = findKey(key);
        if (existing == null) {
            List<String> values = new ArrayList<String>(1);
            values.add(value);
            requests.put(key, values);
        } else {
            requests.get(existing).add(0, value);
        }
    }

    private String findKey(String key) {
        if (requests == null) return null;
        for (String k : requests.keySet()) {
            if (k.equalsIgnoreCase(key)) return k;
        }
        return null;
    }

    public String getRequestProperty(String key) {
        if (connected) throw new IllegalStateException("Already connected");
        String k = findKey(key);
        if (k == null) return null;
        List<String> values = requests.get(k);
        return values.isEmpty() ? null : values.get(0);
    }

    public Map<String, List<String>> getRequestProperties() {
        if (connected) throw new IllegalStateException("Already connected");
        if (requests == null) return Collections.emptyMap();
        LinkedHashMap<String, List<String>> copy = new LinkedHashMap<String, List<String>>();
        for (Map.Entry<String, List<String>> e : requests.entrySet()) {
            copy.put(e.getKey(), Collections.unmodifiableList(new ArrayList<String>(e.getValue())));
        }
        return Collections.unmodifiableMap(copy);
    }

    private static FileNameMap fileNameMap;

    /** The map guessContentTypeFromName asks: the library's table of extensions unless one was set. */
    public static synchronized FileNameMap getFileNameMap() {
        if (fileNameMap == null) {
            fileNameMap = new FileNameMap() {
                public String getContentTypeFor(String fileName) {
                    return sun.net.www.MimeTypes.byName(fileName);
                }
            };
        }
        return fileNameMap;
    }

    public static void setFileNameMap(FileNameMap map) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) sm.checkSetFactory();
        synchronized (URLConnection.class) {
            fileNameMap = map;
        }
    }

    /** The permission needed to make this connection; AllPermission unless a protocol states less. */
    public java.security.Permission getPermission() throws IOException {
        return new java.security.AllPermission();
    }

    /** Has no effect: a protocol keeps its own default request properties. */
    @Deprecated
    public static void setDefaultRequestProperty(String key, String value) {
    }

    /** Always null, as setDefaultRequestProperty keeps nothing. */
    @Deprecated
    public static String getDefaultRequestProperty(String key) {
        return null;
    }

    public static String guessContentTypeFromName(String fname) {
        return getFileNameMap().getContentTypeFor(fname);
    }

    public static String guessContentTypeFromStream(InputStream is) throws IOException {
        return sun.net.www.MimeTypes.byContent(is);
    }
}
