package java.beans;

import java.util.Locale;

/** Names of bean methods. */
final class NameGenerator {
    private NameGenerator() {
    }

    /** The name with its first character in upper case. */
    static String capitalize(String name) {
        if (name == null || name.length() == 0) {
            return name;
        }
        return name.substring(0, 1).toUpperCase(Locale.ENGLISH) + name.substring(1);
    }
}
