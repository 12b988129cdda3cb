import java.lang.reflect.Field;
import java.lang.reflect.Modifier;

/**
 * Field access by reflection: every typed getter and setter against every primitive field type
 * (a value, or IllegalArgumentException where no widening conversion applies), reference fields,
 * private access with and without setAccessible, final and static fields.
 */
public class Main {
    static class Holder {
        public boolean z = true;
        public byte b = -5;
        public char c = 'A';
        public short s = -300;
        public int i = 70000;
        public long j = 1L << 40;
        public float f = 1.5f;
        public double d = 2.25;
        public String text = "t";
        public Number number = 1;
        private int secret = 11;
        public final int fixed = 12;
        public static int shared = 13;
        public static final int CONSTANT_LIKE = Integer.parseInt("14");
    }

    static final String[] FIELDS = {"z", "b", "c", "s", "i", "j", "f", "d", "text"};
    static final String[] GETTERS = {"get", "getBoolean", "getByte", "getChar", "getShort", "getInt", "getLong",
                                     "getFloat", "getDouble"};

    /** A value as text; a float by its bits, as releases print some floats with different digits. */
    static String show(Object v) {
        return v instanceof Float ? "f" + Integer.toHexString(Float.floatToIntBits((Float) v)) : String.valueOf(v);
    }

    static Object get(Field f, String getter, Object o) throws Exception {
        switch (getter) {
            case "get": return f.get(o);
            case "getBoolean": return f.getBoolean(o);
            case "getByte": return f.getByte(o);
            case "getChar": return f.getChar(o);
            case "getShort": return f.getShort(o);
            case "getInt": return f.getInt(o);
            case "getLong": return f.getLong(o);
            case "getFloat": return f.getFloat(o);
            default: return f.getDouble(o);
        }
    }

    /** Sets through the typed setter of the value's wrapper type. */
    static void set(Field f, Object o, Object v) throws Exception {
        if (v instanceof Boolean) {
            f.setBoolean(o, (Boolean) v);
        } else if (v instanceof Byte) {
            f.setByte(o, (Byte) v);
        } else if (v instanceof Character) {
            f.setChar(o, (Character) v);
        } else if (v instanceof Short) {
            f.setShort(o, (Short) v);
        } else if (v instanceof Integer) {
            f.setInt(o, (Integer) v);
        } else if (v instanceof Long) {
            f.setLong(o, (Long) v);
        } else if (v instanceof Float) {
            f.setFloat(o, (Float) v);
        } else {
            f.setDouble(o, (Double) v);
        }
    }

    public static void main(String[] args) throws Exception {
        Holder h = new Holder();
        // The getter table: one line per field, one column per getter.
        for (String name : FIELDS) {
            Field f = Holder.class.getField(name);
            StringBuilder sb = new StringBuilder(name + ":");
            for (String g : GETTERS) {
                try {
                    sb.append(' ').append(show(get(f, g, h)));
                } catch (IllegalArgumentException e) {
                    sb.append(" -");
                }
            }
            System.out.println(sb);
        }
        // The setter table: each wrapper value through its typed setter and through set(Object).
        Object[] values = {true, (byte) 7, 'x', (short) 300, 123456, 1L << 35, 3.5f, 0.125, "str", null};
        for (String name : FIELDS) {
            Field f = Holder.class.getField(name);
            StringBuilder typed = new StringBuilder(name + " typed:");
            StringBuilder boxed = new StringBuilder(name + " set:");
            for (Object v : values) {
                Holder t = new Holder();
                if (v != null && !(v instanceof String)) {
                    try {
                        set(f, t, v);
                        typed.append(' ').append(show(f.get(t)));
                    } catch (IllegalArgumentException e) {
                        typed.append(" -");
                    }
                }
                t = new Holder();
                try {
                    f.set(t, v);
                    boxed.append(' ').append(show(f.get(t)));
                } catch (IllegalArgumentException e) {
                    boxed.append(" -");
                }
            }
            System.out.println(typed);
            System.out.println(boxed);
        }
        // long to float rounds once, to the nearest float.
        Field ff = Holder.class.getField("f");
        ff.setLong(h, (1L << 60) + (1L << 36) + 1);
        System.out.println("long to float: " + show(h.f) + " " + (h.f == (float) ((1L << 60) + (1L << 36) + 1)));
        Field fd = Holder.class.getField("d");
        fd.set(h, Long.MAX_VALUE);
        System.out.println("long to double: " + h.d);

        // Messages of refused conversions.
        String[][] refusals = {{"i", "getBoolean"}, {"text", "getInt"}, {"b", "getChar"}};
        for (String[] r : refusals) {
            try {
                get(Holder.class.getField(r[0]), r[1], h);
            } catch (IllegalArgumentException e) {
                System.out.println(r[1] + " of " + r[0] + ": " + e.getMessage());
            }
        }
        try {
            Holder.class.getField("b").setInt(h, 5);
        } catch (IllegalArgumentException e) {
            System.out.println("setInt of byte: " + e.getMessage());
        }
        try {
            Holder.class.getField("i").set(h, "x");
        } catch (IllegalArgumentException e) {
            System.out.println("set String to int: " + e.getMessage());
        }
        try {
            Holder.class.getField("i").set(h, null);
        } catch (IllegalArgumentException e) {
            System.out.println("set null to int: " + e.getMessage());
        }
        try {
            Holder.class.getField("text").set(h, 5);
        } catch (IllegalArgumentException e) {
            System.out.println("set Integer to String: " + e.getMessage());
        }
        Field number = Holder.class.getField("number");
        number.set(h, 2.5);
        System.out.println("subclass value: " + h.number);
        try {
            Holder.class.getField("i").get("not a holder");
        } catch (IllegalArgumentException e) {
            System.out.println("wrong receiver: " + e.getMessage());
        }
        try {
            Holder.class.getField("i").get(null);
        } catch (NullPointerException e) {
            System.out.println("null receiver: NullPointerException");
        }

        // Private access: refused from another class until setAccessible.
        Field viaOther = Other.secretField();
        try {
            Other.read(viaOther, h);
            System.out.println("private from other class: read");
        } catch (IllegalAccessException e) {
            System.out.println("private from other class: IllegalAccessException");
        }
        viaOther.setAccessible(true);
        System.out.println("private after setAccessible: " + Other.read(viaOther, h) + " " + viaOther.isAccessible());

        // Final and static fields.
        Field fixed = Holder.class.getField("fixed");
        try {
            fixed.setInt(h, 1);
        } catch (IllegalAccessException e) {
            System.out.println("final: IllegalAccessException");
        }
        fixed.setAccessible(true);
        fixed.setInt(h, 99);
        System.out.println("final after setAccessible: " + fixed.getInt(h));
        Field shared = Holder.class.getField("shared");
        shared.setShort(null, (short) 20);
        System.out.println("static: " + shared.getInt(null) + " " + Holder.shared + " " + shared.getLong("ignored"));
        try {
            shared.setLong(null, 1);
        } catch (IllegalArgumentException e) {
            System.out.println("static setLong: " + e.getMessage());
        }
        Field constant = Holder.class.getField("CONSTANT_LIKE");
        constant.setAccessible(true);
        try {
            constant.setInt(null, 1);
        } catch (IllegalAccessException e) {
            System.out.println("static final after setAccessible: IllegalAccessException");
        }
        System.out.println("modifiers: " + Modifier.toString(constant.getModifiers()) + " | " + constant);
    }
}

class Other {
    static Field secretField() throws NoSuchFieldException {
        return Main.Holder.class.getDeclaredField("secret");
    }

    static int read(Field f, Object o) throws IllegalAccessException {
        return f.getInt(o);
    }
}
