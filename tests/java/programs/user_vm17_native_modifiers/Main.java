import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/** The modifiers reflection shows for methods the class library implements natively, as Java 8 declares them. */
public class Main {
    public static void main(String[] args) throws Exception {
        Object[][] methods = {
            {System.class, "currentTimeMillis", new Class<?>[0]},
            {System.class, "nanoTime", new Class<?>[0]},
            {System.class, "arraycopy", new Class<?>[] {Object.class, int.class, Object.class, int.class, int.class}},
            {System.class, "identityHashCode", new Class<?>[] {Object.class}},
            {Object.class, "getClass", new Class<?>[0]},
            {Object.class, "hashCode", new Class<?>[0]},
            {Object.class, "notifyAll", new Class<?>[0]},
            {Class.class, "getSuperclass", new Class<?>[0]},
            {Class.class, "isAssignableFrom", new Class<?>[] {Class.class}},
            {Thread.class, "currentThread", new Class<?>[0]},
        };
        for (Object[] row : methods) {
            Method m = ((Class<?>) row[0]).getMethod((String) row[1], (Class<?>[]) row[2]);
            System.out.println(m.getDeclaringClass().getSimpleName() + "." + m.getName() + ": "
                    + Modifier.toString(m.getModifiers()));
        }
        long before = System.currentTimeMillis();
        long start = System.nanoTime();
        System.out.println("clocks advance: " + (System.currentTimeMillis() >= before) + " " + (System.nanoTime() >= start));
    }
}
