package java.io;

import java.security.Permission;
import java.security.PermissionCollection;
import sun.security.util.ActionList;

/**
 * Access to files: a path ("/dir/file"), every entry of a directory ("/dir/*"), everything below a
 * directory ("/dir/-") or "<<ALL FILES>>", with the actions read, write, execute, delete and
 * readlink. Paths are compared in their canonical form.
 */
public final class FilePermission extends Permission implements Serializable {
    private static final long serialVersionUID = 7930732926638008763L;
    private static final String[] WORDS = {"read", "write", "execute", "delete", "readlink"};
    private static final int ALL = 31;

    private transient int mask;
    private transient boolean directory;
    private transient boolean recursive;
    private transient String cpath;
    private String actions;

    public FilePermission(String path, String actions) {
        super(path);
        init(ActionList.parse(actions, WORDS));
    }

    private void init(int m) {
        if ((m & ALL) != m || m == 0) {
            throw new IllegalArgumentException("invalid actions mask");
        }
        String name = getName();
        if (name == null) {
            throw new NullPointerException("name can't be null");
        }
        mask = m;
        if (name.equals("<<ALL FILES>>")) {
            directory = true;
            recursive = true;
            cpath = "";
            return;
        }
        String path = canonical(name);
        int len = path.length();
        char last = len > 0 ? path.charAt(len - 1) : 0;
        if (len > 1 && path.charAt(len - 2) == File.separatorChar && (last == '-' || last == '*')) {
            directory = true;
            recursive = last == '-';
            path = path.substring(0, len - 1);
        }
        cpath = path;
    }

    /** The canonical form of the name; a trailing "*" is kept as it is, the name itself when it cannot be made. */
    private static String canonical(String name) {
        try {
            if (name.endsWith("*")) {
                String path = new File(name.substring(0, name.length() - 1) + "-").getCanonicalPath();
                return path.substring(0, path.length() - 1) + "*";
            }
            return new File(name).getCanonicalPath();
        } catch (IOException e) {
            return name;
        }
    }

    int getMask() {
        return mask;
    }

    public boolean implies(Permission p) {
        if (!(p instanceof FilePermission)) {
            return false;
        }
        FilePermission that = (FilePermission) p;
        return (mask & that.mask) == that.mask && impliesIgnoreMask(that);
    }

    /** Whether this path covers that one, whatever the actions. */
    boolean impliesIgnoreMask(FilePermission that) {
        if (directory) {
            if (recursive) {
                if (that.directory) {
                    return that.cpath.length() >= cpath.length() && that.cpath.startsWith(cpath);
                }
                return that.cpath.length() > cpath.length() && that.cpath.startsWith(cpath);
            }
            if (that.directory) {
                return !that.recursive && cpath.equals(that.cpath);
            }
            int last = that.cpath.lastIndexOf(File.separatorChar);
            return last != -1 && cpath.length() == last + 1 && cpath.regionMatches(0, that.cpath, 0, last + 1);
        }
        return !that.directory && cpath.equals(that.cpath);
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof FilePermission)) {
            return false;
        }
        FilePermission that = (FilePermission) obj;
        return mask == that.mask && cpath.equals(that.cpath) && directory == that.directory
                && recursive == that.recursive;
    }

    public int hashCode() {
        return 0;
    }

    public String getActions() {
        if (actions == null) {
            actions = ActionList.format(mask, WORDS);
        }
        return actions;
    }

    public PermissionCollection newPermissionCollection() {
        return new FilePermissionCollection();
    }
}

/** File permissions; a target is implied when the actions of the entries covering it add up to its own. */
final class FilePermissionCollection extends sun.security.util.ActionMaskCollection implements java.io.Serializable {
    private static final long serialVersionUID = 1L;

    FilePermissionCollection() {
        super(FilePermission.class);
    }

    protected int mask(Permission p) {
        return ((FilePermission) p).getMask();
    }

    protected boolean covers(Permission held, Permission asked) {
        return ((FilePermission) held).impliesIgnoreMask((FilePermission) asked);
    }
}
