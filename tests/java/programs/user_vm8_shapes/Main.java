import java.io.Serializable;
import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.function.Function;
import java.util.function.IntBinaryOperator;

// Class shapes javac makes for ordinary code: inner classes reaching their outer class's private
// members through synthetic accessors, interfaces with static helpers and defaults, a class with
// sixty interfaces, and the classes of lambdas and proxies as reflection sees them.
public class Main {
    private int secret = 7;
    private static String hidden = "hidden";

    private int bump(int by) {
        return secret += by;
    }

    private static String shout(String s) {
        return s.toUpperCase();
    }

    private Main() {
    }

    private Main(int secret) {
        this.secret = secret;
    }

    class Inner {
        private int own = 1;

        int touch() {
            secret++;                 // the outer's private field, through an accessor
            hidden = hidden + "!";
            return bump(10) + own;
        }

        class Deeper {
            private long deep = 100;

            long all() {
                return deep + own + secret + shout(hidden).length();
            }
        }
    }

    static class Nested {
        private static int counter;
        private final String name;

        private Nested(String name) {
            this.name = name;
            counter++;
        }

        static Main make() {
            return new Main(99);      // the outer's private constructor
        }
    }

    interface Shape {
        double area();

        static Shape square(final double side) {
            return new Shape() {
                public double area() {
                    return side * side;
                }
            };
        }

        static double total(Shape... shapes) {
            double t = 0;
            for (Shape s : shapes) t += s.area();
            return t;
        }

        default String describe() {
            return kind() + " of area " + area();
        }

        default String kind() {
            return "shape";
        }
    }

    interface Named extends Shape {
        @Override
        default String kind() {
            return "named " + Shape.super.kind();
        }
    }

    static class Circle implements Named {
        final double r;

        Circle(double r) {
            this.r = r;
        }

        public double area() {
            return 3 * r * r;
        }
    }

    interface Greeter {
        String greet(String who);

        default String twice(String who) {
            return greet(who) + greet(who);
        }
    }

    interface Hidden {
        int value();
    }

    static List<String> sortedNames(Method[] ms) {
        List<String> out = new ArrayList<String>();
        for (Method m : ms) out.add(Modifier.toString(m.getModifiers()) + " " + m.getName()
                + Arrays.toString(m.getParameterTypes()).replace("class ", "").replace("interface ", "")
                + (m.isSynthetic() ? " synthetic" : "") + (m.isBridge() ? " bridge" : "")
                + (m.isDefault() ? " default" : ""));
        Collections.sort(out);
        return out;
    }

    static String names(Class<?>[] cs) {
        List<String> out = new ArrayList<String>();
        for (Class<?> c : cs) out.add(c.getName());
        return out.toString();
    }

    public static void main(String[] args) throws Exception {
        // Nest access: the inner classes change the outer's private state.
        Main m = new Main();
        Main.Inner in = m.new Inner();
        System.out.println("touch " + in.touch() + " secret " + m.secret + " hidden " + hidden);
        Main.Inner.Deeper d = in.new Deeper();
        System.out.println("deeper " + d.all());
        System.out.println("nested " + Nested.make().secret + " " + new Nested("x").name + " " + Nested.counter);
        // Reflection on the private members the accessors reach: still private and not synthetic.
        Method bump = Main.class.getDeclaredMethod("bump", int.class);
        System.out.println("bump: " + Modifier.toString(bump.getModifiers()) + " synthetic=" + bump.isSynthetic());
        Constructor<Main> priv = Main.class.getDeclaredConstructor(int.class);
        System.out.println("constructor: " + priv.toGenericString() + " synthetic=" + priv.isSynthetic());
        int synthetic = 0;
        for (Method x : Main.class.getDeclaredMethods()) if (x.isSynthetic() && !x.getName().startsWith("lambda$")) synthetic++;
        for (Constructor<?> x : Main.class.getDeclaredConstructors()) if (x.isSynthetic()) synthetic++;
        System.out.println("accessors exist: " + (synthetic > 0));
        System.out.println("Inner's outer field synthetic: " + Main.Inner.class.getDeclaredField("this$0").isSynthetic()
                + " " + Modifier.toString(Main.Inner.class.getDeclaredField("this$0").getModifiers()));
        System.out.println("Inner modifiers: " + Modifier.toString(Main.Inner.class.getModifiers()) + " / Deeper: "
                + Modifier.toString(Main.Inner.Deeper.class.getModifiers()) + " / Nested: "
                + Modifier.toString(Nested.class.getModifiers()) + " / Shape: " + Modifier.toString(Shape.class.getModifiers())
                + " / Hidden: " + Modifier.toString(Hidden.class.getModifiers()));
        System.out.println("declaring: " + Main.Inner.Deeper.class.getDeclaringClass().getName() + " enclosing: "
                + Main.Inner.Deeper.class.getEnclosingClass().getName() + " members of Inner: "
                + names(Main.Inner.class.getDeclaredClasses()));

        // Interface statics and defaults.
        Shape sq = Shape.square(3);
        Circle c = new Circle(2);
        System.out.println(sq.describe() + " / " + c.describe() + " / total " + Shape.total(sq, c, Shape.square(1)));
        System.out.println("square's class: " + sq.getClass().getName() + " anonymous=" + sq.getClass().isAnonymousClass()
                + " enclosing method=" + sq.getClass().getEnclosingMethod().getName() + " in "
                + sq.getClass().getEnclosingClass().getName());
        System.out.println("Shape methods: " + sortedNames(Shape.class.getDeclaredMethods()));
        System.out.println("Named methods: " + sortedNames(Named.class.getDeclaredMethods()));
        System.out.println("Circle's public methods with kind: " + c.getClass().getMethod("kind").getDeclaringClass().getName()
                + " describe: " + c.getClass().getMethod("describe").getDeclaringClass().getName());
        try {
            Shape.class.getMethod("square", double.class).invoke(null, 2.0);
            System.out.println("static interface method reflectively: "
                    + ((Shape) Shape.class.getMethod("square", double.class).invoke(null, 2.0)).area());
            System.out.println("through the implementing class: " + Circle.class.getMethod("square", double.class));
        } catch (NoSuchMethodException e) {
            System.out.println("not through the implementing class: " + e.getMessage());
        }

        // Static methods of an interface belong to it alone: no subinterface or implementing class has them.
        System.out.println("public methods named square: Shape " + countNamed(Shape.class.getMethods(), "square") + ", Named "
                + countNamed(Named.class.getMethods(), "square") + ", Circle " + countNamed(Circle.class.getMethods(), "square")
                + ", an anonymous square " + countNamed(sq.getClass().getMethods(), "total"));
        for (Class<?> k : new Class<?>[] {Named.class, Circle.class}) {
            try {
                System.out.println("total through " + k.getName() + ": " + k.getMethod("total", Shape[].class));
            } catch (NoSuchMethodException e) {
                System.out.println("total through " + k.getName() + ": " + e);
            }
        }
        System.out.println("inherited static of a superclass: " + Sub.class.getMethod("helper").getDeclaringClass().getName()
                + " " + countNamed(Sub.class.getMethods(), "helper"));

        // What reflection refuses to make, and why: no constructor, no access, abstract, an enum.
        Object[][] makes = {{Runnable.class}, {int.class}, {String[].class}, {java.util.AbstractList.class},
                {Abstract.class}, {java.util.Collections.class}, {Kind.class, String.class, int.class},
                {Abstract.class, int.class}};
        for (Object[] k : makes) {
            Class<?> type = (Class<?>) k[0];
            try {
                Object made;
                if (k.length == 1) {
                    made = type.newInstance();
                } else {
                    Class<?>[] params = Arrays.copyOfRange(k, 1, k.length, Class[].class);
                    Constructor<?> ctor = type.getDeclaredConstructor(params);
                    ctor.setAccessible(true);
                    made = ctor.newInstance(params.length == 2 ? new Object[] {"X", 3} : new Object[] {1});
                }
                System.out.println("make " + type.getName() + ": " + made);
            } catch (Exception e) {
                System.out.println("make " + type.getName() + ": " + e.getClass().getName()
                        + (e instanceof IllegalArgumentException ? ": " + e.getMessage() : "")
                        + (e.getCause() == null ? "" : " caused by " + e.getCause()));
            }
        }

        // A class with sixty interfaces.
        Wide w = new Wide();
        long sum = 0;
        for (int i = 0; i < 60; i++) sum += (Integer) Class.forName("Face" + i).getMethod("f" + i).invoke(w);
        System.out.println("wide: " + w.f0() + " " + w.f59() + " sum " + sum + " shared " + w.shared()
                + " interfaces " + Wide.class.getInterfaces().length + " first " + Wide.class.getInterfaces()[0].getName()
                + " last " + Wide.class.getInterfaces()[59].getName());
        System.out.println("wide public methods: " + Wide.class.getMethods().length + " instanceof Face33: "
                + (((Object) w) instanceof Face33) + " Face33 assignable from Wide: " + Face33.class.isAssignableFrom(Wide.class)
                + " Root from Face59: " + Root.class.isAssignableFrom(Face59.class));
        Root[] roots = new Face59[] {w};
        System.out.println("array of interfaces: " + roots.getClass().getName() + " " + (roots instanceof Face58[])
                + " " + (roots instanceof Object[]) + " " + Face58[].class.isAssignableFrom(Face59[].class));

        // Lambdas' classes.
        Runnable r = () -> { };
        final int base = 5;
        IntBinaryOperator add = (a, b) -> a + b + base;
        Function<String, String> upper = String::toUpperCase;
        Callable<String> ser = (Callable<String> & Serializable) () -> "s";
        Object[] lambdas = {r, add, upper, ser};
        for (Object l : lambdas) {
            Class<?> k = l.getClass();
            System.out.println("lambda: synthetic=" + k.isSynthetic() + " modifiers=" + Modifier.toString(k.getModifiers())
                    + " interfaces=" + names(k.getInterfaces()) + " super=" + k.getSuperclass().getName()
                    + " anonymous=" + k.isAnonymousClass() + " local=" + k.isLocalClass() + " member=" + k.isMemberClass()
                    + " loader=" + (k.getClassLoader() == Main.class.getClassLoader()) + " implements its method: "
                    + (k.getMethod(firstAbstract(k.getInterfaces()[0]).getName(),
                            firstAbstract(k.getInterfaces()[0]).getParameterTypes()).getDeclaringClass() == k));
        }
        System.out.println("add " + add.applyAsInt(1, 2) + " upper " + upper.apply("a") + " call " + ser.call()
                + " same class twice: " + (((Runnable) () -> { }).getClass() == ((Runnable) () -> { }).getClass()));
        List<String> lambdaMethods = new ArrayList<String>();
        for (Method x : Main.class.getDeclaredMethods())
            if (x.getName().startsWith("lambda$")) lambdaMethods.add(Modifier.toString(x.getModifiers()) + " synthetic=" + x.isSynthetic());
        Collections.sort(lambdaMethods);
        System.out.println("lambda bodies: " + lambdaMethods);

        // Proxies' classes.
        InvocationHandler h = new InvocationHandler() {
            public Object invoke(Object proxy, Method method, Object[] a) throws Throwable {
                if (method.getName().equals("greet")) return "hi " + a[0] + ";";
                if (method.getName().equals("value")) return 42;
                if (method.getName().equals("toString")) return "proxy";
                if (method.getName().equals("equals")) return proxy == a[0];
                if (method.getName().equals("hashCode")) return 0;
                if (method.isDefault()) return "default " + method.getName();
                return null;
            }
        };
        Object p = Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {Greeter.class, Hidden.class}, h);
        Class<?> pc = p.getClass();
        System.out.println("proxy: synthetic=" + pc.isSynthetic() + " modifiers=" + Modifier.toString(pc.getModifiers())
                + " interfaces=" + names(pc.getInterfaces()) + " super=" + pc.getSuperclass().getName() + " isProxy="
                + Proxy.isProxyClass(pc) + " same class=" + (pc == Proxy.getProxyClass(Main.class.getClassLoader(), Greeter.class, Hidden.class)));
        System.out.println("proxy calls: " + ((Greeter) p).greet("x") + " " + ((Greeter) p).twice("y") + " "
                + ((Hidden) p).value() + " " + p + " " + p.equals(p) + " " + (p.hashCode() == 0));
        List<String> pm = new ArrayList<String>();
        for (Method x : pc.getDeclaredMethods()) if (Modifier.isPublic(x.getModifiers())) pm.add(Modifier.toString(x.getModifiers()) + " " + x.getName());
        Collections.sort(pm);
        System.out.println("proxy methods: " + pm);
        List<String> pcs = new ArrayList<String>();
        for (Constructor<?> x : pc.getConstructors()) pcs.add(Modifier.toString(x.getModifiers()) + " " + names(x.getParameterTypes()));
        System.out.println("proxy constructors: " + pcs + " fields static: " + allStatic(pc));
        try {
            Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {Greeter.class, Greeter.class}, h);
        } catch (IllegalArgumentException e) {
            System.out.println("repeated interface: " + e.getMessage());
        }
        try {
            Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {Circle.class}, h);
        } catch (IllegalArgumentException e) {
            System.out.println("class for interface: " + e.getMessage());
        }
    }

    enum Kind {
        ONE, TWO
    }

    abstract static class Abstract {
        Abstract() {
        }

        Abstract(int x) {
        }
    }

    public static class Base {
        public static int helper() {
            return 1;
        }
    }

    public static class Sub extends Base {
    }

    static int countNamed(Method[] ms, String name) {
        int n = 0;
        for (Method x : ms) if (x.getName().equals(name)) n++;
        return n;
    }

    static Method firstAbstract(Class<?> i) {
        for (Method x : i.getMethods()) if (Modifier.isAbstract(x.getModifiers())) return x;
        return null;
    }

    static boolean allStatic(Class<?> c) {
        for (java.lang.reflect.Field f : c.getDeclaredFields()) if (!Modifier.isStatic(f.getModifiers())) return false;
        return true;
    }
}
