import java.beans.*;
import java.lang.reflect.Method;
import java.util.*;

public class Main {
    public static class Account {
        private final PropertyChangeSupport pcs = new PropertyChangeSupport(this);
        private final VetoableChangeSupport vcs = new VetoableChangeSupport(this);
        private String owner = "nobody";
        private long balance;
        private boolean frozen;
        private String[] tags = new String[3];
        public String getOwner() { return owner; }
        public void setOwner(String o) { String old = owner; owner = o; pcs.firePropertyChange("owner", old, o); }
        public long getBalance() { return balance; }
        public void setBalance(long b) throws PropertyVetoException {
            vcs.fireVetoableChange("balance", Long.valueOf(balance), Long.valueOf(b));
            long old = balance; balance = b; pcs.firePropertyChange("balance", old, b);
        }
        public boolean isFrozen() { return frozen; }
        public void setFrozen(boolean f) { boolean old = frozen; frozen = f; pcs.firePropertyChange("frozen", old, f); }
        public String getTags(int i) { return tags[i]; }
        public void setTags(int i, String t) { String old = tags[i]; tags[i] = t; pcs.fireIndexedPropertyChange("tags", i, old, t); }
        public String[] getTags() { return tags.clone(); }
        public void setTags(String[] t) { tags = t.clone(); }
        public int getId() { return 7; }
        public void setNote(String n) {}
        public String getURL() { return "u"; }
        public Object getaLower() { return null; }
        public String get() { return ""; }
        public boolean isReady(int x) { return true; }
        public static String getStatic() { return ""; }
        public void addPropertyChangeListener(PropertyChangeListener l) { pcs.addPropertyChangeListener(l); }
        public void removePropertyChangeListener(PropertyChangeListener l) { pcs.removePropertyChangeListener(l); }
        PropertyChangeSupport pcs() { return pcs; }
        VetoableChangeSupport vcs() { return vcs; }
    }

    public static class Savings extends Account {
        private double rate;
        public double getRate() { return rate; }
        public void setRate(double r) { rate = r; }
        public Boolean getActive() { return Boolean.TRUE; }
    }

    static String name(Method m) { return m == null ? "null" : m.getName() + Arrays.toString(m.getParameterTypes()).replace("class ", ""); }

    static void describe(Class<?> c, Class<?> stop) throws Exception {
        BeanInfo bi = stop == null ? Introspector.getBeanInfo(c) : Introspector.getBeanInfo(c, stop);
        System.out.println("bean " + bi.getBeanDescriptor().getName() + " class=" + bi.getBeanDescriptor().getBeanClass().getSimpleName());
        for (PropertyDescriptor pd : bi.getPropertyDescriptors()) {
            String kind = pd instanceof IndexedPropertyDescriptor ? "indexed" : "plain";
            System.out.print("  " + pd.getName() + " " + kind + " type=" + (pd.getPropertyType() == null ? "null" : pd.getPropertyType().getSimpleName())
                    + " read=" + name(pd.getReadMethod()) + " write=" + name(pd.getWriteMethod())
                    + " bound=" + pd.isBound() + " constrained=" + pd.isConstrained() + " display=" + pd.getDisplayName());
            if (pd instanceof IndexedPropertyDescriptor) {
                IndexedPropertyDescriptor ip = (IndexedPropertyDescriptor) pd;
                System.out.print(" iread=" + name(ip.getIndexedReadMethod()) + " iwrite=" + name(ip.getIndexedWriteMethod())
                        + " itype=" + ip.getIndexedPropertyType().getSimpleName());
            }
            System.out.println();
        }
        List<String> events = new ArrayList<>();
        for (EventSetDescriptor e : bi.getEventSetDescriptors())
            events.add(e.getName() + ":" + e.getListenerType().getSimpleName() + ":" + name(e.getAddListenerMethod()));
        System.out.println("  events " + events);
        List<String> methods = new ArrayList<>();
        for (MethodDescriptor m : bi.getMethodDescriptors()) methods.add(m.getName());
        Collections.sort(methods);
        System.out.println("  methods " + methods);
    }

    public static void main(String[] args) throws Exception {
        Account a = new Account();
        List<String> log = new ArrayList<>();
        PropertyChangeListener all = e -> log.add("all " + e.getPropertyName() + " " + e.getOldValue() + "->" + e.getNewValue()
                + (e instanceof IndexedPropertyChangeEvent ? " @" + ((IndexedPropertyChangeEvent) e).getIndex() : ""));
        PropertyChangeListener ownerOnly = e -> log.add("owner " + e.getOldValue() + "->" + e.getNewValue() + " src=" + (e.getSource() == a));
        a.addPropertyChangeListener(all);
        a.pcs().addPropertyChangeListener("owner", ownerOnly);
        a.setOwner("ann");
        a.setOwner("ann");
        a.setOwner(null);
        a.setOwner(null);
        a.setFrozen(true);
        a.setTags(1, "vip");
        a.setTags(1, "vip");
        a.setBalance(10);
        System.out.println(log);
        log.clear();
        System.out.println("listeners=" + a.pcs().getPropertyChangeListeners().length + " owner=" + a.pcs().getPropertyChangeListeners("owner").length
                + " hasOwner=" + a.pcs().hasListeners("owner") + " hasX=" + a.pcs().hasListeners("x"));
        for (PropertyChangeListener l : a.pcs().getPropertyChangeListeners())
            System.out.println("  " + (l instanceof PropertyChangeListenerProxy ? "proxy " + ((PropertyChangeListenerProxy) l).getPropertyName() : "plain"));
        PropertyChangeEvent ev = new PropertyChangeEvent(a, "x", 1, 2);
        ev.setPropagationId("pid");
        System.out.println(ev.toString().replaceAll("@[0-9a-f]+", "@H"));
        a.pcs().firePropertyChange(ev);
        a.pcs().firePropertyChange("owner", 1, 2);
        a.pcs().firePropertyChange("owner", 3, 3);
        a.pcs().firePropertyChange(null, 3, 3);
        System.out.println(log);
        log.clear();

        VetoableChangeListener limit = e -> {
            if (((Long) e.getNewValue()) < 0) throw new PropertyVetoException("negative balance " + e.getNewValue(), e);
            log.add("ok " + e.getOldValue() + "->" + e.getNewValue());
        };
        VetoableChangeListener audit = e -> log.add("audit " + e.getOldValue() + "->" + e.getNewValue());
        a.vcs().addVetoableChangeListener(limit);
        a.vcs().addVetoableChangeListener("balance", audit);
        a.setBalance(50);
        try { a.setBalance(-5); } catch (PropertyVetoException e) {
            System.out.println("veto: " + e.getMessage() + " prop=" + e.getPropertyChangeEvent().getPropertyName() + " balance=" + a.getBalance());
        }
        System.out.println(log + " vlisteners=" + a.vcs().getVetoableChangeListeners().length);
        log.clear();

        describe(Account.class, null);
        describe(Savings.class, Account.class);
        describe(Savings.class, Object.class);

        PropertyDescriptor pd = new PropertyDescriptor("rate", Savings.class);
        System.out.println("pd " + pd.getName() + " " + name(pd.getReadMethod()) + " " + name(pd.getWriteMethod()) + " " + pd.getPropertyType());
        PropertyDescriptor ro = new PropertyDescriptor("id", Account.class, "getId", null);
        System.out.println("ro " + name(ro.getReadMethod()) + " " + name(ro.getWriteMethod()));
        try { new PropertyDescriptor("id", Account.class); } catch (IntrospectionException e) { System.out.println("ie: " + e.getMessage()); }
        try { new PropertyDescriptor("nothing", Account.class); } catch (IntrospectionException e) { System.out.println("ie: " + e.getMessage()); }
        Savings s = new Savings();
        pd.getWriteMethod().invoke(s, 0.25);
        System.out.println("rate via pd=" + pd.getReadMethod().invoke(s));
        System.out.println(Introspector.decapitalize("FooBar") + " " + Introspector.decapitalize("URL") + " " + Introspector.decapitalize("X") + " " + Introspector.decapitalize("") + " " + Introspector.decapitalize(null));
        System.out.println("same info=" + (Introspector.getBeanInfo(Account.class) == Introspector.getBeanInfo(Account.class)));
    }
}
