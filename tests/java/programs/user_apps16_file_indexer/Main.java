import java.io.*;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.nio.file.attribute.*;
import java.util.*;
import java.util.stream.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    static Path root;
    static String rel(Path x) { return root.relativize(x).toString().replace(File.separatorChar, '/'); }

    public static void main(String[] args) throws Exception {
        root = Files.createTempDirectory("idx");
        try {
            String[] files = {"README.md", "src/Main.java", "src/util/Strings.java", "src/util/strings.txt", "docs/guide.md", "docs/img/logo.png",
                "build/out.class", ".hidden/secret.txt", "data/a.csv", "data/b.CSV", "data/sub/c.csv", "notes [draft].txt", "x{1}.txt"};
            int i = 0;
            for (String f : files) {
                Path fp = root.resolve(f);
                Files.createDirectories(fp.getParent());
                List<String> lines = new ArrayList<>();
                for (int k = 0; k <= i % 4; k++) lines.add("line " + k + " of " + f);
                Files.write(fp, lines, StandardCharsets.UTF_8);
                Files.setLastModifiedTime(fp, FileTime.fromMillis(1500000000000L + i * 86400000L));
                i++;
            }
            Files.createDirectories(root.resolve("empty/deeper"));
            try (Stream<Path> s = Files.walk(root)) {
                p(s.map(Main::rel).sorted().collect(Collectors.toList()));
            }
            try (Stream<Path> s = Files.walk(root, 1)) {
                p(s.map(Main::rel).sorted().collect(Collectors.joining(",", "<", ">")));
            }
            try (Stream<Path> s = Files.find(root, 10, (pa, at) -> at.isRegularFile() && at.size() > 40)) {
                p(s.map(Main::rel).sorted().collect(Collectors.toList()));
            }
            String[] globs = {"glob:*.md", "glob:**.md", "glob:**/*.md", "glob:src/*", "glob:src/**", "glob:**/*.{java,txt}", "glob:**/[a-c].csv", "glob:**/[!a].csv",
                "glob:*\\[draft\\]*", "glob:x\\{1\\}.txt", "glob:?????.md", "glob:**/.*/**", "regex:.*\\.(?i)csv", "regex:src/[^/]+", "glob:{README,docs/*}.md", "glob:**/*[.]txt", "glob:DATA/*.csv"};
            for (String g : globs) {
                PathMatcher m = FileSystems.getDefault().getPathMatcher(g);
                List<String> hits = new ArrayList<>();
                try (Stream<Path> s = Files.walk(root)) {
                    s.filter(pa -> !pa.equals(root)).map(pa -> root.relativize(pa)).filter(m::matches).forEach(pa -> hits.add(pa.toString()));
                }
                Collections.sort(hits);
                p(String.format("%-24s %s", g, hits));
            }
            String[] badGlobs = {"glob:[abc", "glob:{a,{b}}", "glob:a\\", "nope:x", "glob", "glob:[z-a]", "glob:[a/b]"};
            for (String g : badGlobs) {
                try { FileSystems.getDefault().getPathMatcher(g); p(g + " ok"); } catch (Exception e) { p(g + " -> " + e.getClass().getName() + ": " + e.getMessage()); }
            }
            // walkFileTree with a visitor that skips and terminates
            final List<String> events = new ArrayList<>();
            Files.walkFileTree(root, new SimpleFileVisitor<Path>() {
                @Override public FileVisitResult preVisitDirectory(Path dir, BasicFileAttributes attrs) {
                    String r = rel(dir);
                    if (r.equals("build") || r.startsWith(".")) { events.add("skip " + r); return FileVisitResult.SKIP_SUBTREE; }
                    events.add("enter " + r);
                    return FileVisitResult.CONTINUE;
                }
                @Override public FileVisitResult visitFile(Path file, BasicFileAttributes attrs) {
                    events.add("file " + rel(file) + " " + attrs.size() + " " + attrs.lastModifiedTime() + " " + attrs.isDirectory() + attrs.isRegularFile() + attrs.isSymbolicLink() + attrs.isOther());
                    return FileVisitResult.CONTINUE;
                }
                @Override public FileVisitResult postVisitDirectory(Path dir, IOException exc) {
                    events.add("leave " + rel(dir) + " " + exc);
                    return FileVisitResult.CONTINUE;
                }
            });
            // directory order is not fixed: sort the events within the listing
            Collections.sort(events);
            for (String e : events) p(e);
            // newDirectoryStream filters
            try (DirectoryStream<Path> ds = Files.newDirectoryStream(root.resolve("data"), "*.{csv,CSV}")) {
                List<String> l = new ArrayList<>(); for (Path x : ds) l.add(x.getFileName().toString()); Collections.sort(l); p(l);
            }
            try (DirectoryStream<Path> ds = Files.newDirectoryStream(root, x -> Files.isDirectory(x))) {
                List<String> l = new ArrayList<>(); for (Path x : ds) l.add(rel(x)); Collections.sort(l); p(l);
                try { ds.iterator(); } catch (IllegalStateException e) { p("second iterator: " + e.getClass().getSimpleName()); }
            }
            try (DirectoryStream<Path> ds = Files.newDirectoryStream(root.resolve("README.md"))) { p("no"); } catch (NotDirectoryException e) { p("NotDirectoryException " + rel(Paths.get(e.getFile()))); }
            try (DirectoryStream<Path> ds = Files.newDirectoryStream(root.resolve("missing"))) { p("no"); } catch (NoSuchFileException e) { p("NoSuchFileException " + rel(Paths.get(e.getFile()))); }
            // Files.lines
            try (Stream<String> lines = Files.lines(root.resolve("src/util/Strings.java"))) {
                p(lines.filter(l -> l.contains("line")).map(String::toUpperCase).collect(Collectors.toList()));
            }
            Files.write(root.resolve("bad.txt"), new byte[]{'o', 'k', '\n', (byte) 0xff, '\n'});
            try (Stream<String> lines = Files.lines(root.resolve("bad.txt"))) {
                lines.forEach(l -> p("read " + l));
            } catch (UncheckedIOException e) { p("UncheckedIOException " + e.getCause().getClass().getName() + ": " + e.getCause().getMessage()); }
            try { Files.readAllLines(root.resolve("bad.txt")); } catch (IOException e) { p(e.getClass().getName() + ": " + e.getMessage()); }
            p(Files.readAllLines(root.resolve("bad.txt"), StandardCharsets.ISO_8859_1).get(1).length());
            // attributes
            Path rm = root.resolve("README.md");
            BasicFileAttributes at = Files.readAttributes(rm, BasicFileAttributes.class);
            p(at.size() + " " + at.lastModifiedTime() + " " + Files.getLastModifiedTime(rm).toMillis() + " " + Files.getAttribute(rm, "basic:size") + " " + Files.getAttribute(rm, "size") + " " + at.isRegularFile());
            Map<String, Object> m = Files.readAttributes(rm, "basic:size,lastModifiedTime,isDirectory");
            p(new TreeMap<>(m));
            try { Files.readAttributes(rm, "basic:nope"); } catch (IllegalArgumentException e) { p(e.getMessage()); }
            try { Files.getAttribute(rm, "zzz:size"); } catch (UnsupportedOperationException e) { p(e.getMessage()); }
            p(FileTime.fromMillis(0) + " " + FileTime.fromMillis(-1) + " " + FileTime.from(1, java.util.concurrent.TimeUnit.DAYS) + " " + FileTime.fromMillis(1500000000123L) + " " + FileTime.from(java.time.Instant.parse("2020-01-01T00:00:00.000000100Z")) + " " + FileTime.fromMillis(1000).compareTo(FileTime.from(1, java.util.concurrent.TimeUnit.SECONDS)));
            PosixFileAttributeView pv = Files.getFileAttributeView(rm, PosixFileAttributeView.class);
            pv.setPermissions(PosixFilePermissions.fromString("rw-r-----"));
            p(PosixFilePermissions.toString(Files.getPosixFilePermissions(rm)) + " " + new TreeSet<>(Files.getPosixFilePermissions(rm)) + " " + PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------")).name());
            try { PosixFilePermissions.fromString("rwxrwxrw"); } catch (IllegalArgumentException e) { p(e.getMessage()); }
            // sizes by extension, a small index
            Map<String, LongSummaryStatistics> byExt;
            try (Stream<Path> s = Files.walk(root)) {
                byExt = s.filter(Files::isRegularFile).collect(Collectors.groupingBy(pa -> {
                    String n = pa.getFileName().toString(); int dot = n.lastIndexOf('.');
                    return dot < 0 ? "" : n.substring(dot + 1).toLowerCase(Locale.ROOT);
                }, TreeMap::new, Collectors.summarizingLong(pa -> { try { return Files.size(pa); } catch (IOException e) { throw new UncheckedIOException(e); } })));
            }
            byExt.forEach((k, v) -> p(k + " " + v));
            Path copy = root.resolve("copy");
            Files.copy(rm, copy, StandardCopyOption.COPY_ATTRIBUTES);
            p(Files.getLastModifiedTime(copy).equals(Files.getLastModifiedTime(rm)) + " " + Files.isSameFile(copy, rm) + " " + Files.size(copy));
            try { Files.copy(rm, copy); } catch (FileAlreadyExistsException e) { p("exists " + rel(Paths.get(e.getFile()))); }
            try { Files.delete(root.resolve("empty")); } catch (DirectoryNotEmptyException e) { p("not empty " + rel(Paths.get(e.getFile()))); }
            p(Files.deleteIfExists(root.resolve("nothing")) + " " + Files.probeContentType(root.resolve("zzz.unknownext")));
        } finally {
            try (Stream<Path> s = Files.walk(root)) {
                s.sorted(Comparator.reverseOrder()).forEach(pa -> { try { Files.delete(pa); } catch (IOException e) { throw new UncheckedIOException(e); } });
            }
        }
        p("cleaned " + Files.exists(root));
    }
}
