import java.io.*;
import java.nio.*;
import java.nio.charset.*;
import java.util.*;
/**
 * A small record store keeps its objects with serialization (custom writeObject/readObject with extra
 * data, Externalizable, enums, readResolve singletons, compiled patterns), reports the errors of
 * foreign or damaged streams, and exports text through charset coders that meet malformed input.
 */
public class Main {
    static class Account implements Serializable {
        private static final long serialVersionUID = 7L;
        String owner; transient int cache = 5; long balance; List<String> tags = new ArrayList<>();
        Account(String o, long b) { owner = o; balance = b; tags.add("x"); }
        private void writeObject(ObjectOutputStream out) throws IOException { out.defaultWriteObject(); out.writeInt(cache * 10); out.writeUTF("trailer"); }
        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException { in.defaultReadObject(); cache = in.readInt(); System.out.println("readObject trailer=" + in.readUTF()); }
        public String toString() { return owner + ":" + balance + ":" + cache + ":" + tags; }
    }
    static class Point implements Externalizable {
        int x, y;
        public Point() { System.out.println("Point()"); }
        Point(int x, int y) { this.x = x; this.y = y; }
        public void writeExternal(ObjectOutput out) throws IOException { out.writeInt(x); out.writeInt(y); }
        public void readExternal(ObjectInput in) throws IOException { x = in.readInt(); y = in.readInt(); }
        public String toString() { return "(" + x + "," + y + ")"; }
    }
    static class NoCtor implements Externalizable {
        NoCtor(int a) {}
        public void writeExternal(ObjectOutput out) {}
        public void readExternal(ObjectInput in) {}
    }
    static class Base { int b = 1; Base() { System.out.println("Base()"); } }
    static class Child extends Base implements Serializable { int c = 2; Object self = this; }
    enum Color { RED, GREEN }
    static class Singleton implements Serializable { static final Singleton I = new Singleton(); private Object readResolve() { return I; } }
    static class NotSer { }
    static class Holder implements Serializable { Object o = new NotSer(); }
    static byte[] ser(Object o) throws IOException { ByteArrayOutputStream b = new ByteArrayOutputStream(); ObjectOutputStream out = new ObjectOutputStream(b); out.writeObject(o); out.close(); return b.toByteArray(); }
    static Object de(byte[] b) throws Exception { return new ObjectInputStream(new ByteArrayInputStream(b)).readObject(); }
    public static void main(String[] a) throws Exception {
        Account acc = new Account("ann", 100);
        byte[] bytes = ser(acc);
        System.out.println(de(bytes) + " len=" + bytes.length);
        System.out.println(de(ser(new Point(3, 4))));
        try { de(ser(new NoCtor(1))); } catch (InvalidClassException e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        Child c = (Child) de(ser(new Child()));
        System.out.println(c.b + " " + c.c + " " + (c.self == c));
        System.out.println(de(ser(Color.GREEN)) == Color.GREEN);
        System.out.println(de(ser(Singleton.I)) == Singleton.I);
        try { ser(new Holder()); } catch (NotSerializableException e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        // serialVersionUID mismatch: patch the 8 bytes after the class name
        String name = Account.class.getName();
        byte[] nb = name.getBytes("UTF-8");
        outer:
        for (int i = 0; i < bytes.length - nb.length; i++) {
            for (int j = 0; j < nb.length; j++) if (bytes[i + j] != nb[j]) continue outer;
            bytes[i + nb.length + 7] = 8;
            break;
        }
        try { de(bytes); } catch (InvalidClassException e) { System.out.println(e.getClass().getName() + ": " + e.getMessage() + " | " + e.classname); }
        try { de(new byte[] {1, 2, 3, 4}); } catch (StreamCorruptedException e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { de(Arrays.copyOf(ser("hello"), 8)); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        Object[] arr = {new int[] {1, 2}, "s", 3L, null, new java.util.Date(0), new StringBuilder("sb"), new java.math.BigDecimal("1.50"), new HashMap<>(Collections.singletonMap("k", 1)), java.util.regex.Pattern.compile("(?i)ab")};
        Object[] back = (Object[]) de(ser(arr));
        System.out.println(Arrays.deepToString(back) + " " + ((java.util.regex.Pattern) back[8]).matcher("AB").matches()
                           + ((java.util.regex.Pattern) back[8]).matcher("AX").matches());
        // charsets
        CharsetDecoder dec = StandardCharsets.UTF_8.newDecoder();
        byte[][] bad = {{(byte) 0xC3}, {(byte) 0xFF, 0x41}, {(byte) 0xE2, (byte) 0x82}, {(byte) 0xF0, (byte) 0x9F, (byte) 0x98, (byte) 0x80}, {(byte) 0xC0, (byte) 0x80}, {(byte) 0xF8, (byte) 0x88, (byte) 0x80, (byte) 0x80, (byte) 0x80}};
        for (byte[] bb : bad) {
            try { CharBuffer cb = dec.decode(ByteBuffer.wrap(bb)); System.out.print("ok:" + cb.length() + " "); } catch (CharacterCodingException e) { System.out.print(e.getClass().getSimpleName() + ":" + e.getMessage() + " "); }
            String s = new String(bb, StandardCharsets.UTF_8);
            StringBuilder h = new StringBuilder();
            for (char ch : s.toCharArray()) h.append(Integer.toHexString(ch)).append('.');
            System.out.println(h);
        }
        CharsetDecoder d2 = StandardCharsets.UTF_8.newDecoder().onMalformedInput(CodingErrorAction.REPLACE).replaceWith("?");
        System.out.println(d2.decode(ByteBuffer.wrap(new byte[] {0x61, (byte) 0xE2, (byte) 0x82, 0x62})));
        CharsetEncoder enc = StandardCharsets.US_ASCII.newEncoder();
        try { enc.encode(CharBuffer.wrap("aé")); } catch (CharacterCodingException e) { System.out.println(e.getClass().getSimpleName() + ":" + e.getMessage()); }
        try { StandardCharsets.UTF_8.newEncoder().encode(CharBuffer.wrap("a\ud800b")); } catch (CharacterCodingException e) { System.out.println(e.getClass().getSimpleName() + ":" + e.getMessage()); }
        System.out.println(Arrays.toString("a\ud800bé€".getBytes("ISO-8859-1")) + Arrays.toString("a\ud800b".getBytes("UTF-8")) + Arrays.toString("€".getBytes("windows-1252")) + Arrays.toString("x".getBytes("UTF-16")));
        System.out.println(enc.canEncode('é') + " " + enc.maxBytesPerChar() + " " + StandardCharsets.UTF_8.newEncoder().maxBytesPerChar() + " " + StandardCharsets.UTF_8.newDecoder().averageCharsPerByte() + " " + Charset.forName("latin1") + " " + Charset.forName("UTF8").aliases().contains("UTF8") + " " + Charset.isSupported("x-nope"));
        try { Charset.forName("x-nope"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { Charset.forName("bad name!"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        CoderResult r = StandardCharsets.UTF_8.newDecoder().decode(ByteBuffer.wrap(new byte[] {0x41, (byte) 0xC3}), CharBuffer.allocate(10), false);
        CoderResult r2 = StandardCharsets.UTF_8.newDecoder().decode(ByteBuffer.wrap(new byte[] {0x41, (byte) 0xFF}), CharBuffer.allocate(10), true);
        System.out.println(r + " " + r2 + " " + r2.length() + " " + CoderResult.malformedForLength(3) + " " + CoderResult.OVERFLOW);
    }
}
