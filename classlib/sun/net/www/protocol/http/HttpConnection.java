package sun.net.www.protocol.http;

import java.io.BufferedInputStream;
import java.io.FilterInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.Authenticator;
import java.net.CacheRequest;
import java.net.CacheResponse;
import java.net.CookieHandler;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.PasswordAuthentication;
import java.net.ResponseCache;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.ProtocolException;
import java.net.Socket;
import java.net.URL;
import java.util.ArrayList;
import java.util.Base64;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * An HTTP/1.1 connection: one request and its response. Bodies come with a length, chunked or up to
 * the end of the connection; a connection whose body was read to its end goes back to the server's
 * idle connections for the next request. Redirects of GET and HEAD requests are followed. The
 * installed cookie handler supplies each request's cookies and sees each response's headers; a
 * Basic challenge (401) asks the installed authenticator and retries with its credentials; the
 * installed response cache may answer a request and is given the body of each 200 response.
 */
public class HttpConnection extends java.net.HttpURLConnection {
    private static final int MAX_REDIRECTS = 20;

    private Socket socket;
    private boolean idleBefore;   // the socket came from the idle connections
    private String server;
    private InputStream socketIn;
    private ByteArrayOutputStream requestBody;
    private String statusLine;
    private final ArrayList<String> keys = new ArrayList<String>();
    private final ArrayList<String> values = new ArrayList<String>();
    private InputStream body;
    private IOException failure;
    private boolean responded;
    private String authorization;     // the Authorization header of the retries, never shown
    private boolean authExhausted;    // the server refused every set of credentials
    private boolean cacheChecked;
    private boolean servedFromCache;

    protected HttpConnection(URL u) {
        super(u);
    }

    public void connect() throws IOException {
        if (connected) return;
        getRequestPropertiesForSend();   // they cannot be read once connected
        if (!cacheChecked) {
            cacheChecked = true;
            if (fromCache()) {
                connected = true;
                return;
            }
        }
        String host = url.getHost();
        int port = url.getPort() != -1 ? url.getPort() : 80;
        server = host.toLowerCase() + ":" + port;
        socket = KeepAliveCache.take(server);
        idleBefore = socket != null;
        if (socket == null) {
            socket = new Socket();
            String h = host.startsWith("[") ? host.substring(1, host.length() - 1) : host;
            socket.connect(new InetSocketAddress(h, port), getConnectTimeout());
        }
        socket.setSoTimeout(getReadTimeout());
        connected = true;
    }

    public boolean usingProxy() {
        return false;
    }

    public void disconnect() {
        if (socket != null) KeepAliveCache.close(socket);
    }

    public synchronized OutputStream getOutputStream() throws IOException {
        if (!doOutput) {
            throw new ProtocolException("cannot write to a URLConnection if doOutput=false - call setDoOutput(true)");
        }
        if (method.equals("GET")) method = "POST";
        if (responded) throw new ProtocolException("Cannot write output after reading input.");
        if (requestBody == null) requestBody = new ByteArrayOutputStream();
        return requestBody;
    }

    private String requestTarget(URL u) {
        String file = u.getFile();
        return file == null || file.length() == 0 ? "/" : file;
    }

    private void sendRequest(URL u) throws IOException {
        StringBuilder sb = new StringBuilder();
        sb.append(method).append(' ').append(requestTarget(u)).append(" HTTP/1.1\r\n");
        Map<String, List<String>> props = getRequestPropertiesForSend();
        if (!has(props, "Host")) {
            sb.append("Host: ").append(u.getHost());
            if (u.getPort() != -1 && u.getPort() != 80) sb.append(':').append(u.getPort());
            sb.append("\r\n");
        }
        if (!has(props, "User-Agent")) sb.append("User-Agent: Java/1.8.0\r\n");
        if (!has(props, "Accept")) sb.append("Accept: text/html, image/gif, image/jpeg, *; q=.2, */*; q=.2\r\n");
        if (!has(props, "Connection")) sb.append("Connection: keep-alive\r\n");
        for (Map.Entry<String, List<String>> e : props.entrySet()) {
            for (String v : e.getValue()) sb.append(e.getKey()).append(": ").append(v).append("\r\n");
        }
        appendCookies(sb, u, props);
        if (authorization != null) sb.append("Authorization: ").append(authorization).append("\r\n");
        byte[] payload = requestBody != null ? requestBody.toByteArray() : null;
        if (payload != null) {
            if (!has(props, "Content-Type")) sb.append("Content-Type: application/x-www-form-urlencoded\r\n");
            sb.append("Content-Length: ").append(payload.length).append("\r\n");
        }
        sb.append("\r\n");
        OutputStream out = socket.getOutputStream();
        out.write(sb.toString().getBytes("ISO-8859-1"));
        if (payload != null) out.write(payload);
        out.flush();
    }

    private Map<String, List<String>> sentProperties;

    private static URI uriOf(URL u) {
        try {
            return u.toURI();
        } catch (URISyntaxException e) {
            return null;
        }
    }

    /** The "Cookie" and "Cookie2" headers the installed cookie handler gives for the URL. */
    private void appendCookies(StringBuilder sb, URL u, Map<String, List<String>> props) throws IOException {
        CookieHandler handler = CookieHandler.getDefault();
        URI uri = uriOf(u);
        if (handler == null || uri == null) return;
        Map<String, List<String>> cookies = handler.get(uri, props);
        if (cookies == null) return;
        for (Map.Entry<String, List<String>> e : cookies.entrySet()) {
            String key = e.getKey();
            List<String> list = e.getValue();
            if (key == null || list == null || list.isEmpty()
                    || !(key.equalsIgnoreCase("Cookie") || key.equalsIgnoreCase("Cookie2"))) {
                continue;
            }
            sb.append(key).append(": ");
            for (int i = 0; i < list.size(); i++) {
                if (i > 0) sb.append("; ");
                sb.append(list.get(i));
            }
            sb.append("\r\n");
        }
    }

    /** Gives the response's headers to the installed cookie handler. */
    private void storeCookies() throws IOException {
        CookieHandler handler = CookieHandler.getDefault();
        URI uri = uriOf(url);
        if (handler != null && uri != null) handler.put(uri, getHeaderFields());
    }

    /** The realm of a Basic challenge, or null when the header is no Basic challenge. */
    private static String basicRealm(String challenge) {
        if (challenge == null) return null;
        String c = challenge.trim();
        if (c.length() < 5 || !c.regionMatches(true, 0, "Basic", 0, 5)) return null;
        if (c.length() > 5 && c.charAt(5) != ' ') return null;
        int r = c.toLowerCase().indexOf("realm=");
        if (r < 0) return "";
        String realm = c.substring(r + 6).trim();
        if (realm.startsWith("\"")) {
            int end = realm.indexOf('"', 1);
            return end < 0 ? realm.substring(1) : realm.substring(1, end);
        }
        int end = realm.indexOf(',');
        return end < 0 ? realm : realm.substring(0, end).trim();
    }

    /**
     * After a 401 with a Basic challenge, the credentials of the installed authenticator for this
     * server and realm, as an Authorization value; null when there are none.
     */
    private String askCredentials() {
        String realm = basicRealm(getHeaderField("WWW-Authenticate"));
        if (realm == null) return null;
        String host = url.getHost();
        int port = url.getPort() != -1 ? url.getPort() : url.getDefaultPort();
        InetAddress addr;
        try {
            addr = InetAddress.getByName(host);
        } catch (IOException e) {
            addr = null;
        }
        PasswordAuthentication pa = Authenticator.requestPasswordAuthentication(host, addr, port,
                url.getProtocol(), realm, "basic", url, Authenticator.RequestorType.SERVER);
        if (pa == null) return null;
        String pair = pa.getUserName() + ":" + new String(pa.getPassword());
        try {
            return "Basic " + Base64.getEncoder().encodeToString(pair.getBytes("ISO-8859-1"));
        } catch (java.io.UnsupportedEncodingException e) {
            throw new InternalError(e);
        }
    }

    /** Takes the response from the installed cache when it has one for this request. */
    private boolean fromCache() throws IOException {
        ResponseCache cache = ResponseCache.getDefault();
        URI uri = uriOf(url);
        if (cache == null || !getUseCaches() || uri == null) return false;
        CacheResponse cached = cache.get(uri, method, getRequestPropertiesForSend());
        if (cached == null) return false;
        Map<String, List<String>> headers = cached.getHeaders();
        InputStream in = cached.getBody();
        if (headers == null || in == null) return false;
        keys.clear();
        values.clear();
        List<String> status = headers.get(null);
        statusLine = status == null || status.isEmpty() ? null : status.get(0);
        for (Map.Entry<String, List<String>> e : headers.entrySet()) {
            if (e.getKey() == null) continue;
            for (String v : e.getValue()) {
                keys.add(e.getKey());
                values.add(v);
            }
        }
        responded = true;
        servedFromCache = true;
        responseCode = -1;
        getResponseCode();
        body = in;
        return true;
    }

    /** Offers a 200 response to the installed cache, which then receives the body as it is read. */
    private void offerToCache() throws IOException {
        ResponseCache cache = ResponseCache.getDefault();
        URI uri = uriOf(url);
        if (cache == null || !getUseCaches() || uri == null || responseCode != HTTP_OK) return;
        CacheRequest request = cache.put(uri, this);
        if (request == null) return;
        OutputStream out = request.getBody();
        if (out != null) body = new CachingBody(body, request, out);
    }

    /** Copies what is read into a cache entry: complete at the end, aborted on a failure or an early close. */
    private static final class CachingBody extends FilterInputStream {
        private final CacheRequest request;
        private final OutputStream out;
        private boolean done;

        CachingBody(InputStream in, CacheRequest request, OutputStream out) {
            super(in);
            this.request = request;
            this.out = out;
        }

        private void abort() {
            if (done) return;
            done = true;
            request.abort();
        }

        public int read() throws IOException {
            byte[] one = new byte[1];
            int n = read(one, 0, 1);
            return n <= 0 ? -1 : one[0] & 0xff;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            int n;
            try {
                n = in.read(b, off, len);
            } catch (IOException e) {
                abort();
                throw e;
            }
            if (done) return n;
            try {
                if (n > 0) {
                    out.write(b, off, n);
                } else if (n < 0) {
                    done = true;
                    out.close();
                }
            } catch (IOException e) {
                abort();
            }
            return n;
        }

        public long skip(long n) throws IOException {
            byte[] buf = new byte[(int) Math.min(n, 4096)];
            long skipped = 0;
            while (skipped < n) {
                int r = read(buf, 0, (int) Math.min(buf.length, n - skipped));
                if (r <= 0) break;
                skipped += r;
            }
            return skipped;
        }

        public boolean markSupported() {
            return false;
        }

        public void close() throws IOException {
            abort();
            in.close();
        }
    }

    private Map<String, List<String>> getRequestPropertiesForSend() {
        if (sentProperties == null) sentProperties = getRequestProperties();
        return sentProperties;
    }

    private static boolean has(Map<String, List<String>> props, String key) {
        for (String k : props.keySet()) {
            if (k.equalsIgnoreCase(key)) return true;
        }
        return false;
    }

    private String readLine(InputStream in) throws IOException {
        StringBuilder sb = new StringBuilder();
        int c;
        while ((c = in.read()) != -1) {
            if (c == '\n') {
                int n = sb.length();
                if (n > 0 && sb.charAt(n - 1) == '\r') sb.setLength(n - 1);
                return sb.toString();
            }
            sb.append((char) c);
        }
        return sb.length() == 0 ? null : sb.toString();
    }

    /** Sends the request and reads the status and headers, following redirects. */
    private void respond() throws IOException {
        if (responded) {
            if (failure != null) throw failure;
            return;
        }
        responded = true;
        sentProperties = getRequestPropertiesForSend();
        try {
            connect();
            if (servedFromCache) return;
            int authAsks = 0;
            for (int redirects = 0; ; redirects++) {
                connect();
                try {
                    exchange();
                } catch (IOException e) {
                    // An idle connection the server closed meanwhile: once more on a new one.
                    if (!idleBefore) throw e;
                    KeepAliveCache.close(socket);
                    socket = null;
                    connected = false;
                    exchange(true);
                }
                storeCookies();
                int code = responseCode;
                if (code == HTTP_UNAUTHORIZED && authAsks < MAX_REDIRECTS) {
                    // The authenticator is asked again after each refusal; the last answer is not tried.
                    authAsks++;
                    String credentials = askCredentials();
                    if (credentials != null && authAsks < MAX_REDIRECTS) {
                        authorization = credentials;
                        drainBody();
                        connected = false;
                        continue;
                    }
                    authExhausted = credentials != null;
                }
                String location = getHeaderField("Location");
                if (!instanceFollowRedirects || code < 300 || code > 307 || code == 304 || code == 305
                        || location == null || redirects >= MAX_REDIRECTS
                        || !(method.equals("GET") || method.equals("HEAD"))) {
                    offerToCache();
                    return;
                }
                URL target = new URL(url, location);
                if (!target.getProtocol().equals(url.getProtocol())) {
                    offerToCache();
                    return;
                }
                drainBody();
                url = target;
                // Credentials answered one server's challenge: a redirect never carries them on.
                authorization = null;
                connected = false;
            }
        } catch (IOException e) {
            failure = e;
            throw e;
        }
    }

    private void exchange() throws IOException {
        exchange(false);
    }

    private void exchange(boolean fresh) throws IOException {
        if (fresh) connect();
        keys.clear();
        values.clear();
        statusLine = null;
        responseCode = -1;
        responseMessage = null;
        sendRequest(url);
        socketIn = new BufferedInputStream(socket.getInputStream());
        String line;
        // Informational responses (1xx) precede the real one.
        do {
            statusLine = readLine(socketIn);
            if (statusLine == null) throw new java.net.SocketException("Unexpected end of file from server");
            keys.clear();
            values.clear();
            while ((line = readLine(socketIn)) != null && line.length() > 0) {
                int colon = line.indexOf(':');
                if (colon <= 0) continue;
                keys.add(line.substring(0, colon).trim());
                values.add(line.substring(colon + 1).trim());
            }
            responseCode = -1;
            getResponseCode();
        } while (responseCode >= 100 && responseCode < 200);
        body = bodyStream();
    }

    private InputStream bodyStream() throws IOException {
        boolean http11 = statusLine.startsWith("HTTP/1.1");
        String connection = getHeaderField("Connection");
        boolean keepAlive = http11 ? !"close".equalsIgnoreCase(connection) : "keep-alive".equalsIgnoreCase(connection);
        if (method.equals("HEAD") || responseCode == 204 || responseCode == 304) {
            return finishedBody(new EmptyBody(), keepAlive);
        }
        if ("chunked".equalsIgnoreCase(getHeaderField("Transfer-Encoding"))) {
            return finishedBody(new ChunkedBody(), keepAlive);
        }
        long length = getHeaderFieldLong("Content-Length", -1);
        if (length >= 0) return finishedBody(new FixedBody(length), keepAlive);
        return new EndOfConnectionBody();
    }

    private InputStream finishedBody(Body b, boolean keepAlive) {
        b.keepAlive = keepAlive;
        if (b.atEnd()) b.release();
        return b;
    }

    private void drainBody() throws IOException {
        if (body != null) {
            byte[] buf = new byte[4096];
            while (body.read(buf) > 0) {
                // discard
            }
            body.close();
        }
    }

    /** A body with a known end: at that end the connection goes back to the idle ones. */
    private abstract class Body extends InputStream {
        boolean keepAlive;
        boolean released;
        boolean closed;

        abstract boolean atEnd();

        abstract int readBody(byte[] b, int off, int len) throws IOException;

        void release() {
            if (released) return;
            released = true;
            if (keepAlive) KeepAliveCache.put(server, socket);
            else KeepAliveCache.close(socket);
        }

        public int read() throws IOException {
            byte[] one = new byte[1];
            int n = read(one, 0, 1);
            return n <= 0 ? -1 : one[0] & 0xff;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            if (closed) throw new IOException("stream is closed");
            if (len == 0) return 0;
            if (atEnd()) {
                release();
                return -1;
            }
            int n = readBody(b, off, len);
            if (n < 0) {
                released = true;
                KeepAliveCache.close(socket);
                throw new IOException("Premature EOF");
            }
            if (atEnd()) release();
            return n;
        }

        /** Reads what is left, so that the connection can serve the next request. */
        public void close() throws IOException {
            if (closed) return;
            if (!released) {
                byte[] buf = new byte[4096];
                try {
                    while (!atEnd() && readBody(buf, 0, buf.length) > 0) {
                        // discard
                    }
                } catch (IOException e) {
                    keepAlive = false;
                }
                if (!atEnd()) keepAlive = false;
                release();
            }
            closed = true;
        }
    }

    private final class EmptyBody extends Body {
        boolean atEnd() {
            return true;
        }

        int readBody(byte[] b, int off, int len) {
            return -1;
        }
    }

    private final class FixedBody extends Body {
        private long remaining;

        FixedBody(long length) {
            remaining = length;
        }

        boolean atEnd() {
            return remaining == 0;
        }

        int readBody(byte[] b, int off, int len) throws IOException {
            int n = socketIn.read(b, off, (int) Math.min(len, remaining));
            if (n > 0) remaining -= n;
            return n;
        }

        public int available() throws IOException {
            return (int) Math.min(socketIn.available(), remaining);
        }
    }

    private final class ChunkedBody extends Body {
        private long chunkLeft = 0;
        private boolean last = false;

        boolean atEnd() {
            return last;
        }

        private void nextChunk() throws IOException {
            if (chunkLeft == 0 && !last) {
                String size = readLine(socketIn);
                if (size == null) throw new IOException("Premature EOF");
                int semi = size.indexOf(';');
                if (semi >= 0) size = size.substring(0, semi);
                try {
                    chunkLeft = Long.parseLong(size.trim(), 16);
                } catch (NumberFormatException e) {
                    throw new IOException("Bogus chunk size");
                }
                if (chunkLeft == 0) {
                    String trailer;
                    while ((trailer = readLine(socketIn)) != null && trailer.length() > 0) {
                        // trailers are not kept
                    }
                    last = true;
                }
            }
        }

        int readBody(byte[] b, int off, int len) throws IOException {
            nextChunk();
            if (last) return 0;
            int n = socketIn.read(b, off, (int) Math.min(len, chunkLeft));
            if (n < 0) return -1;
            chunkLeft -= n;
            if (chunkLeft == 0) {
                String end = readLine(socketIn);
                if (end == null || end.length() != 0) throw new IOException("missing CRLF after a chunk");
                nextChunk();
            }
            return n;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            if (closed) throw new IOException("stream is closed");
            if (len == 0) return 0;
            nextChunk();
            return super.read(b, off, len);
        }
    }

    /** A body without a length or chunks: it ends with the connection, which is then closed. */
    private final class EndOfConnectionBody extends InputStream {
        public int read() throws IOException {
            int c = socketIn.read();
            if (c < 0) KeepAliveCache.close(socket);
            return c;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            int n = socketIn.read(b, off, len);
            if (n < 0) KeepAliveCache.close(socket);
            return n;
        }

        public void close() {
            KeepAliveCache.close(socket);
        }
    }

    public synchronized InputStream getInputStream() throws IOException {
        if (!doInput) throw new ProtocolException("Cannot read from URLConnection if doInput=false (call setDoInput(true))");
        respond();
        if (responseCode >= 400) {
            if (responseCode == 404 || responseCode == 410) throw new FileNotFoundException(url.toString());
            throw new IOException("Server returned HTTP response code: " + responseCode + " for URL: " + url);
        }
        return body;
    }

    public InputStream getErrorStream() {
        if (responded && responseCode >= 400 && !authExhausted) return body;
        return null;
    }

    public int getResponseCode() throws IOException {
        if (statusLine == null && !responded) {
            try {
                respond();
            } catch (IOException e) {
                if (statusLine == null) throw e;
            }
        }
        return super.getResponseCode();
    }

    private void quietlyRespond() {
        try {
            respond();
        } catch (IOException e) {
            // the headers stay empty
        }
    }

    public String getHeaderField(String name) {
        if (!responded) quietlyRespond();
        if (name == null) return statusLine;
        for (int i = keys.size() - 1; i >= 0; i--) {
            if (keys.get(i).equalsIgnoreCase(name)) return values.get(i);
        }
        return null;
    }

    public String getHeaderFieldKey(int n) {
        if (!responded) quietlyRespond();
        if (n <= 0 || n > keys.size()) return null;
        return keys.get(n - 1);
    }

    public String getHeaderField(int n) {
        if (!responded) quietlyRespond();
        if (n == 0) return statusLine;
        if (n < 0 || n > values.size()) return null;
        return values.get(n - 1);
    }

    public Map<String, List<String>> getHeaderFields() {
        if (!responded) quietlyRespond();
        LinkedHashMap<String, List<String>> map = new LinkedHashMap<String, List<String>>();
        if (statusLine != null) map.put(null, Collections.singletonList(statusLine));
        for (int i = keys.size() - 1; i >= 0; i--) {
            String key = keys.get(i);
            List<String> list = map.get(key);
            if (list == null) {
                list = new ArrayList<String>();
                map.put(key, list);
            }
            list.add(values.get(i));
        }
        for (Map.Entry<String, List<String>> e : map.entrySet()) e.setValue(Collections.unmodifiableList(e.getValue()));
        return Collections.unmodifiableMap(map);
    }
}
