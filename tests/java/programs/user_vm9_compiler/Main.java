import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// A small compiler that writes its own class files: arithmetic expressions over long and double
// variables become static methods (with the division by zero of ldiv and lrem, and a call of
// Math.sqrt), a dispatcher becomes a tableswitch and a lookupswitch, a method keeps its values in
// locals above 255 (wide loads, stores and iinc), and a method catches in nested handlers with a
// finally-style handler for any exception. Branching code of version 49 needs no stack maps; a
// version-52 method with a branch carries its StackMapTable, and a version-50 one without it falls
// back to the older verification and runs.
public class Main {
    // ---- class file writing ----
    static final class ClassWriter {
        final ByteArrayOutputStream poolBytes = new ByteArrayOutputStream();
        final DataOutputStream pool = new DataOutputStream(poolBytes);
        final Map<String, Integer> entries = new HashMap<String, Integer>();
        final List<byte[]> methods = new ArrayList<byte[]>();
        int count = 1;
        final String name;
        final int major;

        ClassWriter(String name, int major) {
            this.name = name;
            this.major = major;
        }

        int entry(String key, int tag, Object... parts) throws IOException {
            Integer known = entries.get(key);
            if (known != null) return known;
            pool.writeByte(tag);
            if (tag == 1) pool.writeUTF((String) parts[0]);
            else if (tag == 5) pool.writeLong((Long) parts[0]);
            else if (tag == 6) pool.writeDouble((Double) parts[0]);
            else for (Object p : parts) pool.writeShort((Integer) p);
            entries.put(key, count);
            int index = count;
            count += tag == 5 || tag == 6 ? 2 : 1;
            return index;
        }

        int utf(String s) throws IOException { return entry("U" + s, 1, s); }
        int cls(String s) throws IOException { return entry("C" + s, 7, utf(s)); }
        int longConst(long v) throws IOException { return entry("J" + v, 5, v); }
        int doubleConst(double v) throws IOException { return entry("D" + Double.doubleToLongBits(v), 6, v); }
        int method(String owner, String n, String d) throws IOException {
            int nt = entry("N" + n + d, 12, utf(n), utf(d));
            return entry("M" + owner + n + d, 10, cls(owner), nt);
        }

        /** A static method: code, handlers (start, end, handler, catch class or null), and an optional StackMapTable body. */
        void add(String n, String d, int maxStack, int maxLocals, Code code, List<Object[]> handlers, byte[] frames)
                throws IOException {
            ByteArrayOutputStream b = new ByteArrayOutputStream();
            DataOutputStream o = new DataOutputStream(b);
            byte[] c = code.bytes();
            o.writeShort(0x9);
            o.writeShort(utf(n));
            o.writeShort(utf(d));
            o.writeShort(1);
            o.writeShort(utf("Code"));
            int handlerCount = handlers == null ? 0 : handlers.size();
            int frameBytes = frames == null ? 0 : 6 + frames.length;
            o.writeInt(12 + c.length + 8 * handlerCount + frameBytes);
            o.writeShort(maxStack);
            o.writeShort(maxLocals);
            o.writeInt(c.length);
            o.write(c);
            o.writeShort(handlerCount);
            for (int i = 0; i < handlerCount; i++) {
                Object[] h = handlers.get(i);
                o.writeShort(code.label((String) h[0]));
                o.writeShort(code.label((String) h[1]));
                o.writeShort(code.label((String) h[2]));
                o.writeShort(h[3] == null ? 0 : cls((String) h[3]));
            }
            o.writeShort(frames == null ? 0 : 1);
            if (frames != null) {
                o.writeShort(utf("StackMapTable"));
                o.writeInt(frames.length);
                o.write(frames);
            }
            methods.add(b.toByteArray());
        }

        byte[] bytes() throws IOException {
            int thisClass = cls(name), superClass = cls("java/lang/Object");
            ByteArrayOutputStream b = new ByteArrayOutputStream();
            DataOutputStream o = new DataOutputStream(b);
            o.writeInt(0xCAFEBABE);
            o.writeShort(0);
            o.writeShort(major);
            o.writeShort(count);
            o.write(poolBytes.toByteArray());
            o.writeShort(0x21);
            o.writeShort(thisClass);
            o.writeShort(superClass);
            o.writeShort(0);
            o.writeShort(0);
            o.writeShort(methods.size());
            for (byte[] m : methods) o.write(m);
            o.writeShort(0);
            return b.toByteArray();
        }
    }

    /** Code with labels; branch offsets are patched when the code is finished. */
    static final class Code {
        final ByteArrayOutputStream out = new ByteArrayOutputStream();
        final Map<String, Integer> labels = new HashMap<String, Integer>();
        final List<Object[]> fixups = new ArrayList<Object[]>();   // at, from, label, width

        Code op(int... bytes) {
            for (int b : bytes) out.write(b);
            return this;
        }
        Code u2(int v) { return op(v >> 8 & 0xff, v & 0xff); }
        Code u4(int v) { return op(v >>> 24, v >> 16 & 0xff, v >> 8 & 0xff, v & 0xff); }
        int pc() { return out.size(); }
        Code mark(String l) { labels.put(l, pc()); return this; }
        Code jump(int opcode, String l) {
            int from = pc();
            op(opcode);
            fixups.add(new Object[] {pc(), from, l, 2});
            return u2(0);
        }
        Code offset4(int from, String l) {
            fixups.add(new Object[] {pc(), from, l, 4});
            return u4(0);
        }
        Code pad() {
            while (pc() % 4 != 0) op(0);
            return this;
        }
        int label(String l) { return labels.get(l); }
        byte[] bytes() {
            byte[] b = out.toByteArray();
            for (Object[] f : fixups) {
                int at = (Integer) f[0], v = label((String) f[2]) - (Integer) f[1], width = (Integer) f[3];
                for (int i = 0; i < width; i++) b[at + i] = (byte) (v >> (8 * (width - 1 - i)));
            }
            return b;
        }
    }

    // ---- expressions ----
    interface Expr {
        void emit(ClassWriter w, Code c, boolean dbl) throws IOException;
        long evalLong(long a, long b);
        double evalDouble(double a, double b);
    }

    static final class Parser {
        final String s;
        int at;
        Parser(String s) { this.s = s.replace(" ", ""); }

        Expr parse() {
            Expr e = sum();
            if (at != s.length()) throw new IllegalArgumentException("at " + at + " in " + s);
            return e;
        }
        Expr sum() {
            Expr e = product();
            while (at < s.length() && (s.charAt(at) == '+' || s.charAt(at) == '-')) e = bin(s.charAt(at++), e, product());
            return e;
        }
        Expr product() {
            Expr e = unary();
            while (at < s.length() && "*/%".indexOf(s.charAt(at)) >= 0) e = bin(s.charAt(at++), e, unary());
            return e;
        }
        Expr unary() {
            if (s.charAt(at) == '-') { at++; return neg(unary()); }
            if (s.startsWith("sqrt(", at)) { at += 5; Expr e = sum(); at++; return sqrt(e); }
            if (s.charAt(at) == '(') { at++; Expr e = sum(); at++; return e; }
            if (s.charAt(at) == 'a' || s.charAt(at) == 'b') return var(s.charAt(at++) - 'a');
            int start = at;
            while (at < s.length() && (Character.isDigit(s.charAt(at)) || s.charAt(at) == '.')) at++;
            return constant(s.substring(start, at));
        }
    }

    static Expr var(final int slot) {
        return new Expr() {
            public void emit(ClassWriter w, Code c, boolean dbl) { c.op(dbl ? 0x18 : 0x16, 2 * slot); }
            public long evalLong(long a, long b) { return slot == 0 ? a : b; }
            public double evalDouble(double a, double b) { return slot == 0 ? a : b; }
        };
    }

    static Expr constant(final String text) {
        return new Expr() {
            public void emit(ClassWriter w, Code c, boolean dbl) throws IOException {
                c.op(0x14).u2(dbl ? w.doubleConst(Double.parseDouble(text)) : w.longConst((long) Double.parseDouble(text)));
            }
            public long evalLong(long a, long b) { return (long) Double.parseDouble(text); }
            public double evalDouble(double a, double b) { return Double.parseDouble(text); }
        };
    }

    static Expr neg(final Expr e) {
        return new Expr() {
            public void emit(ClassWriter w, Code c, boolean dbl) throws IOException { e.emit(w, c, dbl); c.op(dbl ? 0x77 : 0x75); }
            public long evalLong(long a, long b) { return -e.evalLong(a, b); }
            public double evalDouble(double a, double b) { return -e.evalDouble(a, b); }
        };
    }

    static Expr sqrt(final Expr e) {
        return new Expr() {
            public void emit(ClassWriter w, Code c, boolean dbl) throws IOException {
                e.emit(w, c, dbl);
                if (!dbl) c.op(0x8a);  // l2d
                c.op(0xb8).u2(w.method("java/lang/Math", "sqrt", "(D)D"));
                if (!dbl) c.op(0x8f);  // d2l
            }
            public long evalLong(long a, long b) { return (long) Math.sqrt(e.evalLong(a, b)); }
            public double evalDouble(double a, double b) { return Math.sqrt(e.evalDouble(a, b)); }
        };
    }

    static Expr bin(final char op, final Expr l, final Expr r) {
        final int index = "+-*/%".indexOf(op);
        return new Expr() {
            public void emit(ClassWriter w, Code c, boolean dbl) throws IOException {
                l.emit(w, c, dbl);
                r.emit(w, c, dbl);
                c.op(0x61 + 4 * index + (dbl ? 2 : 0));   // ladd lsub lmul ldiv lrem / dadd ...
            }
            public long evalLong(long a, long b) {
                long x = l.evalLong(a, b), y = r.evalLong(a, b);
                switch (op) {
                    case '+': return x + y;
                    case '-': return x - y;
                    case '*': return x * y;
                    case '/': return x / y;
                    default: return x % y;
                }
            }
            public double evalDouble(double a, double b) {
                double x = l.evalDouble(a, b), y = r.evalDouble(a, b);
                switch (op) {
                    case '+': return x + y;
                    case '-': return x - y;
                    case '*': return x * y;
                    case '/': return x / y;
                    default: return x % y;
                }
            }
        };
    }

    static final class Loader extends ClassLoader {
        Loader() { super(Main.class.getClassLoader()); }
        Class<?> define(String name, byte[] b) { return defineClass(name, b, 0, b.length); }
    }

    static Object call(Class<?> c, String name, Object... args) throws Throwable {
        for (Method m : c.getDeclaredMethods()) {
            if (m.getName().equals(name)) {
                try {
                    return m.invoke(null, args);
                } catch (InvocationTargetException e) {
                    throw e.getCause();
                }
            }
        }
        throw new NoSuchMethodException(name);
    }

    static String show(Class<?> c, String name, Object... args) {
        try {
            return String.valueOf(call(c, name, args));
        } catch (Throwable t) {
            return t.toString();
        }
    }

    static String reference(Expr e, boolean dbl, long a, long b) {
        try {
            return dbl ? String.valueOf(e.evalDouble(a, b)) : String.valueOf(e.evalLong(a, b));
        } catch (ArithmeticException x) {
            return x.toString();
        }
    }

    public static void main(String[] args) throws Throwable {
        String[] sources = {"a * 3 + b", "(a - b) * (a + b) / 7 % 1000", "-a / b", "a % b", "a * a * a * a * 1000003",
                "sqrt(a * a + b * b)", "1.5 * a - b / 4", "a / (b - b)", "-(a) % -(b) + 9223372036854775807"};
        long[][] inputs = {{10, 3}, {-7, 2}, {Long.MAX_VALUE, -1}, {0, 5}, {123456789, 1000}};
        ClassWriter w = new ClassWriter("Compiled", 52);
        List<Expr> exprs = new ArrayList<Expr>();
        for (int i = 0; i < sources.length; i++) {
            Expr e = new Parser(sources[i]).parse();
            exprs.add(e);
            Code lc = new Code();
            e.emit(w, lc, false);
            lc.op(0xad);
            w.add("l" + i, "(JJ)J", 16, 4, lc, null, null);
            Code dc = new Code();
            e.emit(w, dc, true);
            dc.op(0xaf);
            w.add("d" + i, "(DD)D", 16, 4, dc, null, null);
        }
        // wide locals: x = a; local 300 = a * 2 (wide lstore), local 290 (int) counts with wide iinc
        Code wide = new Code();
        wide.op(0x16, 0).op(0x05, 0x85, 0x69);                 // lload_0 iconst_2 i2l lmul
        wide.op(0xc4, 0x37).u2(300);                           // wide lstore 300
        wide.op(0x03).op(0xc4, 0x36).u2(290);                  // iconst_0, wide istore 290
        wide.op(0xc4, 0x84).u2(290).u2(1000);                  // wide iinc 290 1000
        wide.op(0xc4, 0x84).u2(290).u2(-1 & 0xffff);           // wide iinc 290 -1
        wide.op(0xc4, 0x16).u2(300);                           // wide lload 300
        wide.op(0xc4, 0x15).u2(290).op(0x85, 0x61, 0xad);      // wide iload 290, i2l, ladd, lreturn
        w.add("wide", "(J)J", 4, 302, wide, null, null);
        // a branch with its frame: abs(int)
        Code abs = new Code();
        abs.op(0x1a).jump(0x9c, "pos").op(0x1a, 0x74, 0xac).mark("pos").op(0x1a, 0xac);
        byte[] sameFrame = {0, 1, (byte) 7};                   // one entry: same_frame at offset 7
        w.add("abs", "(I)I", 1, 1, abs, null, sameFrame);
        Class<?> compiled = new Loader().define("Compiled", w.bytes());
        for (int i = 0; i < sources.length; i++) {
            for (long[] in : inputs) {
                String got = show(compiled, "l" + i, in[0], in[1]);
                String want = reference(exprs.get(i), false, in[0], in[1]);
                String gotD = show(compiled, "d" + i, (double) in[0], (double) in[1]);
                String wantD = reference(exprs.get(i), true, in[0], in[1]);
                System.out.println(sources[i] + " @ " + in[0] + "," + in[1] + " = " + got + " / " + gotD
                        + (got.equals(want) && gotD.equals(wantD) ? "" : " MISMATCH " + want + " / " + wantD));
            }
        }
        System.out.println("wide: " + show(compiled, "wide", 21L) + " " + show(compiled, "wide", -4L));
        System.out.println("abs: " + show(compiled, "abs", -5) + " " + show(compiled, "abs", 8) + " "
                + show(compiled, "abs", Integer.MIN_VALUE));

        // version 49: switches and nested handlers need no frames
        ClassWriter old = new ClassWriter("Dispatch", 49);
        Code table = new Code();
        table.op(0x1a, 0xaa).pad().offset4(1, "dflt").u4(-2).u4(3);
        for (int k = -2; k <= 3; k++) table.offset4(1, "t" + k);
        for (int k = -2; k <= 3; k++) table.mark("t" + k).op(0x10, k * 11 & 0xff, 0xac);
        table.mark("dflt").op(0x02, 0xac);
        old.add("table", "(I)I", 1, 1, table, null, null);
        int[] keys = {-1000000, -5, 0, 7, 65536, Integer.MAX_VALUE};
        Code lookup = new Code();
        lookup.op(0x1a, 0xab).pad().offset4(1, "none").u4(keys.length);
        for (int k = 0; k < keys.length; k++) lookup.u4(keys[k]).offset4(1, "k" + k);
        for (int k = 0; k < keys.length; k++) lookup.mark("k" + k).op(0x10, k + 1, 0xac);
        lookup.mark("none").op(0x03, 0xac);
        old.add("lookup", "(I)I", 1, 1, lookup, null, null);
        // guarded(int k): r = 0; try { try { r = 100 / k; r += new int[10][k]; if (k == 5) throw new AssertionError();
        // if (k == 9) throw null; } catch (ArithmeticException) { r = -1 } } catch (RuntimeException) { r = -2 }
        // catch (anything else) { r += 127; rethrow }; r += 100; return r
        Code g = new Code();
        g.op(0x03, 0x3c);                                       // r = 0 (local 1)
        g.mark("outerStart").mark("innerStart");
        g.op(0x10, 100, 0x1a, 0x6c, 0x3c);                      // r = 100 / k
        g.op(0x1b, 0x10, 10, 0xbc, 10, 0x1a, 0x2e, 0x60, 0x3c); // r += new int[10][k]
        g.op(0x1a, 0x08).jump(0xa0, "noError");                 // if k == 5 throw new AssertionError()
        g.op(0xbb).u2(old.cls("java/lang/AssertionError")).op(0x59, 0xb7)
         .u2(old.method("java/lang/AssertionError", "<init>", "()V")).op(0xbf);
        g.mark("noError");
        g.op(0x1a, 0x10, 9).jump(0xa0, "noThrow");               // if k != 9 skip the throw
        g.op(0x01, 0xbf);                                       // throw null: NullPointerException
        g.mark("noThrow");
        g.mark("innerEnd").jump(0xa7, "done");
        g.mark("arith").op(0x4d, 0x02, 0x3c).jump(0xa7, "done");        // catch ArithmeticException: r = -1
        g.mark("outerEnd");
        g.mark("runtime").op(0x4d, 0x05, 0x74, 0x3c).jump(0xa7, "done"); // catch RuntimeException: r = -2
        g.mark("any").op(0x4d, 0x84, 1, 0x7f).op(0x2c, 0xbf);            // any: r += 127 and rethrow
        g.mark("done").op(0x84, 1, 100).op(0x1b, 0xac);                  // r += 100; return r
        List<Object[]> handlers = new ArrayList<Object[]>();
        handlers.add(new Object[] {"innerStart", "innerEnd", "arith", "java/lang/ArithmeticException"});
        handlers.add(new Object[] {"outerStart", "outerEnd", "runtime", "java/lang/RuntimeException"});
        handlers.add(new Object[] {"outerStart", "outerEnd", "any", null});
        old.add("guarded", "(I)I", 4, 3, g, handlers, null);
        // the same branch as abs without a frame: runs in a version-50 class
        Code noFrame = new Code();
        noFrame.op(0x1a).jump(0x9c, "pos").op(0x1a, 0x74, 0xac).mark("pos").op(0x1a, 0xac);
        old.add("abs", "(I)I", 1, 1, noFrame, null, null);
        Class<?> dispatch = new Loader().define("Dispatch", old.bytes());
        StringBuilder t = new StringBuilder("table:");
        for (int k = -4; k <= 5; k++) t.append(' ').append(show(dispatch, "table", k));
        System.out.println(t);
        StringBuilder l = new StringBuilder("lookup:");
        for (int k : new int[] {-1000000, -5, -4, 0, 7, 8, 65536, Integer.MAX_VALUE, Integer.MIN_VALUE}) {
            l.append(' ').append(show(dispatch, "lookup", k));
        }
        System.out.println(l);
        for (int k : new int[] {4, 0, 1, 2, 5, -1, 9, 10}) System.out.println("guarded " + k + ": " + show(dispatch, "guarded", k));

        for (int major : new int[] {50}) {
            ClassWriter v = new ClassWriter("NoFrame" + major, major);
            Code c = new Code();
            c.op(0x1a).jump(0x9c, "pos").op(0x1a, 0x74, 0xac).mark("pos").op(0x1a, 0xac);
            v.add("abs", "(I)I", 1, 1, c, null, null);
            try {
                Class<?> k = new Loader().define("NoFrame" + major, v.bytes());
                System.out.println("no frame, version " + major + ": " + show(k, "abs", -3));
            } catch (Throwable e) {
                System.out.println("no frame, version " + major + ": define " + e.getClass().getName());
            }
        }
    }
}
