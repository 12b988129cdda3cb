import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;

/** Methods and constructors called through reflection. */
public class Main {
    static int initialised;

    static class Shape {
        static {
            initialised++;
        }

        final String name;
        final int sides;

        public Shape(String name, int sides) {
            this.name = name;
            this.sides = sides;
        }

        public Shape() {
            this("none", 0);
        }

        public String describe() {
            return "shape " + name + "/" + sides;
        }

        public long scaled(long factor, double extra) {
            return sides * factor + (long) extra;
        }

        public static char initial(String s, byte offset) {
            return (char) (s.charAt(0) + offset);
        }

        public void fail(String why) {
            throw new IllegalStateException(why);
        }

        private float half(float f) {
            return f / 2;
        }

        public boolean many(short s) {
            return s > 3;
        }
    }

    static class Square extends Shape {
        public Square() {
            super("square", 4);
        }

        @Override
        public String describe() {
            return "square!";
        }
    }

    interface Named {
        String id();
    }

    static class Thing implements Named {
        public String id() {
            return "thing";
        }
    }

    static class Broken {
        static int value = Integer.parseInt("not a number");

        public static int get() {
            return value;
        }
    }

    static Method method(Class<?> c, String name, Class<?>... types) throws Exception {
        Method m = c.getDeclaredMethod(name, types);
        m.setAccessible(true);
        return m;
    }

    public static void main(String[] args) throws Exception {
        Constructor<Shape> make = Shape.class.getDeclaredConstructor(String.class, int.class);
        make.setAccessible(true);
        System.out.println("initialised before: " + initialised);
        Shape tri = make.newInstance("triangle", 3);
        System.out.println("initialised after: " + initialised);
        System.out.println(tri.describe());
        Constructor<Shape> plain = Shape.class.getDeclaredConstructor();
        plain.setAccessible(true);
        System.out.println(plain.newInstance().describe());

        Method describe = method(Shape.class, "describe");
        System.out.println(describe.invoke(tri));
        System.out.println(describe.invoke(new Square()));
        Object r = method(Shape.class, "scaled", long.class, double.class).invoke(tri, 5, 2.9);
        System.out.println(r + " " + r.getClass().getName());
        r = method(Shape.class, "initial", String.class, byte.class).invoke(null, "abc", (byte) 2);
        System.out.println(r + " " + r.getClass().getName());
        r = method(Shape.class, "half", float.class).invoke(tri, 'A');
        System.out.println(r + " " + r.getClass().getName());
        System.out.println(method(Shape.class, "many", short.class).invoke(tri, (short) 9));
        System.out.println(method(Named.class, "id").invoke(new Thing()));
        System.out.println(method(Shape.class, "fail", String.class).getReturnType());
        for (java.lang.reflect.Parameter p : method(Shape.class, "scaled", long.class, double.class).getParameters()) {
            System.out.println("parameter " + p.getName() + " " + p.getType() + " " + p.isNamePresent());
        }
        System.out.println("constructor parameters " + make.getParameters().length);

        try {
            method(Shape.class, "fail", String.class).invoke(tri, "broken");
        } catch (InvocationTargetException e) {
            System.out.println("wrapped: " + e.getCause());
        }
        for (int i = 0; i < 2; i++) {
            try {
                method(Broken.class, "get").invoke(null);
            } catch (Throwable e) {
                System.out.println("initialiser failed: " + e.getClass().getName());
            }
        }
        try {
            method(Shape.class, "scaled", long.class, double.class).invoke(tri, "x", 1.0);
        } catch (IllegalArgumentException e) {
            System.out.println("argument refused: " + e.getClass().getName());
        }
        try {
            method(Shape.class, "describe").invoke("not a shape");
        } catch (IllegalArgumentException e) {
            System.out.println("receiver refused: " + e.getClass().getName());
        }
        try {
            method(Shape.class, "describe").invoke(null);
        } catch (NullPointerException e) {
            System.out.println("null receiver: " + e.getClass().getName());
        }
        try {
            method(Shape.class, "many", short.class).invoke(tri, 1, 2);
        } catch (IllegalArgumentException e) {
            System.out.println("count refused: " + e.getClass().getName());
        }
    }
}
