import java.io.File;
import java.io.IOException;
import java.nio.Buffer;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.DoubleBuffer;
import java.nio.IntBuffer;
import java.nio.LongBuffer;
import java.nio.ReadOnlyBufferException;
import java.nio.ShortBuffer;
import java.nio.FloatBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.regex.Pattern;

/**
 * A template renderer hands read-only views of its text buffers to plugins, logging what each view is;
 * then it spools rendered pages into temporary files and directories (environment TMPDIR is set).
 */
public class Main {
    interface Write {
        void run(Buffer b);
    }

    static void describe(String what, Buffer b, Write write) {
        String outcome;
        try {
            write.run(b);
            outcome = "written";
        } catch (ReadOnlyBufferException e) {
            outcome = "refused";
        }
        String shown = b instanceof CharBuffer ? "\"" + b + "\"" : b.toString();
        System.out.println(what + ": " + b.getClass().getName() + " readOnly=" + b.isReadOnly() + " hasArray="
                           + b.hasArray() + " direct=" + b.isDirect() + " put " + outcome + " " + shown);
    }

    static final Write PUT_CHAR = b -> ((CharBuffer) b).put(0, '#');

    public static void main(String[] args) throws IOException {
        CharBuffer page = CharBuffer.allocate(8);
        page.put("Title");
        page.flip();
        describe("page", page.duplicate(), PUT_CHAR);
        CharBuffer view = page.asReadOnlyBuffer();
        describe("read-only page", view, PUT_CHAR);
        describe("its slice", ((CharBuffer) view.position(1)).slice(), PUT_CHAR);
        describe("its duplicate", view.duplicate(), PUT_CHAR);
        describe("its sub-sequence", view.subSequence(1, 3), PUT_CHAR);
        describe("its read-only view", view.asReadOnlyBuffer(), PUT_CHAR);
        describe("wrapped string", CharBuffer.wrap("header"), PUT_CHAR);
        describe("wrapped builder part", CharBuffer.wrap(new StringBuilder("a footer"), 2, 8), PUT_CHAR);
        describe("wrapped string, read-only", CharBuffer.wrap("abc").asReadOnlyBuffer(), PUT_CHAR);
        describe("wrapped string, slice", CharBuffer.wrap("abcdef", 1, 4).slice(), PUT_CHAR);
        describe("wrapped string, sub-sequence", CharBuffer.wrap("abcdef").subSequence(2, 5), PUT_CHAR);
        describe("wrapped array", CharBuffer.wrap("xyz".toCharArray()), PUT_CHAR);
        describe("bytes, read-only", ByteBuffer.allocate(4).asReadOnlyBuffer(), b -> ((ByteBuffer) b).put((byte) 1));
        describe("bytes, read-only slice", ByteBuffer.wrap(new byte[6], 1, 4).asReadOnlyBuffer().slice(),
                 b -> ((ByteBuffer) b).putInt(0, 7));
        describe("direct bytes, read-only", ByteBuffer.allocateDirect(4).asReadOnlyBuffer(),
                 b -> ((ByteBuffer) b).put((byte) 1));
        describe("direct bytes, read-only slice", ((ByteBuffer) ByteBuffer.allocateDirect(8).asReadOnlyBuffer().position(2)).slice(),
                 b -> ((ByteBuffer) b).putLong(0, 1L));
        describe("direct bytes, duplicate", ByteBuffer.allocateDirect(4).duplicate(), b -> ((ByteBuffer) b).put((byte) 1));
        describe("shorts, read-only", ShortBuffer.allocate(2).asReadOnlyBuffer(), b -> ((ShortBuffer) b).put((short) 1));
        describe("ints, read-only", IntBuffer.wrap(new int[3]).asReadOnlyBuffer(), b -> ((IntBuffer) b).put(1));
        describe("longs, read-only", LongBuffer.allocate(2).asReadOnlyBuffer().duplicate(), b -> ((LongBuffer) b).put(1L));
        describe("floats, read-only", FloatBuffer.allocate(2).asReadOnlyBuffer(), b -> ((FloatBuffer) b).put(1f));
        describe("doubles, read-only", DoubleBuffer.allocate(2).asReadOnlyBuffer(), b -> ((DoubleBuffer) b).compact());
        describe("doubles, writable again?", DoubleBuffer.allocate(2).duplicate(), b -> ((DoubleBuffer) b).put(2.5));

        // the bulk operations of a read-only view refuse too, and its array is not handed out
        for (Runnable r : new Runnable[] {
                () -> view.put("x"), () -> view.put(new char[] {'y'}), () -> view.compact(),
                () -> view.array(), () -> view.arrayOffset(), () -> CharBuffer.wrap("s").array(),
                () -> CharBuffer.wrap("s").append('t')}) {
            try {
                r.run();
                System.out.println("allowed");
            } catch (RuntimeException e) {
                System.out.println(e.getClass().getName());
            }
        }
        CharBuffer copy = CharBuffer.allocate(10);
        copy.put(CharBuffer.wrap("spool")).put(view.duplicate());
        copy.flip();
        System.out.println("copied \"" + copy + "\" equals=" + copy.equals(CharBuffer.wrap("spoolitle"))
                           + " compare=" + Integer.signum(view.compareTo(CharBuffer.wrap("itlf"))));

        // temporary files: /tmp whatever TMPDIR says; prefix, digits, suffix (".tmp" unless given)
        System.out.println("tmpdir " + System.getProperty("java.io.tmpdir"));
        // the number is at most 20 digits long, so that the check also holds for one printed unsigned
        Pattern digits = Pattern.compile("[0-9]{1,20}");
        File f = File.createTempFile("page", null);
        report("File.createTempFile", f.getParent(), f.getName(), "page", ".tmp", digits);
        f.delete();
        f = File.createTempFile("page", ".html", new File("/tmp"));
        report("File.createTempFile in", f.getParent(), f.getName(), "page", ".html", digits);
        f.delete();
        f = File.createTempFile("page", "");
        report("File.createTempFile empty suffix", f.getParent(), f.getName(), "page", "", digits);
        f.delete();
        Path p = Files.createTempFile("spool", null);
        report("Files.createTempFile", p.getParent().toString(), p.getFileName().toString(), "spool", ".tmp", digits);
        System.out.println("  mode " + java.nio.file.attribute.PosixFilePermissions.toString(
                Files.getPosixFilePermissions(p)));
        // a spooled page mapped for reading is a read-only direct buffer
        Files.write(p, "mapped page".getBytes("US-ASCII"));
        try (java.nio.channels.FileChannel ch = java.nio.channels.FileChannel.open(p)) {
            ByteBuffer mapped = ch.map(java.nio.channels.FileChannel.MapMode.READ_ONLY, 0, ch.size());
            describe("mapped for reading", mapped, b -> ((ByteBuffer) b).put((byte) 1));
            describe("its read-only slice", mapped.slice(), b -> ((ByteBuffer) b).put((byte) 1));
            System.out.println("  first byte " + (char) mapped.get(0));
        }
        Files.delete(p);
        p = Files.createTempFile(null, null);
        report("Files.createTempFile unnamed", p.getParent().toString(), p.getFileName().toString(), "", ".tmp", digits);
        Files.delete(p);
        p = Files.createTempFile(Paths.get("/tmp"), "out", ".csv");
        report("Files.createTempFile in", p.getParent().toString(), p.getFileName().toString(), "out", ".csv", digits);
        Files.delete(p);
        p = Files.createTempDirectory("pages");
        report("Files.createTempDirectory", p.getParent().toString(), p.getFileName().toString(), "pages", "", digits);
        System.out.println("  mode " + java.nio.file.attribute.PosixFilePermissions.toString(
                Files.getPosixFilePermissions(p)));
        Files.delete(p);
        p = Files.createTempDirectory(null);
        report("Files.createTempDirectory unnamed", p.getParent().toString(), p.getFileName().toString(), "", "", digits);
        Files.delete(p);
        for (Runnable r : new Runnable[] {
                () -> tryCreate(() -> File.createTempFile("ab", null)),
                () -> tryCreate(() -> Files.createTempFile("a/b", null)),
                () -> tryCreate(() -> Files.createTempFile("ok", "/x"))}) {
            try {
                r.run();
            } catch (IllegalArgumentException e) {
                System.out.println("IllegalArgumentException");
            }
        }
    }

    interface Create {
        Object run() throws IOException;
    }

    static void tryCreate(Create c) {
        try {
            System.out.println("created " + c.run());
        } catch (IOException e) {
            System.out.println(e);
        }
    }

    static void report(String what, String dir, String name, String prefix, String suffix, Pattern digits) {
        boolean shaped = name.startsWith(prefix) && name.endsWith(suffix)
            && digits.matcher(name.substring(prefix.length(), name.length() - suffix.length())).matches();
        System.out.println(what + ": " + dir + " prefix+digits+suffix=" + shaped);
    }
}
