import java.io.*;
import java.net.*;
import java.util.*;

/** The http handler with an installed cookie handler, authenticator and response cache, against a local server. */
public class Main {
    /** What the server saw of each request: its request line and the headers the test looks at. */
    static final List<String> seen = Collections.synchronizedList(new ArrayList<String>());
    static ServerSocket server;
    static int port;

    static String readLine(InputStream in) throws IOException {
        StringBuilder sb = new StringBuilder();
        int c;
        while ((c = in.read()) != -1 && c != '\n') {
            if (c != '\r') sb.append((char) c);
        }
        return c == -1 && sb.length() == 0 ? null : sb.toString();
    }

    static String response(String path, Map<String, String> headers) {
        String auth = headers.get("authorization");
        String good = "Basic " + Base64.getEncoder().encodeToString("alice:s3cret".getBytes());
        if (path.equals("/set")) {
            return "HTTP/1.1 200 OK\r\nSet-Cookie: session=abc; Path=/\r\nSet-Cookie: theme=dark\r\n"
                    + "Content-Length: 3\r\n\r\nset";
        }
        if (path.startsWith("/secret")) {
            if (good.equals(auth) && path.endsWith("/go")) {
                return "HTTP/1.1 302 Found\r\nLocation: /plain\r\nContent-Length: 0\r\n\r\n";
            }
            if (good.equals(auth)) return "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nwelcom";
            // Each directory is its own realm, so that no request reuses another's credentials.
            String realm = path.substring(1, path.lastIndexOf('/'));
            return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"" + realm + "\"\r\nContent-Length: 4\r\n\r\ndeny";
        }
        if (path.equals("/short")) return "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcd";
        if (path.equals("/missing")) return "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnone";
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nhello";
    }

    /** Each connection on a thread of its own, so that a stalled answer holds up no later request. */
    static void serve() {
        while (true) {
            final Socket s;
            try {
                s = server.accept();
            } catch (IOException e) {
                return;
            }
            Thread t = new Thread(new Runnable() {
                public void run() {
                    answer(s);
                }
            });
            t.setDaemon(true);
            t.start();
        }
    }

    static void answer(Socket s) {
        try {
            InputStream in = s.getInputStream();
            String request = readLine(in);
            if (request == null) return;
            Map<String, String> headers = new TreeMap<String, String>();
            String line;
            while ((line = readLine(in)) != null && line.length() > 0) {
                int colon = line.indexOf(':');
                headers.put(line.substring(0, colon).trim().toLowerCase(), line.substring(colon + 1).trim());
            }
            String path = request.split(" ")[1];
            seen.add(request + " cookie=" + headers.get("cookie") + " auth=" + headers.get("authorization"));
            String r = response(path, headers);
            // Every answer ends the connection, so each request is a fresh exchange.
            int split = r.indexOf("\r\n\r\n");
            r = r.substring(0, split) + "\r\nConnection: close" + r.substring(split);
            OutputStream out = s.getOutputStream();
            if (path.equals("/short")) {
                // Part of the body, then a pause longer than the client's read timeout.
                out.write(r.substring(0, r.length() - 2).getBytes("ISO-8859-1"));
                out.flush();
                Thread.sleep(1500);
            } else {
                out.write(r.getBytes("ISO-8859-1"));
                out.flush();
            }
        } catch (IOException | InterruptedException e) {
            // the client went away
        } finally {
            try {
                s.close();
            } catch (IOException e) {
                // closed regardless
            }
        }
    }

    static String body(InputStream in) throws IOException {
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        int c;
        while ((c = in.read()) != -1) b.write(c);
        in.close();
        return b.toString("ISO-8859-1");
    }

    static URL url(String path) throws IOException {
        return new URL("http://127.0.0.1:" + port + path);
    }

    /** Fetches a path and prints what the client got, then what the server saw. */
    static void fetch(String label, String path) {
        StringBuilder sb = new StringBuilder(label + ":");
        try {
            HttpURLConnection c = (HttpURLConnection) url(path).openConnection();
            // Only the stalled answer is meant to time out: a loaded machine may take a while over the others.
            c.setReadTimeout(path.equals("/short") ? 500 : 30_000);
            int code = c.getResponseCode();
            sb.append(" code=").append(code);
            InputStream in = code >= 400 ? c.getErrorStream() : c.getInputStream();
            sb.append(" body=").append(in == null ? "null" : body(in));
        } catch (IOException e) {
            sb.append(' ').append(e.getClass().getName()).append(' ').append(e.getMessage().replace(String.valueOf(port), "PORT"));
        }
        System.out.println(sb);
        synchronized (seen) {
            printRuns("server ", seen);
            seen.clear();
        }
    }

    /** Prints the lines, a run of equal lines once with its length. */
    static void printRuns(String prefix, List<String> lines) {
        for (int i = 0; i < lines.size(); ) {
            int j = i;
            while (j < lines.size() && lines.get(j).equals(lines.get(i))) j++;
            System.out.println("  " + prefix + lines.get(i) + (j - i > 1 ? " (x" + (j - i) + ")" : ""));
            i = j;
        }
    }

    static String uri(URI u) {
        return u.toString().replace(String.valueOf(port), "PORT");
    }

    static void cookies() throws Exception {
        final List<String> calls = new ArrayList<String>();
        CookieHandler.setDefault(new CookieHandler() {
            public Map<String, List<String>> get(URI uri, Map<String, List<String>> requestHeaders) {
                calls.add("get " + uri(uri) + " keys-has-null=" + requestHeaders.containsKey(null));
                Map<String, List<String>> m = new HashMap<String, List<String>>();
                m.put("Cookie", Arrays.asList("a=1", "b=2"));
                m.put("Cookie2", Collections.<String>emptyList());
                m.put("X-Other", Arrays.asList("ignored"));
                return m;
            }

            public void put(URI uri, Map<String, List<String>> responseHeaders) {
                calls.add("put " + uri(uri) + " status=" + responseHeaders.get(null) + " set-cookie="
                        + responseHeaders.get("Set-Cookie"));
            }
        });
        fetch("custom handler", "/set");
        for (String c : calls) System.out.println("  " + c);

        CookieManager manager = new CookieManager();
        CookieHandler.setDefault(manager);
        fetch("manager stores", "/set");
        fetch("manager sends", "/plain");
        List<HttpCookie> stored = new ArrayList<HttpCookie>(manager.getCookieStore().getCookies());
        Collections.sort(stored, new Comparator<HttpCookie>() {
            public int compare(HttpCookie a, HttpCookie b) {
                return a.getName().compareTo(b.getName());
            }
        });
        System.out.println("  stored " + stored);
        CookieHandler.setDefault(null);
        fetch("no handler", "/plain");
    }

    static void authentication() throws Exception {
        final List<String> asked = new ArrayList<String>();
        final String[] answer = {"alice", "s3cret"};
        Authenticator.setDefault(new Authenticator() {
            protected PasswordAuthentication getPasswordAuthentication() {
                asked.add("host=" + getRequestingHost() + " port=" + (getRequestingPort() == port ? "PORT" : getRequestingPort())
                        + " site=" + getRequestingSite() + " protocol=" + getRequestingProtocol() + " prompt="
                        + getRequestingPrompt() + " scheme=" + getRequestingScheme() + " type=" + getRequestorType()
                        + " url=" + String.valueOf(getRequestingURL()).replace(String.valueOf(port), "PORT"));
                if (answer[0] == null) return null;
                return new PasswordAuthentication(answer[0], answer[1].toCharArray());
            }
        });
        String[][] cases = {
            {"right password", "/secret1/a", "alice", "s3cret"},
            {"wrong password", "/secret2/a", "alice", "guess"},
            {"no password", "/secret3/a", null, null},
        };
        for (String[] c : cases) {
            answer[0] = c[2];
            answer[1] = c[3];
            fetch(c[0], c[1]);
            printRuns("asked ", asked);
            asked.clear();
        }
        Authenticator.setDefault(null);
        fetch("no authenticator", "/secret4/a");
    }

    static void caching() throws Exception {
        final List<String> events = new ArrayList<String>();
        final Map<String, byte[]> stored = new HashMap<String, byte[]>();
        ResponseCache.setDefault(new ResponseCache() {
            public CacheResponse get(URI uri, String method, Map<String, List<String>> headers) {
                final String key = uri(uri);
                events.add("get " + key + " " + method);
                final byte[] data = stored.get(key);
                if (data == null || !key.endsWith("/cached")) return null;
                return new CacheResponse() {
                    public Map<String, List<String>> getHeaders() {
                        Map<String, List<String>> h = new HashMap<String, List<String>>();
                        h.put(null, Arrays.asList("HTTP/1.1 200 OK"));
                        h.put("Content-Length", Arrays.asList(String.valueOf(data.length)));
                        h.put("X-From", Arrays.asList("cache"));
                        return h;
                    }

                    public InputStream getBody() {
                        return new ByteArrayInputStream(data);
                    }
                };
            }

            public CacheRequest put(URI uri, URLConnection conn) throws IOException {
                final String key = uri(uri);
                events.add("put " + key + " " + ((HttpURLConnection) conn).getResponseCode());
                final ByteArrayOutputStream out = new ByteArrayOutputStream() {
                    public void close() throws IOException {
                        super.close();
                        stored.put(key, toByteArray());
                        events.add("closed " + key + " [" + toString() + "]");
                    }
                };
                return new CacheRequest() {
                    public OutputStream getBody() {
                        return out;
                    }

                    public void abort() {
                        // Reported once: a failed read and the close after it may both abort.
                        if (!events.contains("abort " + key)) events.add("abort " + key);
                    }
                };
            }
        });
        fetch("first", "/cached");
        fetch("second", "/cached");
        HttpURLConnection c = (HttpURLConnection) url("/cached").openConnection();
        System.out.println("cached headers code=" + c.getResponseCode() + " from=" + c.getHeaderField("X-From")
                + " length=" + c.getContentLength() + " body=" + body(c.getInputStream()));
        c = (HttpURLConnection) url("/cached").openConnection();
        c.setRequestProperty("X-Asked", "yes");
        c.connect();
        System.out.println("connected first body=" + body(c.getInputStream()));
        c = (HttpURLConnection) url("/cached").openConnection();
        c.setUseCaches(false);
        System.out.println("no caches body=" + body(c.getInputStream()));
        fetch("missing", "/missing");
        fetch("short body", "/short");
        for (String e : events) System.out.println("  " + e);
        ResponseCache.setDefault(null);
    }

    /** The credentials of one server's challenge do not follow a redirect (last: later requests could reuse them). */
    static void redirectAfterLogin() throws Exception {
        Authenticator.setDefault(new Authenticator() {
            protected PasswordAuthentication getPasswordAuthentication() {
                return new PasswordAuthentication("alice", "s3cret".toCharArray());
            }
        });
        fetch("redirect after login", "/secret5/go");
        Authenticator.setDefault(null);
    }

    public static void main(String[] args) throws Exception {
        server = new ServerSocket(0, 50, InetAddress.getByName("127.0.0.1"));
        port = server.getLocalPort();
        Thread t = new Thread(new Runnable() {
            public void run() {
                serve();
            }
        });
        t.setDaemon(true);
        t.start();
        cookies();
        authentication();
        caching();
        redirectAfterLogin();
        server.close();
        t.join();
    }
}
