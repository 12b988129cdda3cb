import java.io.*;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.nio.file.attribute.*;
import java.util.*;
import java.util.stream.*;
import java.util.zip.*;
import java.util.jar.*;
import java.util.logging.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    public static void main(String[] args) throws Exception {
        Path root = Files.createTempDirectory("apps");
        try {
            Path src = Files.createDirectories(root.resolve("src/main/java"));
            Path docs = Files.createDirectories(root.resolve("docs"));
            Files.write(src.resolve("A.java"), Arrays.asList("class A {}", "// end"), StandardCharsets.UTF_8);
            Files.write(src.resolve("B.java"), "class B {\n  int x;\n}\n".getBytes(StandardCharsets.UTF_8));
            try (BufferedWriter w = Files.newBufferedWriter(docs.resolve("readme.txt"))) {
                w.write("Title"); w.newLine(); w.write("ünïcödé line"); w.newLine();
            }
            Files.write(docs.resolve("readme.txt"), Collections.singletonList("appended"), StandardOpenOption.APPEND);
            Files.createFile(root.resolve("empty.log"));
            try (Stream<Path> s = Files.walk(root)) {
                s.map(x -> root.relativize(x).toString().replace('\\', '/')).sorted().forEach(x -> p("walk: '" + x + "'"));
            }
            try (Stream<Path> s = Files.walk(root, 1)) { p("depth1=" + s.count()); }
            try (Stream<Path> s = Files.find(root, 10, (x, a) -> a.isRegularFile() && x.toString().endsWith(".java"))) {
                p("find: " + s.map(x -> x.getFileName().toString()).sorted().collect(Collectors.toList()));
            }
            try (Stream<String> lines = Files.lines(docs.resolve("readme.txt"))) { p("lines: " + lines.collect(Collectors.joining("|"))); }
            p("readAll: " + Files.readAllLines(src.resolve("B.java")));
            p("size=" + Files.size(src.resolve("B.java")) + " exists=" + Files.exists(root.resolve("nope")) + " notExists=" + Files.notExists(root.resolve("nope")));
            BasicFileAttributes at = Files.readAttributes(src.resolve("A.java"), BasicFileAttributes.class);
            p("attrs: dir=" + at.isDirectory() + " reg=" + at.isRegularFile() + " link=" + at.isSymbolicLink() + " size=" + at.size() + " other=" + at.isOther());
            Map<String, Object> m = Files.readAttributes(src.resolve("A.java"), "size,isDirectory");
            p("map: " + new TreeMap<>(m));
            p("attr size=" + Files.getAttribute(src.resolve("A.java"), "basic:size"));
            FileTime ft = FileTime.fromMillis(1000000000000L);
            Files.setLastModifiedTime(src.resolve("A.java"), ft);
            p("mtime=" + Files.getLastModifiedTime(src.resolve("A.java")) + " " + ft.toMillis() + " " + FileTime.fromMillis(0) + " " + FileTime.from(java.time.Instant.parse("2001-09-09T01:46:40.5Z")));
            Set<PosixFilePermission> perms = PosixFilePermissions.fromString("rw-r-----");
            Files.setPosixFilePermissions(src.resolve("B.java"), perms);
            p("perms=" + PosixFilePermissions.toString(Files.getPosixFilePermissions(src.resolve("B.java"))));
            Path copy = Files.copy(src.resolve("B.java"), root.resolve("B.copy"));
            try { Files.copy(src.resolve("B.java"), copy); } catch (FileAlreadyExistsException e) { p("exists: " + root.relativize(Paths.get(e.getFile()))); }
            Files.copy(src.resolve("A.java"), copy, StandardCopyOption.REPLACE_EXISTING);
            p("copy=" + new String(Files.readAllBytes(copy), "UTF-8").trim().replace('\n', '/'));
            Path moved = Files.move(copy, root.resolve("moved.txt"));
            p("moved exists=" + Files.exists(moved) + " old=" + Files.exists(copy));
            try { Files.delete(root.resolve("src")); } catch (DirectoryNotEmptyException e) { p("notEmpty: " + root.relativize(Paths.get(e.getFile()))); }
            try { Files.delete(root.resolve("ghost")); } catch (NoSuchFileException e) { p("noSuch: " + root.relativize(Paths.get(e.getFile()))); }
            p("deleteIfExists=" + Files.deleteIfExists(root.resolve("ghost")));
            try (DirectoryStream<Path> ds = Files.newDirectoryStream(root, "*.{txt,log}")) {
                List<String> names = new ArrayList<>();
                for (Path x : ds) names.add(x.getFileName().toString());
                Collections.sort(names);
                p("glob: " + names);
            }
            PathMatcher pm = FileSystems.getDefault().getPathMatcher("glob:**/*.java");
            PathMatcher rm = FileSystems.getDefault().getPathMatcher("regex:.*[AB]\\.java");
            p("matcher: " + pm.matches(src.resolve("A.java")) + " " + pm.matches(Paths.get("A.java")) + " " + rm.matches(Paths.get("x/B.java")));
            final List<String> visited = new ArrayList<>();
            Files.walkFileTree(root, new SimpleFileVisitor<Path>() {
                @Override public FileVisitResult preVisitDirectory(Path dir, BasicFileAttributes a) {
                    visited.add("pre " + root.relativize(dir));
                    return dir.endsWith("docs") ? FileVisitResult.SKIP_SUBTREE : FileVisitResult.CONTINUE;
                }
                @Override public FileVisitResult visitFile(Path f, BasicFileAttributes a) { visited.add("file " + f.getFileName()); return FileVisitResult.CONTINUE; }
                @Override public FileVisitResult postVisitDirectory(Path dir, IOException e) { visited.add("post " + root.relativize(dir)); return FileVisitResult.CONTINUE; }
            });
            Collections.sort(visited);
            p("visited: " + visited);
            Path tmp = Files.createTempFile(root, "pre", ".suf");
            p("temp: " + tmp.getFileName().toString().startsWith("pre") + " " + tmp.getFileName().toString().endsWith(".suf"));
            Path rel = Paths.get("a/b/../c/./d.txt");
            p("paths: " + rel.normalize() + " " + rel.getNameCount() + " " + rel.getName(1) + " " + rel.subpath(1, 3) + " " + rel.getParent() + " " + rel.getRoot() + " " + Paths.get("/x/y").relativize(Paths.get("/x/z/w")) + " " + Paths.get("a").resolveSibling("b") + " " + rel.startsWith("a/b") + " " + rel.endsWith("d.txt") + " " + Paths.get("/a/b").isAbsolute() + " " + Paths.get("", "x", "y"));
            p("fileName: " + Paths.get("/").getFileName() + " " + Paths.get("dir/f.tar.gz").getFileName() + " " + Paths.get("a//b/").toString() + " " + Paths.get("a").compareTo(Paths.get("b")));
            p("toFile: " + new File("a/b.txt").toPath() + " " + Paths.get("x/y.z").toFile().getName());

            // zip round trip
            ByteArrayOutputStream bos = new ByteArrayOutputStream();
            try (ZipOutputStream zos = new ZipOutputStream(bos)) {
                zos.setComment("archive comment");
                ZipEntry e1 = new ZipEntry("dir/");
                zos.putNextEntry(e1); zos.closeEntry();
                ZipEntry e2 = new ZipEntry("dir/hello.txt");
                e2.setComment("greeting"); e2.setTime(1234567890000L);
                zos.putNextEntry(e2); zos.write("hello hello hello hello".getBytes("UTF-8")); zos.closeEntry();
                ZipEntry e3 = new ZipEntry("stored.bin");
                byte[] data = {1, 2, 3, 4, 5};
                CRC32 crc = new CRC32(); crc.update(data);
                e3.setMethod(ZipEntry.STORED); e3.setSize(5); e3.setCrc(crc.getValue());
                zos.putNextEntry(e3); zos.write(data); zos.closeEntry();
                try { zos.putNextEntry(new ZipEntry("stored.bin")); } catch (ZipException e) { p("dup: " + e.getMessage()); }
            }
            byte[] zip = bos.toByteArray();
            try (ZipInputStream zis = new ZipInputStream(new ByteArrayInputStream(zip))) {
                ZipEntry e;
                while ((e = zis.getNextEntry()) != null) {
                    ByteArrayOutputStream o = new ByteArrayOutputStream();
                    byte[] buf = new byte[7]; int n;
                    while ((n = zis.read(buf)) > 0) o.write(buf, 0, n);
                    p("zip: " + e.getName() + " dir=" + e.isDirectory() + " method=" + e.getMethod() + " len=" + o.size() + " " + e);
                }
            }
            Path zf = root.resolve("t.zip");
            Files.write(zf, zip);
            try (ZipFile z = new ZipFile(zf.toFile())) {
                p("zipfile: size=" + z.size() + " comment=" + z.getComment());
                ZipEntry e = z.getEntry("dir/hello.txt");
                p("  entry: " + e.getSize() + " " + e.getComment() + " crc=" + Long.toHexString(e.getCrc()) + " time=" + e.getTime() + " csize>0=" + (e.getCompressedSize() > 0));
                try (InputStream in = z.getInputStream(e)) { p("  text: " + new BufferedReader(new InputStreamReader(in, "UTF-8")).readLine()); }
                List<String> names = new ArrayList<>();
                for (Enumeration<? extends ZipEntry> en = z.entries(); en.hasMoreElements();) names.add(en.nextElement().getName());
                p("  names: " + names + " missing=" + z.getEntry("nope"));
            }
            Manifest mf = new Manifest();
            mf.getMainAttributes().put(Attributes.Name.MANIFEST_VERSION, "1.0");
            mf.getMainAttributes().put(Attributes.Name.MAIN_CLASS, "app.Main");
            Attributes sect = new Attributes(); sect.putValue("Sealed", "true");
            mf.getEntries().put("app/", sect);
            ByteArrayOutputStream jb = new ByteArrayOutputStream();
            try (JarOutputStream jos = new JarOutputStream(jb, mf)) {
                jos.putNextEntry(new JarEntry("app/Main.class")); jos.write(new byte[]{(byte) 0xCA, (byte) 0xFE}); jos.closeEntry();
            }
            try (JarInputStream jis = new JarInputStream(new ByteArrayInputStream(jb.toByteArray()))) {
                Manifest rmf = jis.getManifest();
                p("jar main=" + rmf.getMainAttributes().getValue("Main-Class") + " version=" + rmf.getMainAttributes().getValue("manifest-version") + " sealed=" + rmf.getAttributes("app/").getValue("Sealed"));
                JarEntry je;
                while ((je = jis.getNextJarEntry()) != null) p("jar entry " + je.getName());
            }
            ByteArrayOutputStream mo = new ByteArrayOutputStream();
            mf.write(mo);
            p("manifest: " + mo.toString("UTF-8").replace("\r\n", "\\n"));
            ByteArrayOutputStream gz = new ByteArrayOutputStream();
            try (GZIPOutputStream g = new GZIPOutputStream(gz)) { g.write("gzip data gzip data".getBytes("UTF-8")); }
            try (GZIPInputStream g = new GZIPInputStream(new ByteArrayInputStream(gz.toByteArray()))) {
                p("gzip: " + new BufferedReader(new InputStreamReader(g, "UTF-8")).readLine());
            }
            Deflater def = new Deflater(Deflater.BEST_COMPRESSION);
            byte[] in = new byte[1000]; Arrays.fill(in, (byte) 'a');
            def.setInput(in); def.finish();
            byte[] out = new byte[100]; int clen = def.deflate(out);
            p("deflate: in=" + def.getTotalIn() + " finished=" + def.finished() + " small=" + (clen < 50));
            Inflater inf = new Inflater(); inf.setInput(out, 0, clen);
            byte[] back = new byte[2000]; int blen = inf.inflate(back);
            p("inflate: " + blen + " " + inf.finished() + " " + inf.getRemaining());
            inf.end(); def.end();   // their native streams are freed now, not when collected
            Adler32 ad = new Adler32(); ad.update("Wikipedia".getBytes("UTF-8"));
            CRC32 c32 = new CRC32(); c32.update("The quick brown fox jumps over the lazy dog".getBytes("UTF-8"));
            p("checksums: " + Long.toHexString(ad.getValue()) + " " + Long.toHexString(c32.getValue()));

            // logging
            Logger log = Logger.getLogger("app.module");
            log.setUseParentHandlers(false);
            final StringBuilder logged = new StringBuilder();
            Handler hnd = new Handler() {
                java.util.logging.Formatter f = new java.util.logging.Formatter() {
                    @Override public String format(LogRecord r) { return r.getLevel() + ":" + r.getLoggerName() + ":" + formatMessage(r) + (r.getThrown() != null ? " thrown=" + r.getThrown() : "") + "\n"; }
                };
                @Override public void publish(LogRecord r) { if (isLoggable(r)) logged.append(f.format(r)); }
                @Override public void flush() {}
                @Override public void close() {}
            };
            log.addHandler(hnd);
            log.setLevel(Level.FINE);
            log.info("started");
            log.fine("details");
            log.finer("hidden");
            log.log(Level.WARNING, "value {0} and {1}", new Object[]{42, "x"});
            log.log(Level.SEVERE, "failed", new IllegalStateException("boom"));
            log.logp(Level.INFO, "Cls", "meth", "with {0}", "param");
            hnd.setLevel(Level.WARNING);
            log.info("filtered");
            log.warning("kept");
            p("log:\n" + logged);
            p("levels: " + Level.parse("WARNING") + " " + Level.parse("800") + " " + Level.INFO.intValue() + " " + Level.ALL + " " + Level.OFF.intValue() + " " + log.getParent().getName().isEmpty() + " " + log.isLoggable(Level.FINEST));
            LogRecord rec = new LogRecord(Level.INFO, "msg {0} {1}");
            rec.setParameters(new Object[]{"A", 3.5});
            p("simple: " + new SimpleFormatter().formatMessage(rec));
            rec.setMessage("no params {0");
            p("simple2: " + new SimpleFormatter().formatMessage(rec));
            rec.setMessage("%s plain");
            p("simple3: " + new SimpleFormatter().formatMessage(rec));
        } finally {
            try (Stream<Path> s = Files.walk(root)) {
                for (Path x : s.sorted(Comparator.reverseOrder()).collect(Collectors.toList())) Files.delete(x);
            }
        }
        p("cleaned=" + Files.notExists(root));
    }
}
