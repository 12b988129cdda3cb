import java.io.*;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.nio.file.attribute.*;
import java.util.*;
import java.util.zip.*;

/**
 * A backup tool: builds a project tree in a temporary directory, walks and filters it, copies and moves
 * files with their options and failures, archives the tree as zip and gzip and restores it, keeps its
 * settings in a Properties file and its catalogue as serialized objects. Every path printed is relative
 * to the temporary root; the root is deleted at the end.
 */
public class Main {
    static Path root;

    static String rel(Path p) {
        return root.relativize(p).toString().replace(File.separatorChar, '/');
    }

    static void write(Path p, String text) throws IOException {
        Files.createDirectories(p.getParent());
        try (BufferedWriter w = Files.newBufferedWriter(p, StandardCharsets.UTF_8)) {
            w.write(text);
        }
    }

    static void buildTree() throws IOException {
        System.out.println("== tree ==");
        write(root.resolve("src/main/App.java"), "class App {}\n");
        write(root.resolve("src/main/util/Strings.java"), "class Strings { /* ü */ }\n");
        write(root.resolve("src/test/AppTest.java"), "class AppTest {}\n");
        write(root.resolve("docs/readme.md"), "# Readme\n\nSee docs.\n");
        write(root.resolve("docs/notes.txt"), "line one\nline two\r\nline three");
        write(root.resolve("build/out.log"), "");
        Files.createDirectories(root.resolve("empty/deeper"));
        List<String> all = new ArrayList<>();
        try (java.util.stream.Stream<Path> s = Files.walk(root)) {
            s.forEach(p -> all.add(rel(p) + (Files.isDirectory(p) ? "/" : "")));
        }
        Collections.sort(all);
        System.out.println("walk " + all);
        List<String> shallow = new ArrayList<>();
        try (java.util.stream.Stream<Path> s = Files.walk(root, 1)) {
            s.forEach(p -> shallow.add(rel(p)));
        }
        Collections.sort(shallow);
        System.out.println("walk depth 1 " + shallow);
        List<String> found = new ArrayList<>();
        try (java.util.stream.Stream<Path> s = Files.find(root, 10, (p, a) -> a.isRegularFile() && a.size() > 15)) {
            s.forEach(p -> found.add(rel(p)));
        }
        Collections.sort(found);
        System.out.println("find size>15 " + found);
        List<String> listed = new ArrayList<>();
        try (DirectoryStream<Path> ds = Files.newDirectoryStream(root.resolve("docs"), "*.{md,txt}")) {
            for (Path p : ds) {
                listed.add(p.getFileName().toString());
            }
        }
        Collections.sort(listed);
        System.out.println("glob dir stream " + listed);
    }

    static void visitor() throws IOException {
        System.out.println("== visitor ==");
        final List<String> events = new ArrayList<>();
        Files.walkFileTree(root, new SimpleFileVisitor<Path>() {
            @Override
            public FileVisitResult preVisitDirectory(Path dir, BasicFileAttributes attrs) {
                String name = dir.getFileName().toString();
                if (name.equals("build")) {
                    events.add("skip " + rel(dir));
                    return FileVisitResult.SKIP_SUBTREE;
                }
                events.add("pre " + rel(dir));
                return FileVisitResult.CONTINUE;
            }

            @Override
            public FileVisitResult visitFile(Path file, BasicFileAttributes attrs) {
                events.add("file " + rel(file) + " " + attrs.size());
                if (file.getFileName().toString().equals("Strings.java")) {
                    return FileVisitResult.SKIP_SIBLINGS;
                }
                return FileVisitResult.CONTINUE;
            }

            @Override
            public FileVisitResult postVisitDirectory(Path dir, IOException exc) {
                events.add("post " + rel(dir) + (exc == null ? "" : " " + exc));
                return FileVisitResult.CONTINUE;
            }
        });
        Collections.sort(events);
        for (String e : events) {
            System.out.println("  " + e);
        }
        final int[] count = {0};
        Files.walkFileTree(root.resolve("src"), EnumSet.noneOf(FileVisitOption.class), 1, new SimpleFileVisitor<Path>() {
            @Override
            public FileVisitResult visitFile(Path file, BasicFileAttributes attrs) {
                count[0]++;
                return attrs.isDirectory() ? FileVisitResult.CONTINUE : FileVisitResult.TERMINATE;
            }
        });
        System.out.println("depth-1 visits under src " + count[0]);
    }

    static void copyMove() throws IOException {
        System.out.println("== copy and move ==");
        Path notes = root.resolve("docs/notes.txt");
        Path copy = root.resolve("docs/notes.bak");
        Files.copy(notes, copy);
        System.out.println("copied " + Files.size(copy) + " same " + Arrays.equals(Files.readAllBytes(notes), Files.readAllBytes(copy)));
        try {
            Files.copy(notes, copy);
        } catch (FileAlreadyExistsException e) {
            System.out.println("FileAlreadyExistsException " + rel(Paths.get(e.getFile())) + " other " + e.getOtherFile() + " reason " + e.getReason());
        }
        Files.copy(root.resolve("docs/readme.md"), copy, StandardCopyOption.REPLACE_EXISTING);
        System.out.println("replaced: " + Files.readAllLines(copy).get(0));
        try {
            Files.delete(root.resolve("src"));
        } catch (DirectoryNotEmptyException e) {
            System.out.println("DirectoryNotEmptyException " + rel(Paths.get(e.getFile())) + " message ends " + e.getMessage().endsWith("src"));
        }
        try {
            Files.delete(root.resolve("missing.txt"));
        } catch (NoSuchFileException e) {
            System.out.println("NoSuchFileException " + rel(Paths.get(e.getFile())));
        }
        System.out.println("deleteIfExists " + Files.deleteIfExists(root.resolve("missing.txt")) + " " + Files.deleteIfExists(copy));
        Path moved = Files.move(root.resolve("empty/deeper"), root.resolve("docs/deeper"));
        System.out.println("moved dir to " + rel(moved) + " exists " + Files.exists(moved) + " old gone " + Files.notExists(root.resolve("empty/deeper")));
        try {
            Files.move(root.resolve("docs/readme.md"), root.resolve("docs/notes.txt"));
        } catch (FileAlreadyExistsException e) {
            System.out.println("move onto existing: " + e.getClass().getSimpleName());
        }
        Files.move(root.resolve("docs/readme.md"), root.resolve("docs/README.md"), StandardCopyOption.ATOMIC_MOVE);
        try {
            Files.createDirectory(root.resolve("docs"));
        } catch (FileAlreadyExistsException e) {
            System.out.println("createDirectory existing: " + rel(Paths.get(e.getMessage())));
        }
        try {
            Files.newBufferedReader(root.resolve("nope/nothing.txt"));
        } catch (NoSuchFileException e) {
            System.out.println("reader on missing: " + e.getClass().getName());
        }
        Path f = root.resolve("docs/README.md");
        BasicFileAttributes a = Files.readAttributes(f, BasicFileAttributes.class);
        System.out.println("attrs regular " + a.isRegularFile() + " dir " + a.isDirectory() + " link " + a.isSymbolicLink() + " size " + a.size());
        FileTime ft = FileTime.fromMillis(1_500_000_000_000L);
        Files.setLastModifiedTime(f, ft);
        System.out.println("mtime " + Files.getLastModifiedTime(f) + " " + Files.getAttribute(f, "basic:lastModifiedTime") + " size attr " + Files.getAttribute(f, "size"));
        Files.setPosixFilePermissions(f, PosixFilePermissions.fromString("rw-r-----"));
        System.out.println("perms " + PosixFilePermissions.toString(Files.getPosixFilePermissions(f)) + " " + new TreeSet<>(Files.getPosixFilePermissions(f)));
        Map<String, Object> m = Files.readAttributes(f, "posix:permissions,size");
        System.out.println("attribute map keys " + new TreeSet<>(m.keySet()));
    }

    static void paths() {
        System.out.println("== paths ==");
        Path p = Paths.get("/data/projects/./app/../lib/util.jar");
        System.out.println(p + " normalize " + p.normalize() + " name count " + p.getNameCount() + " sub " + p.subpath(1, 3) + " parent " + p.getParent() + " root " + p.getRoot());
        Path a = Paths.get("/a/b/c");
        Path b = Paths.get("/a/x/y");
        System.out.println("relativize " + a.relativize(b) + " back " + a.resolve(a.relativize(b)).normalize() + " sibling " + a.resolveSibling("z") + " " + Paths.get("f").resolveSibling("g")
            + " resolve abs " + a.resolve("/etc") + " empty " + a.relativize(a).toString().isEmpty());
        System.out.println("startsWith " + a.startsWith("/a") + " " + a.startsWith("/a/b/") + " " + a.startsWith("/a/bc") + " endsWith " + a.endsWith("b/c") + " " + Paths.get("rel/x").isAbsolute()
            + " compare " + Integer.signum(a.compareTo(b)) + " iterate " + iterate(a));
        try {
            Paths.get("a").relativize(Paths.get("/b"));
        } catch (IllegalArgumentException e) {
            System.out.println("relativize mixed: " + e.getClass().getSimpleName());
        }
        try {
            Paths.get("bad\u0000name");
        } catch (InvalidPathException e) {
            System.out.println("invalid path: " + e.getReason() + " at " + e.getIndex());
        }
        String[][] matchers = {{"glob:*.java", "App.java"}, {"glob:*.java", "src/App.java"}, {"glob:**/*.java", "src/App.java"}, {"glob:**.java", "App.java"},
            {"glob:{src,test}/?pp.*", "src/App.java"}, {"glob:[a-c]*.txt", "b1.txt"}, {"glob:[!a-c]*.txt", "b1.txt"}, {"regex:.*\\d\\.txt", "b1.txt"},
            {"glob:a\\*b", "a*b"}, {"glob:**", "x/y/z"}};
        StringBuilder sb = new StringBuilder("matchers");
        for (String[] mm : matchers) {
            sb.append(' ').append(FileSystems.getDefault().getPathMatcher(mm[0]).matches(Paths.get(mm[1])) ? 'Y' : 'n');
        }
        System.out.println(sb);
        try {
            FileSystems.getDefault().getPathMatcher("nosyntax");
        } catch (IllegalArgumentException e) {
            System.out.println("matcher without syntax: " + e.getClass().getSimpleName());
        }
        try {
            FileSystems.getDefault().getPathMatcher("foo:bar");
        } catch (UnsupportedOperationException e) {
            System.out.println("matcher unknown syntax: " + e.getMessage());
        }
        System.out.println("separators [" + System.getProperty("file.separator") + "] [" + System.getProperty("path.separator") + "] line.separator "
            + Arrays.toString(System.lineSeparator().getBytes(StandardCharsets.US_ASCII)) + " " + File.separator + File.pathSeparatorChar);
    }

    static String iterate(Path p) {
        StringBuilder sb = new StringBuilder();
        for (Path e : p) {
            sb.append('<').append(e).append('>');
        }
        return sb.toString();
    }

    static void streams() throws IOException {
        System.out.println("== readers, writers, data ==");
        Path latin = root.resolve("latin1.txt");
        try (Writer w = new OutputStreamWriter(new BufferedOutputStream(Files.newOutputStream(latin)), StandardCharsets.ISO_8859_1)) {
            w.write("Größe: 5€\n");
        }
        byte[] raw = Files.readAllBytes(latin);
        System.out.println("latin1 bytes " + raw.length + " " + Arrays.toString(raw));
        try (BufferedReader r = new BufferedReader(new InputStreamReader(new FileInputStream(latin.toFile()), StandardCharsets.ISO_8859_1))) {
            System.out.println("read back " + r.readLine() + " then " + r.readLine());
        }
        try (LineNumberReader r = new LineNumberReader(new StringReader("a\nb\r\nc\rd"))) {
            String l;
            while ((l = r.readLine()) != null) {
                System.out.print(r.getLineNumber() + ":" + l + " ");
            }
            System.out.println();
        }
        System.out.println("notes lines " + Files.readAllLines(root.resolve("docs/notes.txt")));
        try (PushbackReader pr = new PushbackReader(new StringReader("xyz"), 2)) {
            int c = pr.read();
            pr.unread(c);
            pr.unread('w');
            char[] buf = new char[5];
            int n = pr.read(buf);
            System.out.println("pushback " + new String(buf, 0, n));
        }
        Path bin = root.resolve("data.bin");
        try (DataOutputStream out = new DataOutputStream(new BufferedOutputStream(new FileOutputStream(bin.toFile())))) {
            out.writeInt(0xCAFEBABE);
            out.writeLong(-2L);
            out.writeDouble(Math.PI);
            out.writeUTF("héllo \u0000 wörld");
            out.writeBoolean(true);
            out.writeShort(-12345);
            out.writeChars("AB");
            System.out.println("data size " + out.size());
        }
        try (RandomAccessFile raf = new RandomAccessFile(bin.toFile(), "rw")) {
            System.out.println("raf length " + raf.length() + " int " + Integer.toHexString(raf.readInt()) + " long " + raf.readLong());
            raf.seek(12);
            System.out.println("pi " + raf.readDouble() + " utf " + raf.readUTF() + " bool " + raf.readBoolean() + " short " + raf.readShort() + " chars " + raf.readChar() + raf.readChar()
                + " at " + raf.getFilePointer());
            raf.seek(raf.length());
            raf.writeBytes("END");
            raf.seek(0);
            raf.writeInt(7);
            raf.setLength(raf.length() - 1);
            try {
                raf.seek(raf.length());
                raf.readInt();
            } catch (EOFException e) {
                System.out.println("EOF at end " + e.getMessage());
            }
        }
        try (FileChannel ch = FileChannel.open(bin, StandardOpenOption.READ)) {
            ByteBuffer bb = ByteBuffer.allocate(4);
            ch.read(bb, 0);
            bb.flip();
            System.out.println("channel size " + ch.size() + " first int " + bb.getInt());
        }
        try (DataInputStream in = new DataInputStream(new ByteArrayInputStream(new byte[]{0, 5, 'a', 'b'}))) {
            in.readUTF();
        } catch (EOFException e) {
            System.out.println("short UTF: EOFException");
        }
    }

    static void archives() throws IOException {
        System.out.println("== archives ==");
        Path zip = root.resolve("backup.zip");
        final List<Path> files = new ArrayList<>();
        try (java.util.stream.Stream<Path> s = Files.walk(root.resolve("src"))) {
            s.filter(Files::isRegularFile).sorted().forEach(files::add);
        }
        try (ZipOutputStream zos = new ZipOutputStream(Files.newOutputStream(zip))) {
            zos.setComment("backup of src");
            for (Path f : files) {
                ZipEntry e = new ZipEntry(rel(f));
                e.setTime(1_500_000_000_000L);
                e.setComment("from " + f.getFileName());
                zos.putNextEntry(e);
                Files.copy(f, zos);
                zos.closeEntry();
            }
            ZipEntry stored = new ZipEntry("stored.txt");
            byte[] data = "stored data".getBytes(StandardCharsets.UTF_8);
            CRC32 crc = new CRC32();
            crc.update(data);
            stored.setMethod(ZipEntry.STORED);
            stored.setSize(data.length);
            stored.setCrc(crc.getValue());
            zos.putNextEntry(stored);
            zos.write(data);
            zos.closeEntry();
            try {
                zos.putNextEntry(new ZipEntry("stored.txt"));
            } catch (ZipException e) {
                System.out.println("duplicate entry: " + e.getMessage());
            }
        }
        try (ZipFile zf = new ZipFile(zip.toFile())) {
            System.out.println("zip comment " + zf.getComment() + " entries " + zf.size());
            for (Enumeration<? extends ZipEntry> en = zf.entries(); en.hasMoreElements(); ) {
                ZipEntry e = en.nextElement();
                try (InputStream in = zf.getInputStream(e)) {
                    byte[] b = readAll(in);
                    System.out.printf("  %-28s method=%d size=%d crc=%08x comment=%s text=%s%n", e.getName(), e.getMethod(), e.getSize(), e.getCrc(), e.getComment(),
                        new String(b, StandardCharsets.UTF_8).trim());
                }
            }
        }
        try (ZipInputStream zis = new ZipInputStream(Files.newInputStream(zip))) {
            ZipEntry e;
            StringBuilder sb = new StringBuilder("stream order");
            while ((e = zis.getNextEntry()) != null) {
                sb.append(' ').append(e.getName()).append('=').append(readAll(zis).length);
            }
            System.out.println(sb);
        }
        Path gz = root.resolve("notes.txt.gz");
        byte[] text = new byte[5000];
        for (int i = 0; i < text.length; i++) {
            text[i] = (byte) ('a' + (i * 7 % 26));
        }
        try (GZIPOutputStream out = new GZIPOutputStream(Files.newOutputStream(gz))) {
            out.write(text);
        }
        byte[] back;
        try (GZIPInputStream in = new GZIPInputStream(Files.newInputStream(gz))) {
            back = readAll(in);
        }
        Adler32 ad = new Adler32();
        ad.update(back);
        System.out.println("gzip round trip " + Arrays.equals(text, back) + " compressed smaller " + (Files.size(gz) < text.length) + " adler " + Long.toHexString(ad.getValue()));
        try (GZIPInputStream in = new GZIPInputStream(new ByteArrayInputStream("not gzip".getBytes(StandardCharsets.US_ASCII)))) {
            in.read();
        } catch (ZipException e) {
            System.out.println("not gzip: " + e.getMessage());
        }
        Deflater def = new Deflater(Deflater.BEST_COMPRESSION, true);
        def.setInput(text);
        def.finish();
        byte[] buf = new byte[8192];
        int n = def.deflate(buf);
        def.end();
        Inflater inf = new Inflater(true);
        inf.setInput(Arrays.copyOf(buf, n + 1));
        byte[] out = new byte[6000];
        try {
            int m = inf.inflate(out);
            System.out.println("raw inflate " + m + " finished " + inf.finished() + " read " + inf.getBytesRead() + "=" + n + " " + (inf.getBytesRead() == n));
        } catch (DataFormatException e) {
            System.out.println("inflate failed " + e.getMessage());
        }
        inf.end();
    }

    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        byte[] b = new byte[1024];
        int n;
        while ((n = in.read(b)) > 0) {
            bo.write(b, 0, n);
        }
        return bo.toByteArray();
    }

    static void properties() throws IOException {
        System.out.println("== properties ==");
        Properties p = new Properties();
        p.setProperty("backup.target", "/var/backups/main");
        p.setProperty("key with spaces", "value = with: separators");
        p.setProperty("unicode", "Grüße \u4e16\u754c \t tab");
        p.setProperty("#notacomment", "!bang");
        p.setProperty("empty", "");
        p.setProperty("leading", "   spaces kept");
        StringWriter sw = new StringWriter();
        p.store(sw, "Backup settings\nsecond line");
        List<String> lines = new ArrayList<>(Arrays.asList(sw.toString().split(System.lineSeparator())));
        System.out.println("header " + lines.get(0) + " | " + lines.get(1) + " | date line starts # " + lines.get(2).startsWith("#"));
        List<String> body = new ArrayList<>(lines.subList(3, lines.size()));
        Collections.sort(body);
        for (String l : body) {
            System.out.println("  " + l);
        }
        Properties q = new Properties();
        q.load(new StringReader(sw.toString()));
        System.out.println("round trip equal " + p.equals(q));
        Properties r = new Properties();
        r.load(new StringReader("# comment\n! also comment\na=1\nb : 2\nc 3\nmulti = one \\\n    two \\\n three\nesc=\\u0041\\n\\t\\\\x\nnoval\n  indented=yes\nd\\ e=f\n"));
        System.out.println("loaded " + new TreeMap<>(r));
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        p.store(bo, null);
        String latin = new String(bo.toByteArray(), StandardCharsets.ISO_8859_1);
        System.out.println("stream form escapes unicode " + latin.contains("\\u4E16") + " keeps latin " + latin.contains("Gr\\u00FC"));
        System.out.println("defaults " + new Properties(p).getProperty("empty", "dflt") + "|" + new Properties(p).getProperty("absent", "dflt") + " names " + new TreeSet<>(new Properties(p).stringPropertyNames()).size());
    }

    static final class Catalog implements Serializable {
        private static final long serialVersionUID = 42L;
        final String name;
        final List<Entry> entries = new ArrayList<>();
        transient int cachedHash = -1;

        Catalog(String name) {
            this.name = name;
        }

        private void writeObject(ObjectOutputStream out) throws IOException {
            out.defaultWriteObject();
            out.writeInt(entries.size() * 1000);
        }

        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            in.defaultReadObject();
            cachedHash = in.readInt();
        }
    }

    static final class Entry implements Serializable {
        private static final long serialVersionUID = 1L;
        final String path;
        final long size;
        final Catalog owner;

        Entry(String path, long size, Catalog owner) {
            this.path = path;
            this.size = size;
            this.owner = owner;
        }
    }

    enum Level { FULL, INCREMENTAL }

    static final class Singleton implements Serializable {
        static final Singleton INSTANCE = new Singleton();
        private static final long serialVersionUID = 7L;

        private Object readResolve() {
            return INSTANCE;
        }
    }

    static void serialization() throws IOException, ClassNotFoundException {
        System.out.println("== serialization ==");
        Catalog c = new Catalog("nightly");
        c.entries.add(new Entry("src/main/App.java", 13, c));
        c.entries.add(new Entry("docs/README.md", 22, c));
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bo)) {
            out.writeObject(c);
            out.writeObject(Level.INCREMENTAL);
            out.writeObject(Singleton.INSTANCE);
            out.writeObject(new int[][]{{1, 2}, {3}});
            out.writeObject(c.entries.get(0));
        }
        byte[] bytes = bo.toByteArray();
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes))) {
            Catalog back = (Catalog) in.readObject();
            System.out.println("catalog " + back.name + " entries " + back.entries.size() + " cached " + back.cachedHash + " back-reference " + (back.entries.get(1).owner == back));
            System.out.println("enum same " + (in.readObject() == Level.INCREMENTAL) + " singleton resolved " + (in.readObject() == Singleton.INSTANCE) + " array " + Arrays.deepToString((int[][]) in.readObject())
                + " shared entry " + (in.readObject() == back.entries.get(0)));
        }
        byte[] tampered = bytes.clone();
        byte[] name = Catalog.class.getName().getBytes(StandardCharsets.UTF_8);
        int at = indexOf(tampered, name) + name.length;
        tampered[at + 7] = 41;
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(tampered))) {
            in.readObject();
        } catch (InvalidClassException e) {
            System.out.println("InvalidClassException: " + e.getMessage());
            System.out.println("  classname " + e.classname);
        }
        try {
            new ObjectOutputStream(new ByteArrayOutputStream()).writeObject(new Object());
        } catch (NotSerializableException e) {
            System.out.println("NotSerializableException: " + e.getMessage());
        }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(Arrays.copyOf(bytes, 40)))) {
            in.readObject();
        } catch (EOFException e) {
            System.out.println("truncated: EOFException");
        }
    }

    static int indexOf(byte[] hay, byte[] needle) {
        outer:
        for (int i = 0; i + needle.length <= hay.length; i++) {
            for (int j = 0; j < needle.length; j++) {
                if (hay[i + j] != needle[j]) {
                    continue outer;
                }
            }
            return i;
        }
        return -1;
    }

    static void cleanup() throws IOException {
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
        System.out.println("cleaned up " + Files.notExists(root));
    }

    public static void main(String[] args) throws Exception {
        root = Files.createTempDirectory("uapps-backup");
        System.out.println("temp dir prefix ok " + root.getFileName().toString().startsWith("uapps-backup") + " absolute " + root.isAbsolute());
        try {
            buildTree();
            visitor();
            copyMove();
            paths();
            streams();
            archives();
            properties();
            serialization();
        } finally {
            cleanup();
        }
    }
}
