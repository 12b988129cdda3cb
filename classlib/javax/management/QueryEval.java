package javax.management;

/** The base of query parts: knows, per thread, the server a query is being applied in. */
public abstract class QueryEval implements java.io.Serializable {
    private static final long serialVersionUID = 2675899265640874796L;

    private static final ThreadLocal<MBeanServer> server = new ThreadLocal<MBeanServer>();

    public void setMBeanServer(MBeanServer s) {
        server.set(s);
    }

    public static MBeanServer getMBeanServer() {
        return server.get();
    }

    static void setServer(MBeanServer s) {
        server.set(s);
    }
}
