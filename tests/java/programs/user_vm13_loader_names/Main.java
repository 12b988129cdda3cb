// Class loaders find classes by binary name only: an array name or a name with '/' finds no class
// through loadClass, on every path of the delegation (the boot loader, the system class loader, a
// loader of its own), while Class.forName still makes array classes of any loader's element class.
public class Main {
    static class Plain extends ClassLoader {
        Plain(ClassLoader parent) {
            super(parent);
        }
    }

    static String outcome(ClassLoader loader, String name) {
        try {
            Class<?> c = loader.loadClass(name);
            return "class " + c.getName();
        } catch (ClassNotFoundException e) {
            return "ClassNotFoundException " + e.getMessage();
        }
    }

    public static void main(String[] args) throws Exception {
        ClassLoader system = ClassLoader.getSystemClassLoader();
        ClassLoader[] loaders = {system, new Plain(system), new Plain(null)};
        String[] kinds = {"system", "child of system", "child of boot"};
        String[] names = {
            "java.lang.String", "java/lang/String", "[Ljava.lang.String;", "[I", "Main", "Main$Plain", "Main/Plain",
            "[LMain;", "java.lang.String[]", "int",
        };
        for (int i = 0; i < loaders.length; i++) {
            for (String name : names) {
                System.out.println(kinds[i] + " loadClass " + name + ": " + outcome(loaders[i], name));
            }
        }

        for (String name : new String[] {"[Ljava.lang.String;", "[[I", "[LMain$Plain;", "[LMain/Plain;", "Main/Plain"}) {
            try {
                Class<?> c = Class.forName(name, false, system);
                System.out.println("forName " + name + ": " + c.getName() + ", same loader as Main "
                        + (c.getClassLoader() == Main.class.getClassLoader()));
            } catch (ClassNotFoundException e) {
                System.out.println("forName " + name + ": ClassNotFoundException " + e.getMessage());
            }
        }
    }
}
