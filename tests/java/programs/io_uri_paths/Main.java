import java.io.File;
import java.net.URI;
import java.nio.file.*;
import java.util.function.Supplier;

/** Files and paths to and from file URIs; printed with the temporary directory replaced by TMP. */
public class Main {
    static String base;
    static String baseUri;
    static String fileBaseUri;

    static void show(String label, Supplier<Object> s) {
        String out;
        try {
            out = String.valueOf(s.get());
        } catch (RuntimeException e) {
            out = e.getClass().getSimpleName() + ": " + e.getMessage();
        }
        System.out.println(label + " -> " + out.replace(baseUri, "TMPURI").replace(fileBaseUri, "TMPFILEURI").replace(base, "TMP"));
    }

    public static void main(String[] args) throws Exception {
        Path dir = Files.createTempDirectory("uri paths");
        base = dir.toString();
        baseUri = dir.toUri().toString();
        fileBaseUri = dir.toFile().toURI().toString();
        Path file = Files.createFile(dir.resolve("a b#c%d\u00e9.txt"));
        Path sub = Files.createDirectory(dir.resolve("sub"));
        show("dir uri ends with slash", () -> baseUri.endsWith("/") + " " + baseUri.startsWith("file:///"));
        show("file toUri", () -> file.toUri());
        show("sub toUri", () -> sub.toUri());
        show("missing toUri", () -> dir.resolve("missing").toUri());
        show("root toUri", () -> Paths.get("/").toUri());
        show("File toURI", () -> file.toFile().toURI());
        show("File dir toURI", () -> sub.toFile().toURI());
        show("File toURL", () -> {
            try {
                return sub.toFile().toURL();
            } catch (java.net.MalformedURLException e) {
                return e;
            }
        });
        show("round trip path", () -> Paths.get(file.toUri()).equals(file));
        show("round trip File", () -> new File(file.toFile().toURI()).equals(file.toFile()));
        show("Paths.get single slash", () -> Paths.get(URI.create("file:/tmp/x/")));
        show("Paths.get no scheme", () -> Paths.get(URI.create("/tmp/x")));
        show("Paths.get other scheme", () -> Paths.get(URI.create("nope:/tmp/x")));
        show("Paths.get authority", () -> Paths.get(URI.create("file://host/tmp/x")));
        show("Paths.get query", () -> Paths.get(URI.create("file:///tmp/x?q")));
        show("Paths.get fragment", () -> Paths.get(URI.create("file:///tmp/x#f")));
        show("Paths.get opaque", () -> Paths.get(URI.create("file:tmp")));
        show("Paths.get nul", () -> Paths.get(URI.create("file:///tmp/a%00b")));
        show("Paths.get escapes", () -> Paths.get(URI.create("file:///tmp/a%20b/%C3%A9")));
        show("new File relative URI", () -> new File(URI.create("x/y")));
        show("new File empty path", () -> new File(URI.create("file:?q")));
        show("new File http", () -> new File(URI.create("http://h/x")));
        show("default fs by URI", () -> FileSystems.getDefault().provider().getFileSystem(URI.create("file:///"))
                == FileSystems.getDefault());
        show("fs URI with path", () -> FileSystems.getDefault().provider().getFileSystem(URI.create("file:///tmp")));
        Files.delete(file);
        Files.delete(sub);
        Files.delete(dir);
    }
}
