import java.io.IOException;
import java.io.Serializable;
import java.lang.annotation.Annotation;
import java.lang.annotation.ElementType;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;
import java.lang.reflect.AnnotatedArrayType;
import java.lang.reflect.AnnotatedParameterizedType;
import java.lang.reflect.AnnotatedType;
import java.lang.reflect.AnnotatedTypeVariable;
import java.lang.reflect.AnnotatedWildcardType;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.TypeVariable;
import java.util.List;
import java.util.Map;

/** Type annotations read back through the annotated types of fields, methods, classes and type parameters. */
public class Main {
    @Retention(RetentionPolicy.RUNTIME)
    @Target({ElementType.TYPE_USE, ElementType.TYPE_PARAMETER})
    @interface A {
        String value();
    }

    @Retention(RetentionPolicy.RUNTIME)
    @Target(ElementType.TYPE_USE)
    @interface B {
        int value() default 7;
    }

    @Retention(RetentionPolicy.CLASS)
    @Target(ElementType.TYPE_USE)
    @interface Invisible {
    }

    static class Base<T> {
    }

    interface Shape {
    }

    static class Holder<@A("T") T extends @A("bound") Number, @A("U") U extends @B Comparable<U> & @A("second") Serializable>
            extends @A("super") Base<@B(1) String> implements @A("shape") Shape, @B(2) Cloneable {
        @A("plain") int plain;
        @A("outer") List<@A("element") String> list;
        Map<@A("key") String, @B(3) List<@A("deep") Integer>> map;
        @A("array") String @B(4) [] @A("inner dim") [] grid;
        List<? extends @A("upper") Number> upper;
        List<? super @A("lower") Integer> lower;
        List<@A("wild") ?> wild;
        @Invisible String invisible;
        String none;
        T variable;
        @A("annotated variable") U annotatedVariable;

        @A("ctor") Holder(@A("ctor param") int x) throws @A("ctor throws") IOException {
        }

        @A("return") List<@B(5) String> method(@A("p0") int a, List<@A("p1 arg") Long> b, String c)
                throws @A("thrown") IOException, @B(6) IllegalStateException {
            return null;
        }

        void receiver(@A("receiver") Holder<T, U> this) {
        }

        static <@A("M") M extends @B(8) Runnable> M generic(M m) {
            return m;
        }

        @A("primitive array") int @A("dims") [] primitives() {
            return null;
        }
    }

    static String annotations(Annotation[] all) {
        StringBuilder b = new StringBuilder();
        for (Annotation a : all) {
            b.append(" @").append(a.annotationType().getSimpleName());
            if (a instanceof A) {
                b.append("(").append(((A) a).value()).append(")");
            } else if (a instanceof B) {
                b.append("(").append(((B) a).value()).append(")");
            }
        }
        return b.toString();
    }

    static String describe(AnnotatedType t) {
        if (t == null) {
            return "null";
        }
        StringBuilder b = new StringBuilder();
        b.append("{").append(t.getType().getTypeName()).append(annotations(t.getAnnotations()));
        if (t instanceof AnnotatedArrayType) {
            b.append(" component ").append(describe(((AnnotatedArrayType) t).getAnnotatedGenericComponentType()));
        }
        if (t instanceof AnnotatedParameterizedType) {
            b.append(" args");
            for (AnnotatedType a : ((AnnotatedParameterizedType) t).getAnnotatedActualTypeArguments()) {
                b.append(" ").append(describe(a));
            }
        }
        if (t instanceof AnnotatedWildcardType) {
            AnnotatedWildcardType w = (AnnotatedWildcardType) t;
            b.append(" upper");
            for (AnnotatedType a : w.getAnnotatedUpperBounds()) {
                b.append(" ").append(describe(a));
            }
            b.append(" lower");
            for (AnnotatedType a : w.getAnnotatedLowerBounds()) {
                b.append(" ").append(describe(a));
            }
        }
        if (t instanceof AnnotatedTypeVariable) {
            b.append(" variable");
        }
        return b.append("}").toString();
    }

    static String describe(AnnotatedType[] all) {
        StringBuilder b = new StringBuilder("[");
        for (AnnotatedType t : all) {
            b.append(describe(t)).append(" ");
        }
        return b.append("]").toString();
    }

    static void typeParameters(String title, TypeVariable<?>[] vars) {
        for (TypeVariable<?> v : vars) {
            System.out.println(title + " " + v.getName() + ":" + annotations(v.getAnnotations()) + " bounds "
                    + describe(v.getAnnotatedBounds()) + " getAnnotation(A) "
                    + (v.getAnnotation(A.class) == null ? "null" : v.getAnnotation(A.class).value()));
        }
    }

    public static void main(String[] args) throws Exception {
        Class<?> h = Holder.class;
        String[] fields = {"plain", "list", "map", "grid", "upper", "lower", "wild", "invisible", "none", "variable",
            "annotatedVariable"};
        for (String name : fields) {
            Field f = h.getDeclaredField(name);
            System.out.println("field " + name + ": " + describe(f.getAnnotatedType()));
        }
        Method m = h.getDeclaredMethod("method", int.class, List.class, String.class);
        System.out.println("return: " + describe(m.getAnnotatedReturnType()));
        System.out.println("parameters: " + describe(m.getAnnotatedParameterTypes()));
        System.out.println("exceptions: " + describe(m.getAnnotatedExceptionTypes()));
        Method r = h.getDeclaredMethod("receiver");
        System.out.println("annotated receiver annotations:" + annotations(r.getAnnotatedReceiverType().getAnnotations()));
        Method g = h.getDeclaredMethod("generic", Runnable.class);
        System.out.println("static receiver: " + g.getAnnotatedReceiverType());
        typeParameters("method parameter", g.getTypeParameters());
        System.out.println("generic return: " + describe(g.getAnnotatedReturnType()));
        System.out.println("primitive array: " + describe(h.getDeclaredMethod("primitives").getAnnotatedReturnType()));
        Constructor<?> c = h.getDeclaredConstructor(int.class);
        System.out.println("constructor parameters: " + describe(c.getAnnotatedParameterTypes()));
        System.out.println("constructor exceptions: " + describe(c.getAnnotatedExceptionTypes()));
        System.out.println("constructor return annotations:" + annotations(c.getAnnotatedReturnType().getAnnotations()));
        System.out.println("superclass: " + describe(h.getAnnotatedSuperclass()));
        System.out.println("interfaces: " + describe(h.getAnnotatedInterfaces()));
        typeParameters("class parameter", h.getTypeParameters());
        System.out.println("Object superclass: " + describe(Object.class.getAnnotatedSuperclass()));
        System.out.println("interface superclass: " + describe(Shape.class.getAnnotatedSuperclass()));
        System.out.println("int interfaces: " + int.class.getAnnotatedInterfaces().length);
        System.out.println("plain class interfaces: " + describe(Main.class.getAnnotatedInterfaces()));
        AnnotatedType list = h.getDeclaredField("list").getAnnotatedType();
        System.out.println("isAnnotationPresent: " + list.isAnnotationPresent(A.class) + " "
                + list.isAnnotationPresent(B.class) + " getDeclaredAnnotation: "
                + list.getDeclaredAnnotation(A.class).value() + " byType: "
                + list.getAnnotationsByType(A.class).length);
    }
}
