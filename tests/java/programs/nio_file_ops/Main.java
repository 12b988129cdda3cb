import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.channels.SeekableByteChannel;
import java.nio.charset.MalformedInputException;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.FileVisitResult;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.SimpleFileVisitor;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.nio.file.attribute.FileTime;
import java.nio.file.attribute.PosixFileAttributeView;
import java.nio.file.attribute.PosixFileAttributes;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.stream.Collectors;
import java.util.stream.Stream;

// Files through java.nio.file in a directory of its own: creation, reading and writing, channels,
// copies and moves with their options, links, attributes and permissions, directory streams with
// globs, tree walks and the exceptions of each failure. Paths are printed relative to the directory.
public class Main {
    static Path base;

    interface Op {
        Object run() throws Exception;
    }

    static String rel(Object o) {
        return String.valueOf(o).replace(base.toString(), "<d>");
    }

    /** One case: its result, or the exception's class and message. */
    static void check(String name, Op op) {
        String result;
        try {
            result = rel(op.run());
        } catch (Exception e) {
            result = e.getClass().getName() + ": " + rel(e.getMessage());
        }
        System.out.println(name + " -> " + result);
    }

    static void deleteTree(Path p) throws IOException {
        if (Files.isDirectory(p, LinkOption.NOFOLLOW_LINKS)) {
            try (DirectoryStream<Path> ds = Files.newDirectoryStream(p)) {
                for (Path e : ds) {
                    deleteTree(e);
                }
            }
        }
        Files.deleteIfExists(p);
    }

    static List<String> sortedNames(Stream<Path> s) {
        try {
            return s.map(p -> base.relativize(p).toString()).sorted().collect(Collectors.toList());
        } finally {
            s.close();
        }
    }

    public static void main(String[] args) throws Exception {
        base = Paths.get(System.getProperty("java.io.tmpdir"), "kelvra_nio_file_ops").toAbsolutePath();
        deleteTree(base);
        Files.createDirectory(base);
        final Path a = base.resolve("a.txt");
        final Path b = base.resolve("b.txt");
        final Path dir = base.resolve("dir");

        check("createFile", () -> base.relativize(Files.createFile(a)));
        check("createFile again", () -> Files.createFile(a));
        check("createFile in missing dir", () -> Files.createFile(base.resolve("none/x")));
        check("createDirectory", () -> base.relativize(Files.createDirectory(dir)));
        check("createDirectory again", () -> Files.createDirectory(dir));
        check("createDirectories", () -> base.relativize(Files.createDirectories(dir.resolve("p/q/r"))));
        check("createDirectories over file", () -> Files.createDirectories(a.resolve("x")));
        check("write bytes", () -> Files.size(Files.write(a, "hello\nworld\n".getBytes(StandardCharsets.UTF_8))));
        check("readAllBytes", () -> new String(Files.readAllBytes(a), StandardCharsets.UTF_8).replace("\n", "|"));
        check("append", () -> Files.size(Files.write(a, Arrays.asList("third", "fourth"), StandardOpenOption.APPEND)));
        check("readAllLines", () -> Files.readAllLines(a));
        check("lines count", () -> {
            try (Stream<String> s = Files.lines(a)) {
                return s.filter(l -> l.contains("o")).count();
            }
        });
        check("read missing", () -> Files.readAllBytes(base.resolve("missing")));
        check("read directory", () -> Files.readAllBytes(dir));
        check("write CREATE_NEW existing", () -> Files.write(a, new byte[1], StandardOpenOption.CREATE_NEW));
        check("write without CREATE", () -> Files.write(base.resolve("nc"), new byte[1], StandardOpenOption.WRITE));
        check("READ+APPEND", () -> Files.newByteChannel(a, StandardOpenOption.READ, StandardOpenOption.APPEND));
        check("APPEND+TRUNCATE", () -> Files.newOutputStream(a, StandardOpenOption.APPEND,
                StandardOpenOption.TRUNCATE_EXISTING));
        check("outputStream READ", () -> Files.newOutputStream(a, StandardOpenOption.READ));

        check("channel", () -> {
            try (SeekableByteChannel ch = Files.newByteChannel(b, StandardOpenOption.CREATE, StandardOpenOption.READ,
                    StandardOpenOption.WRITE)) {
                ch.write(ByteBuffer.wrap("0123456789".getBytes(StandardCharsets.US_ASCII)));
                ch.position(3);
                ByteBuffer buf = ByteBuffer.allocate(4);
                ch.read(buf);
                ch.truncate(6);
                return new String(buf.array(), StandardCharsets.US_ASCII) + " size " + ch.size() + " pos " + ch.position();
            }
        });
        check("FileChannel.open positional", () -> {
            try (FileChannel ch = FileChannel.open(b, StandardOpenOption.READ, StandardOpenOption.WRITE)) {
                ch.write(ByteBuffer.wrap(new byte[] {'X'}), 8);
                ByteBuffer buf = ByteBuffer.allocate(9);
                ch.read(buf, 0);
                buf.flip();
                return StandardCharsets.ISO_8859_1.decode(buf).toString().replace('\0', '_') + " pos " + ch.position();
            }
        });
        check("DELETE_ON_CLOSE", () -> {
            Path t = base.resolve("temp.bin");
            try (OutputStream out = Files.newOutputStream(t, StandardOpenOption.CREATE_NEW, StandardOpenOption.DELETE_ON_CLOSE)) {
                out.write(1);
                return Files.exists(t) + " then " + !Files.exists(t);
            } finally {
                System.out.println("after close exists " + Files.exists(t));
            }
        });
        check("inputStream", () -> {
            try (InputStream in = Files.newInputStream(a)) {
                in.skip(6);
                byte[] five = new byte[5];
                int n = in.read(five);
                return n + " " + new String(five, StandardCharsets.UTF_8) + " available " + in.available();
            }
        });
        check("buffered writer and reader", () -> {
            Path c = base.resolve("c.txt");
            try (BufferedWriter w = Files.newBufferedWriter(c, StandardCharsets.UTF_16BE)) {
                w.write("gr\u00fc\u00dfe\n\u20ac");
            }
            try (BufferedReader r = Files.newBufferedReader(c, StandardCharsets.UTF_16BE)) {
                return Files.size(c) + " " + r.readLine().length() + " " + (int) r.readLine().charAt(0) + " " + r.readLine();
            }
        });
        check("malformed input", () -> {
            Path m = Files.write(base.resolve("bad.txt"), new byte[] {'o', 'k', '\n', (byte) 0xC3, (byte) 0x28});
            return Files.readAllLines(m);
        });
        check("unmappable output", () -> Files.write(base.resolve("u.txt"), Collections.singletonList("\u20ac"),
                StandardCharsets.US_ASCII));
        check("copy stream in", () -> Files.copy(new ByteArrayInputStream(new byte[300]), base.resolve("s.bin")));
        check("copy stream in existing", () -> Files.copy(new ByteArrayInputStream(new byte[3]), base.resolve("s.bin")));
        check("copy stream in replace", () -> Files.copy(new ByteArrayInputStream(new byte[3]), base.resolve("s.bin"),
                StandardCopyOption.REPLACE_EXISTING) + " " + Files.size(base.resolve("s.bin")));
        check("copy stream out", () -> {
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            return Files.copy(a, out) + " " + out.size();
        });

        // copy and move
        check("copy", () -> base.relativize(Files.copy(a, base.resolve("a2.txt"))) + " " + Files.size(base.resolve("a2.txt")));
        check("copy onto existing", () -> Files.copy(a, b));
        check("copy replace", () -> Files.copy(a, b, StandardCopyOption.REPLACE_EXISTING) != null && Files.size(b) == Files.size(a));
        check("copy attributes", () -> {
            Files.setLastModifiedTime(a, FileTime.fromMillis(1000000000000L));
            Path t = Files.copy(a, base.resolve("a3.txt"), StandardCopyOption.COPY_ATTRIBUTES);
            return Files.getLastModifiedTime(t) + " " + Files.getLastModifiedTime(b).equals(Files.getLastModifiedTime(a));
        });
        check("copy missing", () -> Files.copy(base.resolve("nothing"), base.resolve("x")));
        check("copy dir onto non-empty dir", () -> Files.copy(base.resolve("dir/p"), dir, StandardCopyOption.REPLACE_EXISTING));
        check("copy dir", () -> {
            Path t = Files.copy(dir, base.resolve("dircopy"));
            try (Stream<Path> s = Files.list(t)) {
                return Files.isDirectory(t) + " entries " + s.count();
            }
        });
        check("copy ATOMIC_MOVE", () -> Files.copy(a, base.resolve("x"), StandardCopyOption.ATOMIC_MOVE));
        check("move", () -> base.relativize(Files.move(base.resolve("a2.txt"), base.resolve("moved.txt"))) + " "
                + Files.exists(base.resolve("a2.txt")));
        check("move onto existing", () -> Files.move(base.resolve("moved.txt"), a));
        check("move atomic replace", () -> {
            Files.move(base.resolve("moved.txt"), base.resolve("a3.txt"), StandardCopyOption.ATOMIC_MOVE);
            return Files.exists(base.resolve("moved.txt")) + " " + Files.size(base.resolve("a3.txt"));
        });
        check("move dir", () -> base.relativize(Files.move(base.resolve("dircopy"), base.resolve("dirmoved"))));
        check("move to itself", () -> base.relativize(Files.move(b, b)));

        // deletion
        check("delete non-empty", () -> {
            Files.delete(base.resolve("dir/p/q"));
            return null;
        });
        check("delete missing", () -> {
            Files.delete(base.resolve("missing"));
            return null;
        });
        check("deleteIfExists", () -> Files.deleteIfExists(base.resolve("dirmoved")) + " " + Files.deleteIfExists(base.resolve("dirmoved")));

        // links
        final Path link = base.resolve("link");
        check("symlink", () -> base.relativize(Files.createSymbolicLink(link, Paths.get("a.txt"))));
        check("symlink again", () -> Files.createSymbolicLink(link, Paths.get("a.txt")));
        check("readSymbolicLink", () -> Files.readSymbolicLink(link));
        check("readSymbolicLink of file", () -> Files.readSymbolicLink(a));
        check("link kinds", () -> Files.isSymbolicLink(link) + " " + Files.isRegularFile(link) + " "
                + Files.isRegularFile(link, LinkOption.NOFOLLOW_LINKS) + " same " + Files.isSameFile(link, a));
        check("hard link", () -> {
            Path h = Files.createLink(base.resolve("hard"), a);
            return Files.getAttribute(h, "unix:nlink") + " same " + Files.isSameFile(h, a)
                    + " key " + Files.readAttributes(h, BasicFileAttributes.class).fileKey().equals(
                            Files.readAttributes(a, BasicFileAttributes.class).fileKey());
        });
        check("dangling link", () -> {
            Path d = Files.createSymbolicLink(base.resolve("dangling"), Paths.get("nowhere"));
            return Files.exists(d) + " " + Files.exists(d, LinkOption.NOFOLLOW_LINKS) + " " + Files.notExists(d);
        });
        check("copy link NOFOLLOW", () -> {
            Path t = Files.copy(link, base.resolve("linkcopy"), LinkOption.NOFOLLOW_LINKS);
            return Files.isSymbolicLink(t) + " " + Files.readSymbolicLink(t);
        });
        check("toRealPath", () -> base.relativize(link.toRealPath()) + " nofollow "
                + base.relativize(base.resolve("dir/../link").toRealPath(LinkOption.NOFOLLOW_LINKS)));
        check("toRealPath missing", () -> base.resolve("nope").toRealPath());

        // attributes and permissions
        check("basic attributes", () -> {
            BasicFileAttributes at = Files.readAttributes(a, BasicFileAttributes.class);
            return at.size() + " " + at.isRegularFile() + " " + at.isDirectory() + " " + at.isOther() + " "
                    + at.lastModifiedTime();
        });
        check("attributes by name", () -> new TreeMap<String, Object>(Files.readAttributes(a, "size,isDirectory,lastModifiedTime")));
        check("posix names", () -> new TreeMap<String, Object>(Files.readAttributes(a, "posix:*")).keySet());
        check("unix names", () -> new TreeMap<String, Object>(Files.readAttributes(a, "unix:*")).keySet());
        check("unknown attribute", () -> Files.readAttributes(a, "basic:color"));
        check("unknown view", () -> Files.readAttributes(a, "acme:*"));
        check("getAttribute list", () -> Files.getAttribute(a, "size,isDirectory"));
        check("permissions", () -> {
            Files.setPosixFilePermissions(a, PosixFilePermissions.fromString("rw-r-----"));
            PosixFileAttributes pa = Files.readAttributes(a, PosixFileAttributes.class);
            return PosixFilePermissions.toString(pa.permissions()) + " mode " + Integer.toOctalString(
                    (Integer) Files.getAttribute(a, "unix:mode") & 0777) + " owner is user "
                    + pa.owner().getName().equals(System.getProperty("user.name"))
                    + " " + pa.owner().equals(Files.getOwner(a));
        });
        check("setAttribute mode", () -> {
            Files.setAttribute(a, "unix:mode", 0640 | 0004);
            return PosixFilePermissions.toString(Files.getPosixFilePermissions(a));
        });
        check("setAttribute unknown", () -> Files.setAttribute(a, "posix:size", 3L));
        check("created with permissions", () -> PosixFilePermissions.toString(Files.getPosixFilePermissions(
                Files.createFile(base.resolve("p.txt"), PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("r--------"))))));
        check("write read-only", () -> Files.write(base.resolve("p.txt"), new byte[1]));
        check("access", () -> Files.isReadable(a) + " " + Files.isWritable(a) + " " + Files.isExecutable(a) + " "
                + Files.isWritable(base.resolve("p.txt")) + " hidden " + Files.isHidden(base.resolve(".x")) + " "
                + Files.isHidden(a));
        check("setLastModifiedTime", () -> Files.getLastModifiedTime(Files.setLastModifiedTime(b, FileTime.fromMillis(1234567890000L))));
        check("view setTimes", () -> {
            Files.getFileAttributeView(b, PosixFileAttributeView.class).setTimes(null, FileTime.fromMillis(86400000L), null);
            BasicFileAttributes at = Files.readAttributes(b, BasicFileAttributes.class);
            return at.lastAccessTime() + " " + at.lastModifiedTime();
        });
        check("attributes of missing", () -> Files.readAttributes(base.resolve("missing"), BasicFileAttributes.class));
        check("size of missing", () -> Files.size(base.resolve("missing")));
        check("file store", () -> {
            long total = Files.getFileStore(a).getTotalSpace();
            long usable = Files.getFileStore(a).getUsableSpace();
            return (total >= usable && usable > 0) + " " + Files.getFileStore(a).supportsFileAttributeView("posix")
                    + " " + Files.getFileStore(a).equals(Files.getFileStore(b));
        });

        // directories
        for (String n : new String[] {"x1.java", "x2.java", "y.class", "z.txt", ".hid"}) {
            Files.createFile(dir.resolve(n));
        }
        String[] globs = {"*", "*.java", "*.{class,txt}", "x?.*", "[!x]*", ".*"};
        for (final String g : globs) {
            check("glob " + g, () -> {
                List<String> names = new ArrayList<String>();
                try (DirectoryStream<Path> ds = Files.newDirectoryStream(dir, g)) {
                    for (Path p : ds) {
                        names.add(p.getFileName().toString());
                    }
                }
                Collections.sort(names);
                return names;
            });
        }
        check("directory stream of file", () -> Files.newDirectoryStream(a));
        check("directory stream of missing", () -> Files.newDirectoryStream(base.resolve("missing")));
        check("iterator twice", () -> {
            try (DirectoryStream<Path> ds = Files.newDirectoryStream(dir)) {
                ds.iterator();
                ds.iterator();
            }
            return null;
        });
        check("list", () -> sortedNames(Files.list(dir)));
        check("walk", () -> sortedNames(Files.walk(dir)));
        check("walk depth 1", () -> sortedNames(Files.walk(dir, 1)));
        check("find", () -> sortedNames(Files.find(base, 10, (p, at) -> at.isDirectory() && p.getNameCount() > 0)));
        check("walk missing", () -> Files.walk(base.resolve("missing")));

        final StringBuilder trace = new StringBuilder();
        check("walkFileTree", () -> {
            final List<String> events = new ArrayList<String>();
            Files.walkFileTree(dir, new SimpleFileVisitor<Path>() {
                @Override
                public FileVisitResult preVisitDirectory(Path d, BasicFileAttributes attrs) {
                    events.add("pre " + base.relativize(d));
                    return d.endsWith("q") ? FileVisitResult.SKIP_SUBTREE : FileVisitResult.CONTINUE;
                }

                @Override
                public FileVisitResult visitFile(Path f, BasicFileAttributes attrs) {
                    events.add("file " + base.relativize(f));
                    return FileVisitResult.CONTINUE;
                }

                @Override
                public FileVisitResult postVisitDirectory(Path d, IOException e) {
                    events.add("post " + base.relativize(d));
                    return FileVisitResult.CONTINUE;
                }
            });
            // Directory order differs between file systems: check the nesting, print sorted.
            boolean nested = events.get(0).equals("pre dir") && events.get(events.size() - 1).equals("post dir")
                    && events.indexOf("pre dir/p") < events.indexOf("pre dir/p/q")
                    && events.indexOf("pre dir/p/q") < events.indexOf("post dir/p");
            List<String> sorted = new ArrayList<String>(events);
            Collections.sort(sorted);
            return nested + " " + sorted;
        });
        check("walkFileTree terminate", () -> {
            final int[] count = new int[1];
            Files.walkFileTree(base, new SimpleFileVisitor<Path>() {
                @Override
                public FileVisitResult visitFile(Path f, BasicFileAttributes attrs) {
                    return ++count[0] == 3 ? FileVisitResult.TERMINATE : FileVisitResult.CONTINUE;
                }
            });
            return count[0];
        });
        check("walkFileTree failed", () -> {
            final List<String> failed = new ArrayList<String>();
            Files.walkFileTree(base.resolve("missing"), new SimpleFileVisitor<Path>() {
                @Override
                public FileVisitResult visitFileFailed(Path f, IOException e) {
                    failed.add(base.relativize(f) + " " + e.getClass().getSimpleName());
                    return FileVisitResult.CONTINUE;
                }
            });
            return failed;
        });
        check("walkFileTree negative depth", () -> Files.walkFileTree(dir, Collections.emptySet(), -1,
                new SimpleFileVisitor<Path>() {}));
        check("temp file", () -> {
            Path t = Files.createTempFile(base, "pre", ".suf");
            String n = t.getFileName().toString();
            return n.startsWith("pre") + " " + n.endsWith(".suf") + " " + PosixFilePermissions.toString(Files.getPosixFilePermissions(t));
        });
        check("temp dir", () -> {
            Path t = Files.createTempDirectory(base, "tmpd");
            return Files.isDirectory(t) + " " + PosixFilePermissions.toString(Files.getPosixFilePermissions(t));
        });
        check("temp bad prefix", () -> Files.createTempFile(base, "a/b", null));
        check("probe directory", () -> Files.isDirectory(base) + " " + Files.notExists(base.resolve("nope"))
                + " " + Files.exists(base.resolve("nope")));
        Map<String, Object> attrs = Files.readAttributes(dir, "isDirectory");
        System.out.println("dir attrs " + attrs);
        deleteTree(base);
        System.out.println("cleaned " + Files.notExists(base));
    }
}
