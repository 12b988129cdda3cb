package java.sql;

import java.security.BasicPermission;

/**
 * The permission a security manager checks before DriverManager's log writer is set ("setLog"),
 * a driver is deregistered ("deregisterDriver"), a connection is aborted ("callAbort") or its
 * network timeout set ("setNetworkTimeout"), or the row sets' synchronization factory is set
 * ("setSyncFactory").
 */
public final class SQLPermission extends BasicPermission {
    private static final long serialVersionUID = -1439323187199563495L;

    public SQLPermission(String name) {
        super(name);
    }

    /** The actions are not used and should be null. */
    public SQLPermission(String name, String actions) {
        super(name, actions);
    }
}
