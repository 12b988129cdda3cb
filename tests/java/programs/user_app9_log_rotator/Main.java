import java.io.*;
import java.nio.ByteBuffer;
import java.nio.channels.SeekableByteChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.nio.file.attribute.*;
import java.util.*;
import java.util.stream.*;
import java.util.zip.GZIPOutputStream;

/**
 * A log rotator over a temporary directory: appends to the live log through a byte channel,
 * rotates it to numbered and compressed generations when it passes a size, prunes old ones, sets
 * permissions, follows a "current" symbolic link and reports the directory with streams.
 */
public class Main {
    static Path dir;

    static String rel(Path p) {
        return dir.relativize(p).toString();
    }

    static void append(Path log, String line) throws IOException {
        try (SeekableByteChannel ch = Files.newByteChannel(log, StandardOpenOption.CREATE, StandardOpenOption.APPEND)) {
            ch.write(ByteBuffer.wrap((line + "\n").getBytes(StandardCharsets.UTF_8)));
        }
    }

    static void rotate(Path log, int keep) throws IOException {
        for (int g = keep; g >= 1; g--) {
            Path from = dir.resolve("app.log." + g + ".gz");
            if (!Files.exists(from)) continue;
            if (g == keep) {
                Files.delete(from);
                System.out.println("  pruned " + rel(from));
            } else {
                Files.move(from, dir.resolve("app.log." + (g + 1) + ".gz"));
            }
        }
        Path first = dir.resolve("app.log.1.gz");
        try (OutputStream out = new GZIPOutputStream(Files.newOutputStream(first, StandardOpenOption.CREATE_NEW))) {
            Files.copy(log, out);
        }
        Files.write(log, new byte[0], StandardOpenOption.TRUNCATE_EXISTING);
        System.out.println("  rotated into " + rel(first));
    }

    static void run() throws IOException {
        Path log = dir.resolve("app.log");
        for (int i = 1; i <= 43; i++) {
            append(log, String.format("%03d event %s", i, i % 7 == 0 ? "ERROR disk" : "ok"));
            if (Files.size(log) > 100) {
                System.out.println("at " + i + " size " + Files.size(log));
                rotate(log, 3);
            }
        }
        try (SeekableByteChannel ch = Files.newByteChannel(log, StandardOpenOption.READ, StandardOpenOption.WRITE)) {
            System.out.println("channel size " + ch.size() + " position " + ch.position());
            ch.position(ch.size() + 4);
            ch.write(ByteBuffer.wrap("!".getBytes(StandardCharsets.US_ASCII)));
            System.out.println("after gap " + ch.size());
            ch.truncate(ch.size() - 3);
            ByteBuffer b = ByteBuffer.allocate(8);
            ch.position(0);
            int n = ch.read(b);
            System.out.println("read " + n + " [" + new String(b.array(), 0, n, StandardCharsets.US_ASCII) + "] size " + ch.size()
                + " position " + ch.position());
            ch.position(1000);
            System.out.println("read past end " + ch.read(ByteBuffer.allocate(2)));
        }
        try (SeekableByteChannel ch = Files.newByteChannel(log)) {
            ch.write(ByteBuffer.allocate(1));
        } catch (java.nio.channels.NonWritableChannelException e) {
            System.out.println("read-only channel: NonWritableChannelException");
        }
        try (Stream<String> lines = Files.lines(log)) {
            System.out.println("live lines " + lines.filter(s -> !s.isEmpty()).collect(Collectors.toList()));
        }
        try (Stream<Path> s = Files.list(dir)) {
            System.out.println("files " + s.map(Main::rel).sorted().collect(Collectors.toList()));
        }

        Set<PosixFilePermission> perms = PosixFilePermissions.fromString("rw-r-----");
        Files.setPosixFilePermissions(log, perms);
        System.out.println(PosixFilePermissions.toString(Files.getPosixFilePermissions(log)) + " "
            + new TreeSet<>(perms) + " " + PosixFilePermissions.asFileAttribute(perms).name());
        try {
            PosixFilePermissions.fromString("rwxrwxrw");
        } catch (IllegalArgumentException e) {
            System.out.println("bad permissions: " + e.getMessage());
        }
        try {
            PosixFilePermissions.fromString("rwzrwxrwx");
        } catch (IllegalArgumentException e) {
            System.out.println("bad permissions: " + e.getMessage());
        }
        Path secret = Files.createFile(dir.resolve("secret.key"),
            PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")));
        PosixFileAttributes pa = Files.readAttributes(secret, PosixFileAttributes.class);
        System.out.println(PosixFilePermissions.toString(pa.permissions()) + " " + pa.isRegularFile() + " " + pa.size()
            + " owner-known " + (pa.owner() != null) + " " + Files.getAttribute(secret, "posix:permissions").getClass().getSimpleName().length());
        PosixFileAttributeView view = Files.getFileAttributeView(secret, PosixFileAttributeView.class);
        view.setPermissions(EnumSet.of(PosixFilePermission.OWNER_READ));
        System.out.println(view.name() + " " + Files.isWritable(secret) + " " + Files.isReadable(secret) + " "
            + Files.isExecutable(secret));
        try {
            Files.setAttribute(secret, "posix:permissions", "rw-");
        } catch (ClassCastException e) {
            System.out.println("wrong attribute type: ClassCastException");
        }

        Path current = dir.resolve("current");
        Files.createSymbolicLink(current, Paths.get("app.log"));
        System.out.println("link " + Files.isSymbolicLink(current) + " -> " + Files.readSymbolicLink(current) + " same="
            + Files.isSameFile(current, log) + " real=" + rel(current.toRealPath()) + " size=" + Files.size(current));
        BasicFileAttributes noFollow = Files.readAttributes(current, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
        System.out.println("nofollow " + noFollow.isSymbolicLink() + " " + noFollow.isRegularFile() + " "
            + Files.isRegularFile(current) + " " + Files.isRegularFile(current, LinkOption.NOFOLLOW_LINKS));
        Path dangling = dir.resolve("dangling");
        Files.createSymbolicLink(dangling, dir.resolve("gone"));
        System.out.println("dangling exists=" + Files.exists(dangling) + " notExists=" + Files.notExists(dangling)
            + " nofollow exists=" + Files.exists(dangling, LinkOption.NOFOLLOW_LINKS));
        try {
            Files.createSymbolicLink(current, log);
        } catch (FileAlreadyExistsException e) {
            System.out.println("link again: FileAlreadyExistsException " + rel(Paths.get(e.getFile())));
        }
        try {
            dangling.toRealPath();
        } catch (NoSuchFileException e) {
            System.out.println("real path of dangling: NoSuchFileException");
        }
        try {
            Files.readSymbolicLink(log);
        } catch (NotLinkException e) {
            System.out.println("not a link: NotLinkException " + rel(Paths.get(e.getFile())));
        }

        try (Stream<Path> found = Files.find(dir, 1, (p, a) -> a.isRegularFile() && p.toString().endsWith(".gz"))) {
            System.out.println("found " + found.map(Main::rel).sorted().collect(Collectors.toList()));
        }
        try (Stream<Path> walk = Files.walk(dir)) {
            Map<Boolean, Long> split = walk.collect(Collectors.partitioningBy(Files::isDirectory, Collectors.counting()));
            System.out.println("walk " + split);
        }
        Path tmp = Files.createTempFile(dir, "spool-", ".tmp");
        String n = tmp.getFileName().toString();
        System.out.println("temp " + n.startsWith("spool-") + " " + n.endsWith(".tmp") + " "
            + PosixFilePermissions.toString(Files.getPosixFilePermissions(tmp)));
        Path tmp2 = Files.createTempFile(dir, null, null);
        System.out.println("default suffix " + tmp2.getFileName().toString().endsWith(".tmp"));
        try {
            Files.createTempFile(dir, "a/b", ".x");
        } catch (IllegalArgumentException e) {
            System.out.println("bad prefix: " + e.getMessage());
        }
        FileTime ft = FileTime.from(1500000000123456L, java.util.concurrent.TimeUnit.MICROSECONDS);
        System.out.println(ft + " " + FileTime.fromMillis(-1) + " " + FileTime.fromMillis(0) + " " + ft.to(java.util.concurrent.TimeUnit.SECONDS)
            + " " + ft.compareTo(FileTime.fromMillis(1500000000123L)) + " " + FileTime.from(java.time.Instant.parse("2020-01-01T00:00:00.5Z")));
        try (BufferedReader r = Files.newBufferedReader(log)) {
            System.out.println("first " + r.readLine());
        }
        Files.write(dir.resolve("bad.txt"), new byte[] {'o', 'k', '\n', (byte) 0xff, '\n'});
        try (Stream<String> s = Files.lines(dir.resolve("bad.txt"))) {
            System.out.println(s.count());
        } catch (UncheckedIOException e) {
            System.out.println("lines: UncheckedIOException " + e.getCause().getClass().getSimpleName());
        }
    }

    public static void main(String[] args) throws IOException {
        dir = Files.createTempDirectory("rotator");
        try {
            run();
        } finally {
            try (DirectoryStream<Path> ds = Files.newDirectoryStream(dir)) {
                for (Path c : ds) Files.delete(c);
            }
            Files.delete(dir);
        }
        System.out.println("removed " + Files.exists(dir));
    }
}
