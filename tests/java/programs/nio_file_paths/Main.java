import java.nio.file.FileSystem;
import java.nio.file.FileSystems;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.PathMatcher;
import java.nio.file.Paths;
import java.nio.file.attribute.FileTime;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;
import java.util.regex.PatternSyntaxException;

// Paths of the default file system as text: names, parents, normalisation, resolution and
// relativisation; glob and regex matchers; permission strings; file times.
public class Main {
    static String names(Path p) {
        List<String> out = new ArrayList<String>();
        for (Path n : p) {
            out.add(n.toString());
        }
        return out.toString();
    }

    static String describe(String text) {
        Path p = Paths.get(text);
        return "[" + text + "] -> [" + p + "] abs=" + p.isAbsolute() + " root=" + p.getRoot() + " name="
                + p.getFileName() + " parent=" + p.getParent() + " count=" + p.getNameCount() + " names=" + names(p);
    }

    public static void main(String[] args) {
        String[] shapes = {"", "/", "a", "/a", "a/b/c", "/a/b/c", "//a//b//", "a/./b/../c", "../x", "/..", "."};
        for (String s : shapes) {
            System.out.println(describe(s));
        }
        String[][] normalize = {{"a/./b/../c"}, {"/../a"}, {"../../a/.."}, {"a/.."}, {"./a/b/./.."},
                {"/a/b/../../.."}, {"a/../../b"}};
        for (String[] n : normalize) {
            System.out.println("normalize " + n[0] + " -> [" + Paths.get(n[0]).normalize() + "]");
        }
        String[][] resolve = {{"a/b", "c"}, {"a/b", "/c"}, {"", "c"}, {"a", ""}, {"/", "x/y"}};
        for (String[] r : resolve) {
            Path p = Paths.get(r[0]);
            System.out.println("resolve " + r[0] + " + " + r[1] + " -> [" + p.resolve(r[1]) + "] sibling ["
                    + p.resolveSibling(r[1]) + "]");
        }
        String[][] relativize = {{"/a/b", "/a/b/c/d"}, {"/a/b/c", "/a/x"}, {"a", "b"}, {"a/b", "a/b"}, {"", "a/b"},
                {"/a", "/"}};
        for (String[] r : relativize) {
            System.out.println("relativize " + r[0] + " to " + r[1] + " -> [" + Paths.get(r[0]).relativize(Paths.get(r[1]))
                    + "]");
        }
        try {
            Paths.get("/a").relativize(Paths.get("b"));
        } catch (IllegalArgumentException e) {
            System.out.println("relativize mixed: " + e.getMessage());
        }
        Path p = Paths.get("/usr/local/lib/x.so");
        System.out.println("subpath " + p.subpath(1, 3) + " name(0) " + p.getName(0) + " starts /usr "
                + p.startsWith("/usr") + " starts usr " + p.startsWith("usr") + " starts /us " + p.startsWith("/us")
                + " ends lib/x.so " + p.endsWith("lib/x.so") + " ends /lib/x.so " + p.endsWith("/lib/x.so")
                + " ends x " + p.endsWith("x"));
        try {
            p.subpath(2, 2);
        } catch (IllegalArgumentException e) {
            System.out.println("subpath empty range throws");
        }
        System.out.println("joined " + Paths.get("a", "", "b", "c/") + " " + Paths.get("", "x") + " equal "
                + Paths.get("a//b").equals(Paths.get("a/b")) + " order " + Integer.signum(Paths.get("a/b").compareTo(Paths.get("a.b")))
                + " hash " + (Paths.get("x/y").hashCode() == Paths.get("x//y/").hashCode()));
        System.out.println("toFile " + Paths.get("a/b").toFile().getPath() + " back " + new java.io.File("c/d").toPath());
        try {
            Paths.get("a\u0000b");
        } catch (InvalidPathException e) {
            System.out.println("nul: " + e.getReason() + " index " + e.getIndex());
        }

        FileSystem fs = FileSystems.getDefault();
        String[][] globs = {{"*.java", "Main.java"}, {"*.java", "src/Main.java"}, {"**.java", "src/Main.java"},
                {"**/*.java", "a/b/C.java"}, {"?.txt", "a.txt"}, {"?.txt", "ab.txt"}, {"[abc]*", "bravo"},
                {"[!abc]*", "bravo"}, {"[a-c]x", "cx"}, {"*.{java,class}", "A.class"}, {"*.{java,class}", "A.jar"},
                {"\\*x", "*x"}, {"a?b", "a/b"}, {"[!a]", "/"}, {"{foo*,bar}", "food"}, {"*", ".hidden"}};
        for (String[] g : globs) {
            PathMatcher m = fs.getPathMatcher("glob:" + g[0]);
            System.out.println("glob " + g[0] + " " + g[1] + " " + m.matches(Paths.get(g[1])));
        }
        System.out.println("regex " + fs.getPathMatcher("regex:.*\\.(c|h)").matches(Paths.get("dir/x.h")) + " "
                + fs.getPathMatcher("regex:[a-z]+").matches(Paths.get("a/b")));
        String[] badGlobs = {"[abc", "{a,{b}}", "a\\", "[a/b]"};
        for (String bad : badGlobs) {
            try {
                fs.getPathMatcher("glob:" + bad);
                System.out.println("bad glob " + bad + " accepted");
            } catch (PatternSyntaxException e) {
                System.out.println("bad glob " + bad + ": " + e.getDescription() + " at " + e.getIndex());
            }
        }
        try {
            fs.getPathMatcher("wild:*");
        } catch (UnsupportedOperationException e) {
            System.out.println("syntax: " + e.getMessage());
        }
        try {
            fs.getPathMatcher("*.java");
        } catch (IllegalArgumentException e) {
            System.out.println("no syntax throws IllegalArgumentException");
        }
        System.out.println("separator " + fs.getSeparator() + " roots " + fs.getRootDirectories().iterator().next()
                + " open " + fs.isOpen() + " readOnly " + fs.isReadOnly() + " posix " + fs.supportedFileAttributeViews().contains("posix"));

        String[] perms = {"rwxr-x---", "---------", "rw-rw-rw-", "r-x--x--x"};
        for (String s : perms) {
            System.out.println("perms " + s + " -> " + PosixFilePermissions.toString(PosixFilePermissions.fromString(s))
                    + " " + PosixFilePermissions.fromString(s).size());
        }
        String[] badPerms = {"rwx", "rwxrwxrwz", "wrxrwxrwx"};
        for (String s : badPerms) {
            try {
                PosixFilePermissions.fromString(s);
            } catch (IllegalArgumentException e) {
                System.out.println("bad perms " + s + ": " + e.getMessage());
            }
        }

        FileTime[] times = {FileTime.fromMillis(0), FileTime.fromMillis(1700000000123L), FileTime.from(1500, TimeUnit.MILLISECONDS),
                FileTime.from(-1, TimeUnit.SECONDS), FileTime.from(1234567, TimeUnit.MICROSECONDS),
                FileTime.from(951782400L, TimeUnit.SECONDS), FileTime.from(86400L * 365 * 9000, TimeUnit.SECONDS),
                FileTime.from(5, TimeUnit.NANOSECONDS)};
        for (FileTime t : times) {
            System.out.println("time " + t + " millis " + t.toMillis() + " seconds " + t.to(TimeUnit.SECONDS));
        }
        System.out.println("time equal " + FileTime.fromMillis(2000).equals(FileTime.from(2, TimeUnit.SECONDS)) + " compare "
                + Integer.signum(FileTime.from(1, TimeUnit.SECONDS).compareTo(FileTime.from(999, TimeUnit.MILLISECONDS)))
                + " hash " + (FileTime.fromMillis(2000).hashCode() == FileTime.from(2, TimeUnit.SECONDS).hashCode())
                + " instant " + FileTime.fromMillis(1500).toInstant());
    }
}
