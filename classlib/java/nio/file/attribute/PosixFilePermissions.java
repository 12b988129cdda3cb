package java.nio.file.attribute;

import java.util.TreeSet;
import java.util.HashSet;
import java.util.Set;

public final class PosixFilePermissions {
    private static final PosixFilePermission[] ORDER = PosixFilePermission.values();
    private static final char[] LETTERS = {'r', 'w', 'x'};

    private PosixFilePermissions() {
    }

    /** The nine-letter form, as ls shows it: "rwxr-x---". */
    public static String toString(Set<PosixFilePermission> perms) {
        StringBuilder sb = new StringBuilder(9);
        for (int i = 0; i < ORDER.length; i++) {
            sb.append(perms.contains(ORDER[i]) ? LETTERS[i % 3] : '-');
        }
        return sb.toString();
    }

    public static Set<PosixFilePermission> fromString(String perms) {
        if (perms.length() != 9) {
            throw new IllegalArgumentException("Invalid mode");
        }
        Set<PosixFilePermission> result = new TreeSet<PosixFilePermission>();
        for (int i = 0; i < 9; i++) {
            char c = perms.charAt(i);
            if (c == LETTERS[i % 3]) {
                result.add(ORDER[i]);
            } else if (c != '-') {
                throw new IllegalArgumentException("Invalid mode");
            }
        }
        return result;
    }

    public static FileAttribute<Set<PosixFilePermission>> asFileAttribute(Set<PosixFilePermission> perms) {
        final Set<PosixFilePermission> copy = new HashSet<PosixFilePermission>(perms);
        for (PosixFilePermission p : copy) {
            if (p == null) {
                throw new NullPointerException();
            }
        }
        return new FileAttribute<Set<PosixFilePermission>>() {
            @Override
            public String name() {
                return "posix:permissions";
            }

            @Override
            public Set<PosixFilePermission> value() {
                return java.util.Collections.unmodifiableSet(copy);
            }
        };
    }
}
