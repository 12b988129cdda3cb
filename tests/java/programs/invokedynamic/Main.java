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
            out.writeByte(10);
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

    static byte[] classFile(String name, List<Site> sites) throws IOException {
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
        out.writeShort(sites.size());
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

    public static void main(String[] args) throws Exception {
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
    }
}
