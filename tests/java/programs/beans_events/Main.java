import java.beans.Beans;
import java.beans.Expression;
import java.beans.IndexedPropertyChangeEvent;
import java.beans.PropertyChangeEvent;
import java.beans.PropertyChangeListener;
import java.beans.PropertyChangeListenerProxy;
import java.beans.PropertyChangeSupport;
import java.beans.PropertyEditor;
import java.beans.PropertyEditorManager;
import java.beans.PropertyEditorSupport;
import java.beans.PropertyVetoException;
import java.beans.Statement;
import java.beans.VetoableChangeListener;
import java.beans.VetoableChangeListenerProxy;
import java.beans.VetoableChangeSupport;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Property-change and vetoable-change firing, editors, statements and expressions. */
public class Main {
    static final List<String> log = new ArrayList<>();

    static class Bean implements Serializable {
        private static final long serialVersionUID = 1L;
        public String toString() { return "bean"; }
    }

    static String ev(PropertyChangeEvent e) {
        String index = e instanceof IndexedPropertyChangeEvent ? "[" + ((IndexedPropertyChangeEvent) e).getIndex() + "]" : "";
        return e.getPropertyName() + index + " " + e.getOldValue() + "->" + e.getNewValue();
    }

    static class Recorder implements PropertyChangeListener, Serializable {
        private static final long serialVersionUID = 1L;
        final String name;
        Recorder(String name) { this.name = name; }
        public void propertyChange(PropertyChangeEvent e) { log.add(name + ": " + ev(e)); }
        public String toString() { return name; }
    }

    static class Voter implements VetoableChangeListener {
        final String name;
        final Object refuse;
        Voter(String name, Object refuse) { this.name = name; this.refuse = refuse; }
        public void vetoableChange(PropertyChangeEvent e) throws PropertyVetoException {
            log.add(name + ": " + ev(e));
            if (refuse != null && refuse.equals(e.getNewValue())) {
                throw new PropertyVetoException(name + " refuses " + e.getNewValue(), e);
            }
        }
        public String toString() { return name; }
    }

    static void flush(String title) {
        System.out.println(title + " " + log);
        log.clear();
    }

    static String names(Object[] listeners) {
        List<String> out = new ArrayList<>();
        for (Object l : listeners) {
            if (l instanceof PropertyChangeListenerProxy) {
                PropertyChangeListenerProxy p = (PropertyChangeListenerProxy) l;
                out.add(p.getPropertyName() + ":" + p.getListener());
            } else if (l instanceof VetoableChangeListenerProxy) {
                VetoableChangeListenerProxy p = (VetoableChangeListenerProxy) l;
                out.add(p.getPropertyName() + ":" + p.getListener());
            } else {
                out.add(String.valueOf(l));
            }
        }
        return out.toString();
    }

    static void propertyChanges() {
        Bean bean = new Bean();
        PropertyChangeSupport pcs = new PropertyChangeSupport(bean);
        Recorder all = new Recorder("all");
        Recorder size = new Recorder("size");
        Recorder color = new Recorder("color");
        pcs.addPropertyChangeListener("size", size);
        pcs.addPropertyChangeListener(all);
        pcs.addPropertyChangeListener("color", color);
        pcs.addPropertyChangeListener(new PropertyChangeListenerProxy("weight", new PropertyChangeListenerProxy("ignored", new Recorder("weight"))));
        pcs.addPropertyChangeListener("size", all);
        pcs.addPropertyChangeListener(null);
        pcs.addPropertyChangeListener(null, all);
        System.out.println("listeners " + names(pcs.getPropertyChangeListeners()));
        System.out.println("size listeners " + names(pcs.getPropertyChangeListeners("size")) + " null name " + names(pcs.getPropertyChangeListeners(null)));
        System.out.println("has size " + pcs.hasListeners("size") + " has other " + pcs.hasListeners("other") + " has null " + pcs.hasListeners(null));

        pcs.firePropertyChange("size", 1, 2);
        flush("size 1->2");
        pcs.firePropertyChange("size", 3, 3);
        pcs.firePropertyChange("size", "same", "same");
        pcs.firePropertyChange("size", true, true);
        flush("equal values");
        pcs.firePropertyChange("size", null, null);
        pcs.firePropertyChange("color", "red", null);
        pcs.firePropertyChange("color", new String("x"), "y");
        flush("nulls");
        pcs.firePropertyChange(null, "a", "b");
        pcs.firePropertyChange("weight", false, true);
        flush("unnamed and proxied");
        pcs.fireIndexedPropertyChange("size", 4, "a", "b");
        pcs.fireIndexedPropertyChange("size", 5, 7, 7);
        pcs.fireIndexedPropertyChange("color", 6, true, false);
        flush("indexed");
        PropertyChangeEvent custom = new PropertyChangeEvent(bean, "size", 1, 1);
        pcs.firePropertyChange(custom);
        custom = new PropertyChangeEvent(bean, "size", null, 1);
        custom.setPropagationId("p");
        pcs.firePropertyChange(custom);
        flush("events");

        pcs.removePropertyChangeListener("size", all);
        pcs.removePropertyChangeListener(new PropertyChangeListenerProxy("color", color));
        pcs.removePropertyChangeListener(new Recorder("all"));
        System.out.println("after removes " + names(pcs.getPropertyChangeListeners()));
        pcs.removePropertyChangeListener(all);
        pcs.removePropertyChangeListener("size", size);
        System.out.println("after more removes " + names(pcs.getPropertyChangeListeners()) + " has size " + pcs.hasListeners("size"));

        // a listener that removes itself and adds another while the change is being told
        PropertyChangeSupport self = new PropertyChangeSupport(bean);
        self.addPropertyChangeListener(new PropertyChangeListener() {
            public void propertyChange(PropertyChangeEvent e) {
                log.add("once: " + ev(e));
                self.removePropertyChangeListener(this);
                self.addPropertyChangeListener(new Recorder("late"));
            }
        });
        self.addPropertyChangeListener(new Recorder("second"));
        self.firePropertyChange("v", 1, 2);
        flush("first fire");
        self.firePropertyChange("v", 2, 3);
        flush("second fire");

        // the same listener twice is told twice and removed once at a time
        PropertyChangeSupport twice = new PropertyChangeSupport(bean);
        twice.addPropertyChangeListener(all);
        twice.addPropertyChangeListener(all);
        twice.firePropertyChange("t", 0, 1);
        twice.removePropertyChangeListener(all);
        twice.firePropertyChange("t", 1, 2);
        flush("twice");

        PropertyChangeEvent e = new PropertyChangeEvent(bean, "p", "o", "n");
        System.out.println(e);
        e.setPropagationId(42);
        System.out.println(e);
        System.out.println(new IndexedPropertyChangeEvent(bean, null, null, 3, 9));
        try {
            new PropertyChangeSupport(null);
        } catch (NullPointerException npe) {
            System.out.println("null source NullPointerException");
        }
        try {
            new PropertyChangeEvent(null, "p", 1, 2);
        } catch (IllegalArgumentException iae) {
            System.out.println("null event source " + iae.getMessage());
        }
    }

    static void serialised() throws Exception {
        Bean bean = new Bean();
        PropertyChangeSupport pcs = new PropertyChangeSupport(bean);
        pcs.addPropertyChangeListener(new Recorder("kept"));
        pcs.addPropertyChangeListener("n", new Recorder("keptNamed"));
        pcs.addPropertyChangeListener(e -> log.add("lost"));
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) {
            out.writeObject(pcs);
        }
        PropertyChangeSupport back;
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()))) {
            back = (PropertyChangeSupport) in.readObject();
        }
        System.out.println("deserialised " + names(back.getPropertyChangeListeners()));
        back.firePropertyChange("n", 1, 2);
        flush("deserialised fire");

        PropertyChangeEvent event = new IndexedPropertyChangeEvent(bean, "x", 1, 2, 3);
        bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) {
            out.writeObject(event);
        }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()))) {
            IndexedPropertyChangeEvent read = (IndexedPropertyChangeEvent) in.readObject();
            System.out.println("event back " + ev(read) + " source " + read.getSource());
        }
    }

    static void vetoes() {
        Bean bean = new Bean();
        VetoableChangeSupport vcs = new VetoableChangeSupport(bean);
        vcs.addVetoableChangeListener("size", new Voter("named", 5));
        vcs.addVetoableChangeListener(new Voter("first", null));
        vcs.addVetoableChangeListener(new Voter("second", 9));
        vcs.addVetoableChangeListener(new VetoableChangeListenerProxy("color", new Voter("colorVoter", "black")));
        System.out.println("vetoable listeners " + names(vcs.getVetoableChangeListeners()));
        int[][] changes = {{1, 2}, {1, 5}, {1, 9}, {3, 3}};
        for (int[] c : changes) {
            try {
                vcs.fireVetoableChange("size", c[0], c[1]);
                flush("size " + c[0] + "->" + c[1] + " accepted");
            } catch (PropertyVetoException veto) {
                flush("size " + c[0] + "->" + c[1] + " vetoed (" + veto.getMessage() + ", " + ev(veto.getPropertyChangeEvent()) + ")");
            }
        }
        try {
            vcs.fireVetoableChange("color", "white", "black");
        } catch (PropertyVetoException veto) {
            flush("color vetoed " + veto.getMessage());
        }
        // a listener refusing the revert too: ignored, the first refusal is thrown
        VetoableChangeSupport stubborn = new VetoableChangeSupport(bean);
        stubborn.addVetoableChangeListener(new Voter("refusesRevert", 0));
        stubborn.addVetoableChangeListener(new Voter("refusesChange", 1));
        try {
            stubborn.fireVetoableChange("v", Integer.valueOf(0), Integer.valueOf(1));
        } catch (PropertyVetoException veto) {
            flush("stubborn " + veto.getMessage());
        }
        try {
            stubborn.fireVetoableChange("v", true, false);
            flush("boolean accepted");
        } catch (PropertyVetoException veto) {
            flush("boolean vetoed");
        }
        System.out.println("has v " + stubborn.hasListeners("v") + " has null " + new VetoableChangeSupport(bean).hasListeners(null));
    }

    static void editors() {
        Object[][] table = {
            {int.class, "0x1F"}, {Integer.class, "-12"}, {long.class, "#10"}, {Long.class, "5"}, {byte.class, "7"},
            {short.class, "-3"}, {float.class, "1.5"}, {double.class, "2.25"}, {Double.class, "1e3"},
            {boolean.class, "tRUe"}, {Boolean.class, "FALSE"}, {String.class, "a\"b\\c\n\u00e9\t"},
            {int.class, "zz"}, {boolean.class, "yes"}, {long.class, null},
        };
        for (Object[] row : table) {
            Class<?> type = (Class<?>) row[0];
            PropertyEditor ed = PropertyEditorManager.findEditor(type);
            String text = (String) row[1];
            try {
                ed.setAsText(text);
                System.out.println("editor " + type.getName() + " " + text + " -> value " + ed.getValue() + " text " + ed.getAsText()
                                   + " java " + ed.getJavaInitializationString() + " tags " + Arrays.toString(ed.getTags()));
            } catch (IllegalArgumentException e) {
                System.out.println("editor " + type.getName() + " " + text + " -> " + e.getClass().getName() + ": " + e.getMessage());
            }
        }
        System.out.println("no editor for Object " + PropertyEditorManager.findEditor(Object.class));
        PropertyEditorManager.registerEditor(StringBuilder.class, UpperEditor.class);
        PropertyEditor up = PropertyEditorManager.findEditor(StringBuilder.class);
        up.addPropertyChangeListener(e -> log.add("editor changed " + e.getPropertyName() + " " + e.getOldValue() + " " + e.getNewValue() + " same source " + (e.getSource() == up)));
        up.setAsText("shout");
        flush("registered " + up.getValue() + " " + up.getAsText());
        PropertyEditorManager.registerEditor(StringBuilder.class, null);
        System.out.println("unregistered " + PropertyEditorManager.findEditor(StringBuilder.class));

        PropertyEditorSupport plain = new PropertyEditorSupport("src");
        plain.setValue(12);
        System.out.println("plain " + plain.getAsText() + " " + plain.getJavaInitializationString() + " " + plain.isPaintable()
                           + " " + plain.supportsCustomEditor() + " " + plain.getTags() + " " + plain.getSource());
        try {
            plain.setAsText("13");
        } catch (IllegalArgumentException e) {
            System.out.println("plain setAsText " + e.getMessage());
        }
        plain.setValue("text");
        plain.setAsText("14");
        System.out.println("plain string " + plain.getValue());
    }

    public static class UpperEditor extends PropertyEditorSupport {
        public void setAsText(String text) {
            setValue(text.toUpperCase());
        }
    }

    public static class Point {
        public int x;
        public Point() { }
        public Point(int x) { this.x = x; }
        public Point(Object o) { this.x = -1; }
        public int twice(int v) { return 2 * v; }
        public String join(String a, Object b) { return a + "+" + b; }
        public String join(Object a, Object b) { return "objects"; }
        public void fail() { throw new IllegalStateException("failed inside"); }
        public String toString() { return "Point(" + x + ")"; }
    }

    // not public: its method is reached through the public interface
    static class HiddenCounter implements java.util.function.IntSupplier {
        public int getAsInt() { return 7; }
    }

    static void statements() throws Exception {
        List<Object> list = new ArrayList<>();
        Statement add = new Statement(list, "add", new Object[] {"x"});
        add.execute();
        new Statement(list, "add", new Object[] {0, "first"}).execute();
        System.out.println("list " + list + " statement " + add);
        Object[][] table = {
            {list, "get", new Object[] {1}},
            {list, "size", null},
            {Integer.class, "new", new Object[] {"12"}},
            {Integer.class, "parseInt", new Object[] {"7f", 16}},
            {Math.class, "max", new Object[] {3, 9}},
            {Point.class, "new", new Object[] {5}},
            {Point.class, "new", new Object[] {"s"}},
            {Point.class, "newInstance", null},
            {new Point(1), "twice", new Object[] {21}},
            {new Point(1), "join", new Object[] {"a", "b"}},
            {new Point(1), "join", new Object[] {"a", null}},
            {new Point(1), "join", new Object[] {3, "b"}},
            {String[].class, "newInstance", new Object[] {"p", "q"}},
            {new int[] {4, 5}, "get", new Object[] {1}},
            {Character.class, "new", new Object[] {"zed"}},
            {String.class, "getName", null},
            {Class.class, "forName", new Object[] {"java.util.ArrayList"}},
            {new HiddenCounter(), "getAsInt", null},
            {new Point(1), "nothing", new Object[] {1}},
            {new Point(1), "twice", new Object[] {"no"}},
            {new Point(1), "fail", null},
            {null, "x", null},
            {list, null, null},
        };
        for (Object[] row : table) {
            Expression e = new Expression(row[0], (String) row[1], (Object[]) row[2]);
            String before = e.toString();
            try {
                Object v = e.getValue();
                String shown = v instanceof Object[] ? Arrays.toString((Object[]) v) : String.valueOf(v);
                System.out.println(before + " -> " + shown + " " + (v == null ? "" : v.getClass().getSimpleName()) + " | " + e);
            } catch (Exception ex) {
                System.out.println(before + " -> " + ex.getClass().getName() + ": " + ex.getMessage());
            }
        }
        Expression preset = new Expression("preset", list, "size", null);
        System.out.println(preset + " value " + preset.getValue());
        preset.execute();
        System.out.println(preset + " value " + preset.getValue());
        int[] arr = new int[2];
        new Statement(arr, "set", new Object[] {1, 8}).execute();
        System.out.println("array set " + Arrays.toString(arr));
        Object[] args = {"a"};
        Statement s = new Statement(list, "add", args);
        args[0] = "changed";
        System.out.println("arguments copied " + s.getArguments()[0] + " " + (s.getArguments() != s.getArguments()));
    }

    static void beansClass() throws Exception {
        Object o = Beans.instantiate(null, "java.util.ArrayList");
        System.out.println("instantiated " + o.getClass().getName() + " " + Beans.isInstanceOf(o, List.class) + " " + (Beans.getInstanceOf(o, List.class) == o));
        Object p = Beans.instantiate(Main.class.getClassLoader(), "Main$Point");
        System.out.println("instantiated " + p);
        try {
            Beans.instantiate(null, "no.such.Bean");
        } catch (ClassNotFoundException e) {
            System.out.println("missing " + e.getClass().getName());
        }
        try {
            Beans.instantiate(null, "java.lang.Runnable");
        } catch (ClassNotFoundException e) {
            System.out.println("interface " + e.getClass().getName());
        }
        System.out.println("design time " + Beans.isDesignTime());
        Beans.setDesignTime(true);
        System.out.println("design time " + Beans.isDesignTime());
    }

    public static void main(String[] args) throws Exception {
        propertyChanges();
        serialised();
        vetoes();
        editors();
        statements();
        beansClass();
    }
}
