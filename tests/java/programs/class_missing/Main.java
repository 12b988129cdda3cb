import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;

// Classes defined by a loader of the program reach a class that loader cannot find, once per kind
// of instruction: each use throws a catchable NoClassDefFoundError naming the class, the first
// time and again. A class of the class path meets a class whose file was deleted the same way.
public class Main {
    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[4096];
        int n;
        while ((n = in.read(buf)) > 0) {
            out.write(buf, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    /** Defines the nested classes of Cases from their class files; knows no other class of the program. */
    static class CasesLoader extends ClassLoader {
        CasesLoader() {
            super(null);
        }

        protected Class<?> findClass(String name) throws ClassNotFoundException {
            InputStream in = name.startsWith("Cases$") ? Main.class.getResourceAsStream("/" + name + ".class") : null;
            if (in == null) {
                throw new ClassNotFoundException(name);
            }
            try {
                byte[] b = readAll(in);
                return defineClass(name, b, 0, b.length);
            } catch (IOException e) {
                throw new ClassNotFoundException(name, e);
            }
        }
    }

    public static void main(String[] args) throws Exception {
        String[] kinds = {"GetStatic", "PutStatic", "GetField", "PutField", "InvokeStatic", "InvokeVirtual",
                          "InvokeInterface", "New", "ANewArray", "CheckCast", "InstanceOf", "LdcClass"};
        CasesLoader loader = new CasesLoader();
        for (String kind : kinds) {
            Runnable r = (Runnable) loader.loadClass("Cases$" + kind).newInstance();
            StringBuilder line = new StringBuilder(kind).append(':');
            for (int attempt = 0; attempt < 2; attempt++) {
                try {
                    r.run();
                    line.append(" no error");
                } catch (NoClassDefFoundError e) {
                    line.append(' ').append(e.getClass().getName()).append(' ').append(e.getMessage());
                }
            }
            System.out.println(line);
        }
        ((Runnable) loader.loadClass("Cases$CaughtInside").newInstance()).run();
        String dir = System.getProperty("java.class.path").split(File.pathSeparator)[0];
        new File(dir, "Deleted.class").delete();
        try {
            new OnClassPath().run();
            System.out.println("class path: no error");
        } catch (NoClassDefFoundError e) {
            System.out.println("class path: " + e.getClass().getName() + " " + e.getMessage());
        }
        System.out.println("still running");
    }
}
