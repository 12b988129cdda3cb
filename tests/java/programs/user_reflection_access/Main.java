import base.Base;
import java.lang.reflect.*;

/**
 * Reflective use of protected, package and private members from a subclass in another package:
 * a protected member is open to the subclass (an instance member only on objects of the subclass),
 * the rest is refused with an IllegalAccessException that names both classes.
 */
public class Main extends Base {
    static class Sub extends Main {
    }

    static String attempt(String what, Member m, Object target) {
        try {
            Object r;
            if (m instanceof Method) {
                r = ((Method) m).invoke(target);
            } else if (m instanceof Field) {
                r = ((Field) m).get(target);
            } else {
                r = ((Constructor<?>) m).newInstance();
            }
            return what + ": " + r;
        } catch (IllegalAccessException e) {
            String msg = e.getMessage();
            return what + ": IllegalAccessException naming caller " + msg.contains(Main.class.getName()) + " and declaring " + msg.contains(m.getDeclaringClass().getName());
        } catch (Exception e) {
            return what + ": " + e.getClass().getName();
        }
    }

    public static void main(String[] args) throws Exception {
        Class<?> b = Base.class;
        Object[][] cases = {
            {"protected static", b.getDeclaredMethod("ps"), null},
            {"protected on own class's object", b.getDeclaredMethod("pi"), new Main()},
            {"protected on a subclass's object", b.getDeclaredMethod("pi"), new Sub()},
            {"protected on the base's object", b.getDeclaredMethod("pi"), new Base() { }},
            {"package member", b.getDeclaredMethod("pkg"), new Main()},
            {"private member", b.getDeclaredMethod("priv"), new Main()},
            {"protected field on own object", b.getDeclaredField("field"), new Main()},
            {"protected field on the base's object", b.getDeclaredField("field"), new Base() { }},
            {"protected constructor", b.getDeclaredConstructor(), null},
            {"protected static of a public nested class", Base.Open.class.getDeclaredMethod("nested"), null},
            {"public member of a package class", Class.forName("base.Base$Hidden").getDeclaredMethod("visible"), null},
        };
        for (Object[] c : cases) {
            System.out.println(attempt((String) c[0], (Member) c[1], c[2]));
        }
    }
}
