import java.lang.reflect.Method;
import java.util.Arrays;
import javassist.ClassPool;
import javassist.CtClass;
import javassist.CtMethod;
import javassist.CtNewMethod;
import javassist.util.proxy.MethodHandler;
import javassist.util.proxy.ProxyFactory;
import javassist.util.proxy.ProxyObject;

/**
 * Javassist compiles source that names library classes, which its default class pool reads as class
 * files (resources of the system class loader); the compiled class and a proxy are loaded and run.
 */
public class Main {
    public static class Greeter {
        public String greet(String who) {
            return "hello " + who;
        }

        public int twice(int x) {
            return 2 * x;
        }
    }

    public static void main(String[] args) throws Exception {
        ClassPool pool = ClassPool.getDefault();
        CtClass string = pool.get("java.lang.String");
        System.out.println(string.getName() + " extends " + string.getSuperclass().getName() + ", final "
                + javassist.Modifier.isFinal(string.getModifiers()));
        CtMethod length = string.getDeclaredMethod("length");
        System.out.println("String.length: " + length.getSignature() + " public " + javassist.Modifier.isPublic(length.getModifiers()));
        CtClass map = pool.get("java.util.HashMap");
        System.out.println("HashMap is a Map: " + map.subtypeOf(pool.get("java.util.Map")) + ", superclass "
                + map.getSuperclass().getName());

        CtClass cc = pool.makeClass("GenJ");
        cc.addMethod(CtNewMethod.make("public int f(int x) { return x * 2 + \"ab\".length(); }", cc));
        cc.addMethod(CtNewMethod.make(
                "public String g(java.util.List list) { StringBuilder b = new StringBuilder();"
                        + " for (int i = 0; i < list.size(); i++) { b.append(list.get(i)).append(';'); }"
                        + " return b.toString().toUpperCase(); }", cc));
        // Defined by a loader of the test's own: CtClass.toClass needs a JDK's internals either way.
        final byte[] bytecode = cc.toBytecode();
        Class<?> c = new ClassLoader(Main.class.getClassLoader()) {
            Class<?> define() {
                return defineClass("GenJ", bytecode, 0, bytecode.length);
            }
        }.define();
        Object o = c.newInstance();
        System.out.println("f(5) = " + c.getMethod("f", int.class).invoke(o, 5) + ", f(-7) = "
                + c.getMethod("f", int.class).invoke(o, -7));
        System.out.println("g = " + c.getMethod("g", java.util.List.class).invoke(o, Arrays.asList("x", 1, 'z')));

        ProxyFactory factory = new ProxyFactory();
        factory.setSuperclass(Greeter.class);
        factory.setFilter(m -> m.getName().equals("greet"));
        Greeter proxy = (Greeter) factory.create(new Class<?>[0], new Object[0]);
        ((ProxyObject) proxy).setHandler(new MethodHandler() {
            public Object invoke(Object self, Method m, Method proceed, Object[] a) throws Throwable {
                return "[" + proceed.invoke(self, a) + "]";
            }
        });
        System.out.println("proxy: " + proxy.greet("vm") + " " + proxy.twice(21) + " " + (proxy instanceof Greeter));
    }
}
