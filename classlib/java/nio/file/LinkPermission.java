package java.nio.file;

import java.security.BasicPermission;

/** The permission to create a link: "hard" or "symbolic"; it has no actions. */
public final class LinkPermission extends BasicPermission {
    private static final long serialVersionUID = -1441492453772213220L;

    private static String checkName(String name) {
        if (!name.equals("hard") && !name.equals("symbolic")) {
            throw new IllegalArgumentException("name: " + name);
        }
        return name;
    }

    public LinkPermission(String name) {
        super(name);
        checkName(name);
    }

    public LinkPermission(String name, String actions) {
        super(name);
        checkName(name);
        if (actions != null && actions.length() > 0) {
            throw new IllegalArgumentException("actions: " + actions);
        }
    }
}
