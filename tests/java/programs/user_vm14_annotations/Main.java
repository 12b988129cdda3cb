import java.lang.annotation.Annotation;
import java.lang.annotation.ElementType;
import java.lang.annotation.Inherited;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;
import java.lang.reflect.Method;
import java.util.Arrays;

// Annotations read by reflection: defaults, arrays, nested annotations, inheritance, and the
// Annotation contract for equals and hashCode (compared between the VM and by hand).
public class Main {
    enum Level { LOW, HIGH }

    @Retention(RetentionPolicy.RUNTIME)
    @interface Inner {
        int value() default 5;
    }

    @Retention(RetentionPolicy.RUNTIME)
    @Inherited
    @Target({ElementType.TYPE, ElementType.METHOD})
    @interface Info {
        String name() default "none";
        int[] numbers() default {1, 2};
        Level level() default Level.LOW;
        Class<?> type() default Object.class;
        Inner inner() default @Inner;
        Inner[] inners() default {};
        double ratio() default 0.5;
        char letter() default 'x';
        long big() default 1L << 40;
        boolean flag() default false;
        byte small() default -1;
        float f() default 1.25f;
        short s() default 7;
        String[] words() default {};
    }

    @Retention(RetentionPolicy.RUNTIME)
    @interface NotInherited {
    }

    @Info(name = "base", numbers = {}, level = Level.HIGH, inners = {@Inner(1), @Inner(2)}, words = {"a", "b"})
    @NotInherited
    static class Base {
    }

    static class Sub extends Base {
    }

    @Info(name = "own")
    static class SubWithOwn extends Base {
    }

    @Info
    static class Defaults {
        @Info(type = String[].class, inner = @Inner(9), ratio = Double.NaN, letter = '\n')
        void m() {
        }

        @Info(ratio = -0.0, f = Float.NaN)
        void zero() {
        }

        @Info(ratio = 0.0)
        void positiveZero() {
        }
    }

    /** The hash code the Annotation contract gives: the sum of 127 * name's hash XOR value's hash. */
    static int contractHash(Annotation a) throws Exception {
        int h = 0;
        for (Method m : a.annotationType().getDeclaredMethods()) {
            Object v = m.invoke(a);
            int vh;
            if (v instanceof int[]) {
                vh = Arrays.hashCode((int[]) v);
            } else if (v instanceof Object[]) {
                vh = Arrays.hashCode((Object[]) v);
            } else {
                vh = v.hashCode();
            }
            h += (127 * m.getName().hashCode()) ^ vh;
        }
        return h;
    }

    static void show(String label, Info i) throws Exception {
        System.out.println(label + ": name " + i.name() + " numbers " + Arrays.toString(i.numbers()) + " level " + i.level()
                + " type " + i.type().getName() + " inner " + i.inner().value() + " inners " + i.inners().length
                + " ratio " + i.ratio() + " letter " + (int) i.letter() + " big " + i.big() + " flag " + i.flag()
                + " small " + i.small() + " f " + i.f() + " s " + i.s() + " words " + Arrays.toString(i.words()));
        System.out.println("  annotationType " + i.annotationType().getName() + " hash by contract "
                + (i.hashCode() == contractHash(i)));
    }

    public static void main(String[] args) throws Exception {
        show("Base", Base.class.getAnnotation(Info.class));
        show("Sub (inherited)", Sub.class.getAnnotation(Info.class));
        show("SubWithOwn", SubWithOwn.class.getAnnotation(Info.class));
        show("Defaults", Defaults.class.getAnnotation(Info.class));
        Method m = Defaults.class.getDeclaredMethod("m");
        show("method m", m.getAnnotation(Info.class));
        System.out.println("Sub has NotInherited: " + Sub.class.isAnnotationPresent(NotInherited.class)
                + ", declared annotations " + Sub.class.getDeclaredAnnotations().length + ", all " + Sub.class.getAnnotations().length);
        System.out.println("SubWithOwn annotations: " + SubWithOwn.class.getAnnotations().length);
        System.out.println("inherited is the same object: " + (Sub.class.getAnnotation(Info.class) == Base.class.getAnnotation(Info.class))
                + ", equal " + Sub.class.getAnnotation(Info.class).equals(Base.class.getAnnotation(Info.class)));

        Info a = Defaults.class.getAnnotation(Info.class);
        Info nan = m.getAnnotation(Info.class);
        Info negZero = Defaults.class.getDeclaredMethod("zero").getAnnotation(Info.class);
        Info posZero = Defaults.class.getDeclaredMethod("positiveZero").getAnnotation(Info.class);
        System.out.println("NaN ratio equals itself: " + nan.equals(m.getAnnotation(Info.class)));
        System.out.println("-0.0 and 0.0 differ: " + !negZero.equals(posZero) + ", 0.0 equals the class defaults (0.5): "
                + posZero.equals(a) + ", hash " + (posZero.hashCode() == a.hashCode()));
        System.out.println("equals null or an object: " + a.equals(null) + " " + a.equals("x"));
        System.out.println("Inner defaults hash " + Defaults.class.getDeclaredMethod("m").getAnnotation(Info.class).inner().hashCode()
                + " by contract " + contractHash(nan.inner()));
        // A hand-made annotation equal to one of the VM's.
        Inner mine = new Inner() {
            public int value() {
                return 5;
            }
            public Class<? extends Annotation> annotationType() {
                return Inner.class;
            }
        };
        System.out.println("VM annotation equals a hand-made one: " + a.inner().equals(mine));
        System.out.println("arrays are copies: " + (a.numbers() != a.numbers()));
        a.numbers()[0] = 99;
        System.out.println("after changing a copy: " + a.numbers()[0]);

        Method def = Info.class.getDeclaredMethod("numbers");
        System.out.println("default of numbers: " + Arrays.toString((int[]) def.getDefaultValue()) + ", of name: "
                + Info.class.getDeclaredMethod("name").getDefaultValue() + ", of Inner on a non-annotation method: "
                + Main.class.getDeclaredMethod("main", String[].class).getDefaultValue());
        System.out.println("Info is an annotation: " + Info.class.isAnnotation() + ", interface " + Info.class.isInterface()
                + ", its interfaces " + Arrays.toString(Info.class.getInterfaces()));
        Retention r = Info.class.getAnnotation(Retention.class);
        Target t = Info.class.getAnnotation(Target.class);
        System.out.println("meta-annotations: " + r.value() + " " + Arrays.toString(t.value()) + " inherited "
                + Info.class.isAnnotationPresent(Inherited.class));
        System.out.println("parameter annotations of m: " + m.getParameterAnnotations().length);
    }
}
