import java.net.MalformedURLException;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URL;
import java.net.URLDecoder;
import java.net.URLEncoder;

// URI parsing, components, normalisation, resolution and relativisation; URL parsing against a
// context; the form encoding and decoding of URLEncoder and URLDecoder.
public class Main {
    interface Case {
        String run() throws Exception;
    }

    static void check(String name, Case c) {
        String result;
        try {
            result = c.run();
        } catch (Throwable t) {
            result = "threw " + t.getClass().getName() + ": " + t.getMessage();
        }
        System.out.println(name + ": " + result);
    }

    static String parts(URI u) {
        return u + " scheme=" + u.getScheme() + " ssp=" + u.getRawSchemeSpecificPart() + " auth=" + u.getRawAuthority()
                + " user=" + u.getRawUserInfo() + " host=" + u.getHost() + " port=" + u.getPort() + " path="
                + u.getRawPath() + " query=" + u.getRawQuery() + " frag=" + u.getRawFragment() + " abs=" + u.isAbsolute()
                + " opaque=" + u.isOpaque() + " dpath=" + u.getPath() + " dquery=" + u.getQuery();
    }

    static String parts(URL u) {
        return u + " protocol=" + u.getProtocol() + " auth=" + u.getAuthority() + " user=" + u.getUserInfo() + " host="
                + u.getHost() + " port=" + u.getPort() + " default=" + u.getDefaultPort() + " file=" + u.getFile()
                + " path=" + u.getPath() + " query=" + u.getQuery() + " ref=" + u.getRef();
    }

    public static void main(String[] args) throws Exception {
        String[] uris = {
            "http://user:pw@www.example.com:8080/a/b%20c/d.html?x=1&y=%41#frag", "mailto:someone@example.com",
            "urn:isbn:096139210x", "file:///etc/hosts", "file:/tmp/x", "../up/./here", "", "#only", "?q", "//host",
            "http://[::1]:80/p", "http://[fe80::1%25eth0]/", "http://10.0.0.1:/x", "http://host_name/", "http://a.b-c.d/",
            "http://1.2.3.256/", "news:comp.lang.java", "s3://bucket/key", "http://example.com/caf\u00e9",
            "http://-bad.com/", "http://a..b/", "http://@host/", "http://h:99999999999/", "x+y-z.w:opaque#f",
            "HTTP://Example.COM/", "a:b", "/abs/path", "http:", ":nothing", "1http://x", "http://x/ y",
            "http://x/%zz", "http://x/%4", "http://[::1/", "http://[1:2:3]/", "http://[::1]x/", "http://x#a#b",
            "http://[::ffff:1.2.3.4]/", "http://[1::2::3]/", "http://[12345::1]/",
        };
        for (final String s : uris) {
            check("uri " + s, () -> parts(new URI(s)));
        }
        check("server authority", () -> {
            try {
                new URI("http://host_name/").parseServerAuthority();
                return "parsed";
            } catch (URISyntaxException e) {
                return e.getMessage() + " index=" + e.getIndex() + " reason=" + e.getReason() + " input=" + e.getInput();
            }
        });
        check("create", () -> {
            try {
                return URI.create("bad uri").toString();
            } catch (IllegalArgumentException e) {
                return e.getMessage() + " cause=" + e.getCause().getClass().getSimpleName();
            }
        });
        check("components", () -> new URI("http", "us er", "example.com", 81, "/a b/%/é", "q=1 2&r=%", "f g") + " | "
                + new URI("http", "example.com", "/p q", "frag") + " | " + new URI("mailto", "a b@c.d", "x y") + " | "
                + new URI("http", "[::1]:80", "/x", "a=b", null) + " | " + new URI(null, null, "a:b/c", null) + " | "
                + new URI("file", null, "/tmp/a b", null).toASCIIString());
        check("relative path in absolute", () -> {
            try {
                return new URI("http", "host", "relative", null).toString();
            } catch (URISyntaxException e) {
                return e.getMessage();
            }
        });
        String[] norms = {
            "a/b/../c", "a/./b/", "/a/b/../../../c", "../a/../b", "a/..", "./", ".", "a/b/..", "/a//b///c", "//h/a/../b",
            "a/../b:c", "./a:b", "/./a", "a/b/c/./../../d", "../../x", "http://h/a/b/c/../.././d?q#f", "mailto:x/../y",
            "/..", "a/../..", "x/./././", "/a/b/.",
        };
        for (final String s : norms) {
            check("normalize " + s, () -> new URI(s).normalize().toString());
        }
        URI base = new URI("http://a/b/c/d;p?q");
        String[] refs = {
            "g:h", "g", "./g", "g/", "/g", "//g", "?y", "g?y", "#s", "g#s", "g?y#s", ";x", "g;x", "g;x?y#s", "", ".", "./",
            "..", "../", "../g", "../..", "../../", "../../g", "../../../g", "../../../../g", "/./g", "/../g", "g.", ".g",
            "g..", "..g", "./../g", "./g/.", "g/./h", "g/../h", "g;x=1/./y", "g;x=1/../y", "g?y/./x", "g#s/../x", "http:g",
        };
        for (final String r : refs) {
            check("resolve " + r, () -> base.resolve(r).toString());
        }
        check("resolve against opaque", () -> new URI("mailto:a@b").resolve("x").toString() + " "
                + new URI("http://a/b#f").resolve("#f") + " " + new URI("http://a/b?q#f").resolve("#g"));
        String[][] rels = {
            {"http://a/b/", "http://a/b/c/d"}, {"http://a/b", "http://a/b/c"}, {"http://a/b/c", "http://a/b/c"},
            {"http://a/b/", "http://x/b/c"}, {"http://a/b/", "https://a/b/c"}, {"http://a/b/", "http://a/x/c"},
            {"HTTP://a/b/", "http://a/b/c?q#f"}, {"file:/x/./y/", "file:/x/y/z"}, {"a/", "a/b"}, {"mailto:x", "mailto:y"},
        };
        for (final String[] r : rels) {
            check("relativize " + r[0] + " " + r[1], () -> new URI(r[0]).relativize(new URI(r[1])).toString());
        }
        check("equality", () -> new URI("http://A/%7e").equals(new URI("HTTP://a/%7E")) + " "
                + new URI("http://a/b").equals(new URI("http://a/B")) + " "
                + (new URI("http://A/%7e").hashCode() == new URI("http://a/%7E").hashCode()) + " "
                + Integer.signum(new URI("http://a/b").compareTo(new URI("http://a/c"))) + " "
                + Integer.signum(new URI("mailto:a").compareTo(new URI("http://a/"))) + " "
                + new URI("urn:a").equals(new URI("urn:a")) + " " + new URI("x").equals(new URI("x#f")));
        check("to url", () -> new URI("http://h:8/p?q#r").toURL() + " " + thrown(() -> new URI("rel").toURL().toString()));
        check("decoding", () -> new URI("http://h/%E2%82%AC%20x?%C3%A9").getPath() + " " + new URI("http://h/%E2%82%AC%20x?%C3%A9").getQuery()
                + " " + new URI("http://h/a%2Fb").getPath() + " " + new URI("x:%41%42#%43").getSchemeSpecificPart() + " "
                + new URI("x:%41%42#%43").getFragment());

        String[] urls = {
            "http://user@www.example.com:8080/a/b.html?x=1#top", "http://example.com", "http://example.com?q", "HTTP://H/",
            "file:/tmp/a b", "file:///tmp/x", "file://localhost/etc", "jar:file:/x.jar!/a/b.class", "http://[::1]:8080/",
            "ftp://ftp.example.com/pub", "https://h/", "url:http://h/p", "  http://h/p  ", "mailto:a@b.c", "http://h:/p",
        };
        for (final String s : urls) {
            check("url " + s, () -> parts(new URL(s)));
        }
        String[] badUrls = {"noscheme", "unknown://x", "http://[::1/", "jar:file:/x.jar", "http://[zz]/", ""};
        for (final String s : badUrls) {
            check("bad url " + s, () -> thrown(() -> new URL(s).toString()));
        }
        URL context = new URL("http://h/a/b/c.html?q#r");
        String[] specs = {"d.html", "../d.html", "/x", "//other/y", "?z", "#s", "", "http:rel", "https://x/", "./", "../../../up",
            "e/../f/./g", "a/.."};
        for (final String s : specs) {
            check("url context " + s, () -> new URL(context, s).toString());
        }
        URL jarContext = new URL("jar:file:/lib/a.jar!/x/y/z.txt");
        String[] jarSpecs = {"w.txt", "/root.txt", "../up.txt", "#frag", "jar:file:/b.jar!/c"};
        for (final String s : jarSpecs) {
            check("jar context " + s, () -> new URL(jarContext, s).toString());
        }
        check("url fields", () -> {
            URL u = new URL("http", "::1", 8080, "/p?q#r");
            URL v = new URL("http", "h", "/f");
            return u + " " + u.getHost() + " " + u.getAuthority() + " " + u.getRef() + " " + v + " " + v.getPort()
                    + " " + new URL("http://h/a").equals(new URL("http://h:80/a")) + " "
                    + new URL("http://h/a#x").sameFile(new URL("http://h/a#y")) + " "
                    + new URL("http://h/a#x").equals(new URL("http://h/a#y")) + " " + new URL("file:/x").toURI();
        });

        String[] plain = {"Hello World", "a+b=c&d", "~tilde.*-_", "caf\u00e9", "\u20ac", "\ud83d\ude00", "100%", "",
            "line\nbreak", "/path?q"};
        for (final String s : plain) {
            check("encode " + s.replace("\n", "\\n"), () -> URLEncoder.encode(s, "UTF-8") + " " + URLEncoder.encode(s, "ISO-8859-1")
                    + " " + URLDecoder.decode(URLEncoder.encode(s, "UTF-8"), "UTF-8").equals(s));
        }
        String[] encoded = {"a+b%20c", "%41%42%43", "%e2%82%ac", "%C3%A9t%C3%A9", "100%", "%4", "plain", "%-1%", "a%2"};
        for (final String s : encoded) {
            check("decode " + s, () -> URLDecoder.decode(s, "UTF-8"));
        }
        check("encoding errors", () -> thrown(() -> URLEncoder.encode("x", "NO-SUCH")) + "; "
                + thrown(() -> URLDecoder.decode("x", "")) + "; " + thrown(() -> URLDecoder.decode("x", "NO-SUCH")));
    }

    static String thrown(Case c) {
        try {
            return "no exception: " + c.run();
        } catch (Throwable t) {
            return t.getClass().getName() + ": " + t.getMessage();
        }
    }
}
