package sun.nio.fs;

import java.io.IOException;
import java.nio.file.attribute.BasicFileAttributeView;
import java.nio.file.attribute.BasicFileAttributes;
import java.nio.file.attribute.FileOwnerAttributeView;
import java.nio.file.attribute.FileTime;
import java.nio.file.attribute.GroupPrincipal;
import java.nio.file.attribute.PosixFileAttributeView;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.UserPrincipal;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.TimeUnit;

/** The attribute views basic, posix, unix and owner, by type and by attribute name. */
final class UnixFileAttributeViews {
    private static final List<String> BASIC = Arrays.asList("lastModifiedTime", "lastAccessTime", "creationTime",
            "size", "isRegularFile", "isDirectory", "isSymbolicLink", "isOther", "fileKey");
    private static final List<String> POSIX = Arrays.asList("permissions", "owner", "group");
    private static final List<String> UNIX = Arrays.asList("mode", "ino", "dev", "rdev", "nlink", "uid", "gid", "ctime");

    private UnixFileAttributeViews() {
    }

    static class Basic implements BasicFileAttributeView {
        final UnixPath file;
        final boolean followLinks;

        Basic(UnixPath file, boolean followLinks) {
            this.file = file;
            this.followLinks = followLinks;
        }

        @Override
        public String name() {
            return "basic";
        }

        UnixFileAttributes read() throws IOException {
            try {
                return UnixFileAttributes.get(file, followLinks);
            } catch (UnixException e) {
                throw e.translate(file);
            }
        }

        @Override
        public BasicFileAttributes readAttributes() throws IOException {
            return read();
        }

        /** Sets the given times (a null one keeps its value); the creation time cannot be set here. */
        @Override
        public void setTimes(FileTime lastModifiedTime, FileTime lastAccessTime, FileTime createTime)
                throws IOException {
            if (lastModifiedTime == null && lastAccessTime == null) {
                return;
            }
            if (lastModifiedTime == null || lastAccessTime == null) {
                UnixFileAttributes attrs = read();
                if (lastModifiedTime == null) {
                    lastModifiedTime = attrs.lastModifiedTime();
                }
                if (lastAccessTime == null) {
                    lastAccessTime = attrs.lastAccessTime();
                }
            }
            try {
                UnixNativeDispatcher.utimes(file, lastAccessTime.to(TimeUnit.MICROSECONDS),
                        lastModifiedTime.to(TimeUnit.MICROSECONDS));
            } catch (UnixException e) {
                throw e.translate(file);
            }
        }
    }

    static class Posix extends Basic implements PosixFileAttributeView {
        Posix(UnixPath file, boolean followLinks) {
            super(file, followLinks);
        }

        @Override
        public String name() {
            return "posix";
        }

        @Override
        public UnixFileAttributes readAttributes() throws IOException {
            return read();
        }

        void chmod(int mode) throws IOException {
            try {
                UnixNativeDispatcher.chmod(file, mode);
            } catch (UnixException e) {
                throw e.translate(file);
            }
        }

        void chown(int uid, int gid) throws IOException {
            try {
                UnixNativeDispatcher.chown(file, uid, gid, followLinks);
            } catch (UnixException e) {
                throw e.translate(file);
            }
        }

        @Override
        public void setPermissions(Set<PosixFilePermission> perms) throws IOException {
            chmod(UnixFileAttributes.modeOf(perms));
        }

        @Override
        public void setOwner(UserPrincipal owner) throws IOException {
            if (owner == null) {
                throw new NullPointerException("'owner' is null");
            }
            if (!(owner instanceof UnixUserPrincipals.User)) {
                throw new java.nio.file.ProviderMismatchException();
            }
            if (owner instanceof UnixUserPrincipals.Group) {
                throw new IOException("'owner' parameter can't be a group");
            }
            chown(((UnixUserPrincipals.User) owner).uid(), -1);
        }

        @Override
        public UserPrincipal getOwner() throws IOException {
            return read().owner();
        }

        @Override
        public void setGroup(GroupPrincipal group) throws IOException {
            if (group == null) {
                throw new NullPointerException("'owner' is null");
            }
            if (!(group instanceof UnixUserPrincipals.Group)) {
                throw new java.nio.file.ProviderMismatchException();
            }
            chown(-1, ((UnixUserPrincipals.Group) group).gid());
        }
    }

    static final class Owner implements FileOwnerAttributeView {
        private final Posix view;

        Owner(UnixPath file, boolean followLinks) {
            view = new Posix(file, followLinks);
        }

        @Override
        public String name() {
            return "owner";
        }

        @Override
        public UserPrincipal getOwner() throws IOException {
            return view.getOwner();
        }

        @Override
        public void setOwner(UserPrincipal owner) throws IOException {
            view.setOwner(owner);
        }
    }

    /** The names a view offers, in the order "*" lists them; null for an unknown view. */
    private static List<List<String>> namesOf(String view) {
        if (view.equals("basic")) {
            return Arrays.asList(BASIC);
        }
        if (view.equals("posix")) {
            return Arrays.asList(BASIC, POSIX);
        }
        if (view.equals("unix")) {
            return Arrays.asList(BASIC, POSIX, UNIX);
        }
        if (view.equals("owner")) {
            return Arrays.asList(Arrays.asList("owner"));
        }
        return null;
    }

    private static Object value(UnixFileAttributes a, String name) {
        switch (name) {
            case "lastModifiedTime": return a.lastModifiedTime();
            case "lastAccessTime": return a.lastAccessTime();
            case "creationTime": return a.creationTime();
            case "size": return a.size();
            case "isRegularFile": return a.isRegularFile();
            case "isDirectory": return a.isDirectory();
            case "isSymbolicLink": return a.isSymbolicLink();
            case "isOther": return a.isOther();
            case "fileKey": return a.fileKey();
            case "permissions": return a.permissions();
            case "owner": return a.owner();
            case "group": return a.group();
            case "mode": return a.mode();
            case "ino": return a.ino();
            case "dev": return a.dev();
            case "rdev": return a.rdev();
            case "nlink": return a.nlink();
            case "uid": return a.uid();
            case "gid": return a.gid();
            case "ctime": return a.ctime();
            default: throw new AssertionError(name);
        }
    }

    private static String viewOf(String attribute) {
        int colon = attribute.indexOf(':');
        return colon < 0 ? "basic" : attribute.substring(0, colon);
    }

    private static String nameOf(String attribute) {
        int colon = attribute.indexOf(':');
        return colon < 0 ? attribute : attribute.substring(colon + 1);
    }

    private static List<List<String>> checkedNames(String view) {
        List<List<String>> names = namesOf(view);
        if (names == null) {
            throw new UnsupportedOperationException("View '" + view + "' not available");
        }
        return names;
    }

    /** "view:name,name" or "view:*" (view basic when left out) as a map of name to value. */
    static Map<String, Object> read(UnixPath file, String attributes, boolean followLinks) throws IOException {
        String view = viewOf(attributes);
        List<List<String>> names = checkedNames(view);
        String[] wanted = nameOf(attributes).split(",");
        boolean all = false;
        for (String w : wanted) {
            if (w.equals("*")) {
                all = true;
                continue;
            }
            boolean known = false;
            for (List<String> group : names) {
                known |= group.contains(w);
            }
            if (!known) {
                throw new IllegalArgumentException("'" + w + "' not recognized");
            }
        }
        UnixFileAttributes a = new Basic(file, followLinks).read();
        Map<String, Object> result = new HashMap<String, Object>();
        for (List<String> group : names) {
            for (String name : group) {
                if (all || Arrays.asList(wanted).contains(name)) {
                    result.put(name, value(a, name));
                }
            }
        }
        return result;
    }

    @SuppressWarnings("unchecked")
    static void set(UnixPath file, String attribute, Object value, boolean followLinks) throws IOException {
        String view = viewOf(attribute);
        String name = nameOf(attribute);
        List<List<String>> names = checkedNames(view);
        Posix posix = new Posix(file, followLinks);
        boolean inView = false;
        for (List<String> group : names) {
            inView |= group.contains(name);
        }
        if (inView) {
            switch (name) {
                case "lastModifiedTime":
                    posix.setTimes((FileTime) value, null, null);
                    return;
                case "lastAccessTime":
                    posix.setTimes(null, (FileTime) value, null);
                    return;
                case "creationTime":
                    posix.setTimes(null, null, (FileTime) value);
                    return;
                case "permissions":
                    posix.setPermissions((Set<PosixFilePermission>) value);
                    return;
                case "owner":
                    posix.setOwner((UserPrincipal) value);
                    return;
                case "group":
                    posix.setGroup((GroupPrincipal) value);
                    return;
                case "mode":
                    posix.chmod((Integer) value);
                    return;
                case "uid":
                    posix.chown((Integer) value, -1);
                    return;
                case "gid":
                    posix.chown(-1, (Integer) value);
                    return;
                default:
                    break;
            }
        }
        throw new IllegalArgumentException("'" + view + ":" + name + "' not recognized");
    }
}
