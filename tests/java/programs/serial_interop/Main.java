import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.Externalizable;
import java.io.IOException;
import java.io.InvalidClassException;
import java.io.NotSerializableException;
import java.io.ObjectInput;
import java.io.ObjectInputStream;
import java.io.ObjectOutput;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamClass;
import java.io.Serializable;
import java.util.zip.CRC32;

/**
 * Object graphs in the serialization stream format: this VM's encoding printed as hex (it must
 * equal the JDK's byte for byte), and a stream the JDK wrote decoded here.
 */
public class Main {
    enum Colour { RED, GREEN { public String toString() { return "green"; } }, BLUE }

    static class Point implements Serializable {
        private static final long serialVersionUID = 42L;
        int x;
        final double y;
        transient int cache = 99;

        Point(int x, double y) {
            this.x = x;
            this.y = y;
        }

        public String toString() {
            return "(" + x + "," + y + "," + cache + ")";
        }
    }

    static class Base {
        int baseValue;

        Base() {
            baseValue = 7;   // runs again when a subclass instance is read
        }
    }

    static class Node extends Base implements Serializable {
        private static final long serialVersionUID = 1L;
        String name;
        Node next;
        Object payload;
        Colour colour;

        Node(String name) {
            this.name = name;
            baseValue = 100;
        }
    }

    static class Custom implements Serializable {
        private static final long serialVersionUID = 5L;
        String label;
        transient StringBuilder log = new StringBuilder();

        private void writeObject(ObjectOutputStream out) throws IOException {
            out.defaultWriteObject();
            out.writeInt(label.length());
            out.writeUTF("extra:" + label);
            out.writeObject(new int[] {1, 2, 3});
        }

        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            in.defaultReadObject();
            int n = in.readInt();
            String extra = in.readUTF();
            int[] arr = (int[]) in.readObject();
            log = new StringBuilder("read " + n + " " + extra + " " + arr.length);
        }
    }

    public static class Ext implements Externalizable {
        private static final long serialVersionUID = 9L;
        String text;
        long stamp;

        public Ext() {
        }

        Ext(String text, long stamp) {
            this.text = text;
            this.stamp = stamp;
        }

        public void writeExternal(ObjectOutput out) throws IOException {
            out.writeUTF(text);
            out.writeLong(stamp);
        }

        public void readExternal(ObjectInput in) throws IOException {
            text = in.readUTF();
            stamp = in.readLong();
        }
    }

    static class Single implements Serializable {
        private static final long serialVersionUID = 3L;
        static final Single INSTANCE = new Single();

        private Object readResolve() {
            return INSTANCE;
        }
    }

    static class Proxy implements Serializable {
        private static final long serialVersionUID = 4L;
        String value;

        Proxy(String value) {
            this.value = value;
        }

        private Object readResolve() {
            return new Replaced(value);
        }
    }

    static class Replaced implements Serializable {
        private static final long serialVersionUID = 6L;
        String value;

        Replaced(String value) {
            this.value = value;
        }

        private Object writeReplace() {
            return new Proxy(value);
        }
    }

    static class NoUid implements Serializable {
        int a;
        String b;
        static int counter;

        public int twice() {
            return a * 2;
        }
    }

    static class Unserializable {
    }

    static class HasBadField implements Serializable {
        private static final long serialVersionUID = 8L;
        Object field = new Unserializable();
    }

    static Object[] graph() {
        Node a = new Node("a");
        Node b = new Node("b");
        a.next = b;
        b.next = a;   // a cycle
        a.payload = new Point(3, 4.5);
        b.payload = new int[][] {{1, 2}, {3}};
        a.colour = Colour.GREEN;
        b.colour = Colour.BLUE;
        Custom c = new Custom();
        c.label = "custom";
        String shared = "shared text";
        return new Object[] {a, b, c, new Ext("ext", 123456789L), Single.INSTANCE, new Replaced("rep"), shared, shared,
            Colour.RED, new long[] {Long.MIN_VALUE, 0, Long.MAX_VALUE}, new String[] {"x", null, "z"}, Integer.valueOf(17),
            Node.class, null, "caf\u00e9 \u0000 \ud83d\ude00", new char[] {'h', 'i'}, new boolean[] {true, false}};
    }

    static byte[] write(Object o, boolean extras) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        if (extras) {
            out.writeInt(2026);
            out.writeUTF("header");
        }
        out.writeObject(o);
        if (extras) {
            out.writeObject(o);   // a second time: one back reference
            out.reset();
            out.writeObject(o);   // after a reset: written again
            out.writeDouble(-0.0);
        }
        out.close();
        return bytes.toByteArray();
    }

    static String describe(Object[] g) {
        Node a = (Node) g[0];
        Node b = (Node) g[1];
        StringBuilder sb = new StringBuilder();
        sb.append("a=").append(a.name).append('/').append(a.baseValue).append('/').append(a.colour)
                .append(" b=").append(b.name).append('/').append(b.colour)
                .append(" cycle=").append(a.next == b && b.next == a && g[1] == b)
                .append(" point=").append(a.payload)
                .append(" nested=").append(java.util.Arrays.deepToString((Object[]) b.payload))
                .append(" custom=").append(((Custom) g[2]).label).append(" [").append(((Custom) g[2]).log).append(']')
                .append(" ext=").append(((Ext) g[3]).text).append('/').append(((Ext) g[3]).stamp)
                .append(" single=").append(g[4] == Single.INSTANCE)
                .append(" replaced=").append(g[5].getClass().getSimpleName()).append('/').append(((Replaced) g[5]).value)
                .append(" sharedString=").append(g[6] == g[7])
                .append(" enum=").append(g[8] == Colour.RED)
                .append(" longs=").append(java.util.Arrays.toString((long[]) g[9]))
                .append(" strings=").append(java.util.Arrays.toString((String[]) g[10]))
                .append(" int=").append(g[11])
                .append(" class=").append(((Class<?>) g[12]).getName())
                .append(" null=").append(g[13])
                .append(" unicode=").append(((String) g[14]).length())
                .append(" chars=").append(new String((char[]) g[15]))
                .append(" booleans=").append(java.util.Arrays.toString((boolean[]) g[16]));
        return sb.toString();
    }

    static Object read(byte[] bytes, boolean extras) throws Exception {
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes));
        if (extras) {
            System.out.println("  leading data " + in.readInt() + " " + in.readUTF());
        }
        Object first = in.readObject();
        if (extras) {
            Object again = in.readObject();
            Object afterReset = in.readObject();
            System.out.println("  same object again " + (again == first) + ", after reset " + (afterReset != first)
                    + ", trailing " + in.readDouble() + " then " + in.read());
        }
        return first;
    }

    /** The graph as the installed JDK wrote it (the hex lines of its run of this program). */
    static final String JDK_GRAPH =
            "aced0005770c000007ea0006686561646572757200135b4c6a6176612e6c616e672e4f626a6563743b90ce589f1073296c020000787000000011737200094d61696e244e6f646500000000000000010200044c0006636f6c6f757274000d4c4d" +
            "61696e24436f6c6f75723b4c00046e616d657400124c6a6176612f6c616e672f537472696e673b4c00046e65787474000b4c4d61696e244e6f64653b4c00077061796c6f61647400124c6a6176612f6c616e672f4f626a6563743b78707e7200" +
            "0b4d61696e24436f6c6f757200000000000000001200007872000e6a6176612e6c616e672e456e756d00000000000000001200007870740005475245454e740001617371007e00027e71007e0008740004424c55457400016271007e00077572" +
            "00035b5b4917f7e44f198f893c020000787000000002757200025b494dba602676eab2a502000078700000000200000001000000027571007e001300000001000000037372000a4d61696e24506f696e74000000000000002a02000249000178" +
            "44000179787000000003401200000000000071007e000d7372000b4d61696e24437573746f6d00000000000000050300014c00056c6162656c71007e00047870740006637573746f6d771200000006000c65787472613a637573746f6d757100" +
            "7e00130000000300000001000000020000000378737200084d61696e2445787400000000000000090c00007870770d000365787400000000075bcd15787372000b4d61696e2453696e676c65000000000000000302000078707372000a4d6169" +
            "6e2450726f787900000000000000040200014c000576616c756571007e0004787074000372657074000b736861726564207465787471007e00237e71007e0008740003524544757200025b4a782004b512b17593020000787000000003800000" +
            "000000000000000000000000007fffffffffffffff757200135b4c6a6176612e6c616e672e537472696e673badd256e7e91d7b4702000078700000000374000178707400017a737200116a6176612e6c616e672e496e746567657212e2a0a4f7" +
            "81873802000149000576616c7565787200106a6176612e6c616e672e4e756d62657286ac951d0b94e08b0200007870000000117671007e00027074000f636166c3a920c08020eda0bdedb880757200025b43b02666b0e25d84ac020000787000" +
            "00000200680069757200025b5a578f203914b85de2020000787000000002010071007e000179757200135b4c6a6176612e6c616e672e4f626a6563743b90ce589f1073296c020000787000000011737200094d61696e244e6f64650000000000" +
            "0000010200044c0006636f6c6f757274000d4c4d61696e24436f6c6f75723b4c00046e616d657400124c6a6176612f6c616e672f537472696e673b4c00046e65787474000b4c4d61696e244e6f64653b4c00077061796c6f61647400124c6a61" +
            "76612f6c616e672f4f626a6563743b78707e72000b4d61696e24436f6c6f757200000000000000001200007872000e6a6176612e6c616e672e456e756d00000000000000001200007870740005475245454e740001617371007e00027e71007e" +
            "0008740004424c55457400016271007e0007757200035b5b4917f7e44f198f893c020000787000000002757200025b494dba602676eab2a502000078700000000200000001000000027571007e001300000001000000037372000a4d61696e24" +
            "506f696e74000000000000002a0200024900017844000179787000000003401200000000000071007e000d7372000b4d61696e24437573746f6d00000000000000050300014c00056c6162656c71007e00047870740006637573746f6d771200" +
            "000006000c65787472613a637573746f6d7571007e00130000000300000001000000020000000378737200084d61696e2445787400000000000000090c00007870770d000365787400000000075bcd15787372000b4d61696e2453696e676c65" +
            "000000000000000302000078707372000a4d61696e2450726f787900000000000000040200014c000576616c756571007e0004787074000372657074000b736861726564207465787471007e00237e71007e0008740003524544757200025b4a" +
            "782004b512b17593020000787000000003800000000000000000000000000000007fffffffffffffff757200135b4c6a6176612e6c616e672e537472696e673badd256e7e91d7b4702000078700000000374000178707400017a737200116a61" +
            "76612e6c616e672e496e746567657212e2a0a4f781873802000149000576616c7565787200106a6176612e6c616e672e4e756d62657286ac951d0b94e08b0200007870000000117671007e00027074000f636166c3a920c08020eda0bdedb880" +
            "757200025b43b02666b0e25d84ac02000078700000000200680069757200025b5a578f203914b85de2020000787000000002010077088000000000000000";

    public static void main(String[] args) throws Exception {
        for (Class<?> c : new Class<?>[] {Point.class, NoUid.class, Colour.class, int[].class, String[].class,
            Object[][].class, Ext.class}) {
            ObjectStreamClass d = ObjectStreamClass.lookup(c);
            System.out.println("descriptor " + d.getName() + " uid " + d.getSerialVersionUID() + " fields "
                    + java.util.Arrays.toString(d.getFields()));
        }
        System.out.println("not serializable " + ObjectStreamClass.lookup(Unserializable.class));
        byte[] mine = write(graph(), true);
        CRC32 crc = new CRC32();
        crc.update(mine, 0, mine.length);
        System.out.println("graph encoded " + mine.length + " bytes crc " + Long.toHexString(crc.getValue()));
        for (int i = 0; i < mine.length; i += 96) {
            System.out.println("  " + SerialStreams.hex(java.util.Arrays.copyOfRange(mine, i, Math.min(mine.length, i + 96))));
        }
        System.out.println("own stream: " + describe((Object[]) read(mine, true)));
        if (!JDK_GRAPH.isEmpty()) {
            System.out.println("JDK stream: " + describe((Object[]) read(SerialStreams.fromHex(JDK_GRAPH), true)));
        }
        NoUid n = new NoUid();
        n.a = 5;
        n.b = "five";
        NoUid back = (NoUid) read(write(n, false), false);
        System.out.println("computed uid round trip " + back.a + " " + back.b);
        try {
            write(new HasBadField(), false);
            System.out.println("unserializable field written");
        } catch (NotSerializableException e) {
            System.out.println("NotSerializableException " + e.getMessage());
        }
        // every byte of the graph's stream changed in turn: reading ends in an exception or a result
        int outcomes = 0;
        for (int i = 0; i < mine.length; i += 7) {
            byte[] bad = mine.clone();
            bad[i] ^= (byte) 0x55;
            try {
                read(bad, false);
            } catch (IOException | ClassNotFoundException | ClassCastException | IllegalArgumentException
                    | IllegalStateException | ArrayStoreException e) {
                // a damaged stream
            }
            outcomes++;
        }
        byte[] truncated = java.util.Arrays.copyOf(mine, mine.length / 2);
        try {
            read(truncated, true);
            System.out.println("truncated stream read");
        } catch (IOException e) {
            System.out.println("truncated stream " + (e instanceof java.io.EOFException || e instanceof java.io.StreamCorruptedException));
        }
        System.out.println("damaged streams handled " + (outcomes == (mine.length + 6) / 7));
        // a stream naming another serialVersionUID for Point
        byte[] p = write(new Point(1, 2), false);
        byte[] changed = p.clone();
        for (int i = 0; i + 8 <= changed.length; i++) {
            if (changed[i] == 0 && changed[i + 7] == 42 && changed[i + 6] == 0) {
                changed[i + 7] = 43;
                break;
            }
        }
        try {
            read(changed, false);
            System.out.println("changed uid read");
        } catch (InvalidClassException e) {
            System.out.println("InvalidClassException " + e.getMessage());
        }
    }
}
