import java.net.*;
import java.security.Permission;
/** URL permissions: parsing of URL patterns and actions, implies, equals. */
public class Main {
 /** JDK 17 ends the actions with ':' when there are no headers; Java 8 leaves the colon out. */
 static String actions(URLPermission p) { String a = p.getActions(); return a.endsWith(":") ? a.substring(0, a.length() - 1) : a; }
 static String show(URLPermission p) { return "(" + p.getName() + " " + actions(p) + ")"; }
 public static void main(String[] a) {
 String[][] cs = {{"http://www.example.com/a/b", null}, {"http://www.example.com/a/b", "get,post"}, {"HTTP://WWW.Example.com:80-90/a/*", "POST,GET:x-foo,X-BAR"}, {"https://*.x.com/-", "*:*"}, {"http://x.com", ":X-a"}, {"http://x.com/", "GET:"}, {"http://x.com/a#frag", "get"}, {"http://x.com/a?q=1", "get"}, {"http://user@x.com:-80/", "get"}, {"http://x.com:8080-/", "get"}, {"*", "get"}, {"http:*", "get"}, {"x.com/a", "get"}, {"http://x.com/", "g et"}, {"http://x.com/", "get:x y"}, {"http://x.com:90-80/", "get"}, {"http://[::1]:80/x", "get"}, {"http://x.com/", "delete,get,GET"}, {"http://x.com/", "*,get"}, {"http://x.com/", "get:*,X-a"}, {"http://a*.com/", "get"}, {"", "get"}, {"http://x.com/", "get:a:b"},{"http://x.com/", "get;x"}};
 for (String[] c : cs) {
  try { URLPermission p = c[1] == null ? new URLPermission(c[0]) : new URLPermission(c[0], c[1]); System.out.println(c[0] + " | " + c[1] + " -> " + show(p)); }
  catch (Exception e) { System.out.println(c[0] + " | " + c[1] + " -> " + e); }
 }
 String[][] im = {
  {"http://www.example.com/a/b/*", "GET", "http://www.example.com/a/b/c", "GET"},
  {"http://www.example.com/a/b/*", "GET", "http://www.example.com/a/b/c/d", "GET"},
  {"http://www.example.com/a/b/-", "GET", "http://www.example.com/a/b/c/d", "GET"},
  {"http://www.example.com/a/b/-", "GET", "http://www.example.com/a/b", "GET"},
  {"http://www.example.com/a/b/-", "GET", "http://www.example.com/a/b/", "GET"},
  {"http://www.example.com/a/b/*", "GET", "http://www.example.com/a/b/*", "GET"},
  {"http://www.example.com/a/b/-", "GET", "http://www.example.com/a/b/*", "GET"},
  {"http://www.example.com/a/b/*", "GET", "http://www.example.com/a/b/-", "GET"},
  {"http://www.example.com/a", "GET,POST", "http://www.example.com/a", "POST"},
  {"http://www.example.com/a", "GET", "http://www.example.com/a", "POST"},
  {"http://www.example.com/a", "*", "http://www.example.com/a", "PUT:X-Foo"},
  {"http://www.example.com/a", "*:X-Foo", "http://www.example.com/a", "PUT:X-Foo"},
  {"http://www.example.com/a", "*:X-Foo", "http://www.example.com/a", "PUT:X-Foo,X-Bar"},
  {"http://www.example.com/a", "*:*", "http://www.example.com/a", "PUT:X-Foo,X-Bar"},
  {"http://www.example.com/a", "*:X-Foo", "http://www.example.com/a", "PUT:*"},
  {"http://*.example.com/a", "*", "http://www.example.com/a", "GET"},
  {"http://*.example.com/a", "*", "http://example.com/a", "GET"},
  {"http://*.example.com/a", "*", "http://x.y.example.com/a", "GET"},
  {"http://*/a", "*", "http://x.y.example.com/a", "GET"},
  {"http://x.com:80-90/a", "*", "http://x.com:85/a", "GET"},
  {"http://x.com:80-90/a", "*", "http://x.com/a", "GET"},
  {"https://x.com/a", "*", "https://x.com:443/a", "GET"},
  {"http://x.com:80-90/a", "*", "http://x.com:91/a", "GET"},
  {"http://x.com:80-90/a", "*", "http://x.com:80-85/a", "GET"},
  {"http://x.com:80-/a", "*", "http://x.com:9999/a", "GET"},
  {"http://x.com/a", "*", "https://x.com/a", "GET"},
  {"HTTP://X.COM/a", "*", "http://x.com/a", "GET"},
  {"http://x.com/A", "*", "http://x.com/a", "GET"},
  {"http:*", "*", "http://x.com/a", "GET"},
  {"http://x.com/a", "*", "http:*", "GET"},
  {"http://x.com/*", "*", "http://x.com/", "GET"},
  {"http://x.com/-", "*", "http://x.com", "GET"},
 };
 for (String[] c : im) { URLPermission p = new URLPermission(c[0], c[1]), q = new URLPermission(c[2], c[3]); System.out.println(show(p) + " implies " + show(q) + " " + p.implies(q) + " " + q.implies(p) + " eq " + p.equals(q) + " " + (p.hashCode() == q.hashCode() || !p.equals(q))); }
 URLPermission x = new URLPermission("http://x.com/a", "get,post:x-a"), y = new URLPermission("HTTP://x.com/a", "POST,GET:X-A");
 System.out.println(x.equals(y) + " " + (x.hashCode() == y.hashCode()) + " " + x.implies(new java.net.NetPermission("x")) + " " + x.newPermissionCollection() + " " + x.equals(new URLPermission("http://x.com/a", "get")) + " " + x.equals(null));
 Permission z = new URLPermission("http://x.com/a", "get:x-a,x-b"); System.out.println(z.toString().replace(":\"", "\""));
 try { new URLPermission(null, "get"); } catch (NullPointerException e) { System.out.println("null url NullPointerException"); }
}}
