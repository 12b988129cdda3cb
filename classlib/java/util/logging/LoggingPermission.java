package java.util.logging;

import java.security.BasicPermission;

/** The permission to control the logging configuration; its only name is "control". */
public final class LoggingPermission extends BasicPermission {
    private static final long serialVersionUID = 63564341580231582L;

    /** name must be "control", actions null or empty. */
    public LoggingPermission(String name, String actions) throws IllegalArgumentException {
        super(name);
        if (!name.equals("control")) throw new IllegalArgumentException("name: " + name);
        if (actions != null && actions.length() > 0) throw new IllegalArgumentException("actions: " + actions);
    }
}
