import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.lang.annotation.ElementType;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

// The runtime services a program reaches for: serialisation round trips, Object's defaults,
// identity hash codes, reflection with annotations, assertions (run with -ea), an uncaught
// exception in a thread, and System.exit through a shutdown hook.
public class Main {
    @Retention(RetentionPolicy.RUNTIME)
    @Target({ElementType.METHOD, ElementType.TYPE, ElementType.FIELD})
    @interface Info {
        String value();
        int priority() default 5;
        String[] tags() default {};
    }

    static class Person implements Serializable {
        private static final long serialVersionUID = 1L;
        final String name;
        int age;
        transient String cache = "cached";
        List<String> nicknames = new ArrayList<>();
        Person friend;
        Person(String name, int age) { this.name = name; this.age = age; }
        @Override public String toString() {
            return name + "(" + age + ", cache=" + cache + ", nicks=" + nicknames + ", friend=" + (friend == null ? "-" : friend.name) + ")";
        }
    }
    static final class Employee extends Person {
        private static final long serialVersionUID = 2L;
        final String[][] skills = {{"java", "9"}};
        int[] scores = {3, 1, 4};
        Employee(String name, int age) { super(name, age); }
        @Override public String toString() { return super.toString() + " skills=" + Arrays.deepToString(skills) + " scores=" + Arrays.toString(scores); }
    }
    static final class NotSerial { int x; }
    static final class Wrapper implements Serializable {
        private static final long serialVersionUID = 3L;
        Object payload;
    }

    @Info(value = "service", tags = {"a", "b"})
    static class Service {
        @Info("counter field") public int count;
        private String secret = "hidden";
        public Service() {}
        private Service(String secret) { this.secret = secret; }
        @Info(value = "run it", priority = 1) public String run(int times) { count += times; return "ran " + times; }
        public static int twice(int x) { return 2 * x; }
        protected void fail() { throw new IllegalStateException("from fail"); }
        String describe(String a, long b, double... rest) { return a + b + rest.length; }
    }

    static class Plain {}

    static int checked(int x) {
        assert x > 0 : "x must be positive, was " + x;
        return x;
    }

    @SuppressWarnings("unchecked")
    static <T> T roundTrip(T o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) {
            out.writeObject(o);
        }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()))) {
            return (T) in.readObject();
        }
    }

    public static void main(String[] args) throws Exception {
        // Serialisation: a graph with a cycle, a subclass, collections, a transient field.
        Employee e = new Employee("ann", 31);
        e.nicknames.add("annie");
        Person p = new Person("ben", 40);
        p.friend = e;
        e.friend = p;
        Employee copy = roundTrip(e);
        System.out.println("copy: " + copy);
        System.out.println("cycle kept: " + (copy.friend.friend == copy) + " distinct: " + (copy != e));
        Object[] mixed = roundTrip(new Object[] {1, 2L, "s", 'c', 1.5, null, new int[] {1, 2}, Arrays.asList("x", "y"), Thread.State.BLOCKED});
        System.out.println("mixed: " + Arrays.deepToString(mixed) + " enum same: " + (mixed[8] == Thread.State.BLOCKED));
        Wrapper w = new Wrapper();
        w.payload = new NotSerial();
        try {
            roundTrip(w);
        } catch (java.io.NotSerializableException ex) {
            System.out.println("not serializable: " + ex.getMessage());
        }

        // Object's defaults and identity.
        Plain a = new Plain(), b = new Plain();
        System.out.println("defaults: " + a.equals(a) + " " + a.equals(b) + " " + (a.hashCode() == System.identityHashCode(a))
                + " " + a.toString().equals(Plain.class.getName() + "@" + Integer.toHexString(a.hashCode())) + " " + (a.hashCode() == a.hashCode())
                + " " + System.identityHashCode(null));
        Set<Integer> ids = new HashSet<>();
        List<Object> keep = new ArrayList<>();
        for (int i = 0; i < 2000; i++) {
            Object o = new Object();
            keep.add(o);
            ids.add(System.identityHashCode(o));
        }
        System.out.println("identity hashes mostly distinct: " + (ids.size() > 1990) + " stable: " + (System.identityHashCode(keep.get(7)) == keep.get(7).hashCode()));
        String s1 = new String("same"), s2 = new String("same");
        System.out.println("strings: " + (s1 != s2) + " equal hash " + (s1.hashCode() == s2.hashCode()) + " intern same " + (s1.intern() == s2.intern()));

        // Reflection.
        Class<?> c = Service.class;
        Method[] methods = c.getDeclaredMethods();
        Arrays.sort(methods, Comparator.comparing(Method::getName));
        for (Method m : methods) {
            Info info = m.getAnnotation(Info.class);
            System.out.println("method " + Modifier.toString(m.getModifiers()) + " " + m.getReturnType().getSimpleName() + " " + m.getName()
                    + Arrays.toString(m.getParameterTypes()) + " varargs=" + m.isVarArgs() + (info == null ? "" : " info=" + info.value() + "/" + info.priority()));
        }
        Info typeInfo = c.getAnnotation(Info.class);
        System.out.println("type annotation: " + typeInfo.value() + " " + typeInfo.priority() + " " + Arrays.toString(typeInfo.tags())
                + " " + typeInfo.annotationType().getSimpleName() + " " + c.isAnnotationPresent(Info.class) + " " + Plain.class.getAnnotations().length);
        Service svc = (Service) c.getConstructor().newInstance();
        Method run = c.getMethod("run", int.class);
        System.out.println("invoke: " + run.invoke(svc, 3) + " " + run.invoke(svc, 4) + " count " + svc.count + " static " + c.getMethod("twice", int.class).invoke(null, 21));
        try {
            Method fail = c.getDeclaredMethod("fail");
            fail.invoke(svc);
        } catch (InvocationTargetException ex) {
            System.out.println("target: " + ex.getTargetException());
        }
        try {
            run.invoke(svc, "three");
        } catch (IllegalArgumentException ex) {
            System.out.println("bad argument: IllegalArgumentException");
        }
        try {
            c.getMethod("nothing");
        } catch (NoSuchMethodException ex) {
            System.out.println("no such method: " + ex.getMessage());
        }
        Field secret = c.getDeclaredField("secret");
        secret.setAccessible(true);
        Constructor<?> privateCtor = c.getDeclaredConstructor(String.class);
        privateCtor.setAccessible(true);
        Object other = privateCtor.newInstance("shh");
        System.out.println("fields: " + secret.get(svc) + " " + secret.get(other) + " " + c.getField("count").getAnnotation(Info.class).value()
                + " " + secret.getType().getName() + " " + Modifier.isPrivate(secret.getModifiers()));
        secret.set(svc, "changed");
        Field count = c.getField("count");
        count.setInt(svc, 77);
        System.out.println("set: " + secret.get(svc) + " " + svc.count + " " + count.getLong(svc));
        System.out.println("class: " + c.getName() + " " + c.getSimpleName() + " " + c.getEnclosingClass().getSimpleName() + " " + c.isMemberClass()
                + " " + Modifier.toString(c.getModifiers()) + " " + c.getSuperclass().getName() + " " + Arrays.toString(Employee.class.getInterfaces())
                + " " + Serializable.class.isAssignableFrom(Employee.class) + " " + int.class.isPrimitive() + " " + Class.forName("Main$Plain").getSimpleName());

        // Assertions (the program runs with -ea).
        System.out.println("assert ok: " + checked(5));
        try {
            checked(-2);
            System.out.println("assertions are off");
        } catch (AssertionError ex) {
            System.out.println("assert: " + ex.getMessage());
        }

        // An uncaught exception in a thread: the default text on System.err (sent to System.out here).
        java.io.PrintStream err = System.err;
        ByteArrayOutputStream errBytes = new ByteArrayOutputStream();
        System.setErr(new java.io.PrintStream(errBytes, true));
        Thread worker = new Thread(() -> { throw new IllegalStateException("worker broke"); }, "worker-1");
        worker.start();
        worker.join();
        System.setErr(err);
        for (String line : errBytes.toString().split("\n")) {
            if (!line.trim().startsWith("at ") || line.trim().startsWith("at Main")) System.out.println("err: " + line);
        }
        System.out.println("worker state: " + worker.getState() + " alive " + worker.isAlive());
        Thread handled = new Thread(() -> { throw new UnsupportedOperationException("handled"); }, "worker-2");
        handled.setUncaughtExceptionHandler((t, ex) -> System.out.println("handler: " + t.getName() + " " + ex.getMessage()));
        handled.start();
        handled.join();

        // System.exit: the hooks run, and an exit status from the program.
        Runtime.getRuntime().addShutdownHook(new Thread(() -> System.out.println("shutdown hook ran")));
        System.out.println("exiting");
        System.exit(3);
    }
}
