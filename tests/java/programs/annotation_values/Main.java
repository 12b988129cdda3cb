import java.lang.annotation.Annotation;
import java.lang.annotation.ElementType;
import java.lang.annotation.Inherited;
import java.lang.annotation.Repeatable;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Parameter;
import java.util.Arrays;

/**
 * Annotations of every element kind on every target, read back. toString is printed only for
 * annotations whose text Java 8 and later releases agree on (ints, booleans, enums, nested
 * annotations); the other members are compared value by value.
 */
public class Main {
    enum Color { RED, GREEN, BLUE }

    @Retention(RetentionPolicy.RUNTIME)
    @interface Small {
        int n();
    }

    @Retention(RetentionPolicy.RUNTIME)
    @interface Simple {
        int count() default 3;

        boolean flag() default true;

        Color color() default Color.GREEN;

        Small inner() default @Small(n = 1);
    }

    @Retention(RetentionPolicy.RUNTIME)
    @interface Everything {
        byte b() default 1;

        char c() default 'c';

        short s() default 2;

        int i() default 3;

        long j() default 4L;

        float f() default 5.5f;

        double d() default 6.25;

        boolean z() default false;

        String str() default "text";

        Class<?> type() default Object.class;

        Color color() default Color.RED;

        Small small() default @Small(n = 7);

        int[] ints() default {};

        String[] strings() default {"a", "b"};

        Color[] colors() default {Color.BLUE};

        Class<?>[] types() default {int.class, String[].class};

        Small[] smalls() default {@Small(n = 8), @Small(n = 9)};
    }

    @Retention(RetentionPolicy.RUNTIME)
    @Inherited
    @interface Marked {
        String value() default "m";
    }

    @Retention(RetentionPolicy.RUNTIME)
    @interface Tags {
        Tag[] value();
    }

    @Retention(RetentionPolicy.RUNTIME)
    @Repeatable(Tags.class)
    @interface Tag {
        String value();
    }

    @interface NotKept {
    }

    @Simple(count = 5, color = Color.BLUE)
    @Marked("base")
    @NotKept
    static class Base {
        @Everything(b = -1, c = 'Z', s = -2, i = Integer.MIN_VALUE, j = Long.MAX_VALUE, f = Float.NaN, d = -0.0,
                    z = true, str = "héllo", type = Main.class, color = Color.BLUE, small = @Small(n = 70),
                    ints = {1, 2, 3}, strings = {}, colors = {Color.RED, Color.GREEN}, types = {void.class},
                    smalls = {@Small(n = 80)})
        public int field;

        @Everything
        public String defaults;

        @Simple
        public Base() {
        }

        @Simple(flag = false)
        @Deprecated
        public void method(@Small(n = 1) int a, String b, @Small(n = 3) @Simple(count = 4) long c) {
        }

        @Tag("one")
        @Tag("two")
        public void tagged() {
        }

        @Tag("single")
        public void single() {
        }
    }

    static class Derived extends Base {
    }

    @Marked("own")
    static class Overrides extends Base {
    }

    static String values(Everything e) {
        return e.b() + " " + (int) e.c() + " " + e.s() + " " + e.i() + " " + e.j() + " " + e.f() + " " + e.d() + " "
               + e.z() + " " + e.str() + " " + e.type().getName() + " " + e.color() + " " + e.small().n() + " "
               + Arrays.toString(e.ints()) + " " + Arrays.toString(e.strings()) + " " + Arrays.toString(e.colors())
               + " " + Arrays.toString(e.types()) + " " + e.smalls().length + ":" + e.smalls()[0].n();
    }

    static String names(Annotation[] as) {
        StringBuilder sb = new StringBuilder("[");
        for (Annotation a : as) {
            sb.append(sb.length() > 1 ? ", " : "").append(a.annotationType().getSimpleName());
        }
        return sb.append(']').toString();
    }

    public static void main(String[] args) throws Exception {
        Simple onClass = Base.class.getAnnotation(Simple.class);
        System.out.println("class: " + onClass);
        System.out.println("class members: " + onClass.count() + " " + onClass.flag() + " " + onClass.color() + " "
                           + onClass.inner().n() + " " + onClass.annotationType().getSimpleName());
        System.out.println("class annotations: " + names(Base.class.getAnnotations()));
        System.out.println("retention CLASS is left out: " + Base.class.isAnnotationPresent(NotKept.class));

        Field f = Base.class.getField("field");
        Everything e = f.getAnnotation(Everything.class);
        System.out.println("field values: " + values(e));
        Everything d = Base.class.getField("defaults").getAnnotation(Everything.class);
        System.out.println("default values: " + values(d));
        System.out.println("arrays are copies: " + (e.ints() != e.ints()) + " " + e.ints().equals(e.ints()));
        e.ints()[0] = 99;
        System.out.println("copy kept apart: " + e.ints()[0]);

        Constructor<Base> k = Base.class.getConstructor();
        System.out.println("constructor: " + k.getAnnotation(Simple.class));
        Method m = Base.class.getMethod("method", int.class, String.class, long.class);
        System.out.println("method: " + m.getAnnotation(Simple.class) + " deprecated "
                           + m.isAnnotationPresent(Deprecated.class));
        Annotation[][] pa = m.getParameterAnnotations();
        for (int i = 0; i < pa.length; i++) {
            System.out.println("parameter " + i + ": " + Arrays.toString(pa[i]));
        }
        Parameter[] ps = m.getParameters();
        System.out.println("parameter object: " + ps[2].getAnnotation(Simple.class) + " "
                           + ps[1].getAnnotations().length);

        // equals and hashCode: same values are equal, across elements; hashCode by the Annotation contract.
        Simple a1 = Base.class.getConstructor().getAnnotation(Simple.class);
        Simple a2 = Base.class.getAnnotation(Simple.class);
        Simple a3 = Base.class.getConstructor().getAnnotation(Simple.class);
        System.out.println("equals: " + a1.equals(a3) + " " + a1.equals(a2) + " " + a1.equals(a1) + " "
                           + a1.equals("x") + " " + a1.equals(m.getAnnotation(Simple.class)) + " "
                           + a1.equals(ps[2].getAnnotation(Simple.class)));
        int expected = (127 * "count".hashCode() ^ Integer.valueOf(3).hashCode())
                       + (127 * "flag".hashCode() ^ Boolean.TRUE.hashCode())
                       + (127 * "color".hashCode() ^ Color.GREEN.hashCode())
                       + (127 * "inner".hashCode() ^ a1.inner().hashCode());
        System.out.println("hashCode by contract: " + (a1.hashCode() == expected));
        System.out.println("equal hashes: " + (e.hashCode() == f.getAnnotation(Everything.class).hashCode()) + " "
                           + (d.hashCode() == Base.class.getField("defaults").getAnnotation(Everything.class).hashCode()));
        Everything nanField = f.getAnnotation(Everything.class);
        System.out.println("NaN member equal to itself: " + e.equals(nanField));
        System.out.println("different values: " + e.equals(d));

        // Inherited and by type.
        System.out.println("inherited: " + Derived.class.getAnnotation(Marked.class).value() + " declared "
                           + Derived.class.getDeclaredAnnotation(Marked.class) + " not inherited "
                           + Derived.class.getAnnotation(Simple.class));
        System.out.println("overridden: " + Overrides.class.getAnnotation(Marked.class).value() + " "
                           + names(Overrides.class.getAnnotations()));
        System.out.println("by type inherited: " + Derived.class.getAnnotationsByType(Marked.class).length + " declared "
                           + Derived.class.getDeclaredAnnotationsByType(Marked.class).length);
        Method tagged = Base.class.getMethod("tagged");
        Tag[] tags = tagged.getAnnotationsByType(Tag.class);
        System.out.println("repeated: " + tags.length + " " + tags[0].value() + " " + tags[1].value() + " container "
                           + tagged.getAnnotation(Tags.class).value().length + " direct " + tagged.getAnnotation(Tag.class));
        System.out.println("single: " + Base.class.getMethod("single").getAnnotationsByType(Tag.class)[0].value());
        System.out.println("none: " + Base.class.getMethod("single").getAnnotationsByType(Simple.class).length);

        // Element defaults through Method.getDefaultValue.
        System.out.println("default value: " + Simple.class.getMethod("count").getDefaultValue() + " "
                           + Small.class.getMethod("n").getDefaultValue());
        System.out.println("annotation type: " + Simple.class.isAnnotation() + " "
                           + Simple.class.getAnnotation(Retention.class).value());
        try {
            Base.class.getAnnotation(null);
        } catch (NullPointerException x) {
            System.out.println("null type: NullPointerException");
        }
    }
}
