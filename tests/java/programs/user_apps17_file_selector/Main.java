import java.nio.file.*;
import java.nio.file.attribute.*;
import java.util.*;
import java.io.*;

/** A file indexer: selects files by glob and regex, walks a tree with its visitor's results, reads attributes. */
public class Main {
    public static void main(String[] args) throws Exception {
        FileSystem fs = FileSystems.getDefault();
        String[] globs = {"*.java", "**.java", "**/*.java", "src/*/A?.java", "{src,test}/**", "[!a-c]*", "[a-c]*.{txt,md}", "\\*x", "*[.]txt", "a\\{b", "**", "*", "src/**/", "[]]x", "[!]]x", "{}", "{a,}b"};
        String[] paths = {"A.java", "src/A.java", "src/main/A1.java", "src/main/AB.java", "test/x/y.txt", "d.md", "b.txt", "*x", "ax", "a{b", "src/", "src/a/b", "]x", "b", "ab", "x.txt"};
        for (String g : globs) {
            StringBuilder sb = new StringBuilder(String.format("%-16s", g));
            try {
                PathMatcher m = fs.getPathMatcher("glob:" + g);
                for (String p : paths) sb.append(m.matches(Paths.get(p)) ? '1' : '.');
            } catch (RuntimeException e) {
                sb.append(e.getClass().getSimpleName()).append(": ").append(e.getMessage());
            }
            System.out.println(sb);
        }
        for (String bad : new String[] {"glob:[a", "glob:{a,{b}}", "glob:a[b-]c", "regex:a)", "nope:x", "glob", "glob:{a", "glob:a\\"}) {
            try {
                PathMatcher m = fs.getPathMatcher(bad);
                System.out.println(bad + " ok " + m.matches(Paths.get("a-c")));
            } catch (RuntimeException e) {
                System.out.println(bad + " " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        String[][] rel = {{"/a/b", "/a/b/c/d"}, {"/a/b/c", "/a/x"}, {"a/b", "a/b"}, {"", "a"}, {"a", ""}, {"/a", "/"}};
        for (String[] r : rel) {
            Path p = Paths.get(r[0]), q = Paths.get(r[1]);
            String res;
            try { res = p.relativize(q).toString(); } catch (IllegalArgumentException e) { res = "IAE " + e.getMessage(); }
            System.out.println("rel '" + r[0] + "' '" + r[1] + "' -> '" + res + "' norm '" + p.normalize() + "' resolve '" + p.resolve(q) + "' sibling '" + p.resolveSibling(q) + "' names " + p.getNameCount()
                    + " parent " + p.getParent() + " root " + p.getRoot() + " file " + p.getFileName() + " starts " + q.startsWith(p) + " ends " + q.endsWith(p));
        }
        Path p = Paths.get("/x//y/../z/./w.tar.gz");
        System.out.println(p + " " + p.normalize() + " sub " + p.subpath(1, 3) + " iter " + String.join(",", (Iterable<String>) () -> { Iterator<Path> it = p.iterator(); return new Iterator<String>() { public boolean hasNext() { return it.hasNext(); } public String next() { return it.next().toString(); } }; })
                + " uri " + p.toUri() + " cmp " + Integer.signum(p.compareTo(Paths.get("/x/y"))) + " abs " + p.isAbsolute() + " " + Paths.get("a", "b", "", "c"));
        try { Paths.get("a\0b"); } catch (InvalidPathException e) { System.out.println("nul: " + e.getMessage().replace("\0", "\\0") + " @" + e.getIndex() + " reason " + e.getReason()); }
        try { p.subpath(2, 9); } catch (IllegalArgumentException e) { System.out.println("subpath: " + e.getMessage()); }
        Path dir = Files.createTempDirectory("idx");
        Path f = Files.write(dir.resolve("a.txt"), Arrays.asList("one", "two", "", "th\u00e9"), java.nio.charset.StandardCharsets.UTF_8);
        Files.createDirectories(dir.resolve("sub/deep"));
        Files.write(dir.resolve("sub/deep/b.log"), new byte[] {1, 2, 3});
        Files.createSymbolicLink(dir.resolve("link"), dir.resolve("sub"));
        Files.setLastModifiedTime(f, FileTime.fromMillis(1500000000123L));
        PosixFileAttributeView pv = Files.getFileAttributeView(f, PosixFileAttributeView.class);
        pv.setPermissions(PosixFilePermissions.fromString("rw-r-----"));
        PosixFileAttributes pa = pv.readAttributes();
        System.out.println("perms " + PosixFilePermissions.toString(pa.permissions()) + " size " + pa.size() + " mtime " + pa.lastModifiedTime() + " reg " + pa.isRegularFile() + " sym " + pa.isSymbolicLink()
                + " map " + new TreeMap<>(Files.readAttributes(f, "size,lastModifiedTime,isDirectory")) + " attr " + new TreeSet<>((Set<?>) Files.getAttribute(f, "posix:permissions")) + " " + FileTime.fromMillis(0) + " " + FileTime.from(1, java.util.concurrent.TimeUnit.DAYS));
        try { Files.readAttributes(f, "nope:size"); } catch (UnsupportedOperationException e) { System.out.println("view: " + e.getMessage()); }
        try { Files.readAttributes(f, "basic:nope"); } catch (IllegalArgumentException e) { System.out.println("attr: " + e.getMessage()); }
        try { PosixFilePermissions.fromString("rwxrwxrw"); } catch (IllegalArgumentException e) { System.out.println("perm: " + e.getMessage()); }
        List<String> events = new ArrayList<>();
        Files.walkFileTree(dir, EnumSet.noneOf(FileVisitOption.class), 5, new SimpleFileVisitor<Path>() {
            public FileVisitResult preVisitDirectory(Path d, BasicFileAttributes at) { events.add("pre " + dir.relativize(d)); return d.endsWith("deep") ? FileVisitResult.SKIP_SUBTREE : FileVisitResult.CONTINUE; }
            public FileVisitResult visitFile(Path x, BasicFileAttributes at) { events.add("file " + dir.relativize(x) + (at.isSymbolicLink() ? "@" : "")); return FileVisitResult.CONTINUE; }
            public FileVisitResult postVisitDirectory(Path d, IOException e) { events.add("post " + dir.relativize(d)); return FileVisitResult.CONTINUE; }
        });
        Collections.sort(events);
        System.out.println(events);
        try (java.util.stream.Stream<String> lines = Files.lines(f)) { System.out.println("lines " + lines.filter(s -> !s.isEmpty()).count()); }
        try (DirectoryStream<Path> ds = Files.newDirectoryStream(dir, "*.{txt,log}")) { for (Path x : ds) System.out.println("ds " + x.getFileName()); }
        try { Files.createDirectory(dir.resolve("sub")); } catch (FileAlreadyExistsException e) { System.out.println("exists " + dir.relativize(Paths.get(e.getFile()))); }
        try { Files.delete(dir.resolve("sub")); } catch (DirectoryNotEmptyException e) { System.out.println("notempty " + dir.relativize(Paths.get(e.getFile()))); }
        try { Files.readAllLines(dir.resolve("missing")); } catch (NoSuchFileException e) { System.out.println("nsf " + e.getMessage().endsWith("missing") + " " + e.getReason()); }
        try { Files.move(f, dir.resolve("sub")); } catch (FileAlreadyExistsException e) { System.out.println("move exists"); }
        Files.copy(f, dir.resolve("c.txt"), StandardCopyOption.COPY_ATTRIBUTES);
        System.out.println("copy mtime " + Files.getLastModifiedTime(dir.resolve("c.txt")) + " same " + Files.isSameFile(dir.resolve("link/deep"), dir.resolve("sub/deep")) + " real " + dir.relativize(dir.resolve("link/deep").toRealPath()));
        try (java.util.stream.Stream<Path> s = Files.walk(dir)) { s.sorted(Comparator.reverseOrder()).forEach(x -> x.toFile().delete()); }
    }
}
