import java.io.*;
import java.net.URL;
import java.util.Collections;

/** Resources of the class path found by URL: a class file through Class and ClassLoader, and misses. */
public class Main {
    static String tail(URL url) {
        if (url == null) {
            return "null";
        }
        String s = url.toString();
        return url.getProtocol() + ":..." + s.substring(s.lastIndexOf('/'));
    }

    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] b = new byte[100];
        int n;
        while ((n = in.read(b)) > 0) {
            out.write(b, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    public static void main(String[] args) throws IOException {
        URL self = Main.class.getResource("Main.class");
        System.out.println("Main.class: " + tail(self));
        System.out.println("absolute name: " + tail(Main.class.getResource("/Main.class")));
        System.out.println("system resource: " + tail(ClassLoader.getSystemResource("Main.class")));
        System.out.println("same URL: " + self.equals(ClassLoader.getSystemResource("Main.class")));
        byte[] viaUrl = readAll(self.openStream());
        byte[] viaStream = readAll(Main.class.getResourceAsStream("Main.class"));
        System.out.println("bytes agree: " + java.util.Arrays.equals(viaUrl, viaStream) + ", magic "
                + Integer.toHexString(((viaUrl[0] & 0xff) << 24) | ((viaUrl[1] & 0xff) << 16)
                        | ((viaUrl[2] & 0xff) << 8) | (viaUrl[3] & 0xff)));
        System.out.println("as a file: " + new File(self.getPath()).getName() + " " + new File(self.getPath()).isFile());
        System.out.println("missing: " + Main.class.getResource("Nothing.txt") + " "
                + ClassLoader.getSystemResource("no/such/thing"));
        System.out.println("all of the name: " + Collections.list(ClassLoader.getSystemResources("Main.class")).size());
        System.out.println("none of the name: " + Collections.list(ClassLoader.getSystemResources("none")).size());
        ClassLoader custom = new ClassLoader(null) {
            protected URL findResource(String name) {
                return name.equals("alias") ? Main.class.getResource("Main.class") : null;
            }
        };
        System.out.println("custom loader URL: " + tail(custom.getResource("alias")));
        System.out.println("custom loader stream: " + (custom.getResourceAsStream("alias") != null) + " "
                + custom.getResourceAsStream("other"));
    }
}
