import java.beans.BeanDescriptor;
import java.beans.BeanInfo;
import java.beans.EventSetDescriptor;
import java.beans.FeatureDescriptor;
import java.beans.IndexedPropertyDescriptor;
import java.beans.IntrospectionException;
import java.beans.Introspector;
import java.beans.MethodDescriptor;
import java.beans.PropertyChangeListener;
import java.beans.PropertyDescriptor;
import java.beans.PropertyVetoException;
import java.beans.SimpleBeanInfo;
import java.beans.Transient;
import java.beans.VetoableChangeListener;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Collections;
import java.util.EventListener;
import java.util.EventObject;
import java.util.List;
import java.util.TooManyListenersException;

/** Bean introspection of a table of bean shapes, descriptor checks and their error texts. */
public class Main {
    public static class GettersOnly {
        public String getName() { return "n"; }
        public int getAge() { return 1; }
        public String get() { return ""; }
        public int getPair(int a, int b) { return a + b; }
        public static int getStatic() { return 0; }
        public void getNothing() { }
        public Boolean isWrapped() { return true; }
        public void setTwo(int a, int b) { }
        public int setReturns(int a) { return a; }
    }

    public static class Flags {
        public boolean isActive() { return true; }
        public void setActive(boolean b) { }
        public boolean isOn() { return true; }
        public boolean getOn() { return true; }
        public boolean getPlain() { return false; }
        public void setURL(String u) { }
        public String getURL() { return ""; }
        public int getX() { return 0; }
        public void setaLower(int v) { }
    }

    public static class Indexed {
        public String[] getItems() { return null; }
        public void setItems(String[] items) { }
        public String getItems(int i) { return null; }
        public void setItems(int i, String s) { }
        public int getOnly(int i) { return i; }
        public void setWo(int i, double d) { }
        public long[] getArr() { return null; }
        public void setCount(int i, int v) throws PropertyVetoException { }
        public int getCount(int i) { return i; }
        public int[] getCount() { return null; }
    }

    public static class Overloads {
        public String getValue() { return ""; }
        public void setValue(String s) { }
        public void setValue(Object o) { }
        public void setValue(int i) { }
        public Number getNumber() { return 0; }
        public void setNumber(Integer i) { }
    }

    public static class Base {
        public int getId() { return 0; }
        public void setId(int id) { }
        public Object getName() { return null; }
        public String describe(int level) { return ""; }
    }

    public static class Derived extends Base {
        @Override public String getName() { return ""; }
        public boolean isExtra() { return false; }
        @Override public String describe(int level) { return "d"; }
        public String describe(String how) { return how; }
        @Transient public String getHidden() { return ""; }
        @Transient(false) public String getShown() { return ""; }
    }

    public static class Grand extends Derived {
        public void setName(String n) { }
    }

    public static class Nested {
        public interface PingListener extends EventListener {
            void pinged(EventObject e);
        }
    }

    public static class Source {
        public void addPropertyChangeListener(PropertyChangeListener l) { }
        public void removePropertyChangeListener(PropertyChangeListener l) { }
        public PropertyChangeListener[] getPropertyChangeListeners() { return null; }
        public void addVetoableChangeListener(VetoableChangeListener l) { }
        public void removeVetoableChangeListener(VetoableChangeListener l) { }
        public void addFooListener(FooListener l) throws TooManyListenersException { }
        public void removeFooListener(FooListener l) { }
        public void addOrphanListener(FooListener l) { }
        public int getLevel() { return 0; }
        public void setLevel(int v) throws PropertyVetoException { }
    }

    public static class SourceChild extends Source {
        public String getLabel() { return ""; }
    }

    public static class Explicit {
        public int getA() { return 0; }
        public void setA(int a) { }
        public int getB() { return 0; }
    }

    public static class ExplicitBeanInfo extends SimpleBeanInfo {
        @Override
        public PropertyDescriptor[] getPropertyDescriptors() {
            try {
                PropertyDescriptor pd = new PropertyDescriptor("a", Explicit.class);
                pd.setDisplayName("The A");
                pd.setShortDescription("first letter");
                pd.setExpert(true);
                pd.setValue("unit", "mm");
                return new PropertyDescriptor[] {pd};
            } catch (IntrospectionException e) {
                throw new Error(e);
            }
        }

        @Override
        public int getDefaultPropertyIndex() {
            return 0;
        }

        @Override
        public BeanDescriptor getBeanDescriptor() {
            BeanDescriptor bd = new BeanDescriptor(Explicit.class);
            bd.setDisplayName("Explicit bean");
            return bd;
        }
    }

    public static class Rich {
        public String getP() { return ""; }
        public void setP(String p) { }
        public void addFooListener(FooListener l) { }
        public void removeFooListener(FooListener l) { }
        public void act() { }
        public void rest() { }
    }

    public static class RichBeanInfo extends SimpleBeanInfo {
        @Override
        public MethodDescriptor[] getMethodDescriptors() {
            try {
                MethodDescriptor md = new MethodDescriptor(Rich.class.getMethod("act"));
                md.setDisplayName("Act!");
                return new MethodDescriptor[] {md};
            } catch (NoSuchMethodException e) {
                throw new Error(e);
            }
        }

        @Override
        public EventSetDescriptor[] getEventSetDescriptors() {
            try {
                EventSetDescriptor esd = new EventSetDescriptor(Rich.class, "foo", FooListener.class,
                        new String[] {"fooHappened"}, "addFooListener", "removeFooListener");
                esd.setInDefaultEventSet(false);
                return new EventSetDescriptor[] {esd};
            } catch (IntrospectionException e) {
                throw new Error(e);
            }
        }

        @Override
        public int getDefaultEventIndex() {
            return 0;
        }

        @Override
        public BeanInfo[] getAdditionalBeanInfo() {
            return new BeanInfo[] {new SimpleBeanInfo() {
                @Override
                public PropertyDescriptor[] getPropertyDescriptors() {
                    try {
                        PropertyDescriptor pd = new PropertyDescriptor("p", Rich.class, "getP", null);
                        pd.setPreferred(true);
                        pd.setValue("unit", "chars");
                        return new PropertyDescriptor[] {pd};
                    } catch (IntrospectionException e) {
                        throw new Error(e);
                    }
                }
            }};
        }
    }

    public static class ExplicitChild extends Explicit {
        public int getC() { return 0; }
    }

    public static class Box<T> {
        public T getV() { return null; }
        public void setV(T v) { }
        public T[] getArr() { return null; }
        public T getArr(int i) { return null; }
        public java.util.List<T> getList() { return null; }
    }

    public static class StringBox extends Box<String> {
        @Override public String getV() { return null; }
        @Override public void setV(String v) { }
    }

    public static class IntBox extends Box<Integer> { }

    public static class Middle<X extends Number> extends Box<X> { }

    public static class LongBox extends Middle<Long> { }

    public interface Holder<H> {
        H getHeld();
    }

    public static class Held implements Holder<StringBuilder> {
        public StringBuilder getHeld() { return null; }
        public void setHeld(StringBuilder b) { }
    }

    public interface Shape {
        double getArea();
        void setColor(String c);
        String getColor();
    }

    static String m(Method m) {
        if (m == null) {
            return "-";
        }
        StringBuilder sb = new StringBuilder(m.getDeclaringClass().getSimpleName()).append('.').append(m.getName()).append('(');
        Class<?>[] p = m.getParameterTypes();
        for (int i = 0; i < p.length; i++) {
            sb.append(i > 0 ? "," : "").append(p[i].getSimpleName());
        }
        return sb.append(')').toString();
    }

    static String t(Class<?> c) {
        return c == null ? "-" : c.getSimpleName();
    }

    // The attributes this library's descriptors carry (later Java versions add more of their own).
    static String attrs(FeatureDescriptor fd) {
        StringBuilder sb = new StringBuilder();
        for (String n : new String[] {"transient", "unit"}) {
            if (fd.getValue(n) != null) {
                sb.append(' ').append(n).append('=').append(fd.getValue(n));
            }
        }
        String flags = (fd.isExpert() ? " expert" : "") + (fd.isHidden() ? " hidden" : "") + (fd.isPreferred() ? " preferred" : "");
        String texts = fd.getDisplayName().equals(fd.getName()) ? "" : " display=\"" + fd.getDisplayName() + "\"";
        texts += fd.getShortDescription().equals(fd.getDisplayName()) ? "" : " short=\"" + fd.getShortDescription() + "\"";
        return flags + texts + sb;
    }

    static void show(String title, BeanInfo bi) {
        System.out.println("== " + title);
        BeanDescriptor bd = bi.getBeanDescriptor();
        System.out.println("  bean " + bd.getName() + " class=" + t(bd.getBeanClass()) + " customizer=" + t(bd.getCustomizerClass()) + attrs(bd));
        PropertyDescriptor[] pds = bi.getPropertyDescriptors();
        for (PropertyDescriptor pd : pds) {
            StringBuilder sb = new StringBuilder("  ");
            sb.append(pd instanceof IndexedPropertyDescriptor ? "indexed " : "property ").append(pd.getName());
            sb.append(" type=").append(t(pd.getPropertyType()));
            sb.append(" read=").append(m(pd.getReadMethod())).append(" write=").append(m(pd.getWriteMethod()));
            if (pd instanceof IndexedPropertyDescriptor) {
                IndexedPropertyDescriptor ipd = (IndexedPropertyDescriptor) pd;
                sb.append(" element=").append(t(ipd.getIndexedPropertyType()));
                sb.append(" iread=").append(m(ipd.getIndexedReadMethod())).append(" iwrite=").append(m(ipd.getIndexedWriteMethod()));
            }
            sb.append(pd.isBound() ? " bound" : "").append(pd.isConstrained() ? " constrained" : "").append(attrs(pd));
            System.out.println(sb);
        }
        System.out.println("  default property " + (bi.getDefaultPropertyIndex() < 0 ? "none" : pds[bi.getDefaultPropertyIndex()].getName()));
        List<String> methods = new ArrayList<>();
        for (MethodDescriptor md : bi.getMethodDescriptors()) {
            methods.add(md.getName() + ":" + m(md.getMethod()));
        }
        Collections.sort(methods);
        System.out.println("  methods " + methods);
        List<String> events = new ArrayList<>();
        for (EventSetDescriptor esd : bi.getEventSetDescriptors()) {
            List<String> handlers = new ArrayList<>();
            for (Method h : esd.getListenerMethods()) {
                handlers.add(h.getName());
            }
            Collections.sort(handlers);
            events.add(esd.getName() + " listener=" + t(esd.getListenerType()) + " handlers=" + handlers
                       + " add=" + m(esd.getAddListenerMethod()) + " remove=" + m(esd.getRemoveListenerMethod())
                       + " get=" + m(esd.getGetListenerMethod()) + (esd.isUnicast() ? " unicast" : "")
                       + (esd.isInDefaultEventSet() ? "" : " notdefault"));
        }
        Collections.sort(events);
        for (String e : events) {
            System.out.println("  event " + e);
        }
    }

    interface Check {
        Object run() throws Exception;
    }

    static void check(String what, Check c) {
        try {
            Object r = c.run();
            System.out.println(what + " -> " + (r instanceof FeatureDescriptor ? "ok " + ((FeatureDescriptor) r).getName() : r));
        } catch (Exception e) {
            System.out.println(what + " -> " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    public static class Bad {
        public String getS() { return ""; }
        public void setS(String s) { }
        public void setN(int n) { }
        public int getN() { return 0; }
        public void getVoid() { }
        public int readWithArg(int a) { return a; }
        public void writeTwo(int a, int b) { }
        public String getE(int i) { return ""; }
        public void setE(int i, String s) { }
        public int getE(long i) { return 0; }
        public void getEv(int i) { }
        public void setEi(int i, int v) { }
        public String[] getArr() { return null; }
        public int getArr(int i) { return 0; }
        public void addFooListener(FooListener l) { }
        public void removeFooListener(FooListener l) { }
        public boolean isFlag() { return true; }
    }

    static Method bad(String name, Class<?>... params) throws Exception {
        return Bad.class.getMethod(name, params);
    }

    public static void main(String[] args) throws Exception {
        show("GettersOnly", Introspector.getBeanInfo(GettersOnly.class, Object.class));
        show("Flags", Introspector.getBeanInfo(Flags.class, Object.class));
        show("Indexed", Introspector.getBeanInfo(Indexed.class, Object.class));
        show("Overloads", Introspector.getBeanInfo(Overloads.class, Object.class));
        show("Derived to Object", Introspector.getBeanInfo(Derived.class, Object.class));
        show("Derived to Base", Introspector.getBeanInfo(Derived.class, Base.class));
        show("Grand", Introspector.getBeanInfo(Grand.class, Object.class));
        show("Source", Introspector.getBeanInfo(Source.class, Object.class));
        show("SourceChild", Introspector.getBeanInfo(SourceChild.class, Object.class));
        show("Explicit", Introspector.getBeanInfo(Explicit.class, Object.class));
        show("Explicit ignoring bean info", Introspector.getBeanInfo(Explicit.class, Object.class, Introspector.IGNORE_ALL_BEANINFO));
        BeanInfo rich = Introspector.getBeanInfo(Rich.class, Object.class);
        show("Rich", rich);
        System.out.println("  default event " + rich.getEventSetDescriptors()[rich.getDefaultEventIndex()].getName()
                           + ", method display " + rich.getMethodDescriptors()[0].getDisplayName());
        show("ExplicitChild", Introspector.getBeanInfo(ExplicitChild.class, Object.class));
        show("ExplicitChild ignoring its own", Introspector.getBeanInfo(ExplicitChild.class, Object.class, Introspector.IGNORE_IMMEDIATE_BEANINFO));
        show("Shape", Introspector.getBeanInfo(Shape.class));
        for (Class<?> c : new Class<?>[] {StringBox.class, IntBox.class, Middle.class, LongBox.class, Held.class}) {
            show(c.getSimpleName(), Introspector.getBeanInfo(c, Object.class));
        }

        // the whole hierarchy: the "class" property and Object's methods
        BeanInfo full = Introspector.getBeanInfo(GettersOnly.class);
        for (PropertyDescriptor pd : full.getPropertyDescriptors()) {
            System.out.println("full property " + pd.getName() + " " + t(pd.getPropertyType()) + " " + m(pd.getReadMethod()));
        }
        System.out.println("cached " + (full == Introspector.getBeanInfo(GettersOnly.class)));
        Introspector.flushFromCaches(GettersOnly.class);
        System.out.println("after flushFromCaches " + (full == Introspector.getBeanInfo(GettersOnly.class)));
        BeanInfo again = Introspector.getBeanInfo(GettersOnly.class);
        Introspector.flushCaches();
        System.out.println("after flushCaches " + (again == Introspector.getBeanInfo(GettersOnly.class)));
        System.out.println("stop class not cached " + (Introspector.getBeanInfo(Flags.class, Object.class) == Introspector.getBeanInfo(Flags.class, Object.class)));
        System.out.println("search path " + java.util.Arrays.toString(Introspector.getBeanInfoSearchPath()));

        for (String s : new String[] {"FooBah", "X", "URL", "uRL", "Ab", "AB", "", null, "a", "ÉTÉ", "Été"}) {
            System.out.println("decapitalize " + s + " -> " + Introspector.decapitalize(s));
        }

        check("stop class not a superclass", () -> Introspector.getBeanInfo(Derived.class, String.class));
        check("stop class is the class", () -> Introspector.getBeanInfo(Derived.class, Derived.class));
        check("pd empty name", () -> new PropertyDescriptor("", Bad.class));
        check("pd null name", () -> new PropertyDescriptor(null, Bad.class));
        check("pd null class", () -> new PropertyDescriptor("s", null));
        check("pd by name s", () -> new PropertyDescriptor("s", Bad.class));
        check("pd by name flag", () -> new PropertyDescriptor("flag", Bad.class).getReadMethod().getName());
        check("pd missing", () -> new PropertyDescriptor("missing", Bad.class));
        check("pd read only missing setter", () -> new PropertyDescriptor("flag", Bad.class));
        check("pd empty read name", () -> new PropertyDescriptor("s", Bad.class, "", "setS"));
        check("pd null read name", () -> new PropertyDescriptor("s", Bad.class, null, "setS").getWriteMethod().getName());
        check("pd getter by other name", () -> new PropertyDescriptor("s", Bad.class, "fetchS", null).getReadMethod().getName());
        check("pd mismatched setter by name", () -> new PropertyDescriptor("s", Bad.class, "getS", "setN"));
        check("pd read with arg", () -> new PropertyDescriptor("r", bad("readWithArg", int.class), null));
        check("pd read void", () -> new PropertyDescriptor("v", bad("getVoid"), null));
        check("pd write two args", () -> new PropertyDescriptor("w", null, bad("writeTwo", int.class, int.class)));
        check("pd type mismatch", () -> new PropertyDescriptor("s", bad("getS"), bad("setN", int.class)));
        check("pd methods ok", () -> t(new PropertyDescriptor("n", bad("getN"), bad("setN", int.class)).getPropertyType()));
        check("pd no methods", () -> t(new PropertyDescriptor("none", null, null).getPropertyType()));
        check("pd set read later mismatch", () -> {
            PropertyDescriptor pd = new PropertyDescriptor("n", null, bad("setN", int.class));
            pd.setReadMethod(bad("getS"));
            return pd;
        });
        check("ipd ok", () -> t(new IndexedPropertyDescriptor("e", null, null, bad("getE", int.class), bad("setE", int.class, String.class)).getIndexedPropertyType()));
        check("ipd non int index", () -> new IndexedPropertyDescriptor("e", null, null, bad("getE", long.class), null));
        check("ipd read arg count", () -> new IndexedPropertyDescriptor("e", null, null, bad("getS"), null));
        check("ipd read void", () -> new IndexedPropertyDescriptor("e", null, null, bad("getEv", int.class), null));
        check("ipd write arg count", () -> new IndexedPropertyDescriptor("e", null, null, null, bad("setN", int.class)));
        check("ipd write non int index", () -> new IndexedPropertyDescriptor("e", null, null, null, bad("setS", String.class)));
        check("ipd read write mismatch", () -> new IndexedPropertyDescriptor("e", null, null, bad("getE", int.class), bad("setEi", int.class, int.class)));
        check("ipd indexed vs array mismatch", () -> new IndexedPropertyDescriptor("arr", bad("getArr"), null, bad("getArr", int.class), null));
        check("ipd by name missing array getter", () -> new IndexedPropertyDescriptor("e", Bad.class));
        check("ipd by names", () -> t(new IndexedPropertyDescriptor("e", Bad.class, null, null, "getE", "setE").getIndexedPropertyType()));
        check("ipd by names missing indexed", () -> new IndexedPropertyDescriptor("e", Bad.class, null, null, "getE", "setX"));
        check("esd ok", () -> {
            EventSetDescriptor esd = new EventSetDescriptor(Bad.class, "foo", FooListener.class, "fooHappened");
            return m(esd.getAddListenerMethod()) + " " + m(esd.getRemoveListenerMethod()) + " " + m(esd.getGetListenerMethod()) + " " + esd.getListenerMethods().length;
        });
        check("esd wrong argument", () -> new EventSetDescriptor(Bad.class, "foo", FooListener.class, "notAHandler"));
        check("esd missing add", () -> new EventSetDescriptor(Base.class, "foo", FooListener.class, "fooHappened"));
        check("esd nested listener class", () -> new EventSetDescriptor(Bad.class, "ping", Nested.PingListener.class, "pinged"));
        check("esd vetoable", () -> new EventSetDescriptor(Source.class, "vetoableChange", VetoableChangeListener.class, "vetoableChange").getName());
        check("esd missing listener method", () -> new EventSetDescriptor(Bad.class, "foo", FooListener.class, "nope"));
        check("esd by names", () -> new EventSetDescriptor(Bad.class, "anything", FooListener.class,
                new String[] {"fooEnded", "fooHappened"}, "addFooListener", "removeFooListener").getListenerMethodDescriptors().length);

        // descriptor texts
        PropertyDescriptor pd = new PropertyDescriptor("n", bad("getN"), bad("setN", int.class));
        pd.setBound(true);
        pd.setValue("k", 1);
        System.out.println(pd);
        pd.setDisplayName("N");
        pd.setShortDescription("the n");
        pd.setPreferred(true);
        pd.setHidden(true);
        System.out.println(pd);
        System.out.println(new IndexedPropertyDescriptor("e", null, null, bad("getE", int.class), bad("setE", int.class, String.class)));
        System.out.println(new MethodDescriptor(bad("getN")));
        System.out.println(new BeanDescriptor(Bad.class));
        System.out.println(new FeatureDescriptor());
        PropertyDescriptor a = new PropertyDescriptor("n", bad("getN"), bad("setN", int.class));
        PropertyDescriptor b = new PropertyDescriptor("n", bad("getN"), bad("setN", int.class));
        System.out.println("equal " + a.equals(b) + " " + (a.hashCode() == b.hashCode()));
        b.setConstrained(true);
        System.out.println("equal after constrained " + a.equals(b));
        b = new PropertyDescriptor("n", bad("getN"), null);
        System.out.println("equal without writer " + a.equals(b));
        PropertyDescriptor simple = new PropertyDescriptor("arr", bad("getArr"), null);
        IndexedPropertyDescriptor indexed = new IndexedPropertyDescriptor("arr", bad("getArr"), null, bad("getE", int.class), null);
        System.out.println("simple equals indexed " + simple.equals(indexed) + ", indexed equals simple " + indexed.equals(simple));
    }
}
