import java.beans.*;
import java.lang.reflect.Method;
import java.util.*;

public class Main {
    public interface Named { String getName(); }
    public static abstract class Base<T> { public abstract T getValue(); public void setValue(T v) {} public T getFirst() { return null; } }
    public static class Item extends Base<String> implements Named, Comparable<Item> {
        public String getName() { return "n"; }
        public String getValue() { return "v"; }
        public void setValue(String v) {}
        public int compareTo(Item o) { return 0; }
        public boolean getFlag() { return true; }
        public Boolean isBoxed() { return true; }
        public void setCount(int c) {}
        public void setCount(long c) {}
        public int getCount() { return 0; }
        public String isWrong() { return ""; }
    }
    public static class Temperature {
        private double celsius;
        public double getCelsius() { return celsius; }
        public void setCelsius(double c) { celsius = c; }
    }
    public static class TemperatureBeanInfo extends SimpleBeanInfo {
        public PropertyDescriptor[] getPropertyDescriptors() {
            try {
                PropertyDescriptor pd = new PropertyDescriptor("celsius", Temperature.class);
                pd.setDisplayName("Degrees Celsius");
                pd.setShortDescription("the temperature");
                pd.setBound(true);
                pd.setValue("unit", "C");
                return new PropertyDescriptor[] { pd };
            } catch (IntrospectionException e) { throw new RuntimeException(e); }
        }
    }
    static String n(Method m) { return m == null ? "null" : m.getDeclaringClass().getSimpleName() + "." + m.getName() + Arrays.toString(m.getParameterTypes()).replace("class ", "").replace("java.lang.", ""); }

    public static void main(String[] args) throws Exception {
        for (Class<?> c : new Class<?>[] { Item.class, Named.class, Base.class, Temperature.class }) {
            BeanInfo bi = Introspector.getBeanInfo(c);
            System.out.println(c.getSimpleName() + " additional=" + (bi.getAdditionalBeanInfo() == null ? "null" : bi.getAdditionalBeanInfo().length) + " default prop=" + bi.getDefaultPropertyIndex());
            for (PropertyDescriptor pd : bi.getPropertyDescriptors())
                System.out.println("  " + pd.getName() + " type=" + (pd.getPropertyType() == null ? null : pd.getPropertyType().getSimpleName()) + " r=" + n(pd.getReadMethod()) + " w=" + n(pd.getWriteMethod())
                        + " display=" + pd.getDisplayName() + " desc=" + pd.getShortDescription() + " bound=" + pd.isBound() + " unit=" + pd.getValue("unit") + " expert=" + pd.isExpert() + " hidden=" + pd.isHidden() + " preferred=" + pd.isPreferred());
        }
        BeanInfo ignore = Introspector.getBeanInfo(Temperature.class, Introspector.IGNORE_ALL_BEANINFO);
        System.out.println("ignore beaninfo: " + ignore.getPropertyDescriptors().length + " " + ignore.getPropertyDescriptors()[0].getName() + " " + ignore.getPropertyDescriptors()[1].getDisplayName());
        System.out.println("search path " + Arrays.toString(Introspector.getBeanInfoSearchPath()));
        PropertyDescriptor a = new PropertyDescriptor("celsius", Temperature.class), b = new PropertyDescriptor("celsius", Temperature.class);
        System.out.println("pd equals " + a.equals(b) + " hash " + (a.hashCode() == b.hashCode()));
        PropertyEditor ed = PropertyEditorManager.findEditor(int.class);
        ed.setAsText("42");
        System.out.println("editor int " + ed.getValue() + " " + ed.getJavaInitializationString() + " " + ed.getAsText());
        PropertyEditor be = PropertyEditorManager.findEditor(boolean.class);
        be.setAsText("TRUE");
        System.out.println("editor boolean " + be.getValue() + " tags " + Arrays.toString(be.getTags()) + " init " + be.getJavaInitializationString());
        PropertyEditor se = PropertyEditorManager.findEditor(String.class);
        se.setValue("a\"b\n");
        System.out.println("editor string " + se.getJavaInitializationString() + " " + (PropertyEditorManager.findEditor(Object.class) == null));
        try { ed.setAsText("x"); } catch (IllegalArgumentException e) { System.out.println("editor bad: " + e.getClass().getSimpleName() + " " + e.getMessage()); }
        Statement st = new Statement(new Temperature(), "setCelsius", new Object[] { 21.5 });
        st.execute();
        Expression ex = new Expression(Integer.class, "valueOf", new Object[] { "12" });
        System.out.println("statement " + st.toString().replaceAll("Temperature\\d*", "T") + " expression value " + ex.getValue() + " " + ex);
        Temperature t = new Temperature();
        new Statement(t, "setCelsius", new Object[] { 3.0 }).execute();
        System.out.println("celsius " + t.getCelsius());
    }
}
