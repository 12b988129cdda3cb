import java.io.*;
import java.net.URL;
import java.net.URLClassLoader;
import java.net.URLConnection;
import java.util.Arrays;
import java.util.Collections;

/**
 * The class library's class files as resources: every way of asking for one gives the same bytes,
 * a whole class file (walked to its last byte) of the class that was asked for; names that are no
 * class file give null.
 */
public class Main {
    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] b = new byte[333];
        int n;
        while ((n = in.read(b)) > 0) {
            out.write(b, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    /** The names of a class file: this class and its superclass; fails unless the walk ends on the last byte. */
    static String describe(byte[] b) throws IOException {
        DataInputStream in = new DataInputStream(new ByteArrayInputStream(b));
        if (in.readInt() != 0xCAFEBABE) {
            throw new IOException("bad magic");
        }
        in.readUnsignedShort();
        int major = in.readUnsignedShort();
        int count = in.readUnsignedShort();
        String[] utf8 = new String[count];
        int[] classNameIndex = new int[count];
        for (int i = 1; i < count; i++) {
            int tag = in.readUnsignedByte();
            switch (tag) {
                case 1: utf8[i] = in.readUTF(); break;
                case 7: classNameIndex[i] = in.readUnsignedShort(); break;
                case 8: case 16: case 19: case 20: in.readUnsignedShort(); break;
                case 15: in.readUnsignedByte(); in.readUnsignedShort(); break;
                case 3: case 4: case 9: case 10: case 11: case 12: case 17: case 18: in.readInt(); break;
                case 5: case 6: in.readLong(); i++; break;
                default: throw new IOException("bad constant tag " + tag + " at " + i);
            }
        }
        in.readUnsignedShort();
        int thisClass = in.readUnsignedShort();
        int superClass = in.readUnsignedShort();
        in.skipBytes(2 * in.readUnsignedShort());
        for (int members = 0; members < 2; members++) {
            for (int n = in.readUnsignedShort(); n > 0; n--) {
                in.skipBytes(6);
                skipAttributes(in);
            }
        }
        skipAttributes(in);
        if (in.read() != -1) {
            throw new IOException("bytes after the class file's end");
        }
        return utf8[classNameIndex[thisClass]] + " extends "
                + (superClass == 0 ? "nothing" : utf8[classNameIndex[superClass]]) + ", major >= 52: " + (major >= 52);
    }

    static void skipAttributes(DataInputStream in) throws IOException {
        for (int n = in.readUnsignedShort(); n > 0; n--) {
            in.readUnsignedShort();
            int length = in.readInt();
            if (in.skipBytes(length) != length) {
                throw new EOFException();
            }
        }
    }

    static void check(String what, byte[] expected, byte[] actual) {
        if (!Arrays.equals(expected, actual)) {
            System.out.println("  DIFFERENT bytes through " + what);
        }
    }

    public static void main(String[] args) throws Exception {
        ClassLoader system = ClassLoader.getSystemClassLoader();
        ClassLoader child = new URLClassLoader(new URL[0], system);
        Class<?>[] classes = {Object.class, String.class, Runnable.class, java.util.HashMap.class,
                java.util.Map.Entry.class, Thread.State.class, java.util.concurrent.TimeUnit.class,
                java.io.ObjectInputStream.class};
        for (Class<?> c : classes) {
            String name = c.getName().replace('.', '/') + ".class";
            String simple = name.substring(name.lastIndexOf('/') + 1);
            byte[] bytes = readAll(c.getResourceAsStream("/" + name));
            System.out.println(name + ": " + describe(bytes));
            check("Class.getResourceAsStream(relative)", bytes, readAll(c.getResourceAsStream(simple)));
            check("ClassLoader.getSystemResourceAsStream", bytes, readAll(ClassLoader.getSystemResourceAsStream(name)));
            check("a child loader's getResourceAsStream", bytes, readAll(child.getResourceAsStream(name)));
            URL url = ClassLoader.getSystemResource(name);
            check("getSystemResource", bytes, readAll(url.openStream()));
            check("Class.getResource(relative)", bytes, readAll(c.getResource(simple).openStream()));
            check("a child loader's getResource", bytes, readAll(child.getResource(name).openStream()));
            URLConnection connection = url.openConnection();
            if (connection.getContentLength() != bytes.length || connection.getContentLengthLong() != bytes.length) {
                System.out.println("  content length " + connection.getContentLength() + ", read " + bytes.length);
            }
            check("URLConnection.getInputStream", bytes, readAll(connection.getInputStream()));
            System.out.println("  URLs of the name: " + Collections.list(ClassLoader.getSystemResources(name)).size()
                    + " system, " + Collections.list(child.getResources(name)).size() + " child");
        }

        // A stream read a byte at a time, skipped, marked and reset sees the same bytes.
        byte[] object = readAll(Object.class.getResourceAsStream("Object.class"));
        InputStream in = Object.class.getResourceAsStream("Object.class");
        int magic = 0;
        for (int i = 0; i < 4; i++) {
            magic = magic << 8 | in.read();
        }
        System.out.println("Object.class by bytes: magic " + Integer.toHexString(magic) + ", available "
                + (in.available() == object.length - 4));
        in.mark(100);
        System.out.println("skip 6: " + in.skip(6) + ", next " + (in.read() == (object[10] & 0xff)));
        in.reset();
        System.out.println("after reset: " + (in.read() == (object[4] & 0xff)) + ", skip past the end: "
                + (in.skip(1 << 20) == object.length - 5) + ", then " + in.read() + " "
                + in.read(new byte[4], 0, 4));

        String[] missing = {"/java/lang/NoSuchClass.class", "/java/lang/String.clas", "/java.lang.String.class",
                "/java/lang/String", "/java/lang/.class", "/.class", "/java/lang/string.class"};
        for (String name : missing) {
            System.out.println("missing " + name + ": " + Object.class.getResourceAsStream(name) + " "
                    + Object.class.getResource(name) + " "
                    + Collections.list(ClassLoader.getSystemResources(name.substring(1))).size());
        }
        System.out.println("a loader's name with a leading slash: " + ClassLoader.getSystemResource("/java/lang/String.class")
                + " " + ClassLoader.getSystemResourceAsStream("/java/lang/String.class"));
        System.out.println("relative name of another package: " + String.class.getResourceAsStream("util/HashMap.class"));
        // The application's own class files still come from the class path.
        System.out.println("Main.class: " + describe(readAll(Main.class.getResourceAsStream("Main.class"))));
    }
}
