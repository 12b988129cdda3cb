import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;
import javax.management.*;

/** A bean server with standard and dynamic beans: registration, attributes, operations, notifications, queries. */
public class Main {
    public interface CacheMBean {
        int getSize();

        String getName();

        void setName(String name);

        boolean isEnabled();

        void setEnabled(boolean enabled);

        void setLimit(long limit);

        void clear();

        int add(String key, int count);

        String fail(String how) throws java.io.IOException;
    }

    public static class Cache extends NotificationBroadcasterSupport implements CacheMBean, MBeanRegistration {
        private String name = "first";
        private boolean enabled;
        private int size = 3;
        long limit;
        private long sequence;

        public Cache() {
        }

        public Cache(String name) {
            this.name = name;
        }

        public int getSize() {
            return size;
        }

        public String getName() {
            return name;
        }

        public void setName(String name) {
            String old = this.name;
            this.name = name;
            sendNotification(new AttributeChangeNotification(this, ++sequence, 0, "Name changed", "Name", "java.lang.String",
                old, name));
        }

        public boolean isEnabled() {
            return enabled;
        }

        public void setEnabled(boolean enabled) {
            this.enabled = enabled;
        }

        public void setLimit(long limit) {
            this.limit = limit;
        }

        public void clear() {
            size = 0;
            sendNotification(new Notification("cache.cleared", this, ++sequence, 0, "cleared " + name));
        }

        public int add(String key, int count) {
            size += count;
            return size;
        }

        public String fail(String how) throws java.io.IOException {
            if (how.equals("io")) {
                throw new java.io.IOException("disk gone");
            } else if (how.equals("state")) {
                throw new IllegalStateException("bad state");
            } else if (how.equals("error")) {
                throw new AssertionError("broken");
            }
            return how;
        }

        public MBeanNotificationInfo[] getNotificationInfo() {
            return new MBeanNotificationInfo[] {new MBeanNotificationInfo(new String[] {"cache.cleared"},
                Notification.class.getName(), "The cache was emptied")};
        }

        public ObjectName preRegister(MBeanServer server, ObjectName name) throws Exception {
            System.out.println("preRegister " + name);
            return name != null ? name : new ObjectName("app:type=Cache,name=" + this.name);
        }

        public void postRegister(Boolean done) {
            System.out.println("postRegister " + done);
        }

        public void preDeregister() {
            System.out.println("preDeregister");
        }

        public void postDeregister() {
            System.out.println("postDeregister");
        }
    }

    // Not compliant: the interface's name does not follow the class's.
    public interface WrongNameMBean {
        int getX();
    }

    public static class Wrong implements WrongNameMBean {
        public int getX() {
            return 1;
        }
    }

    public interface ClashMBean {
        boolean isOn();

        boolean getOn();
    }

    public static class Clash implements ClashMBean {
        public boolean isOn() {
            return true;
        }

        public boolean getOn() {
            return true;
        }
    }

    public interface MismatchMBean {
        int getLevel();

        void setLevel(long level);
    }

    public static class Mismatch implements MismatchMBean {
        public int getLevel() {
            return 1;
        }

        public void setLevel(long level) {
        }
    }

    /** A dynamic bean with one read-only attribute per constructor argument. */
    public static class Settings implements DynamicMBean {
        private final String[] keys;

        Settings(String... keys) {
            this.keys = keys;
        }

        public Object getAttribute(String attribute) throws AttributeNotFoundException {
            if (!Arrays.asList(keys).contains(attribute)) {
                throw new AttributeNotFoundException(attribute);
            }
            return attribute.length();
        }

        public void setAttribute(Attribute attribute) throws AttributeNotFoundException {
            throw new AttributeNotFoundException("read-only " + attribute.getName());
        }

        public AttributeList getAttributes(String[] attributes) {
            AttributeList list = new AttributeList();
            for (String attribute : attributes) {
                try {
                    list.add(new Attribute(attribute, getAttribute(attribute)));
                } catch (AttributeNotFoundException e) {
                    // left out
                }
            }
            return list;
        }

        public AttributeList setAttributes(AttributeList attributes) {
            return new AttributeList();
        }

        public Object invoke(String actionName, Object[] params, String[] signature) throws ReflectionException {
            if (actionName.equals("keys")) {
                return Arrays.asList(keys).toString();
            }
            throw new ReflectionException(new NoSuchMethodException(actionName));
        }

        public MBeanInfo getMBeanInfo() {
            MBeanAttributeInfo[] attributes = new MBeanAttributeInfo[keys.length];
            for (int i = 0; i < keys.length; i++) {
                attributes[i] = new MBeanAttributeInfo(keys[i], "java.lang.Integer", "length of " + keys[i], true, false, false);
            }
            return new MBeanInfo(Settings.class.getName(), "settings", attributes, null, null, null);
        }
    }

    static List<String> sorted(Set<?> set) {
        List<String> names = new ArrayList<String>();
        for (Object element : set) {
            names.add(element.toString());
        }
        Collections.sort(names);
        return names;
    }

    static void attempt(String what, Action action) {
        try {
            System.out.println(what + " -> " + action.run());
        } catch (Throwable e) {
            System.out.println(what + " -> " + e + (e.getCause() != null && e.getCause() != e ? " cause " + e.getCause() : ""));
        }
    }

    interface Action {
        Object run() throws Exception;
    }

    public static void main(String[] args) throws Exception {
        final MBeanServer server = MBeanServerFactory.newMBeanServer();
        System.out.println("default domain " + server.getDefaultDomain() + " count " + server.getMBeanCount()
            + " domains " + Arrays.toString(server.getDomains()));
        System.out.println("delegate " + server.getAttribute(MBeanServerDelegate.DELEGATE_NAME, "SpecificationName") + " "
            + server.getAttribute(MBeanServerDelegate.DELEGATE_NAME, "SpecificationVersion"));

        final List<String> events = new ArrayList<String>();
        NotificationListener recorder = new NotificationListener() {
            public void handleNotification(Notification n, Object handback) {
                String line = handback + ": " + n.getType() + " from " + n.getSource() + " #" + n.getSequenceNumber()
                    + " " + n.getMessage();
                if (n instanceof MBeanServerNotification) {
                    line += " bean " + ((MBeanServerNotification) n).getMBeanName();
                }
                if (n instanceof AttributeChangeNotification) {
                    AttributeChangeNotification change = (AttributeChangeNotification) n;
                    line += " " + change.getAttributeName() + " " + change.getOldValue() + " -> " + change.getNewValue();
                }
                events.add(line);
            }
        };
        server.addNotificationListener(MBeanServerDelegate.DELEGATE_NAME, recorder, null, "delegate");

        final Cache cache = new Cache();
        ObjectInstance instance = server.registerMBean(cache, null);
        System.out.println("registered " + instance + " count " + server.getMBeanCount());
        final ObjectName name = instance.getObjectName();
        final ObjectName other = new ObjectName(":type=Cache,name=second");
        System.out.println("created " + server.createMBean(Cache.class.getName(), other, new Object[] {"second"},
            new String[] {"java.lang.String"}));
        System.out.println("is registered " + server.isRegistered(new ObjectName("DefaultDomain:name=second,type=Cache"))
            + " " + server.isRegistered(new ObjectName("app:type=Cache,name=none")));
        System.out.println("instance of " + server.isInstanceOf(name, Cache.class.getName()) + " "
            + server.isInstanceOf(name, CacheMBean.class.getName()) + " "
            + server.isInstanceOf(name, NotificationBroadcaster.class.getName()) + " "
            + server.isInstanceOf(name, "java.lang.String"));

        System.out.println("Size " + server.getAttribute(name, "Size") + " Name " + server.getAttribute(name, "Name")
            + " Enabled " + server.getAttribute(name, "Enabled"));
        server.addNotificationListener(name, recorder, null, "cache");
        NotificationFilterSupport clearedOnly = new NotificationFilterSupport();
        clearedOnly.enableType("cache.");
        server.addNotificationListener(name, recorder, clearedOnly, "cleared-only");
        server.setAttribute(name, new Attribute("Name", "renamed"));
        server.setAttribute(name, new Attribute("Enabled", true));
        server.setAttribute(name, new Attribute("Limit", 99L));
        System.out.println("after set: Name " + server.getAttribute(name, "Name") + " Enabled "
            + server.getAttribute(name, "Enabled") + " limit " + cache.limit);
        AttributeList got = server.getAttributes(name, new String[] {"Size", "Missing", "Name", "Limit"});
        System.out.println("getAttributes " + got);
        AttributeList set = server.setAttributes(name, new AttributeList(Arrays.asList(new Attribute("Name", "again"),
            new Attribute("Size", 5), new Attribute("Enabled", false))));
        System.out.println("setAttributes " + set);
        System.out.println("invoke add " + server.invoke(name, "add", new Object[] {"k", 4}, new String[] {"java.lang.String", "int"}));
        server.invoke(name, "clear", null, null);
        server.removeNotificationListener(name, recorder, clearedOnly, "cleared-only");
        server.invoke(name, "clear", new Object[0], new String[0]);
        server.removeNotificationListener(name, recorder);

        attempt("missing attribute", new Action() { public Object run() throws Exception { return server.getAttribute(name, "Nothing"); } });
        attempt("write-only attribute", new Action() { public Object run() throws Exception { return server.getAttribute(name, "Limit"); } });
        attempt("read-only attribute", new Action() { public Object run() throws Exception { server.setAttribute(name, new Attribute("Size", 1)); return "set"; } });
        attempt("wrong type", new Action() { public Object run() throws Exception { server.setAttribute(name, new Attribute("Name", 5)); return "set"; } });
        attempt("unknown bean", new Action() { public Object run() throws Exception { return server.getAttribute(new ObjectName("x:y=z"), "Size"); } });
        attempt("null name", new Action() { public Object run() throws Exception { return server.getAttribute(null, "Size"); } });
        attempt("unknown operation", new Action() { public Object run() throws Exception { return server.invoke(name, "nothing", null, null); } });
        attempt("no such operation", new Action() { public Object run() throws Exception { return server.invoke(name, "add", new Object[] {"k"}, new String[] {"java.lang.String"}); } });
        attempt("checked exception", new Action() { public Object run() throws Exception { return server.invoke(name, "fail", new Object[] {"io"}, new String[] {"java.lang.String"}); } });
        attempt("runtime exception", new Action() { public Object run() throws Exception { return server.invoke(name, "fail", new Object[] {"state"}, new String[] {"java.lang.String"}); } });
        attempt("error", new Action() { public Object run() throws Exception { return server.invoke(name, "fail", new Object[] {"error"}, new String[] {"java.lang.String"}); } });
        attempt("fine", new Action() { public Object run() throws Exception { return server.invoke(name, "fail", new Object[] {"fine"}, new String[] {"java.lang.String"}); } });
        attempt("twice", new Action() { public Object run() throws Exception { return server.registerMBean(new Cache(), name); } });
        attempt("pattern name", new Action() { public Object run() throws Exception { return server.registerMBean(new Settings(), new ObjectName("app:*")); } });
        attempt("reserved domain", new Action() { public Object run() throws Exception { return server.registerMBean(new Settings(), new ObjectName("JMImplementation:type=Mine")); } });
        attempt("unregister delegate", new Action() { public Object run() throws Exception { server.unregisterMBean(MBeanServerDelegate.DELEGATE_NAME); return "done"; } });
        attempt("not compliant", new Action() { public Object run() throws Exception { return server.registerMBean(new Object(), new ObjectName("app:type=Object")); } });
        attempt("wrong interface name", new Action() { public Object run() throws Exception { return server.registerMBean(new Wrong(), new ObjectName("app:type=Wrong")); } });
        attempt("two getters", new Action() { public Object run() throws Exception { return server.registerMBean(new Clash(), new ObjectName("app:type=Clash")); } });
        attempt("inconsistent types", new Action() { public Object run() throws Exception { return server.registerMBean(new Mismatch(), new ObjectName("app:type=Mismatch")); } });
        attempt("listener on a non-broadcaster", new Action() { public Object run() throws Exception {
            server.registerMBean(new Settings("alpha"), new ObjectName("app:type=Settings,name=plain"));
            server.addNotificationListener(new ObjectName("app:type=Settings,name=plain"), new NotificationListener() {
                public void handleNotification(Notification n, Object h) {
                }
            }, null, null);
            return "added"; } });
        attempt("remove unknown listener", new Action() { public Object run() throws Exception {
            server.removeNotificationListener(name, new NotificationListener() {
                public void handleNotification(Notification n, Object h) {
                }
            });
            return "removed"; } });
        attempt("unknown class", new Action() { public Object run() throws Exception { return server.createMBean("no.such.Bean", new ObjectName("app:type=None")); } });

        ObjectName settings = new ObjectName("app:type=Settings,name=dynamic");
        server.registerMBean(new Settings("alpha", "be"), settings);
        System.out.println("dynamic " + server.getAttribute(settings, "alpha") + " " + server.getAttributes(settings, new String[] {"be", "gamma"})
            + " " + server.invoke(settings, "keys", null, null) + " " + server.getObjectInstance(settings));

        System.out.println("all " + sorted(server.queryNames(null, null)));
        System.out.println("app:* " + sorted(server.queryNames(new ObjectName("app:*"), null)));
        System.out.println("*:type=Cache,* " + sorted(server.queryNames(new ObjectName("*:type=Cache,*"), null)));
        System.out.println("exact " + sorted(server.queryMBeans(name, null)));
        QueryExp[] queries = {
            Query.gt(Query.attr("Size"), Query.value(5)),
            Query.eq(Query.attr("Name"), Query.value("second")),
            Query.match(Query.attr("Name"), Query.value("s*d")),
            Query.match(Query.attr("Name"), Query.value("[a-r]?ain")),
            Query.initialSubString(Query.attr("Name"), Query.value("sec")),
            Query.anySubString(Query.attr("Name"), Query.value("gai")),
            Query.finalSubString(Query.attr("Name"), Query.value("ond")),
            Query.and(Query.geq(Query.attr("Size"), Query.value(3)), Query.not(Query.eq(Query.attr("Enabled"), Query.value(true)))),
            Query.or(Query.eq(Query.attr("Enabled"), Query.value(true)), Query.lt(Query.attr("Size"), Query.value(4L))),
            Query.between(Query.attr("Size"), Query.value(1), Query.value(3.5)),
            Query.in(Query.attr("Name"), new ValueExp[] {Query.value("again"), Query.value("other")}),
            Query.eq(Query.plus(Query.attr("Size"), Query.value(1)), Query.value(4)),
            Query.eq(Query.classattr(), Query.value(Settings.class.getName())),
            Query.isInstanceOf(Query.value(CacheMBean.class.getName())),
            Query.eq(Query.attr(Cache.class.getName(), "Size"), Query.value(3)),
            Query.gt(Query.attr("alpha"), Query.value(4)),
        };
        for (QueryExp query : queries) {
            System.out.println("query " + query + " -> " + sorted(server.queryNames(null, query)));
        }

        MBeanInfo info = server.getMBeanInfo(name);
        System.out.println("info " + info.getClassName() + " | " + info.getDescription() + " | " + info.getDescriptor());
        List<String> features = new ArrayList<String>();
        for (MBeanAttributeInfo attribute : info.getAttributes()) {
            features.add(attribute.toString());
        }
        for (MBeanOperationInfo operation : info.getOperations()) {
            features.add(operation.toString());
        }
        for (MBeanConstructorInfo constructor : info.getConstructors()) {
            features.add(constructor.toString());
        }
        Collections.sort(features);
        for (String feature : features) {
            System.out.println("  " + feature);
        }
        System.out.println("  " + Arrays.toString(info.getNotifications()));

        CacheMBean proxy = JMX.newMBeanProxy(server, name, CacheMBean.class);
        proxy.setName("by proxy");
        System.out.println("proxy " + proxy.getName() + " " + proxy.getSize() + " " + proxy.isEnabled() + " " + proxy.add("z", 2));
        try {
            proxy.fail("io");
        } catch (java.io.IOException e) {
            System.out.println("proxy rethrows " + e);
        }
        try {
            proxy.fail("state");
        } catch (IllegalStateException e) {
            System.out.println("proxy rethrows " + e);
        }
        NotificationEmitter emitter = (NotificationEmitter) JMX.newMBeanProxy(server, name, CacheMBean.class, true);
        emitter.addNotificationListener(recorder, null, "proxy");
        proxy.clear();
        emitter.removeNotificationListener(recorder, null, "proxy");
        System.out.println("proxy notifications " + Arrays.toString(emitter.getNotificationInfo()));

        StandardMBean wrapped = new StandardMBean(new Cache("wrapped"), CacheMBean.class) {
            protected String getDescription(MBeanAttributeInfo attribute) {
                return "the " + attribute.getName().toLowerCase();
            }

            protected String getParameterName(MBeanOperationInfo op, MBeanParameterInfo param, int sequence) {
                return op.getName() + "Arg" + sequence;
            }
        };
        ObjectName wrappedName = new ObjectName("app:type=Wrapped");
        server.registerMBean(wrapped, wrappedName);
        MBeanInfo wrappedInfo = server.getMBeanInfo(wrappedName);
        List<String> wrappedFeatures = new ArrayList<String>();
        for (MBeanAttributeInfo attribute : wrappedInfo.getAttributes()) {
            wrappedFeatures.add(attribute.getName() + ": " + attribute.getDescription());
        }
        for (MBeanOperationInfo operation : wrappedInfo.getOperations()) {
            wrappedFeatures.add(operation.getName() + Arrays.toString(operation.getSignature()));
        }
        Collections.sort(wrappedFeatures);
        System.out.println("wrapped " + wrappedInfo.getClassName() + " " + wrappedInfo.getConstructors().length + " "
            + server.getAttribute(wrappedName, "Name") + " " + wrappedFeatures);
        try {
            new StandardMBean(new Object(), null);
        } catch (NotCompliantMBeanException e) {
            System.out.println("StandardMBean of Object: " + e.getMessage());
        }

        NotificationBroadcasterSupport broadcaster = new NotificationBroadcasterSupport(new MBeanNotificationInfo(
            new String[] {"settings.changed"}, Notification.class.getName(), "Settings changed"));
        StandardEmitterMBean emitting = new StandardEmitterMBean(new Cache("emitting"), CacheMBean.class, broadcaster);
        ObjectName emittingName = new ObjectName("app:type=Emitting");
        server.registerMBean(emitting, emittingName);
        server.addNotificationListener(emittingName, recorder, null, "emitter");
        emitting.sendNotification(new Notification("settings.changed", emitting, 1, "through the emitter"));
        System.out.println("emitter info " + Arrays.toString(server.getMBeanInfo(emittingName).getNotifications()));

        server.unregisterMBean(name);
        System.out.println("after unregister " + server.isRegistered(name) + " count " + server.getMBeanCount());
        attempt("unregister again", new Action() { public Object run() throws Exception { server.unregisterMBean(name); return "done"; } });
        server.removeNotificationListener(MBeanServerDelegate.DELEGATE_NAME, recorder);
        for (String event : events) {
            System.out.println("event " + event);
        }
    }
}
