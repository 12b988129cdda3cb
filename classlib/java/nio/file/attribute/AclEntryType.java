package java.nio.file.attribute;

/** Whether an access-control entry grants, denies, audits or alarms. */
public enum AclEntryType {
    ALLOW,
    DENY,
    AUDIT,
    ALARM
}
