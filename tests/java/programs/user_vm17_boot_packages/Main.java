import java.util.HashSet;
import java.util.Set;

/**
 * Boot packages that no class of has been used yet: found by name and listed all the same, with
 * the runtime's attributes, by Package and by loaders whose ancestors end at the boot loader; and
 * no package for the classes of the unnamed package (Java 8's answer, which later releases changed).
 */
public class Main {
    /** Packages of the class library that nothing here uses by class before asking for them. */
    static final String[] UNTOUCHED = {"java.beans", "java.util.prefs", "java.util.logging", "java.sql",
            "javax.crypto.spec", "java.time.chrono", "java.awt.image", "javax.xml.parsers", "java.nio.file.attribute",
            "javax.security.auth.x500"};

    /** Names that are no package: no class of the image lies directly in them. */
    static final String[] NONE = {"java", "javax", "java.nosuch", "java.beans.", "java.beans.Introspector", "java.lang.Obj"};

    /** A loader that shows its protected package queries. */
    static final class Probe extends ClassLoader {
        Probe(ClassLoader parent) {
            super(parent);
        }

        Package find(String name) {
            return getPackage(name);
        }

        Set<String> names() {
            Set<String> names = new HashSet<String>();
            for (Package p : getPackages()) {
                names.add(p.getName());
            }
            return names;
        }
    }

    public static void main(String[] args) {
        System.out.println("-- by name, before any class of them is used");
        for (String name : UNTOUCHED) {
            Package p = Package.getPackage(name);
            System.out.println(name + ": " + (p == null ? "null" : p.getName() + " sealed=" + p.isSealed()));
        }
        for (String name : NONE) {
            System.out.println(name + ": " + Package.getPackage(name));
        }

        System.out.println("-- listed");
        Set<String> listed = new HashSet<String>();
        for (Package p : Package.getPackages()) {
            listed.add(p.getName());
        }
        for (String name : UNTOUCHED) {
            System.out.println(name + ": " + listed.contains(name));
        }
        for (String name : NONE) {
            System.out.println(name + ": " + listed.contains(name));
        }

        System.out.println("-- the runtime's attributes");
        Package beans = Package.getPackage("java.beans");
        System.out.println(beans.getSpecificationTitle().equals(System.getProperty("java.specification.name"))
                && beans.getSpecificationVersion().equals(System.getProperty("java.specification.version"))
                && beans.getImplementationVersion().equals(System.getProperty("java.version")));
        System.out.println(beans.isCompatibleWith("1.8") + " " + beans.isCompatibleWith("1.9"));

        System.out.println("-- loaders, each parent first");
        ClassLoader system = ClassLoader.getSystemClassLoader();
        ClassLoader[] parents = {system, system.getParent(), null};
        for (ClassLoader parent : parents) {
            Probe probe = new Probe(parent);
            Set<String> names = probe.names();
            StringBuilder line = new StringBuilder();
            for (String name : new String[] {"java.util.prefs", "javax.crypto.spec", "java.sql", "java.nosuch"}) {
                Package p = probe.find(name);
                line.append(name).append('=').append(p == null ? "-" : p == Package.getPackage(name) ? "same" : "other")
                        .append(names.contains(name) ? "/listed " : " ");
            }
            System.out.println(line.toString().trim());
        }

        System.out.println("-- the unnamed package has no Package");
        System.out.println(Main.class.getPackage() + " " + Probe.class.getPackage() + " " + Main[].class.getPackage());
        System.out.println(Package.getPackage("") + " " + new Probe(system).find(""));
    }
}
