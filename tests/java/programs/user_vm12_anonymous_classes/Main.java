import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.lang.reflect.Field;
import java.util.function.IntSupplier;
import sun.misc.Unsafe;

// Classes defined through Unsafe.defineAnonymousClass: each definition of the same bytes is a class
// of its own that no loader holds under its name, named by its name and identity.
public class Main {
    public static void main(String[] args) throws Throwable {
        Field f = Unsafe.class.getDeclaredField("theUnsafe");
        f.setAccessible(true);
        Unsafe u = (Unsafe) f.get(null);
        byte[] bytes = read("AnonTmpl.class");
        Class<?> a = u.defineAnonymousClass(Main.class, bytes, null);
        Class<?> b = u.defineAnonymousClass(Main.class, bytes, null);
        System.out.println("distinct " + (a != b));
        for (Class<?> c : new Class<?>[] {a, b}) {
            String expected = "AnonTmpl/" + System.identityHashCode(c);
            System.out.println("name " + c.getName().equals(expected) + " simple " + c.getSimpleName().equals(expected)
                               + " toString " + c.toString().equals("class " + expected)
                               + " loader " + (c.getClassLoader() == Main.class.getClassLoader())
                               + " anonymous " + c.isAnonymousClass());
        }

        // Each class has its own statics, and its code reaches its own members and makes its own instances.
        IntSupplier x = (IntSupplier) a.newInstance();
        IntSupplier y = (IntSupplier) b.newInstance();
        System.out.println(x.getAsInt() + " " + x.getAsInt() + " " + y.getAsInt() + " " + x);
        System.out.println("made by a: " + (a.getMethod("make").invoke(null).getClass() == a));

        // No loader finds them by name: neither by the name of the class file nor by getName().
        for (String name : new String[] {a.getName(), "AnonTmpl"}) {
            try {
                Class<?> found = Class.forName(name);
                System.out.println(name.equals("AnonTmpl") ? "forName plain: " + (found != a && found != b)
                                                           : "forName found " + name);
            } catch (ClassNotFoundException e) {
                System.out.println("ClassNotFoundException " + e.getMessage().equals(a.getName()));
            }
        }
        Class<?> plain = Main.class.getClassLoader().loadClass("AnonTmpl");
        System.out.println("plain " + plain.getName() + " " + (plain == Class.forName("AnonTmpl")));
        Object p = plain.newInstance();
        System.out.println("instances " + a.isInstance(p) + " " + plain.isInstance(x) + " " + a.isInstance(y) + " "
                           + a.isInstance(x));
        // A definition after the plain class is loaded is again a class of its own.
        Class<?> c = u.defineAnonymousClass(Main.class, bytes, null);
        System.out.println("third " + (c != plain && c != a) + " " + ((IntSupplier) c.newInstance()).getAsInt());
        try {
            u.defineAnonymousClass(Main.class, new byte[] {(byte) 0xCA, (byte) 0xFE, 0, 0}, null);
        } catch (ClassFormatError e) {
            System.out.println("ClassFormatError");
        }
    }

    static byte[] read(String name) throws Exception {
        InputStream in = Main.class.getResourceAsStream(name);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[4096];
        for (int n; (n = in.read(buf)) > 0; ) {
            out.write(buf, 0, n);
        }
        return out.toByteArray();
    }
}

class AnonTmpl implements IntSupplier {
    static int count;
    int own;

    public int getAsInt() {
        own++;
        return ++count * 10 + own;
    }

    public String toString() {
        return "AnonTmpl count " + count + ", new one " + make().own;
    }

    public static AnonTmpl make() {
        return new AnonTmpl();
    }
}
