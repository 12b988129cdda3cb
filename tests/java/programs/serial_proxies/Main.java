import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InvalidClassException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamClass;
import java.io.Serializable;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.zip.CRC32;

/** Dynamic proxies through object streams: the proxy class descriptor, its hooks and its errors. */
public class Main {
    public interface Greeter {
        String greet(String who);
    }

    interface Counter {   // not public: the proxy class is made in this interface's loader
        int next();
    }

    /** A handler whose state travels with the proxy. */
    static final class Recorder implements InvocationHandler, Serializable {
        private static final long serialVersionUID = 7L;
        final String prefix;
        int calls;

        Recorder(String prefix) {
            this.prefix = prefix;
        }

        public Object invoke(Object proxy, Method m, Object[] args) {
            calls++;
            switch (m.getName()) {
                case "greet": return prefix + " " + args[0] + " #" + calls;
                case "next": return calls;
                case "toString": return "Recorder[" + prefix + "]";
                case "hashCode": return prefix.hashCode();
                case "equals": return proxy == args[0];
                default: throw new UnsupportedOperationException(m.getName());
            }
        }
    }

    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bo)) {
            out.writeObject(o);
        }
        return bo.toByteArray();
    }

    static Object read(byte[] b) throws Exception {
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(b))) {
            return in.readObject();
        }
    }

    static String crc(byte[] b) {
        CRC32 c = new CRC32();
        c.update(b);
        return b.length + " bytes, crc " + Long.toHexString(c.getValue());
    }

    public static void main(String[] args) throws Exception {
        ClassLoader loader = Main.class.getClassLoader();
        Recorder r = new Recorder("hello");
        Greeter g = (Greeter) Proxy.newProxyInstance(loader, new Class<?>[] {Greeter.class, Counter.class}, r);
        System.out.println(g.greet("a") + ", " + ((Counter) g).next());
        ObjectStreamClass desc = ObjectStreamClass.lookup(g.getClass());
        System.out.println("descriptor uid " + desc.getSerialVersionUID() + ", fields " + desc.getFields().length);

        // The stream names the interfaces, then Proxy's own descriptor and its handler field: the
        // same bytes on every VM.
        byte[] bytes = write(g);
        System.out.println("stream: " + crc(bytes));
        Object back = read(bytes);
        System.out.println("proxy class: " + Proxy.isProxyClass(back.getClass()) + ", interfaces "
            + Arrays.toString(back.getClass().getInterfaces()).replace("class ", ""));
        Greeter g2 = (Greeter) back;
        System.out.println(g2.greet("b") + ", " + ((Counter) g2).next() + ", " + g2);
        System.out.println("handler copied: " + (Proxy.getInvocationHandler(g2) != r));

        // Shared references: two proxies with one handler, and one proxy twice, keep their identity.
        Greeter g3 = (Greeter) Proxy.newProxyInstance(loader, new Class<?>[] {Greeter.class}, r);
        Object[] pair = (Object[]) read(write(new Object[] {g, g3, g}));
        System.out.println("same proxy twice: " + (pair[0] == pair[2]) + ", shared handler: "
            + (Proxy.getInvocationHandler(pair[0]) == Proxy.getInvocationHandler(pair[1]))
            + ", same proxy class: " + (pair[0].getClass() == g2.getClass()));

        // The hooks: annotateProxyClass writes, resolveProxyClass reads.
        List<String> seen = new ArrayList<>();
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bo) {
            @Override
            protected void annotateProxyClass(Class<?> cl) throws IOException {
                writeUTF("note for " + cl.getInterfaces().length + " interfaces");
            }
        }) {
            out.writeObject(g);
        }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bo.toByteArray())) {
            @Override
            protected Class<?> resolveProxyClass(String[] names) throws IOException, ClassNotFoundException {
                seen.add(readUTF());
                seen.add(Arrays.toString(names));
                return super.resolveProxyClass(names);
            }
        }) {
            Greeter g4 = (Greeter) in.readObject();
            System.out.println("hooks: " + seen + " -> " + g4.greet("c"));
        }

        // Errors: an interface that is not there, a class that is not an interface, a resolver that
        // answers with an ordinary class.
        String[][] cases = {{"Main$Missing"}, {"java.lang.String"}};
        for (String[] names : cases) {
            try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes)) {
                @Override
                protected Class<?> resolveProxyClass(String[] ignored) throws IOException, ClassNotFoundException {
                    return super.resolveProxyClass(names);
                }
            }) {
                in.readObject();
                System.out.println(names[0] + ": read");
            } catch (ClassNotFoundException e) {
                System.out.println(names[0] + ": " + e.getClass().getName() + " cause "
                    + (e.getCause() == null ? null : e.getCause().getClass().getName()));
            }
        }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes)) {
            @Override
            protected Class<?> resolveProxyClass(String[] names) {
                return Recorder.class;
            }
        }) {
            in.readObject();
            System.out.println("ordinary class: read");
        } catch (InvalidClassException e) {
            System.out.println("ordinary class: " + e.getMessage());
        }
    }
}
