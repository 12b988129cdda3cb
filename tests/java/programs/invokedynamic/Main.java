import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.lang.invoke.CallSite;
import java.lang.invoke.ConstantCallSite;
import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.lang.invoke.MutableCallSite;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;

/**
 * invokedynamic with custom bootstrap methods: the test writes a class file whose static methods
 * each hold one invokedynamic (javac emits none but for lambdas), loads it, and calls them.
 */
public class Main {
    static int links;
    static MutableCallSite site;

    public static String upper(String s) {
        return s.toUpperCase();
    }

    public static String lower(String s) {
        return "lower:" + s;
    }

    public static CallSite mutable(MethodHandles.Lookup lookup, String name, MethodType type) throws Exception {
        links++;
        site = new MutableCallSite(type);
        site.setTarget(lookup.findStatic(Main.class, "upper", type));
        return site;
    }

    public static CallSite constant(MethodHandles.Lookup lookup, String name, MethodType type, String prefix,
                                    int number) throws Exception {
        links++;
        MethodHandle h = MethodHandles.insertArguments(
            lookup.findStatic(Main.class, "lower", MethodType.methodType(String.class, String.class)), 0,
            prefix + number + name);
        return new ConstantCallSite(MethodHandles.dropArguments(h, 0, type.parameterArray()));
    }

    public static CallSite throwing(MethodHandles.Lookup lookup, String name, MethodType type) {
        links++;
        throw new IllegalArgumentException("refused " + name);
    }

    public static CallSite wrongType(MethodHandles.Lookup lookup, String name, MethodType type) throws Exception {
        return new ConstantCallSite(MethodHandles.constant(int.class, 1));
    }

    public static Object notACallSite(MethodHandles.Lookup lookup, String name, MethodType type) {
        return "no";
    }

    // ---- a class file with one invokedynamic per method ----

    static final class Pool {
        final ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        final DataOutputStream out = new DataOutputStream(bytes);
        int count = 1;

        int utf8(String s) throws IOException {
            out.writeByte(1);
            out.writeUTF(s);
            return count++;
        }

        int classRef(String name) throws IOException {
            int n = utf8(name);
            out.writeByte(7);
            out.writeShort(n);
            return count++;
        }

        int nameAndType(String name, String desc) throws IOException {
            int n = utf8(name);
            int d = utf8(desc);
            out.writeByte(12);
            out.writeShort(n);
            out.writeShort(d);
            return count++;
        }

        int string(String s) throws IOException {
            int n = utf8(s);
            out.writeByte(8);
            out.writeShort(n);
            return count++;
        }

        int integer(int v) throws IOException {
            out.writeByte(3);
            out.writeInt(v);
            return count++;
        }

        int methodHandle(int kind, String owner, String name, String desc) throws IOException {
            int c = classRef(owner);
            int nt = nameAndType(name, desc);
            out.writeByte(kind <= 4 ? 9 : 10);   // Fieldref for the field kinds, else Methodref
            out.writeShort(c);
            out.writeShort(nt);
            int ref = count++;
            out.writeByte(15);
            out.writeByte(kind);
            out.writeShort(ref);
            return count++;
        }

        int invokeDynamic(int bootstrap, String name, String desc) throws IOException {
            int nt = nameAndType(name, desc);
            out.writeByte(18);
            out.writeShort(bootstrap);
            out.writeShort(nt);
            return count++;
        }
    }

    /** A method of the generated class: name, descriptor, bootstrap method and its static arguments. */
    static final class Site {
        final String method;
        final String descriptor;
        final String bootstrap;
        final String bootstrapDescriptor;
        final Object[] statics;

        Site(String method, String descriptor, String bootstrap, String bootstrapDescriptor, Object... statics) {
            this.method = method;
            this.descriptor = descriptor;
            this.bootstrap = bootstrap;
            this.bootstrapDescriptor = bootstrapDescriptor;
            this.statics = statics;
        }
    }

    /** A method of the generated class that answers a method-handle constant: ldc_w of kind, owner, name, desc. */
    static final class Constant {
        final String method;
        final int kind;
        final String owner;
        final String name;
        final String descriptor;

        Constant(String method, int kind, String owner, String name, String descriptor) {
            this.method = method;
            this.kind = kind;
            this.owner = owner;
            this.name = name;
            this.descriptor = descriptor;
        }
    }

    static byte[] classFile(String name, List<Site> sites) throws IOException {
        return classFile(name, sites, new ArrayList<Constant>());
    }

    static byte[] classFile(String name, List<Site> sites, List<Constant> constants) throws IOException {
        Pool pool = new Pool();
        int thisClass = pool.classRef(name);
        int superClass = pool.classRef("java/lang/Object");
        int code = pool.utf8("Code");
        int bootstrapAttribute = pool.utf8("BootstrapMethods");
        ByteArrayOutputStream methods = new ByteArrayOutputStream();
        DataOutputStream m = new DataOutputStream(methods);
        ByteArrayOutputStream bootstraps = new ByteArrayOutputStream();
        DataOutputStream b = new DataOutputStream(bootstraps);
        for (int i = 0; i < sites.size(); i++) {
            Site s = sites.get(i);
            int handle = pool.methodHandle(6, "Main", s.bootstrap, s.bootstrapDescriptor);
            int[] args = new int[s.statics.length];
            for (int k = 0; k < args.length; k++) {
                args[k] = s.statics[k] instanceof String ? pool.string((String) s.statics[k])
                          : pool.integer(((Integer) s.statics[k]).intValue());
            }
            b.writeShort(handle);
            b.writeShort(args.length);
            for (int a : args) {
                b.writeShort(a);
            }
            int indy = pool.invokeDynamic(i, "site" + i, s.descriptor);
            boolean takesString = s.descriptor.startsWith("(Ljava/lang/String;)");
            boolean returnsVoid = s.descriptor.endsWith(")V");
            ByteArrayOutputStream body = new ByteArrayOutputStream();
            if (takesString) {
                body.write(0x2a);   // aload_0
            }
            body.write(0xba);
            body.write(indy >> 8);
            body.write(indy);
            body.write(0);
            body.write(0);
            body.write(returnsVoid ? 0xb1 : 0xb0);
            m.writeShort(0x0009);
            m.writeShort(pool.utf8(s.method));
            m.writeShort(pool.utf8(s.descriptor));
            m.writeShort(1);
            m.writeShort(code);
            m.writeInt(12 + body.size());
            m.writeShort(2);
            m.writeShort(1);
            m.writeInt(body.size());
            body.writeTo(m);
            m.writeShort(0);
            m.writeShort(0);
        }
        for (Constant k : constants) {
            int handle = pool.methodHandle(k.kind, k.owner, k.name, k.descriptor);
            byte[] body = { 0x13, (byte) (handle >> 8), (byte) handle, (byte) 0xb0 };   // ldc_w, areturn
            m.writeShort(0x0009);
            m.writeShort(pool.utf8(k.method));
            m.writeShort(pool.utf8("()Ljava/lang/invoke/MethodHandle;"));
            m.writeShort(1);
            m.writeShort(code);
            m.writeInt(12 + body.length);
            m.writeShort(1);
            m.writeShort(0);
            m.writeInt(body.length);
            m.write(body);
            m.writeShort(0);
            m.writeShort(0);
        }
        ByteArrayOutputStream file = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(file);
        out.writeInt(0xCAFEBABE);
        out.writeShort(0);
        out.writeShort(52);
        out.writeShort(pool.count);
        pool.bytes.writeTo(out);
        out.writeShort(0x0021);
        out.writeShort(thisClass);
        out.writeShort(superClass);
        out.writeShort(0);
        out.writeShort(0);
        out.writeShort(sites.size() + constants.size());
        methods.writeTo(out);
        out.writeShort(1);
        out.writeShort(bootstrapAttribute);
        out.writeInt(2 + bootstraps.size());
        out.writeShort(sites.size());
        bootstraps.writeTo(out);
        return file.toByteArray();
    }

    static final class Loader extends ClassLoader {
        Loader() {
            super(Main.class.getClassLoader());
        }

        Class<?> define(String name, byte[] data) {
            return defineClass(name, data, 0, data.length);
        }
    }

    // Fields the method-handle constants of the generated class name.
    public static int counter = 5;
    public static final String FIXED = "fixed";
    private static int hidden = 1;

    public static final class Holder {
        public long total;
        public String label;
        public final int id;

        public Holder(int id) {
            this.id = id;
        }
    }

    static String describe(Throwable t) {
        return t.getClass().getName();
    }

    // Loads each method-handle constant of the field kinds, invokes it, and prints the results or
    // the linkage error of the constant.
    static void fieldHandles() throws Throwable {
        String holder = "Main$Holder";
        List<Constant> constants = new ArrayList<Constant>();
        constants.add(new Constant("getStatic", 2, "Main", "counter", "I"));
        constants.add(new Constant("putStatic", 4, "Main", "counter", "I"));
        constants.add(new Constant("getStaticString", 2, "Main", "FIXED", "Ljava/lang/String;"));
        constants.add(new Constant("getField", 1, holder, "total", "J"));
        constants.add(new Constant("putField", 3, holder, "total", "J"));
        constants.add(new Constant("getLabel", 1, holder, "label", "Ljava/lang/String;"));
        constants.add(new Constant("putLabel", 3, holder, "label", "Ljava/lang/String;"));
        constants.add(new Constant("getFinal", 1, holder, "id", "I"));
        constants.add(new Constant("putFinal", 3, holder, "id", "I"));
        constants.add(new Constant("putStaticFinal", 4, "Main", "FIXED", "Ljava/lang/String;"));
        constants.add(new Constant("staticAsInstance", 1, "Main", "counter", "I"));
        constants.add(new Constant("instanceAsStatic", 2, holder, "total", "J"));
        constants.add(new Constant("privateField", 2, "Main", "hidden", "I"));
        constants.add(new Constant("noSuchField", 2, "Main", "absent", "I"));
        constants.add(new Constant("wrongType", 2, "Main", "counter", "J"));
        Class<?> c = new Loader().define("Fields", classFile("Fields", new ArrayList<Site>(), constants));
        Holder h = new Holder(42);
        for (Constant k : constants) {
            MethodHandle mh;
            try {
                mh = (MethodHandle) c.getMethod(k.method).invoke(null);
            } catch (java.lang.reflect.InvocationTargetException e) {
                System.out.println("field handle " + k.method + ": " + describe(e.getCause()));
                continue;
            }
            Object result;
            switch (k.method) {
                case "getStatic": result = (int) mh.invokeExact(); break;
                case "putStatic": mh.invokeExact(17); result = counter; break;
                case "getStaticString": result = (String) mh.invokeExact(); break;
                case "getField": h.total = 1L << 40; result = (long) mh.invokeExact(h); break;
                case "putField": mh.invokeExact(h, -3L); result = h.total; break;
                case "getLabel": h.label = "before"; result = (String) mh.invokeExact(h); break;
                case "putLabel": mh.invokeExact(h, "after"); result = h.label; break;
                case "getFinal": result = (int) mh.invokeExact(h); break;
                default: result = "linked " + mh.type(); break;
            }
            System.out.println("field handle " + k.method + ": " + mh.type() + " -> " + result);
        }
        MethodHandle getter = (MethodHandle) c.getMethod("getField").invoke(null);
        try {
            long ignored = (long) getter.invokeExact((Holder) null);
            System.out.println("getter on null: " + ignored);
        } catch (NullPointerException e) {
            System.out.println("getter on null: NullPointerException");
        }
        System.out.println("one handle per constant: " + (getter == c.getMethod("getField").invoke(null)));
    }

    static void call(Class<?> c, String method, Object... args) {
        try {
            Method m = c.getMethod(method, args.length == 0 ? new Class<?>[0] : new Class<?>[] {String.class});
            System.out.println(method + ": " + m.invoke(null, args));
        } catch (java.lang.reflect.InvocationTargetException e) {
            Throwable t = e.getCause();
            System.out.println(method + ": " + t.getClass().getName()
                               + (t.getCause() == null ? "" : " caused by " + t.getCause().getClass().getName()));
        } catch (ReflectiveOperationException e) {
            System.out.println(method + ": " + e);
        }
    }

    public static void main(String[] args) throws Throwable {
        String mh = "(Ljava/lang/invoke/MethodHandles$Lookup;Ljava/lang/String;Ljava/lang/invoke/MethodType;";
        List<Site> sites = new ArrayList<Site>();
        sites.add(new Site("mutable", "(Ljava/lang/String;)Ljava/lang/String;", "mutable", mh + ")Ljava/lang/invoke/CallSite;"));
        sites.add(new Site("constant", "()Ljava/lang/String;", "constant",
                           mh + "Ljava/lang/String;I)Ljava/lang/invoke/CallSite;", "p", Integer.valueOf(7)));
        sites.add(new Site("throwing", "()V", "throwing", mh + ")Ljava/lang/invoke/CallSite;"));
        sites.add(new Site("wrongType", "()V", "wrongType", mh + ")Ljava/lang/invoke/CallSite;"));
        sites.add(new Site("notACallSite", "()V", "notACallSite", mh + ")Ljava/lang/Object;"));
        sites.add(new Site("missing", "()V", "noSuchBootstrap", mh + ")Ljava/lang/invoke/CallSite;"));
        Class<?> c = new Loader().define("Dyn", classFile("Dyn", sites));
        call(c, "mutable", "abc");
        call(c, "mutable", "def");
        site.setTarget(MethodHandles.lookup().findStatic(Main.class, "lower",
                                                         MethodType.methodType(String.class, String.class)));
        call(c, "mutable", "ghi");
        System.out.println("links after mutable: " + links);
        call(c, "constant");
        call(c, "constant");
        System.out.println("links after constant: " + links);
        call(c, "throwing");
        System.out.println("links after throwing: " + links);
        call(c, "wrongType");
        call(c, "notACallSite");
        try {
            c.getMethod("missing").invoke(null);
        } catch (java.lang.reflect.InvocationTargetException e) {
            System.out.println("missing bootstrap method: a LinkageError " + (e.getCause() instanceof LinkageError));
        }
        fieldHandles();
    }
}
