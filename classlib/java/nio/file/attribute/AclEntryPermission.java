package java.nio.file.attribute;

/** The permissions an access-control entry names. */
public enum AclEntryPermission {
    READ_DATA,
    WRITE_DATA,
    APPEND_DATA,
    READ_NAMED_ATTRS,
    WRITE_NAMED_ATTRS,
    EXECUTE,
    DELETE_CHILD,
    READ_ATTRIBUTES,
    WRITE_ATTRIBUTES,
    DELETE,
    READ_ACL,
    WRITE_ACL,
    WRITE_OWNER,
    SYNCHRONIZE;

    /** READ_DATA as it reads for a directory. */
    public static final AclEntryPermission LIST_DIRECTORY = READ_DATA;
    /** WRITE_DATA as it reads for a directory. */
    public static final AclEntryPermission ADD_FILE = WRITE_DATA;
    /** APPEND_DATA as it reads for a directory. */
    public static final AclEntryPermission ADD_SUBDIRECTORY = APPEND_DATA;
}
