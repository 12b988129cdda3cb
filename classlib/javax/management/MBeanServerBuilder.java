package javax.management;

/** Makes the bean servers and delegates of MBeanServerFactory. */
public class MBeanServerBuilder {
    public MBeanServerBuilder() {
    }

    public MBeanServerDelegate newMBeanServerDelegate() {
        return new MBeanServerDelegate();
    }

    public MBeanServer newMBeanServer(String defaultDomain, MBeanServer outer, MBeanServerDelegate delegate) {
        return new LocalMBeanServer(defaultDomain, outer, delegate);
    }
}
