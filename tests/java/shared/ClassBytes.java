import java.io.ByteArrayOutputStream;
import java.io.InputStream;

// The bytes of a class file on the test's class path, for programs that define classes themselves.
public final class ClassBytes {
    private ClassBytes() {
    }

    public static byte[] of(String name) throws Exception {
        InputStream in = ClassBytes.class.getResourceAsStream("/" + name.replace('.', '/') + ".class");
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buffer = new byte[4096];
        for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
        in.close();
        return out.toByteArray();
    }
}
