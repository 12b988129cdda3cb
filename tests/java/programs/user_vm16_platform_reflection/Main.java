import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * What a framework reads of the platform classes by reflection: the modifiers of Object's methods
 * (hashCode is native, as proxies and bytecode generators that copy modifiers expect) and the
 * manifest attributes of the boot packages (Java 8's specification, the runtime's implementation).
 */
public class Main {
    public static void main(String[] args) throws Exception {
        List<String> lines = new ArrayList<String>();
        for (Method m : Object.class.getDeclaredMethods()) {
            if (!Modifier.isPrivate(m.getModifiers())) {
                lines.add(m.getName() + m.getParameterCount() + " " + Modifier.toString(m.getModifiers()));
            }
        }
        Collections.sort(lines);
        for (String line : lines) {
            System.out.println(line);
        }
        System.out.println("hashCode native: " + Modifier.isNative(Object.class.getMethod("hashCode").getModifiers()));
        Object o = new Object();
        System.out.println("hash is the identity hash: " + (o.hashCode() == System.identityHashCode(o)));
        Method hash = Object.class.getMethod("hashCode");
        System.out.println("hash by reflection: " + (((Integer) hash.invoke(o)) == System.identityHashCode(o)));
        System.out.println("String overrides: " + String.class.getMethod("hashCode").getDeclaringClass().getName());

        for (Class<?> c : new Class<?>[] {String.class, java.util.List.class, java.util.zip.CRC32.class, Main.class}) {
            Package p = c.getPackage();
            System.out.println(c.getName() + ": " + p);
            if (p == null) {
                continue;
            }
            System.out.println("  specification: " + p.getSpecificationTitle() + " | " + p.getSpecificationVersion()
                    + " | " + p.getSpecificationVendor());
            System.out.println("  implementation as the runtime's properties: "
                    + same(p.getImplementationTitle(), System.getProperty("java.runtime.name")) + " "
                    + same(p.getImplementationVersion(), System.getProperty("java.version")) + " "
                    + same(p.getImplementationVendor(), System.getProperty("java.vendor")));
            System.out.println("  sealed: " + p.isSealed());
            for (String v : new String[] {"1.7", "1.8", "1.8.0", "1.9", "2"}) {
                try {
                    System.out.println("  compatible with " + v + ": " + p.isCompatibleWith(v));
                } catch (NumberFormatException e) {
                    System.out.println("  compatible with " + v + ": " + e);
                }
            }
        }
    }

    static String same(String a, String b) {
        return a == null ? "none" : String.valueOf(a.equals(b));
    }
}
