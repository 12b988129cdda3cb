import java.net.*;
import java.nio.charset.StandardCharsets;
import java.util.*;

public class Main {
    static void show(URI u) {
        System.out.println(u + " | scheme=" + u.getScheme() + " ssp=" + u.getSchemeSpecificPart() + " rawssp=" + u.getRawSchemeSpecificPart()
                + " auth=" + u.getAuthority() + " userinfo=" + u.getUserInfo() + " host=" + u.getHost() + " port=" + u.getPort()
                + " path=" + u.getPath() + " rawpath=" + u.getRawPath() + " query=" + u.getQuery() + " rawquery=" + u.getRawQuery()
                + " frag=" + u.getFragment() + " rawfrag=" + u.getRawFragment() + " abs=" + u.isAbsolute() + " opaque=" + u.isOpaque());
    }

    public static void main(String[] args) throws Exception {
        String[] uris = {
            "http://user:pa%20ss@Example.COM:8080/a/b%2Fc/../d/./e?q=1&r=%C3%A9#frag%20ment",
            "mailto:someone@example.org?subject=hi",
            "urn:isbn:096139210x",
            "file:///tmp/x%20y.txt",
            "../relative/path?x",
            "//host.only/path",
            "http://[::1]:80/v6",
            "http://[fe80::1%25eth0]/scoped",
            "http://host:/emptyport",
            "http://a_b.example/underscore",
            "news:comp.lang.java",
            "",
            "#onlyfrag",
            "?onlyquery",
            "http://h/%7Euser/caf%C3%A9",
        };
        for (String s : uris) show(new URI(s));

        String[] bad = { "http://host/ sp", "http://[::1/", "://nohost", "http://host:port/", "a b:c", "http://h/%zz", "http://h/#a#b", "%", "http://h:99999999999/" , "\\path", "http://user@/x" };
        for (String s : bad) {
            try { show(new URI(s)); } catch (URISyntaxException e) {
                System.out.println("bad '" + s + "': " + e.getMessage() + " | index=" + e.getIndex() + " reason=" + e.getReason() + " input=" + e.getInput());
            }
        }
        try { URI.create("http://x y"); } catch (IllegalArgumentException e) { System.out.println("create: " + e.getMessage() + " cause=" + e.getCause().getClass().getSimpleName()); }

        // multi-argument constructors quote what needs quoting
        System.out.println(new URI("http", "us er", "example.com", 81, "/a path/ü", "q=a b&c=ü", "f g"));
        System.out.println(new URI("http", "example.com", "/x y", "z"));
        System.out.println(new URI("mailto", "a b@c.d", null));
        System.out.println(new URI("http", "ex.com:90", "/p", "q", "f").toASCIIString());
        System.out.println(new URI("http", null, "/ü%", null).toASCIIString());
        try { new URI("http", null, "relative", null, null); } catch (URISyntaxException e) { System.out.println("ctor: " + e.getMessage()); }

        // normalize, resolve, relativize
        String[] norms = { "http://h/a/b/../../c", "a/../../b", "/../x", "a/./b/.", "./a:b", "http://h/a/b/c/../..", "", "a/b/..", "../../a/../b" };
        for (String n : norms) System.out.println("normalize " + n + " -> '" + new URI(n).normalize() + "'");
        URI base = new URI("http://a/b/c/d;p?q");
        String[] refs = { "g:h", "g", "./g", "g/", "/g", "//g", "?y", "g?y", "#s", "g#s", "g?y#s", ";x", "g;x", "", ".", "./", "..", "../", "../g", "../..", "../../", "../../g", "../../../g", "/./g", "g.", ".g", "g..", "..g", "./../g", "g/./h", "g/../h" };
        for (String r : refs) System.out.println("resolve " + r + " -> " + base.resolve(r));
        URI b2 = new URI("http://example.com/docs/guide/");
        String[] rels = { "http://example.com/docs/guide/intro.html", "http://example.com/docs/other.html", "http://other.com/docs/guide/x", "http://example.com/docs/guide/", "http://example.com/docs/guide/a/b?q#f", "mailto:x@y" };
        for (String r : rels) System.out.println("relativize " + r + " -> '" + b2.relativize(new URI(r)) + "'");
        System.out.println("equal case " + new URI("HTTP://EX.com/a%2f").equals(new URI("http://ex.COM/a%2F")) + " " + new URI("http://ex.com/A").equals(new URI("http://ex.com/a"))
                + " cmp=" + Integer.signum(new URI("http://a/x").compareTo(new URI("http://a/y"))) + " hash eq=" + (new URI("HTTP://EX.com/a%2f").hashCode() == new URI("http://ex.COM/a%2F").hashCode()));
        System.out.println("parseServerAuthority " + new URI("http://reg_name:xyz/").getAuthority() + " host=" + new URI("http://reg_name:xyz/").getHost());
        try { new URI("http://reg_name:xyz/").parseServerAuthority(); } catch (URISyntaxException e) { System.out.println("psa: " + e.getMessage()); }

        // URL
        String[] urls = { "http://example.com:8080/path/file.html?q=1&b=2#top", "https://example.com/", "http://example.com", "ftp://user:pw@ftp.example.com/pub/f.txt;type=i", "file:/etc/hosts", "jar:file:/tmp/a.jar!/META-INF/MANIFEST.MF", "http://example.com/a b" };
        for (String s : urls) {
            URL u = new URL(s);
            System.out.println(u + " | proto=" + u.getProtocol() + " host=" + u.getHost() + " port=" + u.getPort() + " default=" + u.getDefaultPort()
                    + " file=" + u.getFile() + " path=" + u.getPath() + " query=" + u.getQuery() + " ref=" + u.getRef() + " auth=" + u.getAuthority()
                    + " userinfo=" + u.getUserInfo() + " ext=" + u.toExternalForm());
        }
        URL ctx = new URL("http://example.com/a/b/c.html?x#y");
        for (String spec : new String[] { "d.html", "../e", "/root", "?q2", "#r2", "//other.org/p", "https:/x", "" })
            System.out.println("url ctx " + spec + " -> " + new URL(ctx, spec));
        System.out.println(new URL("http", "h.com", 8081, "/f?q") + " " + new URL("http", "h.com", "/f") + " " + new URL("http", "::1", 80, "/v6"));
        for (String s : new String[] { "nope://x", "noscheme", "http://h:-5/", "http://h:abc/" }) {
            try { System.out.println(new URL(s)); } catch (MalformedURLException e) { System.out.println("mue: " + e.getMessage()); }
        }
        System.out.println("toURI " + new URL("http://example.com/a%20b?c#d").toURI() + " sameFile=" + new URL("http://h/a#x").sameFile(new URL("http://h/a#y")));
        try { new URL("http://example.com/a b").toURI(); } catch (URISyntaxException e) { System.out.println("toURI: " + e.getMessage()); }
        System.out.println("uri.toURL " + new URI("http://x.org/p?q").toURL());
        try { new URI("rel/p").toURL(); } catch (IllegalArgumentException e) { System.out.println("toURL: " + e.getMessage()); }

        // URLEncoder / URLDecoder
        String[] texts = { "hello world", "a+b=c&d", "café über", "~*._-!'()", "日本", "\uD83D\uDE00", "" };
        for (String t : texts)
            System.out.println("enc '" + t + "' utf8=" + URLEncoder.encode(t, "UTF-8") + " latin1=" + URLEncoder.encode(t, "ISO-8859-1")
                    + " back=" + URLDecoder.decode(URLEncoder.encode(t, "UTF-8"), "UTF-8"));
        System.out.println("dec " + URLDecoder.decode("a+b%20c%2B%e6%97%a5", "UTF-8") + " " + URLDecoder.decode("%E9t%E9", "ISO-8859-1"));
        for (String d : new String[] { "%", "%4", "%zz", "%-1" }) {
            try { System.out.println(URLDecoder.decode(d, "UTF-8")); } catch (IllegalArgumentException e) { System.out.println("dec err '" + d + "': " + e.getMessage()); }
        }
        try { URLEncoder.encode("x", "NO-SUCH"); } catch (java.io.UnsupportedEncodingException e) { System.out.println("uee: " + e.getMessage()); }

        // InetAddress literals
        String[] literals = { "127.0.0.1", "10.1.2.3", "::1", "::", "fe80::1", "2001:db8::ff00:42:8329", "::ffff:192.168.1.1", "::192.168.1.1", "2001:0db8:0000:0000:0000:0000:0000:0001", "255.255.255.255", "0.0.0.0" };
        for (String l : literals) {
            InetAddress a = InetAddress.getByName(l);
            System.out.println(l + " -> " + a + " " + a.getClass().getSimpleName() + " host=" + a.getHostAddress() + " loop=" + a.isLoopbackAddress()
                    + " any=" + a.isAnyLocalAddress() + " link=" + a.isLinkLocalAddress() + " site=" + a.isSiteLocalAddress() + " mc=" + a.isMulticastAddress()
                    + " bytes=" + a.getAddress().length);
        }
        InetAddress byAddr = InetAddress.getByAddress("myhost", new byte[] { (byte) 192, (byte) 168, 0, 1 });
        System.out.println(byAddr + " " + byAddr.getHostName() + " " + InetAddress.getByAddress(new byte[] { 1, 2, 3, 4 }) + " mc=" + InetAddress.getByName("224.0.0.251").isMulticastAddress());
        try { InetAddress.getByAddress(new byte[5]); } catch (UnknownHostException e) { System.out.println("uhe: " + e.getMessage()); }
        System.out.println(new InetSocketAddress("127.0.0.1", 8080) + " " + InetSocketAddress.createUnresolved("example.invalid", 443) + " unresolved=" + InetSocketAddress.createUnresolved("x", 1).isUnresolved());

        // IDN
        for (String d : new String[] { "bücher.example", "例え.テスト", "xn--bcher-kva.example", "münchen.de", "ASCII.com", "straße.de" })
            System.out.println("idn " + d + " ascii=" + IDN.toASCII(d) + " unicode=" + IDN.toUnicode(IDN.toASCII(d)));
        try { IDN.toASCII("a..b"); } catch (IllegalArgumentException e) { System.out.println("idn err: " + e.getMessage()); }
        System.out.println(new String("x".getBytes(StandardCharsets.UTF_8), StandardCharsets.UTF_8));
    }
}
