package java.lang.management;

import javax.management.ObjectName;

/** A management bean of the platform, named by an object name. */
public interface PlatformManagedObject {
    ObjectName getObjectName();
}
