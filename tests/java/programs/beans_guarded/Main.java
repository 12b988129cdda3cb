import java.beans.BeanInfo;
import java.beans.IntrospectionException;
import java.beans.Introspector;
import java.beans.PropertyDescriptor;

/**
 * Where this library keeps bean information consistent: a read method named for a property must be
 * able to read it, and the arrays a bean information gives out are the caller's own.
 */
public class Main {
    public static class Bean {
        public void getVoid() { }
        public int getX() { return 0; }
        public String getY() { return ""; }
    }

    public static void main(String[] args) throws Exception {
        String[][] table = {{"void", "getVoid"}, {"x", "getX"}, {"x", "getY"}};
        for (String[] row : table) {
            try {
                PropertyDescriptor pd = new PropertyDescriptor(row[0], Bean.class, row[1], null);
                System.out.println(row[0] + " by " + row[1] + ": " + pd.getReadMethod().getName() + " " + pd.getPropertyType());
            } catch (IntrospectionException e) {
                System.out.println(row[0] + " by " + row[1] + ": " + e.getMessage());
            }
        }
        BeanInfo bi = Introspector.getBeanInfo(Bean.class, Object.class);
        PropertyDescriptor[] pds = bi.getPropertyDescriptors();
        System.out.println("properties " + pds.length + " " + pds[0].getName() + " " + pds[1].getName());
        pds[0] = null;
        bi.getMethodDescriptors()[0] = null;
        System.out.println("still " + bi.getPropertyDescriptors()[0].getName() + ", methods intact "
                           + (bi.getMethodDescriptors()[0] != null));
        System.out.println("copies " + (bi.getPropertyDescriptors() != bi.getPropertyDescriptors()));
    }
}
