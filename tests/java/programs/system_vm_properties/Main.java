/** The VM's own system properties: its fixed values, -D options of the VM and the built-in ones. */
public class Main {
    public static void main(String[] args) {
        String[] keys = {"java.version", "java.vm.name", "java.vm.version", "java.vm.info",
            "java.vm.specification.version", "java.specification.version", "java.class.version",
            "java.runtime.version", "kelvra.version", "kelvra.release", "kelvra.buildnumber",
            "javax.realtime.version", "os.arch", "file.separator", "path.separator",
            "kelvra.byte_order", "kelvra.word_size", "sun.arch.data.model", "sun.cpu.isalist",
            "sun.nio.MaxDirectMemorySize",
            "nsys.plain", "nsys.empty", "nsys.twice", "nsys.app"};
        for (int i = 0; i < keys.length; i++) {
            System.out.println(keys[i] + "=" + System.getProperty(keys[i]));
        }
        String cp = System.getProperty("java.class.path");
        System.out.println("java.class.path ends with classes " + (cp != null && cp.endsWith("classes")));
        String dir = System.getProperty("user.dir");
        System.out.println("user.dir absolute " + (dir != null && dir.startsWith("/")));
        System.out.println("java.vendor is java.vm.vendor "
                + System.getProperty("java.vendor").equals(System.getProperty("java.vm.vendor")));
        System.out.println("arguments " + args.length + " " + (args.length > 0 ? args[0] : ""));
    }
}
