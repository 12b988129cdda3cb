import java.beans.ConstructorProperties;
import java.lang.management.ManagementFactory;
import java.lang.management.MemoryUsage;
import java.lang.management.RuntimeMXBean;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import javax.management.*;
import javax.management.openmbean.*;

/** MXBeans: the open-data forms of their types, through the server and through proxies; the platform server. */
public class Main {
    public enum Level { LOW, HIGH }

    public static class Slot {
        private final String owner;
        private final int seats;
        private final boolean open;

        @ConstructorProperties({"owner", "seats", "open"})
        public Slot(String owner, int seats, boolean open) {
            this.owner = owner;
            this.seats = seats;
            this.open = open;
        }

        public String getOwner() {
            return owner;
        }

        public int getSeats() {
            return seats;
        }

        public boolean isOpen() {
            return open;
        }

        public String toString() {
            return "Slot(" + owner + ", " + seats + ", " + open + ")";
        }
    }

    public interface Point {
        int getX();

        int getY();
    }

    public interface PlannerMXBean {
        int getCount();

        void setCount(int count);

        Level getLevel();

        void setLevel(Level level);

        List<String> getTags();

        Set<Integer> getCodes();

        Map<String, Long> getTotals();

        Slot getMain();

        void setMain(Slot slot);

        Slot[] getSlots();

        long[] getSamples();

        Integer[][] getGrid();

        Point getOrigin();

        Slot book(String owner, Level level, List<Integer> seats);

        Map<String, Slot> byOwner();
    }

    public static class Planner implements PlannerMXBean {
        private int count = 2;
        private Level level = Level.LOW;
        private Slot main = new Slot("ann", 4, true);

        public int getCount() {
            return count;
        }

        public void setCount(int count) {
            this.count = count;
        }

        public Level getLevel() {
            return level;
        }

        public void setLevel(Level level) {
            this.level = level;
        }

        public List<String> getTags() {
            return Arrays.asList("red", "green");
        }

        public Set<Integer> getCodes() {
            return new TreeSet<Integer>(Arrays.asList(3, 1, 2));
        }

        public Map<String, Long> getTotals() {
            Map<String, Long> totals = new LinkedHashMap<String, Long>();
            totals.put("b", 2L);
            totals.put("a", 1L);
            return totals;
        }

        public Slot getMain() {
            return main;
        }

        public void setMain(Slot slot) {
            main = slot;
        }

        public Slot[] getSlots() {
            return new Slot[] {main, new Slot("bob", 2, false)};
        }

        public long[] getSamples() {
            return new long[] {5, 6};
        }

        public Integer[][] getGrid() {
            return new Integer[][] {{1, 2}, {3}};
        }

        public Point getOrigin() {
            return new Point() {
                public int getX() {
                    return 7;
                }

                public int getY() {
                    return 8;
                }
            };
        }

        public Slot book(String owner, Level level, List<Integer> seats) {
            return new Slot(owner + "/" + level, seats.size(), level == Level.HIGH);
        }

        public Map<String, Slot> byOwner() {
            Map<String, Slot> map = new LinkedHashMap<String, Slot>();
            map.put(main.getOwner(), main);
            return map;
        }
    }

    @MXBean
    public interface Odometer {
        long getDistance();
    }

    public static class Car implements Odometer {
        public long getDistance() {
            return 1234;
        }
    }

    public interface NotOpenMXBean {
        Object getThing();
    }

    public static class NotOpen implements NotOpenMXBean {
        public Object getThing() {
            return null;
        }
    }

    static String show(Object value) {
        if (value instanceof Object[]) {
            return Arrays.deepToString((Object[]) value);
        } else if (value instanceof long[]) {
            return Arrays.toString((long[]) value);
        } else if (value instanceof TabularData) {
            List<String> rows = new ArrayList<String>();
            for (Object row : ((TabularData) value).values()) {
                rows.add(show(row));
            }
            Collections.sort(rows);
            return "table" + rows;
        } else if (value instanceof CompositeData) {
            CompositeData data = (CompositeData) value;
            StringBuilder text = new StringBuilder("{");
            for (String key : data.getCompositeType().keySet()) {
                text.append(key).append('=').append(show(data.get(key))).append(' ');
            }
            return text.append('}').toString();
        }
        return String.valueOf(value);
    }

    public static void main(String[] args) throws Exception {
        MBeanServer server = MBeanServerFactory.newMBeanServer();
        ObjectName name = new ObjectName("app:type=Planner");
        server.registerMBean(new Planner(), name);
        MBeanInfo info = server.getMBeanInfo(name);
        System.out.println("class " + info.getClassName() + " mxbean " + info.getDescriptor().getFieldValue("mxbean")
            + " interface " + info.getDescriptor().getFieldValue("interfaceClassName"));
        List<String> lines = new ArrayList<String>();
        for (MBeanAttributeInfo attribute : info.getAttributes()) {
            lines.add("attribute " + attribute.getName() + " " + attribute.getType() + " r" + attribute.isReadable() + " w"
                + attribute.isWritable() + " open " + (attribute instanceof OpenMBeanAttributeInfo) + " original "
                + attribute.getDescriptor().getFieldValue("originalType") + " " + attribute.getDescriptor().getFieldValue("openType"));
        }
        for (MBeanOperationInfo operation : info.getOperations()) {
            StringBuilder line = new StringBuilder("operation " + operation.getName() + " returns " + operation.getReturnType() + " (");
            for (MBeanParameterInfo parameter : operation.getSignature()) {
                line.append(parameter.getName()).append(' ').append(parameter.getType()).append(';');
            }
            lines.add(line.append(") open ").append(operation instanceof OpenMBeanOperationInfo).toString());
        }
        Collections.sort(lines);
        for (String line : lines) {
            System.out.println(line);
        }
        for (String attribute : new String[] {"Count", "Level", "Tags", "Codes", "Totals", "Main", "Slots", "Samples", "Grid", "Origin"}) {
            Object value = server.getAttribute(name, attribute);
            System.out.println(attribute + " = " + show(value) + " (" + value.getClass().getSimpleName() + ")");
        }
        CompositeData main = (CompositeData) server.getAttribute(name, "Main");
        System.out.println("main type " + main.getCompositeType());
        TabularData totals = (TabularData) server.getAttribute(name, "Totals");
        System.out.println("totals type " + totals.getTabularType());
        System.out.println("totals row a " + show(totals.get(new Object[] {"a"})));

        server.setAttribute(name, new Attribute("Level", "HIGH"));
        server.setAttribute(name, new Attribute("Count", 9));
        CompositeData slot = new CompositeDataSupport(main.getCompositeType(), new String[] {"owner", "seats", "open"},
            new Object[] {"cy", 6, false});
        server.setAttribute(name, new Attribute("Main", slot));
        System.out.println("after set " + server.getAttribute(name, "Level") + " " + server.getAttribute(name, "Count") + " "
            + show(server.getAttribute(name, "Main")));
        try {
            server.setAttribute(name, new Attribute("Level", "MEDIUM"));
        } catch (Exception e) {
            System.out.println("bad enum name -> " + e.getClass().getName());
        }
        Object booked = server.invoke(name, "book", new Object[] {"dee", "HIGH", new Integer[] {1, 2, 3}},
            new String[] {"java.lang.String", "java.lang.String", "[Ljava.lang.Integer;"});
        System.out.println("book " + show(booked));
        System.out.println("byOwner " + show(server.invoke(name, "byOwner", null, null)));

        PlannerMXBean proxy = JMX.newMXBeanProxy(server, name, PlannerMXBean.class);
        System.out.println("proxy " + proxy.getLevel() + " " + proxy.getTags() + " " + proxy.getCodes() + " " + proxy.getTotals()
            + " " + proxy.getMain() + " " + Arrays.toString(proxy.getSlots()) + " " + Arrays.toString(proxy.getSamples()) + " "
            + Arrays.deepToString(proxy.getGrid()) + " origin " + proxy.getOrigin().getX() + "," + proxy.getOrigin().getY());
        proxy.setLevel(Level.LOW);
        proxy.setMain(new Slot("eve", 1, true));
        System.out.println("proxy book " + proxy.book("fay", Level.LOW, Arrays.asList(4, 5)) + " level " + proxy.getLevel()
            + " main " + proxy.getMain() + " byOwner " + proxy.byOwner());
        System.out.println("isMXBeanInterface " + JMX.isMXBeanInterface(PlannerMXBean.class) + " "
            + JMX.isMXBeanInterface(Odometer.class) + " " + JMX.isMXBeanInterface(Point.class));

        server.registerMBean(new Car(), new ObjectName("app:type=Car"));
        System.out.println("annotated " + server.getAttribute(new ObjectName("app:type=Car"), "Distance"));
        try {
            server.registerMBean(new NotOpen(), new ObjectName("app:type=NotOpen"));
        } catch (NotCompliantMBeanException e) {
            System.out.println("not open -> NotCompliantMBeanException");
        }

        MBeanServer platform = ManagementFactory.getPlatformMBeanServer();
        System.out.println("platform same " + (platform == ManagementFactory.getPlatformMBeanServer()));
        List<String> names = new ArrayList<String>();
        for (ObjectName platformName : platform.queryNames(new ObjectName("java.lang:*"), null)) {
            String type = platformName.getKeyProperty("type");
            if (platformName.getKeyProperty("name") == null && !type.equals("Compilation")) {
                names.add(platformName.toString());
            }
        }
        Collections.sort(names);
        System.out.println("platform " + names);
        System.out.println("registered " + platform.isRegistered(new ObjectName("java.util.logging:type=Logging")) + " "
            + platform.isRegistered(new ObjectName("java.nio:type=BufferPool,name=direct")) + " "
            + platform.isRegistered(MBeanServerDelegate.DELEGATE_NAME));
        ObjectName runtime = new ObjectName(ManagementFactory.RUNTIME_MXBEAN_NAME);
        RuntimeMXBean bean = ManagementFactory.getRuntimeMXBean();
        System.out.println("runtime vm name matches " + bean.getVmName().equals(platform.getAttribute(runtime, "VmName"))
            + " uptime " + (platform.getAttribute(runtime, "Uptime") instanceof Long)
            + " properties " + (platform.getAttribute(runtime, "SystemProperties") instanceof TabularData));
        Object heap = platform.getAttribute(new ObjectName(ManagementFactory.MEMORY_MXBEAN_NAME), "HeapMemoryUsage");
        MemoryUsage usage = MemoryUsage.from((CompositeData) heap);
        System.out.println("heap usage " + ((CompositeData) heap).getCompositeType().keySet() + " used >= 0 " + (usage.getUsed() >= 0));
        RuntimeMXBean runtimeProxy = JMX.newMXBeanProxy(platform, runtime, RuntimeMXBean.class);
        System.out.println("runtime proxy spec " + runtimeProxy.getSpecName().equals(bean.getSpecName())
            + " java.version " + runtimeProxy.getSystemProperties().get("java.version").equals(System.getProperty("java.version")));
    }
}
