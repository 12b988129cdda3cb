import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.*;
import java.util.*;

/** Cookies (parsing, matching, the cookie manager and its store), authenticators, file-name types. */
public class Main {
    static String err(Throwable e) {
        // Messages of NullPointerException differ between Java versions: only the class is shown.
        if (e instanceof NullPointerException && e.getMessage() != null && e.getMessage().startsWith("Cannot")) {
            return e.getClass().getName();
        }
        return e.toString();
    }

    /** A max-age taken from an expiry date depends on the clock: far-future dates show as "future". */
    static String age(HttpCookie c) {
        return c.getMaxAge() > 1000000000L ? "future" : String.valueOf(c.getMaxAge());
    }

    static String describe(HttpCookie c) {
        return "[" + c.getName() + "][" + c.getValue() + "] " + c + " ver=" + c.getVersion() + " dom=" + c.getDomain()
                + " path=" + c.getPath() + " port=" + c.getPortlist() + " max=" + age(c) + " secure="
                + c.getSecure() + " httpOnly=" + c.isHttpOnly() + " comment=" + c.getComment() + " url="
                + c.getCommentURL() + " discard=" + c.getDiscard() + " expired=" + c.hasExpired();
    }

    static void names() {
        String[] names = {"ok", " trimmed ", "", "$x", "x y", "a,b", "a;b", "a\tb", "\u00e9", "a=b", "a(b)", "Domain",
                "expires", null};
        for (String n : names) {
            try {
                System.out.println("name [" + n + "] " + describe(new HttpCookie(n, "v")));
            } catch (RuntimeException e) {
                System.out.println("name [" + n + "] " + err(e));
            }
        }
    }

    static void parsing() {
        String[] headers = {
            "Set-Cookie: a=b; Path=/x; Domain=.Example.COM; Max-Age=100; Secure; HttpOnly",
            "set-cookie2: a=\"b\"; Version=1; Path=\"/\"; Port=\"80,8080\", c=d; Version=1; Comment=hi; "
                    + "CommentURL=\"http://x\"; Discard",
            "a=b; expires=Wed, 09 Jun 2021 10:18:14 GMT",
            "a=b; expires=Tue, 09 Jun 2099 10:18:14 GMT; path=/",
            "a=b; expires=Tue, 09-Jun-2099 10:18:14 GMT",
            "a=b; expires=Tue Jun 09 2099 10:18:14 GMT+0100",
            "a=b; expires=Wed, 09 Jun 2099 10:18:14 GMT",
            "a=b; expires=tue, 09 jun 2099 10:18:14 gmt",
            "a=b; expires=junk",
            "a=b; expires",
            "a=b; max-age=1; expires=Tue, 09 Jun 2099 10:18:14 GMT",
            "a=b;expires=Tue, 09 Jun 2099 10:18:14 GMT;version=1",
            "a=b, c=d",
            "a=b; version=1, c=d",
            "Set-Cookie2: a=b, c=\"x,y\", d=e",
            "SET-COOKIE: a=b, c=d",
            "a=b; max-age=x",
            "a=b; max-age=5; max-age=7",
            "a=b; version=x",
            "a=b; version=2",
            "ab",
            "=b",
            "",
            "a=\"\"",
            "a=\"",
            "a='x'",
            "a=b=c",
            "a=\"x;y\"; path=/",
            "a=b;;path=/q",
            "a=b; Comment=\"c1\"; comment=c2; domain=A.com; domain=b.com",
            "a=b; secure=no; discard=x; port",
            "a=b; port=\"80\"; port=81",
            "a = b ; path = /p ; unknown=1",
            "a=b; max-age=0",
            "a=b; max-age=-5",
        };
        for (String h : headers) {
            try {
                for (HttpCookie c : HttpCookie.parse(h)) System.out.println("parse {" + h + "} " + describe(c));
            } catch (RuntimeException e) {
                System.out.println("parse {" + h + "} " + err(e));
            }
        }
        try {
            HttpCookie.parse(null);
        } catch (RuntimeException e) {
            System.out.println("parse null " + err(e));
        }
    }

    static void matching() {
        String[][] cases = {
            {".example.com", "www.example.com"}, {".example.com", "a.b.example.com"}, {"example.com", "www.example.com"},
            {".example.com", "example.com"}, {".local", "host"}, {".local", "a.host"}, {"host.local", "host"},
            {".com", "x.com"}, {"com", "com"}, {".x.com.", "a.x.com."}, {null, "a"}, {"a.com", null},
            {"A.COM", "a.com"}, {".a.com", "B.A.COM"}, {"a.com", "xa.com"}, {"x.", "x."},
        };
        for (String[] c : cases) {
            System.out.println("domainMatches " + c[0] + " " + c[1] + " " + HttpCookie.domainMatches(c[0], c[1]));
        }
        HttpCookie c1 = new HttpCookie("N", "1");
        c1.setDomain("X.com");
        c1.setPath("/p");
        HttpCookie c2 = new HttpCookie("n", "2");
        c2.setDomain("x.COM");
        c2.setPath("/p");
        HttpCookie c3 = new HttpCookie("n", "2");
        c3.setDomain("x.com");
        c3.setPath("/P");
        System.out.println("equals " + c1.equals(c2) + " " + c1.equals(c3) + " " + c1.equals(null) + " " + c1.equals("N")
                + " hash " + c1.hashCode() + " " + c2.hashCode() + " " + c3.hashCode() + " " + new HttpCookie("a", null).hashCode()
                + " " + c1.getDomain());
        c1.setVersion(0);
        System.out.println("v0 " + c1);
        c1.setVersion(1);
        c1.setPortlist("80");
        System.out.println("v1 " + c1 + " " + new HttpCookie("a", null));
        try {
            c1.setVersion(3);
        } catch (RuntimeException e) {
            System.out.println("setVersion " + err(e));
        }
        HttpCookie copy = (HttpCookie) c1.clone();
        copy.setMaxAge(0);
        System.out.println("clone " + copy + " " + copy.equals(c1) + " " + copy.hasExpired() + " " + c1.hasExpired());
        copy.setMaxAge(3600);
        System.out.println("max-age 3600 expired " + copy.hasExpired());
    }

    static Map<String, List<String>> headers(String key, String... values) {
        Map<String, List<String>> m = new HashMap<String, List<String>>();
        m.put(key, Arrays.asList(values));
        return m;
    }

    static void show(String what, List<HttpCookie> cookies) {
        StringBuilder sb = new StringBuilder(what);
        for (HttpCookie c : cookies) {
            sb.append(" {").append(c).append(" dom=").append(c.getDomain()).append(" path=").append(c.getPath())
                    .append(" port=").append(c.getPortlist()).append(" ver=").append(c.getVersion()).append('}');
        }
        System.out.println(sb);
    }

    static void manager() throws Exception {
        CookieManager cm = new CookieManager();
        URI page = new URI("http://www.example.com/a/b/page.html");
        cm.put(page, headers("Set-Cookie", "s1=1", "s2=2; path=/a", "s3=3; domain=.example.com; path=/",
                "s4=4; domain=.other.com", "s5=5; secure", "s6=6; httponly", "bad", "s7=7; max-age=0"));
        cm.put(page, headers("set-cookie2", "t1=1; Port=\"81,82\"", "t2=2; Port", "t3=3; Version=1; path=/a/b/c/d"));
        cm.put(page, headers("X-Other", "u=1"));
        show("store", cm.getCookieStore().getCookies());
        System.out.println("uris " + cm.getCookieStore().getURIs());
        String[] uris = {"http://www.example.com/a/b/x", "https://www.example.com/a/b/x", "http://www.example.com/",
                "http://www.example.com:81/a/b/", "http://x.www.example.com/a/b/", "http://example.com/a/b/",
                "ftp://www.example.com/a/b/c/d/e", "http://www.example.com", "http://elsewhere.org/"};
        for (String u : uris) System.out.println("get " + u + " " + cm.get(new URI(u), new HashMap<String, List<String>>()));
        try {
            cm.get(null, new HashMap<String, List<String>>());
        } catch (IllegalArgumentException e) {
            System.out.println("get null " + err(e));
        }
        try {
            cm.put(page, null);
        } catch (IllegalArgumentException e) {
            System.out.println("put null " + err(e));
        }

        CookieManager none = new CookieManager(null, CookiePolicy.ACCEPT_NONE);
        none.put(new URI("http://a.com/"), headers("Set-Cookie", "x=1"));
        show("accept none", none.getCookieStore().getCookies());
        CookieManager all = new CookieManager(null, CookiePolicy.ACCEPT_ALL);
        all.put(new URI("http://a.com/"), headers("Set-Cookie", "x=1; domain=.b.com", "y=2; domain=a.com"));
        show("accept all", all.getCookieStore().getCookies());
        System.out.println("accept all get " + all.get(new URI("http://w.b.com/"), new HashMap<String, List<String>>())
                + all.get(new URI("http://w.a.com/"), new HashMap<String, List<String>>()));
        CookieManager orig = new CookieManager();
        orig.setCookiePolicy(null);
        orig.put(new URI("http://a.com/"), headers("Set-Cookie", "x=1; domain=.b.com", "y=2; domain=a.com", "z=3; domain=.a.com"));
        orig.put(new URI("http://localhost/"), headers("Set-Cookie", "l=1"));
        show("original server", orig.getCookieStore().getCookies());
        System.out.println("localhost get " + orig.get(new URI("http://localhost/x"), new HashMap<String, List<String>>()));
        CookieManager throwing = new CookieManager(null, new CookiePolicy() {
            public boolean shouldAccept(URI uri, HttpCookie cookie) {
                throw new IllegalStateException("policy");
            }
        });
        throwing.put(new URI("http://a.com/"), headers("Set-Cookie", "x=1"));
        show("throwing policy", throwing.getCookieStore().getCookies());

        CookieStore st = orig.getCookieStore();
        System.out.println("remove " + st.remove(null, new HttpCookie("q", "1")) + " " + st.removeAll() + " " + st.removeAll());
        try {
            st.add(null, null);
        } catch (NullPointerException e) {
            System.out.println("add null " + err(e));
        }
        try {
            st.get(null);
        } catch (NullPointerException e) {
            System.out.println("get null " + err(e));
        }
        HttpCookie k = new HttpCookie("k", "v");
        k.setDomain(".q.com");
        st.add(new URI("http://w.q.com/x/y"), k);
        HttpCookie k2 = new HttpCookie("k", "v2");
        k2.setDomain(".q.com");
        st.add(null, k2);
        show("replaced", st.getCookies());
        show("replaced get", st.get(new URI("http://w.q.com/")));
        System.out.println("replaced uris " + st.getURIs());
        HttpCookie gone = new HttpCookie("k", "v3");
        gone.setDomain(".q.com");
        gone.setMaxAge(0);
        st.add(null, gone);
        show("removed by max-age 0", st.getCookies());
        System.out.println("get after " + st.get(new URI("http://w.q.com/")));
        try {
            st.getCookies().add(k);
        } catch (UnsupportedOperationException e) {
            System.out.println("getCookies is unmodifiable");
        }
    }

    static void handlers() throws Exception {
        System.out.println("defaults " + CookieHandler.getDefault() + " " + ResponseCache.getDefault());
        CookieManager cm = new CookieManager();
        CookieHandler.setDefault(cm);
        System.out.println("cookie handler set " + (CookieHandler.getDefault() == cm));
        CookieHandler.setDefault(null);
        ResponseCache cache = new ResponseCache() {
            public CacheResponse get(URI uri, String method, Map<String, List<String>> h) {
                return null;
            }

            public CacheRequest put(URI uri, URLConnection conn) {
                return null;
            }
        };
        ResponseCache.setDefault(cache);
        System.out.println("response cache set " + (ResponseCache.getDefault() == cache));
        ResponseCache.setDefault(null);
        System.out.println("after reset " + CookieHandler.getDefault() + " " + ResponseCache.getDefault());

        System.out.println("no authenticator " + Authenticator.requestPasswordAuthentication(null, 80, "http", "p", "basic"));
        final StringBuilder asked = new StringBuilder();
        Authenticator.setDefault(new Authenticator() {
            protected PasswordAuthentication getPasswordAuthentication() {
                asked.append(getRequestingHost()).append('|').append(getRequestingSite()).append('|')
                        .append(getRequestingPort()).append('|').append(getRequestingProtocol()).append('|')
                        .append(getRequestingPrompt()).append('|').append(getRequestingScheme()).append('|')
                        .append(getRequestingURL()).append('|').append(getRequestorType()).append('\n');
                if ("deny".equals(getRequestingPrompt())) return null;
                return new PasswordAuthentication("user-" + getRequestingPort(), new char[] {'s', 'e', 'c'});
            }
        });
        PasswordAuthentication pa = Authenticator.requestPasswordAuthentication(null, 21, "ftp", "realm", "basic");
        System.out.println("user " + pa.getUserName() + " password length " + pa.getPassword().length);
        Authenticator.requestPasswordAuthentication("h.example", InetAddress.getByAddress(new byte[] {10, 0, 0, 1}), 8080,
                "http", "deny", "digest");
        Authenticator.requestPasswordAuthentication("p.example", null, 3128, "http", "proxy realm", "basic",
                new URL("http://x.example/a"), Authenticator.RequestorType.PROXY);
        Authenticator.requestPasswordAuthentication(null, 1, null, null, null);
        System.out.print(asked);
        Authenticator.setDefault(null);
        System.out.println("types " + Arrays.toString(Authenticator.RequestorType.values()));

        char[] secret = {'p', 'w'};
        PasswordAuthentication copy = new PasswordAuthentication("u", secret);
        secret[0] = 'X';
        System.out.println("password copied " + new String(copy.getPassword()) + " " + (copy.getPassword() != secret));
        try {
            new PasswordAuthentication("u", null);
        } catch (NullPointerException e) {
            System.out.println("null password " + err(e));
        }

        HttpRetryException r = new HttpRetryException("cannot retry", 401);
        HttpRetryException r2 = new HttpRetryException("moved", 307, "http://elsewhere/");
        System.out.println(r + " " + r.responseCode() + " " + r.getReason() + " " + r.getLocation() + " | " + r2.getReason()
                + " " + r2.responseCode() + " " + r2.getLocation() + " " + (r instanceof IOException));

        ContentHandler upper = new ContentHandler() {
            public Object getContent(URLConnection c) {
                return "content";
            }
        };
        System.out.println("content handler " + upper.getContent(null, new Class[] {Integer.class, String.class}) + " "
                + upper.getContent(null, new Class[] {Integer.class}));
    }

    static void fileNames() throws IOException {
        String[] names = {"f.pdf", "f.PS", "f.texi", "f.sh", "f.au", "f.jpe", "f.jfif-tbnl", "f.fpix", "f.xpm",
                "f.png", "f.bmp", "f.c++", "f.java", "f.tsv", "f.mpe", "f.qt", "f.avi", "f.mv", "f.mime", "f.xml",
                "f.sgml", "f.class", "F.HTML", "a.b/c", "a.html?x=1", "noext", ".gif", "dir/x.GIF", "",
                "file.", "a#b.txt", "http://x/y.png", "f.exe"};
        StringBuilder sb = new StringBuilder("types");
        for (String n : names) sb.append(" [").append(n).append("]=").append(URLConnection.guessContentTypeFromName(n));
        System.out.println(sb);
        System.out.println("permission " + new URL("http://h.example:8080/x").openConnection().getPermission() + " "
                + new URL("http://h.example/x").openConnection().getPermission());
        URLConnection.setDefaultRequestProperty("Accept", "x/y");
        System.out.println("default request property " + URLConnection.getDefaultRequestProperty("Accept"));
        FileNameMap def = URLConnection.getFileNameMap();
        System.out.println("map " + def.getContentTypeFor("a.zip") + " " + (URLConnection.getFileNameMap() == def));
        URLConnection.setFileNameMap(new FileNameMap() {
            public String getContentTypeFor(String name) {
                return "x/" + name;
            }
        });
        System.out.println("own map " + URLConnection.guessContentTypeFromName("a.zip"));
        URLConnection.setFileNameMap(def);
        System.out.println("restored " + URLConnection.guessContentTypeFromName("a.zip"));
        byte[][] heads = {{(byte) 0xCA, (byte) 0xFE, (byte) 0xBA, (byte) 0xBE}, "GIF89a".getBytes("US-ASCII"),
                "<html>".getBytes("US-ASCII"), "plain".getBytes("US-ASCII")};
        for (byte[] h : heads) {
            InputStream in = new ByteArrayInputStream(h);
            System.out.println("stream " + URLConnection.guessContentTypeFromStream(in) + " " + in.available());
        }
    }

    public static void main(String[] args) throws Exception {
        names();
        parsing();
        matching();
        manager();
        handlers();
        fileNames();
    }
}
