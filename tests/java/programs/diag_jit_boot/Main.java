import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.lang.reflect.Field;

/**
 * Defines BootJit in the boot loader (through Unsafe.defineClass without a loader) and runs it: the
 * compiled-code interface answers only classes of the boot loader.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        InputStream in = Main.class.getResourceAsStream("/BootJit.class");
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        byte[] b = new byte[4096];
        for (int n; (n = in.read(b)) > 0;) {
            bytes.write(b, 0, n);
        }
        in.close();
        Field f = sun.misc.Unsafe.class.getDeclaredField("theUnsafe");
        f.setAccessible(true);
        sun.misc.Unsafe unsafe = (sun.misc.Unsafe) f.get(null);
        byte[] code = bytes.toByteArray();
        Class<?> boot = unsafe.defineClass("BootJit", code, 0, code.length, null, null);
        boot.getMethod("main", String[].class).invoke(null, (Object) args);
    }
}
