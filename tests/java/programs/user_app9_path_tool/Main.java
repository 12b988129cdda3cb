import java.io.BufferedWriter;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.nio.file.attribute.BasicFileAttributes;
import java.nio.file.attribute.FileTime;
import java.util.*;

/**
 * A small project-tree tool: builds a source tree under a temporary directory, lists it with a
 * file visitor that prunes and skips, selects files with glob patterns, prints paths relative to the
 * root, rewrites files with the open options, and reads attributes by name.
 */
public class Main {
    static Path root;

    static String rel(Path p) {
        return root.relativize(p).toString();
    }

    static void write(String name, String text) throws IOException {
        Path p = root.resolve(name);
        Files.createDirectories(p.getParent());
        Files.write(p, text.getBytes(StandardCharsets.UTF_8));
    }

    static void pathTexts() {
        String[][] pairs = {
            {"/a/b/c", "/a/b/d/e"}, {"/a/b", "/a/b"}, {"a/b", "a/b/c/d"}, {"a/b/c", "a"},
            {"/x/y", "/z"}, {"a/b", "a/c/d"},
        };
        for (String[] pr : pairs) {
            Path p = Paths.get(pr[0]), q = Paths.get(pr[1]);
            System.out.println("relativize [" + p + "] [" + q + "] -> [" + p.relativize(q) + "]");
        }
        try {
            Paths.get("/a").relativize(Paths.get("b"));
        } catch (IllegalArgumentException e) {
            System.out.println("mixed relativize: " + e.getClass().getSimpleName());
        }
        String[] norm = {"a/./b/../c", "../a/../../b", "/../a", "./", "a/..", "/a/b/../../..", "a//b///c/", "."};
        for (String s : norm) {
            Path p = Paths.get(s);
            System.out.println("normalize [" + p + "] -> [" + p.normalize() + "] names=" + p.getNameCount());
        }
        Path base = Paths.get("/srv/app/conf/main.cfg");
        System.out.println(base.resolveSibling("alt.cfg") + " " + base.resolveSibling(Paths.get("/etc/x"))
            + " " + Paths.get("single").resolveSibling("other") + " " + Paths.get("/").resolveSibling("z"));
        System.out.println(base.subpath(1, 3) + " " + base.getRoot() + " " + base.getFileName() + " "
            + base.getParent().getParent() + " " + Paths.get("rel").getParent());
        System.out.println(base.startsWith("/srv/app") + " " + base.startsWith("/srv/ap") + " "
            + base.endsWith("conf/main.cfg") + " " + base.endsWith("/conf/main.cfg") + " "
            + Paths.get("a/b").endsWith(""));
        List<Path> sorted = new ArrayList<>();
        for (String s : new String[] {"b", "a/b", "a", "A", "a-b", "a.b", "/z", "a/a"}) sorted.add(Paths.get(s));
        Collections.sort(sorted);
        System.out.println(sorted);
        Iterator<Path> it = Paths.get("/one/two/three").iterator();
        StringBuilder sb = new StringBuilder();
        while (it.hasNext()) sb.append('<').append(it.next()).append('>');
        System.out.println(sb + " " + Paths.get("/one/two").toUri().toString().endsWith("/one/two"));
    }

    static void globs() {
        String[] patterns = {"*.java", "**.java", "**/*.java", "src/*/*.{java,txt}", "?.md", "[a-c]*.txt",
            "[!a-c]*.txt", "*.[ch]", "docs/**", "{README,LICENSE}*", "\\*star",
            "[x-]?", "[!-a]*.txt", "[-a].md"};
        String[] names = {"Main.java", "src/app/Main.java", "src/app/notes.txt", "src/app/deep/X.java",
            "a.md", "ab.md", "b.txt", "d.txt", "x.c", "x.h", "docs/a/b.html", "README.md", "LICENSE", "*star",
            "-.md", "-.txt", "]a.txt", "xc", "-h"};
        FileSystem fs = FileSystems.getDefault();
        for (String pat : patterns) {
            PathMatcher m = fs.getPathMatcher("glob:" + pat);
            StringBuilder sb = new StringBuilder();
            for (String n : names) if (m.matches(Paths.get(n))) sb.append(' ').append(n);
            System.out.println(String.format("%-22s", pat) + sb);
        }
        PathMatcher re = fs.getPathMatcher("regex:.*/[A-Z][a-z]+\\.java");
        System.out.println("regex " + re.matches(Paths.get("src/app/Main.java")) + " " + re.matches(Paths.get("Main.java")));
        String[] bad = {"nosyntax", "foo:*.x", "glob:[a-", "glob:[a-c-e]", "glob:[--]", "glob:{a,{b}}", "glob:a\\"};
        for (String b : bad) {
            try {
                fs.getPathMatcher(b);
                System.out.println(b + " accepted");
            } catch (java.util.regex.PatternSyntaxException e) {
                // The message's caret line for an index at the end differs between releases.
                System.out.println(b + " -> " + e.getDescription() + " at " + e.getIndex() + " in " + e.getPattern());
            } catch (IllegalArgumentException | UnsupportedOperationException e) {
                System.out.println(b + " -> " + e.getClass().getName() + ": " + e.getMessage());
            }
        }
    }

    static void tree() throws IOException {
        write("src/app/Main.java", "class Main {}\n");
        write("src/gen/Util.java", "class Util {}\n");   // alone: skipping its siblings skips nothing else
        write("src/app/notes.txt", "todo\n");
        write("src/test/MainTest.java", "class MainTest {}\n");
        write("build/out.class", "xx");
        write("docs/guide.md", "# Guide\n");
        final List<String> events = new ArrayList<>();
        final PathMatcher java = FileSystems.getDefault().getPathMatcher("glob:**.java");
        Files.walkFileTree(root, new SimpleFileVisitor<Path>() {
            @Override
            public FileVisitResult preVisitDirectory(Path dir, BasicFileAttributes attrs) {
                if (dir.getFileName().toString().equals("build")) {
                    events.add("prune " + rel(dir));
                    return FileVisitResult.SKIP_SUBTREE;
                }
                events.add("enter " + rel(dir));
                return FileVisitResult.CONTINUE;
            }

            @Override
            public FileVisitResult visitFile(Path file, BasicFileAttributes attrs) {
                if (file.getFileName().toString().equals("Util.java")) {
                    events.add("skip rest of " + rel(file.getParent()));
                    return FileVisitResult.SKIP_SIBLINGS;
                }
                events.add("file " + rel(file) + " " + attrs.size() + (java.matches(file) ? " java" : ""));
                return FileVisitResult.CONTINUE;
            }

            @Override
            public FileVisitResult postVisitDirectory(Path dir, IOException exc) {
                events.add("leave " + rel(dir) + (exc == null ? "" : " " + exc));
                return FileVisitResult.CONTINUE;
            }
        });
        // The visiting order within a directory is the file system's: print the events sorted.
        Collections.sort(events);
        for (String e : events) System.out.println(e);

        final List<String> depth = new ArrayList<>();
        Files.walkFileTree(root, EnumSet.noneOf(FileVisitOption.class), 1, new SimpleFileVisitor<Path>() {
            @Override
            public FileVisitResult visitFile(Path file, BasicFileAttributes attrs) {
                depth.add(rel(file) + (attrs.isDirectory() ? "/" : ""));
                return FileVisitResult.CONTINUE;
            }
        });
        Collections.sort(depth);
        System.out.println("depth 1: " + depth);

        final List<String> stopped = new ArrayList<>();
        Files.walkFileTree(root.resolve("docs"), new SimpleFileVisitor<Path>() {
            @Override
            public FileVisitResult visitFile(Path file, BasicFileAttributes attrs) {
                stopped.add(rel(file));
                return FileVisitResult.TERMINATE;
            }

            @Override
            public FileVisitResult postVisitDirectory(Path dir, IOException exc) {
                stopped.add("post " + rel(dir));
                return FileVisitResult.CONTINUE;
            }
        });
        System.out.println("terminate: " + stopped);

        try {
            Files.walkFileTree(root.resolve("missing"), new SimpleFileVisitor<Path>() { });
        } catch (NoSuchFileException e) {
            System.out.println("walk missing: NoSuchFileException " + rel(Paths.get(e.getFile())));
        }
        final List<String> failed = new ArrayList<>();
        Files.walkFileTree(root.resolve("missing"), new SimpleFileVisitor<Path>() {
            @Override
            public FileVisitResult visitFileFailed(Path file, IOException exc) {
                failed.add(rel(file) + " " + exc.getClass().getSimpleName());
                return FileVisitResult.CONTINUE;
            }
        });
        System.out.println("failed: " + failed);

        try (DirectoryStream<Path> ds = Files.newDirectoryStream(root.resolve("src/app"), "*.{java,txt}")) {
            List<String> names = new ArrayList<>();
            for (Path p : ds) names.add(p.getFileName().toString());
            Collections.sort(names);
            System.out.println("stream glob: " + names);
        }
    }

    static void options() throws IOException {
        Path log = root.resolve("log.txt");
        Files.write(log, Arrays.asList("one", "two"), StandardCharsets.UTF_8);
        Files.write(log, Arrays.asList("three"), StandardCharsets.UTF_8, StandardOpenOption.APPEND);
        System.out.println(Files.readAllLines(log, StandardCharsets.UTF_8));
        try {
            Files.write(log, new byte[] {1}, StandardOpenOption.CREATE_NEW);
        } catch (FileAlreadyExistsException e) {
            System.out.println("create new: FileAlreadyExistsException " + rel(Paths.get(e.getFile())));
        }
        try {
            Files.write(root.resolve("nothere.txt"), new byte[] {1}, StandardOpenOption.WRITE);
        } catch (NoSuchFileException e) {
            System.out.println("write only: NoSuchFileException " + rel(Paths.get(e.getFile())));
        }
        try {
            Files.newBufferedWriter(log, StandardCharsets.UTF_8, StandardOpenOption.READ);
        } catch (IllegalArgumentException e) {
            System.out.println("writer READ: " + e.getClass().getSimpleName() + ": " + e.getMessage());
        }
        try {
            Files.newInputStream(log, StandardOpenOption.APPEND);
        } catch (UnsupportedOperationException | IllegalArgumentException e) {
            System.out.println("input APPEND: " + e.getClass().getSimpleName() + ": " + e.getMessage());
        }
        try {
            Files.write(log, new byte[] {1}, StandardOpenOption.APPEND, StandardOpenOption.TRUNCATE_EXISTING);
        } catch (IllegalArgumentException e) {
            System.out.println("append+truncate: " + e.getClass().getSimpleName() + ": " + e.getMessage());
        }
        try (BufferedWriter w = Files.newBufferedWriter(log, StandardCharsets.UTF_8, StandardOpenOption.TRUNCATE_EXISTING)) {
            w.write("fresh");
            w.newLine();
        }
        System.out.println(Files.readAllLines(log, StandardCharsets.UTF_8) + " size=" + Files.size(log));
        Files.write(log, "\u00e9t\u00e9".getBytes(StandardCharsets.ISO_8859_1));
        try {
            Files.readAllLines(log, StandardCharsets.UTF_8);
        } catch (java.nio.charset.MalformedInputException e) {
            System.out.println("read latin-1 as utf-8: MalformedInputException " + e.getMessage());
        }
        System.out.println(Files.readAllLines(log, StandardCharsets.ISO_8859_1));

        Files.setLastModifiedTime(log, FileTime.fromMillis(1500000000000L));
        Map<String, Object> attrs = Files.readAttributes(log, "basic:size,isRegularFile,isDirectory,lastModifiedTime");
        System.out.println(new TreeMap<>(attrs));
        System.out.println(Files.getAttribute(log, "size") + " " + Files.getAttribute(log, "basic:isSymbolicLink")
            + " " + Files.getLastModifiedTime(log) + " " + FileTime.fromMillis(1500000000123L));
        try {
            Files.getAttribute(log, "basic:nonesuch");
        } catch (IllegalArgumentException e) {
            System.out.println("bad attr: " + e.getMessage());
        }
        try {
            Files.readAttributes(log, "nosuchview:*");
        } catch (UnsupportedOperationException e) {
            System.out.println("bad view: " + e.getClass().getSimpleName() + ": " + e.getMessage());
        }
        Path copy = root.resolve("copy.txt");
        Files.copy(log, copy, StandardCopyOption.COPY_ATTRIBUTES);
        System.out.println("copied mtime " + Files.getLastModifiedTime(copy).toMillis());
        try {
            Files.copy(log, copy);
        } catch (FileAlreadyExistsException e) {
            System.out.println("copy over: FileAlreadyExistsException");
        }
        Files.move(copy, root.resolve("moved.txt"), StandardCopyOption.REPLACE_EXISTING);
        System.out.println(Files.exists(copy) + " " + Files.exists(root.resolve("moved.txt")));
        try {
            Files.delete(root.resolve("src"));
        } catch (DirectoryNotEmptyException e) {
            System.out.println("delete dir: DirectoryNotEmptyException " + rel(Paths.get(e.getFile())));
        }
        System.out.println(Files.deleteIfExists(root.resolve("moved.txt")) + " " + Files.deleteIfExists(root.resolve("moved.txt")));
        System.out.println(Files.probeContentType(root.resolve("x.unknownext")) == null ? "no type" : "type");
    }

    public static void main(String[] args) throws IOException {
        pathTexts();
        globs();
        root = Files.createTempDirectory("pathtool");
        try {
            tree();
            options();
        } finally {
            Files.walkFileTree(root, new SimpleFileVisitor<Path>() {
                @Override
                public FileVisitResult visitFile(Path file, BasicFileAttributes attrs) throws IOException {
                    Files.delete(file);
                    return FileVisitResult.CONTINUE;
                }

                @Override
                public FileVisitResult postVisitDirectory(Path dir, IOException exc) throws IOException {
                    Files.delete(dir);
                    return FileVisitResult.CONTINUE;
                }
            });
        }
        System.out.println("cleaned " + Files.exists(root));
    }
}
