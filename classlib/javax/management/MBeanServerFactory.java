package javax.management;

import java.util.ArrayList;
import javax.management.loading.ClassLoaderRepository;

/**
 * Makes bean servers, through the builder class the system property
 * "javax.management.builder.initial" names (MBeanServerBuilder by default), and keeps the ones made
 * by createMBeanServer until they are released.
 */
public class MBeanServerFactory {
    private static final ArrayList<MBeanServer> servers = new ArrayList<MBeanServer>();

    private MBeanServerFactory() {
    }

    public static void releaseMBeanServer(MBeanServer server) {
        synchronized (servers) {
            if (!servers.remove(server)) {
                throw new IllegalArgumentException("MBeanServer was not in list!");
            }
        }
    }

    public static MBeanServer createMBeanServer() {
        return createMBeanServer(null);
    }

    public static MBeanServer createMBeanServer(String domain) {
        MBeanServer server = newMBeanServer(domain);
        synchronized (servers) {
            servers.add(server);
        }
        return server;
    }

    public static MBeanServer newMBeanServer() {
        return newMBeanServer(null);
    }

    public static MBeanServer newMBeanServer(String domain) {
        MBeanServerBuilder builder = builder();
        MBeanServerDelegate delegate = builder.newMBeanServerDelegate();
        if (delegate == null) {
            throw new JMRuntimeException("MBeanServerBuilder.newMBeanServerDelegate() returned null");
        }
        MBeanServer server = builder.newMBeanServer(domain, null, delegate);
        if (server == null) {
            throw new JMRuntimeException("MBeanServerBuilder.newMBeanServer() returned null");
        }
        return server;
    }

    /** The servers made by createMBeanServer and not released, all of them when agentId is null. */
    public static ArrayList<MBeanServer> findMBeanServer(String agentId) {
        ArrayList<MBeanServer> found = new ArrayList<MBeanServer>();
        synchronized (servers) {
            for (MBeanServer server : servers) {
                if (agentId == null || agentId.equals(serverId(server))) {
                    found.add(server);
                }
            }
        }
        return found;
    }

    private static String serverId(MBeanServer server) {
        try {
            return (String) server.getAttribute(MBeanServerDelegate.DELEGATE_NAME, "MBeanServerId");
        } catch (JMException e) {
            return null;
        }
    }

    public static ClassLoaderRepository getClassLoaderRepository(MBeanServer server) {
        return server.getClassLoaderRepository();
    }

    private static MBeanServerBuilder builder() {
        String name = System.getProperty("javax.management.builder.initial");
        if (name == null || name.isEmpty()) {
            return new MBeanServerBuilder();
        }
        try {
            ClassLoader loader = Thread.currentThread().getContextClassLoader();
            Class<?> type = loader == null ? Class.forName(name) : Class.forName(name, true, loader);
            return (MBeanServerBuilder) type.newInstance();
        } catch (ClassNotFoundException e) {
            throw new JMRuntimeException("Failed to load MBeanServerBuilder class " + name + ": " + e);
        } catch (InstantiationException e) {
            throw new JMRuntimeException("Failed to instantiate a MBeanServerBuilder from " + name + ": " + e);
        } catch (IllegalAccessException e) {
            throw new JMRuntimeException("Failed to instantiate a MBeanServerBuilder from " + name + ": " + e);
        } catch (ClassCastException e) {
            throw new JMRuntimeException(name + " is not a MBeanServerBuilder");
        }
    }
}
