import org.apache.commons.lang3.StringUtils;
import local.pkg.Helper;
import org.apache.commons.lang3.text.WordUtils;

/**
 * The package of classes from a jar carries the jar manifest's Specification-* and Implementation-*
 * attributes; a package of the program's own directory has none.
 */
public class Main {
    static void show(Package p) {
        System.out.println(p + " | " + p.getName() + " | " + p.getSpecificationTitle() + " | "
                + p.getSpecificationVersion() + " | " + p.getSpecificationVendor() + " | "
                + p.getImplementationTitle() + " | " + p.getImplementationVersion() + " | sealed "
                + p.isSealed());
    }

    static void compatible(Package p, String desired) {
        try {
            System.out.println("compatible with " + desired + ": " + p.isCompatibleWith(desired));
        } catch (NumberFormatException e) {
            System.out.println("compatible with " + desired + ": " + e);
        }
    }

    public static void main(String[] args) {
        Package lang = StringUtils.class.getPackage();
        show(lang);
        show(WordUtils.class.getPackage());
        System.out.println("same package object: " + (lang == StringUtils.class.getPackage()));
        System.out.println("Package.getPackage: " + (Package.getPackage("org.apache.commons.lang3") == lang));
        for (String v : new String[] {"3", "3.12", "3.12.0", "3.11.9", "3.13", "4", "2.99", "x", "3.-1", ""}) {
            compatible(lang, v);
        }
        show(Helper.class.getPackage());
        compatible(Helper.class.getPackage(), "1");
    }
}
