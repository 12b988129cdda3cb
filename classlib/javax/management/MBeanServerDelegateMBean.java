package javax.management;

/** The attributes of a bean server's delegate. */
public interface MBeanServerDelegateMBean {
    String getMBeanServerId();

    String getSpecificationName();

    String getSpecificationVersion();

    String getSpecificationVendor();

    String getImplementationName();

    String getImplementationVersion();

    String getImplementationVendor();
}
