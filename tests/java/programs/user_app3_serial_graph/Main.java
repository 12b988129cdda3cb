import java.io.*;
import java.util.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    static class Base implements Serializable { int baseVal = 1; }
    static class Node extends Base {
        private static final long serialVersionUID = 1L;
        String name; transient String secret = "s"; Node next; List<Node> kids = new ArrayList<>();
        Node(String n) { name = n; }
        private void writeObject(ObjectOutputStream out) throws IOException { out.defaultWriteObject(); out.writeUTF(secret == null ? "" : secret.toUpperCase()); out.writeInt(42); }
        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException { in.defaultReadObject(); secret = in.readUTF() + in.readInt(); }
    }
    static class NonSerParent { int pv; NonSerParent() { pv = 5; } }
    static class Child extends NonSerParent implements Serializable { int cv = 3; }
    static class Ext implements Externalizable {
        int a; String b;
        public Ext() { }
        Ext(int a, String b) { this.a = a; this.b = b; }
        public void writeExternal(ObjectOutput o) throws IOException { o.writeInt(a); o.writeObject(b); }
        public void readExternal(ObjectInput i) throws IOException, ClassNotFoundException { a = i.readInt(); b = (String) i.readObject(); }
    }
    static final class Singleton implements Serializable { static final Singleton INSTANCE = new Singleton(); private Object readResolve() { return INSTANCE; } }
    static class Replaced implements Serializable { int v = 9; private Object writeReplace() { return "replaced:" + v; } }
    static class Fields implements Serializable {
        private static final ObjectStreamField[] serialPersistentFields = { new ObjectStreamField("x", int.class), new ObjectStreamField("label", String.class) };
        transient int x = 7; transient String label = "lbl";
        private void writeObject(ObjectOutputStream out) throws IOException { ObjectOutputStream.PutField pf = out.putFields(); pf.put("x", x * 2); pf.put("label", label + "!"); out.writeFields(); }
        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException { ObjectInputStream.GetField gf = in.readFields(); x = gf.get("x", 0); label = (String) gf.get("label", "none"); }
    }
    static class Validated implements Serializable, ObjectInputValidation {
        int v = -1;
        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException { in.defaultReadObject(); in.registerValidation(this, 0); }
        public void validateObject() throws InvalidObjectException { if (v < 0) throw new InvalidObjectException("negative v " + v); }
    }
    enum Color { RED, GREEN { @Override public String toString() { return "green!"; } } }

    static byte[] ser(Object... os) throws IOException { ByteArrayOutputStream b = new ByteArrayOutputStream(); try (ObjectOutputStream o = new ObjectOutputStream(b)) { for (Object x : os) o.writeObject(x); } return b.toByteArray(); }
    static ObjectInputStream in(byte[] b) throws IOException { return new ObjectInputStream(new ByteArrayInputStream(b)); }

    public static void main(String[] args) throws Exception {
        Node root = new Node("root"); Node k = new Node("kid"); root.kids.add(k); k.next = root; root.baseVal = 10;
        ObjectInputStream i = in(ser(root, new Child(), new Ext(4, "four"), Singleton.INSTANCE, new Replaced(), new Fields(), Color.GREEN, new Object[]{Color.RED, 'c', 1.5f, (short) 3, null}, new Date(0), String.class, int[].class, new StringBuilder("sb"), Optional.class));
        Node r = (Node) i.readObject();
        p(r.name + " " + r.secret + " " + r.baseVal + " " + r.kids.get(0).name + " " + (r.kids.get(0).next == r) + " " + r.kids.get(0).secret);
        Child c = (Child) i.readObject(); p(c.cv + " " + c.pv);
        Ext e = (Ext) i.readObject(); p(e.a + " " + e.b);
        p(i.readObject() == Singleton.INSTANCE);
        p(i.readObject());
        Fields f = (Fields) i.readObject(); p(f.x + " " + f.label);
        Object g = i.readObject(); p(g + " " + (g == Color.GREEN) + " " + g.getClass().getName() + " " + ((Enum<?>) g).getDeclaringClass().getSimpleName());
        p(Arrays.toString((Object[]) i.readObject()) + " " + ((Date) i.readObject()).getTime() + " " + i.readObject() + " " + i.readObject() + " " + i.readObject() + " " + i.readObject());
        try { in(ser(new Validated())).readObject(); } catch (InvalidObjectException ex) { p("invalid: " + ex.getMessage()); }
        try { ser(new Object[]{new Thread()}); } catch (NotSerializableException ex) { p("nse: " + ex.getMessage()); }
        byte[] bytes = ser("hello", 42);
        p(bytes.length + " " + String.format("%02x%02x %02x%02x", bytes[0], bytes[1], bytes[2], bytes[3]));
        try { in(new byte[]{1, 2, 3, 4}); } catch (StreamCorruptedException ex) { p("corrupt: " + ex.getMessage()); }
        ObjectInputStream ii = in(bytes); ii.readObject(); ii.readObject();
        try { ii.readObject(); } catch (EOFException ex) { p("eof " + ex.getMessage()); }
        ObjectStreamClass osc = ObjectStreamClass.lookup(Node.class);
        p(osc.getName() + " " + osc.getSerialVersionUID() + " " + Arrays.toString(osc.getFields()) + " " + ObjectStreamClass.lookup(Object.class) + " " + ObjectStreamClass.lookup(Child.class).getSerialVersionUID() + " " + ObjectStreamClass.lookup(String.class).getSerialVersionUID() + " " + ObjectStreamClass.lookup(ArrayList.class).getSerialVersionUID() + " " + ObjectStreamClass.lookup(Base.class).getSerialVersionUID());
        HashMap<String, List<Integer>> hm = new HashMap<>(); hm.put("a", Arrays.asList(1, 2)); hm.put("b", new LinkedList<>(Collections.singleton(3)));
        TreeMap<String, Integer> tm = new TreeMap<>(String.CASE_INSENSITIVE_ORDER); tm.put("B", 2); tm.put("a", 1);
        ObjectInputStream i2 = in(ser(hm, tm, new HashSet<>(Arrays.asList("x")), Collections.unmodifiableList(new ArrayList<>(Arrays.asList(1))), Collections.emptyMap(), new ArrayDeque<>(Arrays.asList(1, 2)), new PriorityQueue<>(Arrays.asList(3, 1, 2)), new BitSet(), new java.math.BigDecimal("1.50"), new java.math.BigInteger("-99999999999999999999"), Locale.CANADA_FRENCH, UUID.fromString("00000000-0000-0001-0000-000000000002"), Calendar.getInstance(TimeZone.getTimeZone("UTC")).getClass()));
        for (int n = 0; n < 13; n++) { Object o = i2.readObject(); p(o + " " + (o instanceof Class ? "" : o.getClass().getName())); }
        @SuppressWarnings("unchecked") TreeMap<String, Integer> tm2 = (TreeMap<String, Integer>) in(ser(tm)).readObject(); p(tm2.get("A") + " " + tm2.comparator().getClass().getSimpleName().isEmpty());
    }
}
