// Declared members seen through Class: fields with their modifiers and types, methods with their
// parameters, declared exceptions and modifiers, constructors; one line per case.
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;

public class Main {
    static class Point {
        private int x;
        protected long y;
        public static final String NAME = "p";

        public int getX() throws IllegalStateException {
            return x;
        }

        void move(int dx, long dy) {
        }
    }

    public static void main(String[] args) throws Exception {
        String[] fields = new String[3];
        Field[] fs = Point.class.getDeclaredFields();
        for (int i = 0; i < fs.length; i++) {
            fields[i] = Modifier.toString(fs[i].getModifiers()) + " " + fs[i].getType().getName() + " " + fs[i].getName();
        }
        Arrays.sort(fields);
        for (String f : fields) {
            System.out.println("field " + f);
        }
        Method m = Point.class.getDeclaredMethod("move", int.class, long.class);
        System.out.println("method " + m.getName() + " " + m.getParameterTypes().length + " " + m.getReturnType());
        Method g = Point.class.getDeclaredMethod("getX");
        System.out.println("throws " + g.getExceptionTypes()[0].getName());
        System.out.println("modifiers " + Modifier.toString(g.getModifiers()));
        System.out.println("methods " + Point.class.getDeclaredMethods().length);
        System.out.println("constructors " + Point.class.getDeclaredConstructors().length);
        try {
            Point.class.getDeclaredMethod("nothing");
        } catch (NoSuchMethodException e) {
            System.out.println("no such method");
        }
    }
}
