import java.net.CookieManager;
import java.net.CookiePolicy;
import java.net.URI;
import java.net.URLConnection;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Where this library is stricter than the reference: a Netscape cookie of domain a.com reaches a.com
 * and its subdomains but not another name that merely ends in "a.com"; a file name's fragment is
 * cut off whole before its extension is looked up; a cookie store lists only the URIs it still
 * holds cookies for.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        CookieManager cm = new CookieManager(null, CookiePolicy.ACCEPT_ALL);
        Map<String, List<String>> set = new HashMap<String, List<String>>();
        set.put("Set-Cookie", Arrays.asList("host=1; domain=a.com", "dotted=2; domain=.b.com"));
        cm.put(new URI("http://a.com/"), set);
        String[] hosts = {"a.com", "w.a.com", "x.w.a.com", "xa.com", "evila.com", "b.com", "w.b.com", "xb.com"};
        for (String h : hosts) {
            System.out.println(h + " " + cm.get(new URI("http://" + h + "/"), new HashMap<String, List<String>>()).get("Cookie"));
        }
        String[] names = {"a.txt#frag", "dir/b.HTML#x.gif", "c#d.png"};
        for (String n : names) System.out.println(n + " " + URLConnection.guessContentTypeFromName(n));

        CookieManager one = new CookieManager();
        Map<String, List<String>> first = new HashMap<String, List<String>>();
        first.put("Set-Cookie", Arrays.asList("k=1"));
        one.put(new URI("http://q.example/"), first);
        System.out.println("uris " + one.getCookieStore().getURIs());
        Map<String, List<String>> gone = new HashMap<String, List<String>>();
        gone.put("Set-Cookie", Arrays.asList("k=2; max-age=0"));
        one.put(new URI("http://q.example/"), gone);
        System.out.println("uris after removal " + one.getCookieStore().getURIs() + " " + one.getCookieStore().getCookies());
    }
}
