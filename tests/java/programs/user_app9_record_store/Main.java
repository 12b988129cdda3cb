import java.io.*;
import java.util.*;

/**
 * A fixed-slot record store in a RandomAccessFile with modified-UTF-8 names, a tokenizer-driven
 * command script that edits it, a pushback scanner for quoted fields, a report through a
 * PrintWriter whose errors are only flagged, and a snapshot of the store's object graph through
 * object streams with custom hooks and a stream whose class version does not match.
 */
public class Main {
    static final int SLOT = 64;

    static final class Store implements Closeable {
        final RandomAccessFile file;

        Store(File f) throws IOException {
            file = new RandomAccessFile(f, "rw");
        }

        void put(int slot, String name, long qty, double price) throws IOException {
            file.seek((long) slot * SLOT);
            long start = file.getFilePointer();
            file.writeUTF(name);
            file.writeLong(qty);
            file.writeDouble(price);
            int used = (int) (file.getFilePointer() - start);
            if (used > SLOT) throw new IOException("record too long: " + used);
            for (int i = used; i < SLOT; i++) file.writeByte(0);
        }

        String get(int slot) throws IOException {
            if ((long) slot * SLOT >= file.length()) return null;
            file.seek((long) slot * SLOT);
            String name = file.readUTF();
            return name + " x" + file.readLong() + " @" + file.readDouble();
        }

        public void close() throws IOException {
            file.close();
        }
    }

    static void store(File dir) throws IOException {
        File f = new File(dir, "store.dat");
        try (Store s = new Store(f)) {
            s.put(0, "bolt", 120, 0.25);
            s.put(2, "nut \u00e9\u0000\u20ac\ud83d\ude00", 300, 0.1);
            s.put(1, "washer", 75, 0.05);
            for (int i = 0; i < 4; i++) System.out.println(i + ": " + s.get(i));
            System.out.println("length " + s.file.length() + " pointer " + s.file.getFilePointer());
            s.file.seek(2 * SLOT);
            int len = s.file.readUnsignedShort();
            byte[] enc = new byte[len];
            s.file.readFully(enc);
            StringBuilder hex = new StringBuilder();
            for (byte b : enc) hex.append(String.format("%02x", b & 0xff));
            System.out.println("encoded name " + len + " " + hex);
            s.file.setLength(SLOT + 10);
            System.out.println("truncated " + s.file.length() + " pointer " + s.file.getFilePointer());
            s.file.seek(SLOT);
            System.out.println(s.file.readUTF() + " skip=" + s.file.skipBytes(100) + " at " + s.file.getFilePointer());
            try {
                s.file.readLong();
            } catch (EOFException e) {
                System.out.println("EOF reading past end: " + e.getMessage());
            }
            try {
                s.file.seek(-1);
            } catch (IOException e) {
                System.out.println("negative seek: " + e.getMessage());
            }
            s.put(0, longName(21845), 1, 1);
        } catch (IOException e) {
            System.out.println("too long: " + e.getMessage());
        }
        try {
            new RandomAccessFile(f, "rws+");
        } catch (IllegalArgumentException e) {
            System.out.println("bad mode: " + e.getMessage());
        }
        try (RandomAccessFile r = new RandomAccessFile(f, "r")) {
            r.write(1);
        } catch (IOException e) {
            System.out.println("write to read-only: " + e.getClass().getSimpleName());
        }
        try {
            new RandomAccessFile(new File(dir, "none/x"), "r");
        } catch (FileNotFoundException e) {
            System.out.println("missing: FileNotFoundException");
        }
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(bytes);
        try {
            out.writeUTF(longName(21846));
        } catch (UTFDataFormatException e) {
            // The message quotes the string's ends on later releases; Java 8 gives only the length.
            System.out.println("writeUTF: " + e.getMessage().endsWith(" too long: 65538 bytes"));
        }
        out.writeUTF("");
        out.writeChars("hi");
        out.writeBytes("\u0141x");
        out.writeBoolean(true);
        System.out.println("size " + out.size() + " " + Arrays.toString(bytes.toByteArray()));
        byte[][] broken = {{0, 2, (byte) 0xc0, 0x20}, {0, 3, (byte) 0xe0, (byte) 0x80, 0x41}, {0, 1, (byte) 0x80},
            {0, 4, 'a', 'b'}, {0, 2, (byte) 0xc0, (byte) 0x80}, {0, 1, (byte) 0xf0}};
        for (byte[] b : broken) {
            try {
                String r = new DataInputStream(new ByteArrayInputStream(b)).readUTF();
                System.out.println("decoded " + r.length() + " " + (int) r.charAt(0));
            } catch (UTFDataFormatException e) {
                System.out.println("UTFDataFormatException: " + e.getMessage());
            } catch (EOFException e) {
                System.out.println("EOFException");
            }
        }
        DataInputStream din = new DataInputStream(new ByteArrayInputStream("line one\r\nline two\rthree\n\nend".getBytes("ISO-8859-1")));
        @SuppressWarnings("deprecation")
        String l1 = din.readLine();
        @SuppressWarnings("deprecation")
        String l2 = din.readLine();
        @SuppressWarnings("deprecation")
        String l3 = din.readLine();
        @SuppressWarnings("deprecation")
        String l4 = din.readLine();
        @SuppressWarnings("deprecation")
        String l5 = din.readLine();
        @SuppressWarnings("deprecation")
        String l6 = din.readLine();
        System.out.println(Arrays.asList(l1, l2, l3, l4, l5, l6));
    }

    static String longName(int n) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < n; i++) sb.append('\u0800');
        return sb.toString();
    }

    static void script() throws IOException {
        String text = "# stock script\nadd 'hex bolt' 12.5e0 -3 // trailing comment\nset price=0.75;\n"
            + "remove \"nut\\tcap\" 0x1F\n/* block\n comment */ end. 3.14.15 -.5 - 7 'unterminated\nlast";
        StreamTokenizer st = new StreamTokenizer(new StringReader(text));
        st.commentChar('#');
        st.slashSlashComments(true);
        st.slashStarComments(true);
        st.ordinaryChar('=');
        st.wordChars('_', '_');
        StringBuilder sb = new StringBuilder();
        while (st.nextToken() != StreamTokenizer.TT_EOF) {
            sb.append(st.lineno()).append(':');
            switch (st.ttype) {
                case StreamTokenizer.TT_WORD: sb.append("w<").append(st.sval).append('>'); break;
                case StreamTokenizer.TT_NUMBER: sb.append("n<").append(st.nval).append('>'); break;
                case StreamTokenizer.TT_EOL: sb.append("eol"); break;
                case '\'': case '"': sb.append("q").append((char) st.ttype).append('<').append(st.sval).append('>'); break;
                default: sb.append("c<").append((char) st.ttype).append('>');
            }
            sb.append(' ');
        }
        System.out.println(sb);
        System.out.println(st);
        StreamTokenizer lines = new StreamTokenizer(new StringReader("a b\n\nc\r\nd"));
        lines.eolIsSignificant(true);
        lines.lowerCaseMode(true);
        lines.parseNumbers();
        lines.pushBack();
        StringBuilder lb = new StringBuilder();
        int t;
        while ((t = lines.nextToken()) != StreamTokenizer.TT_EOF) {
            lb.append(t == StreamTokenizer.TT_EOL ? "EOL" : lines.toString()).append(" | ");
        }
        System.out.println(lb);
        StreamTokenizer raw = new StreamTokenizer(new StringReader("Key-Name: 42abc x/y"));
        raw.resetSyntax();
        raw.wordChars('a', 'z');
        raw.wordChars('A', 'Z');
        raw.whitespaceChars(0, ' ');
        raw.lowerCaseMode(true);
        StringBuilder rb = new StringBuilder();
        while (raw.nextToken() != StreamTokenizer.TT_EOF) rb.append(raw).append(' ');
        System.out.println(rb);
    }

    /** Reads comma-separated fields, some quoted, pushing back the character after a closing quote. */
    static List<String> fields(String line) throws IOException {
        PushbackReader in = new PushbackReader(new StringReader(line), 2);
        List<String> out = new ArrayList<>();
        StringBuilder cur = new StringBuilder();
        int c;
        while ((c = in.read()) != -1) {
            if (c == '"') {
                int d;
                while ((d = in.read()) != -1) {
                    if (d == '"') {
                        int e = in.read();
                        if (e == '"') {
                            cur.append('"');
                            continue;
                        }
                        if (e != -1) in.unread(e);
                        break;
                    }
                    cur.append((char) d);
                }
            } else if (c == ',') {
                out.add(cur.toString());
                cur.setLength(0);
            } else {
                cur.append((char) c);
            }
        }
        out.add(cur.toString());
        return out;
    }

    static void pushback() throws IOException {
        System.out.println(fields("a,\"b,c\",\"say \"\"hi\"\"\",,end"));
        PushbackReader r = new PushbackReader(new StringReader("xyz"), 2);
        r.unread(new char[] {'1', '2'});
        try {
            r.unread('3');
        } catch (IOException e) {
            System.out.println("full: " + e.getMessage());
        }
        char[] buf = new char[5];
        System.out.println(r.read(buf, 0, 5) + " " + new String(buf) + " ready=" + r.ready() + " mark=" + r.markSupported());
        try {
            r.mark(1);
        } catch (IOException e) {
            System.out.println("mark: " + e.getMessage());
        }
        r.close();
        try {
            r.read();
        } catch (IOException e) {
            System.out.println("closed: " + e.getMessage());
        }
        PushbackInputStream pin = new PushbackInputStream(new ByteArrayInputStream(new byte[] {9, 8}));
        pin.unread(7);
        try {
            pin.unread(6);
        } catch (IOException e) {
            System.out.println("stream full: " + e.getMessage() + " available=" + pin.available());
        }
        System.out.println(pin.read() + " " + pin.skip(5) + " " + pin.read());
    }

    static void report() {
        StringWriter sw = new StringWriter();
        PrintWriter pw = new PrintWriter(sw);
        pw.printf(Locale.ROOT, "%-8s|%6.2f|%05d|%s%n", "bolt", 0.25, 42, null);
        pw.format(Locale.ROOT, "%,d %x %o %e %b%n", 1234567, 255, 8, 12345.678, "x");
        pw.print(new char[] {'o', 'k'});
        pw.println((Object) null);
        pw.append("tail", 1, 3).append('!');
        System.out.println(pw.checkError() + " [" + sw.toString().replace(System.lineSeparator(), "/") + "]");
        OutputStream failing = new OutputStream() {
            int n;

            @Override
            public void write(int b) throws IOException {
                if (++n > 3) throw new IOException("disk full");
            }
        };
        PrintWriter bad = new PrintWriter(new OutputStreamWriter(failing), true);
        bad.println("ab");
        System.out.println("after 3 bytes " + bad.checkError());
        bad.println("cd");
        System.out.println("after failure " + bad.checkError());
        bad.close();
        bad.println("late");
        System.out.println("after close " + bad.checkError());
        PrintStream ps = new PrintStream(failing);
        ps.print("xyz");
        ps.flush();
        System.out.println("stream " + ps.checkError());
        StringWriter target = new StringWriter();
        PrintWriter closed = new PrintWriter(target);
        closed.close();
        closed.write("x");
        System.out.println("closed writer " + closed.checkError() + " [" + target + "]");
    }

    static class Item implements Serializable {
        private static final long serialVersionUID = 7L;
        String name;
        transient int cached;
        Item parent;

        Item(String name, Item parent) {
            this.name = name;
            this.parent = parent;
            cached = name.length();
        }

        private void writeObject(ObjectOutputStream out) throws IOException {
            out.defaultWriteObject();
            out.writeInt(name.length() * 10);
            out.writeUTF("v2");
        }

        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            in.defaultReadObject();
            cached = in.readInt();
            String tag = in.readUTF();
            if (!tag.equals("v2")) throw new InvalidObjectException("bad tag " + tag);
        }

        @Override
        public String toString() {
            return name + "(" + cached + (parent == null ? "" : " in " + parent.name) + ")";
        }
    }

    static class Catalog implements Serializable {
        private static final long serialVersionUID = 1L;
        final List<Item> items = new ArrayList<>();
        final Map<String, Item> byName = new TreeMap<>();
        Object self = this;

        private Object readResolve() {
            return this;
        }
    }

    static class Closed implements Serializable {
        private static final long serialVersionUID = 3L;
        int value = 5;

        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            in.defaultReadObject();
            if (value < 0) throw new InvalidObjectException("negative value");
        }
    }

    static class Plain {
        int x = 1;
    }

    static class Holder implements Serializable {
        private static final long serialVersionUID = 2L;
        Object ref = new Plain();
    }

    static byte[] serialize(Object o) throws IOException {
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(b)) {
            out.writeObject(o);
        }
        return b.toByteArray();
    }

    static Object deserialize(byte[] b) throws IOException, ClassNotFoundException {
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(b))) {
            return in.readObject();
        }
    }

    /** Replaces the 8 bytes after the first occurrence of the class name with a new version. */
    static byte[] patchVersion(byte[] b, String cls, long uid) {
        byte[] name = cls.getBytes();
        outer:
        for (int i = 0; i + name.length + 8 <= b.length; i++) {
            for (int j = 0; j < name.length; j++) if (b[i + j] != name[j]) continue outer;
            int at = i + name.length;
            for (int k = 0; k < 8; k++) b[at + k] = (byte) (uid >>> (56 - 8 * k));
            return b;
        }
        throw new AssertionError("class name not found");
    }

    static void snapshot() throws Exception {
        Catalog c = new Catalog();
        Item root = new Item("tools", null);
        c.items.add(root);
        c.items.add(new Item("hammer", root));
        c.items.add(new Item("saw", root));
        for (Item i : c.items) c.byName.put(i.name, i);
        Catalog back = (Catalog) deserialize(serialize(c));
        System.out.println(back.items + " " + back.byName.keySet() + " shared=" + (back.items.get(1).parent == back.items.get(0))
            + " self=" + (back.self == back) + " map=" + (back.byName.get("saw") == back.items.get(2)));
        byte[] patched = patchVersion(serialize(new Item("x", null)), Item.class.getName(), 8L);
        try {
            deserialize(patched);
        } catch (InvalidClassException e) {
            System.out.println("InvalidClassException: " + e.getMessage());
            System.out.println("class " + e.classname);
        }
        try {
            serialize(new Holder());
        } catch (NotSerializableException e) {
            System.out.println("NotSerializableException: " + e.getMessage());
        }
        byte[] neg = serialize(new Closed());
        for (int i = neg.length - 4; i < neg.length; i++) neg[i] = (byte) 0xff;
        try {
            deserialize(neg);
        } catch (InvalidObjectException e) {
            System.out.println("InvalidObjectException: " + e.getMessage());
        }
        byte[] cut = Arrays.copyOf(serialize(c), 40);
        try {
            deserialize(cut);
        } catch (EOFException | StreamCorruptedException e) {
            System.out.println("truncated: " + e.getClass().getSimpleName());
        }
        try {
            new ObjectInputStream(new ByteArrayInputStream(new byte[] {1, 2, 3, 4}));
        } catch (StreamCorruptedException e) {
            System.out.println("StreamCorruptedException: " + e.getMessage());
        }
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(b);
        out.writeInt(5);
        out.writeObject("s");
        out.close();
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(b.toByteArray()));
        try {
            in.readObject();
        } catch (OptionalDataException e) {
            System.out.println("OptionalDataException length=" + e.length + " eof=" + e.eof);
        }
        System.out.println(in.readInt() + " " + in.readObject());
        ObjectStreamClass osc = ObjectStreamClass.lookup(Item.class);
        System.out.println(osc.getName() + " " + osc.getSerialVersionUID() + " " + Arrays.toString(osc.getFields())
            + " " + ObjectStreamClass.lookup(Plain.class));
    }

    public static void main(String[] args) throws Exception {
        File dir = java.nio.file.Files.createTempDirectory("store").toFile();
        try {
            store(dir);
        } finally {
            for (File f : dir.listFiles()) f.delete();
            dir.delete();
        }
        script();
        pushback();
        report();
        snapshot();
    }
}
