import java.lang.reflect.Constructor;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

// What reflection tells of member, local and anonymous classes and of arrays of them: names,
// enclosing classes, methods and constructors, and the modifiers of each.
public class Main {
    public static class StaticMember {
        protected class Inner {
            private class Deepest {
            }
        }
    }

    private interface Shape {
        enum Kind { ROUND, FLAT { public String toString() { return "flat"; } } }
    }

    abstract static class Holder {
        abstract Object make();
    }

    final List<Class<?>> found = new ArrayList<Class<?>>();

    Main() {
        class InConstructor {
        }
        found.add(InConstructor.class);
        found.add(new Object() { }.getClass());
    }

    static Class<?> fromStaticMethod(int which) {
        class Local {
            class InLocal {
            }
        }
        Object anon = new Holder() {
            Object make() {
                return new Runnable() {
                    public void run() {
                    }
                };
            }
        };
        switch (which) {
            case 0: return Local.class;
            case 1: return Local.InLocal.class;
            case 2: return anon.getClass();
            default: return ((Holder) anon).make().getClass();
        }
    }

    static Object initializerMade;
    static {
        initializerMade = new Comparable<String>() {
            public int compareTo(String s) {
                return 0;
            }
        };
    }

    static String describe(Class<?> c) {
        Method m = c.getEnclosingMethod();
        Constructor<?> k = c.getEnclosingConstructor();
        Class<?> e = c.getEnclosingClass();
        Class<?> d = c.getDeclaringClass();
        return c.getName() + "\n  simple '" + c.getSimpleName() + "' canonical " + c.getCanonicalName() + " type "
                + c.getTypeName() + "\n  anonymous " + c.isAnonymousClass() + " local " + c.isLocalClass() + " member "
                + c.isMemberClass() + " synthetic " + c.isSynthetic() + " enum " + c.isEnum()
                + "\n  enclosing class " + (e == null ? null : e.getName()) + " declaring " + (d == null ? null : d.getName())
                + "\n  enclosing method " + m + " constructor " + k
                + "\n  modifiers '" + Modifier.toString(c.getModifiers()) + "'";
    }

    public static void main(String[] args) {
        List<Class<?>> all = new ArrayList<Class<?>>();
        all.add(Main.class);
        all.add(StaticMember.class);
        all.add(StaticMember.Inner.class);
        all.add(StaticMember.Inner.Deepest.class);
        all.add(Shape.class);
        all.add(Shape.Kind.class);
        all.add(Shape.Kind.FLAT.getClass());
        all.addAll(new Main().found);
        for (int i = 0; i < 4; i++) {
            all.add(fromStaticMethod(i));
        }
        all.add(initializerMade.getClass());
        all.add(StaticMember.Inner.Deepest[].class);
        all.add(Shape.Kind[][].class);
        all.add(fromStaticMethod(0).getClass());
        all.add(java.lang.reflect.Array.newInstance(fromStaticMethod(2), 0).getClass());
        all.add(int[].class);
        all.add(int.class);
        all.add(java.util.Map.Entry.class);
        all.add(java.util.AbstractMap.SimpleEntry[].class);
        for (Class<?> c : all) {
            System.out.println(describe(c));
        }
        System.out.println("Inner's declared classes: " + names(StaticMember.Inner.class.getDeclaredClasses()));
        System.out.println("Main's declared classes: " + names(Main.class.getDeclaredClasses()));
        System.out.println("Main's public member classes: " + names(Main.class.getClasses()));
        System.out.println("an array's declared classes: " + names(Shape[].class.getDeclaredClasses()));
    }

    static String names(Class<?>[] cs) {
        List<String> n = new ArrayList<String>();
        for (Class<?> c : cs) {
            n.add(c.getName());
        }
        java.util.Collections.sort(n);
        return n.toString();
    }
}
