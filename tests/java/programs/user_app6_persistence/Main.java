import java.io.*;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Date;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.prefs.Preferences;

/**
 * A persistence layer: records in a fixed-layout file (RandomAccessFile, DataOutputStream), an object
 * store with custom serialization, Externalizable records, versioned classes and the failures a store
 * reports when a stream or class does not fit.
 */
public class Main {
    static class Audit implements Serializable {
        private static final long serialVersionUID = 3L;
        final String who;
        transient int cachedHash = 99;
        private final List<String> notes = new ArrayList<>();

        Audit(String who) {
            this.who = who;
        }

        private void writeObject(ObjectOutputStream out) throws IOException {
            out.defaultWriteObject();
            out.writeInt(notes.size() * 10);
            out.writeUTF("end");
        }

        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            in.defaultReadObject();
            int tens = in.readInt();
            String end = in.readUTF();
            cachedHash = tens + end.length();
        }
    }

    public static class Row implements Externalizable {
        int id;
        String label;
        double[] values;

        public Row() {
        }

        Row(int id, String label, double... values) {
            this.id = id;
            this.label = label;
            this.values = values;
        }

        @Override
        public void writeExternal(ObjectOutput out) throws IOException {
            out.writeInt(id);
            out.writeObject(label);
            out.writeObject(values);
        }

        @Override
        public void readExternal(ObjectInput in) throws IOException, ClassNotFoundException {
            id = in.readInt();
            label = (String) in.readObject();
            values = (double[]) in.readObject();
        }

        @Override
        public String toString() {
            return id + ":" + label + Arrays.toString(values);
        }
    }

    static class Versioned implements Serializable {
        private static final long serialVersionUID = 1L;
        int v = 1;
    }

    static class Plain {
        int x = 1;
    }

    static class Holder implements Serializable {
        private static final long serialVersionUID = 1L;
        Object inner;
    }

    static class Resolving implements Serializable {
        private static final long serialVersionUID = 1L;
        static final Resolving ONE = new Resolving();

        private Object readResolve() {
            return ONE;
        }
    }

    static byte[] serialize(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) {
            out.writeObject(o);
        }
        return bytes.toByteArray();
    }

    static Object deserialize(byte[] b) throws IOException, ClassNotFoundException {
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(b))) {
            return in.readObject();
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

    public static void main(String[] args) throws Exception {
        Path dir = Files.createTempDirectory("store");
        File file = dir.resolve("records.dat").toFile();
        try (DataOutputStream out = new DataOutputStream(new BufferedOutputStream(new FileOutputStream(file)))) {
            out.writeInt(0xCAFEBABE);
            out.writeShort(-2);
            out.writeLong(Long.MIN_VALUE + 1);
            out.writeFloat(Float.NaN);
            out.writeDouble(-0.0);
            out.writeUTF("na\u00efve \u20ac \u0000");
            out.writeChars("AB");
            out.writeBoolean(true);
            out.writeByte(200);
            out.writeBytes("\u0141z");
            System.out.println("size " + out.size());
        }
        try (RandomAccessFile raf = new RandomAccessFile(file, "rw")) {
            System.out.println(raf.length() + " " + Integer.toHexString(raf.readInt()) + " " + raf.readShort() + " "
                    + raf.readLong() + " " + raf.readFloat() + " " + raf.readDouble() + " " + raf.readUTF().replace('\u0000', '0')
                    + " " + raf.readChar() + raf.readChar() + " " + raf.readBoolean() + " " + raf.readUnsignedByte() + " "
                    + raf.readByte() + " " + raf.getFilePointer());
            raf.seek(4);
            raf.writeShort(77);
            raf.seek(raf.length());
            raf.writeInt(42);
            raf.setLength(raf.length() - 2);
            raf.seek(4);
            System.out.println(raf.readShort() + " " + raf.length() + " " + raf.skipBytes(1000) + " " + raf.read());
            try {
                raf.seek(raf.length() - 1);
                raf.readInt();
            } catch (EOFException e) {
                System.out.println("EOF " + e.getMessage());
            }
        }
        try (DataInputStream in = new DataInputStream(new ByteArrayInputStream(new byte[] {0, 3, 'a', (byte) 0xC0, 0x41}))) {
            in.readUTF();
        } catch (UTFDataFormatException e) {
            System.out.println("UTF " + e.getMessage());
        }

        Audit audit = new Audit("ops");
        audit.notes.add("a");
        audit.notes.add("b");
        Audit back = (Audit) deserialize(serialize(audit));
        System.out.println(back.who + " " + back.notes + " " + back.cachedHash);
        Row row = (Row) deserialize(serialize(new Row(7, "seven", 1.5, -0.0)));
        System.out.println(row);
        Object[] graph = new Object[3];
        Map<String, Object> shared = new LinkedHashMap<>();
        shared.put("self", graph);
        graph[0] = shared;
        graph[1] = shared;
        graph[2] = new Date(0);
        Object[] g2 = (Object[]) deserialize(serialize(graph));
        System.out.println((g2[0] == g2[1]) + " " + (((Map<?, ?>) g2[0]).get("self") == g2) + " " + ((Date) g2[2]).getTime());
        System.out.println((deserialize(serialize(Resolving.ONE)) == Resolving.ONE) + " "
                + (deserialize(serialize(new Resolving())) == Resolving.ONE));

        byte[] versioned = serialize(new Versioned());
        byte[] uid = {0, 0, 0, 0, 0, 0, 0, 1};
        int at = indexOf(versioned, uid);
        versioned[at + 7] = 2;
        try {
            deserialize(versioned);
        } catch (InvalidClassException e) {
            System.out.println("invalid: " + e.getMessage() + " | " + e.classname);
        }
        Holder holder = new Holder();
        holder.inner = new Plain();
        try {
            serialize(holder);
        } catch (NotSerializableException e) {
            System.out.println("not serializable: " + e.getMessage());
        }
        byte[] good = serialize("text");
        try {
            deserialize(Arrays.copyOf(good, good.length - 2));
        } catch (EOFException e) {
            System.out.println("truncated: " + e.getClass().getSimpleName());
        }
        try {
            deserialize(new byte[] {(byte) 0xAC, (byte) 0xED, 0, 4});
        } catch (StreamCorruptedException e) {
            System.out.println("corrupted: " + e.getMessage());
        }
        try {
            new ObjectInputStream(new ByteArrayInputStream(new byte[] {1, 2, 3, 4}));
        } catch (StreamCorruptedException e) {
            System.out.println("header: " + e.getMessage());
        }
        ObjectStreamClass desc = ObjectStreamClass.lookup(Audit.class);
        System.out.println(desc.getName() + " " + desc.getSerialVersionUID() + " " + Arrays.toString(desc.getFields()) + " "
                + ObjectStreamClass.lookup(Plain.class) + " " + ObjectStreamClass.lookupAny(Plain.class).getSerialVersionUID());

        StringWriter sw = new StringWriter();
        try (PrintWriter pw = new PrintWriter(sw)) {
            pw.printf("%-6s|%6.2f|%n", "id", 3.14159);
            pw.println((Object) null);
            pw.print(new char[] {'o', 'k'});
        }
        System.out.println(sw.toString().replace(System.lineSeparator(), "\\n"));
        PushbackReader pr = new PushbackReader(new StringReader("xyz"), 2);
        int c = pr.read();
        pr.unread(c);
        pr.unread('w');
        char[] buf = new char[4];
        System.out.println(pr.read(buf) + " " + new String(buf, 0, 3));
        LineNumberReader lnr = new LineNumberReader(new StringReader("a\r\nb\rc\n\nd"));
        StringBuilder lines = new StringBuilder();
        for (String l = lnr.readLine(); l != null; l = lnr.readLine()) {
            lines.append(lnr.getLineNumber()).append('=').append(l).append(' ');
        }
        System.out.println(lines);
        SequenceInputStream seq = new SequenceInputStream(new ByteArrayInputStream("ab".getBytes()), new ByteArrayInputStream("cd".getBytes()));
        byte[] four = new byte[4];
        System.out.println(seq.read(four) + " " + seq.read(four, 1, 3) + " " + new String(four, "US-ASCII").replace((char) 0, (char) 46));

        Preferences prefs = Preferences.userRoot().node("user_app6_persistence_test");
        try {
            prefs.put("theme", "dark");
            prefs.putInt("size", 12);
            prefs.putBoolean("on", true);
            prefs.putByteArray("blob", new byte[] {1, 2, 3});
            System.out.println(prefs.get("theme", "?") + " " + prefs.getInt("size", 0) + " " + prefs.getBoolean("on", false) + " "
                    + prefs.get("blob", "?") + " " + prefs.getDouble("missing", 2.5) + " " + prefs.getInt("theme", -1) + " "
                    + prefs.name() + " " + prefs.absolutePath() + " " + prefs.node("child").absolutePath());
            String[] keys = prefs.keys();
            Arrays.sort(keys);
            System.out.println(Arrays.toString(keys) + " " + Arrays.toString(prefs.childrenNames()));
            try {
                prefs.put(null, "x");
            } catch (NullPointerException e) {
                System.out.println("null key: NullPointerException");
            }
            try {
                prefs.put(new String(new char[81]).replace('\0', 'k'), "x");
            } catch (IllegalArgumentException e) {
                System.out.println("long key: " + e.getMessage());
            }
        } finally {
            prefs.removeNode();
        }
        for (File f : dir.toFile().listFiles()) {
            f.delete();
        }
        dir.toFile().delete();
    }
}
