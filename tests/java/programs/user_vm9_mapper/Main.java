import java.lang.annotation.*;
import java.lang.reflect.*;
import java.util.*;

// An object mapper written the way small persistence layers are: columns from annotated fields
// and getters, nested annotation members, enum members and defaults, repeatable annotations,
// parameter annotations, generic field types, and Field.get/set on primitives with widening and
// the texts of refused conversions.
public class Main {
    enum Kind { TEXT, NUMBER, FLAG }
    enum Order { ASC, DESC }

    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.FIELD)
    @interface Length { int max() default 255; int min() default 0; }

    @Retention(RetentionPolicy.RUNTIME) @Target({ElementType.FIELD, ElementType.METHOD})
    @interface Column {
        String name() default "";
        Kind kind() default Kind.TEXT;
        boolean nullable() default true;
        Length length() default @Length;
        String[] aliases() default {};
        Class<?> converter() default Void.class;
        long[] checks() default {1L, 2L};
        char sep() default ',';
        double weight() default 1.5;
    }

    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.TYPE)
    @Repeatable(Indexes.class)
    @interface Index { String[] value(); Order order() default Order.ASC; }

    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.TYPE)
    @interface Indexes { Index[] value(); }

    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.TYPE) @Inherited
    @interface Table { String value(); }

    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.PARAMETER)
    @interface Param { String value(); }

    @Retention(RetentionPolicy.CLASS) @Target(ElementType.FIELD)
    @interface Invisible { }

    @Table("base")
    static abstract class Entity<ID extends Comparable<ID>> {
        @Column(name = "id", kind = Kind.NUMBER, nullable = false) protected ID id;
        public ID getId() { return id; }
    }

    @Index({"name"}) @Index(value = {"age", "name"}, order = Order.DESC)
    static class Person extends Entity<Long> {
        @Column(length = @Length(max = 40, min = 1), aliases = {"n", "nm"}) String name;
        @Column(kind = Kind.NUMBER, checks = {}) int age;
        @Column(kind = Kind.FLAG, sep = ';', weight = -0.0) boolean active;
        @Invisible short code;
        long big;
        double ratio;
        char initial;
        byte small;
        float f;
        Integer boxed;
        List<Map<String, ? extends Number>> scores = new ArrayList<Map<String, ? extends Number>>();
        Map<String, List<Integer>>[] history;
        static final int VERSION = 3;
        @Column(name = "full") public String getFullName() { return name + "!"; }
        public void rename(@Param("first") String first, int unused, @Param("last") @Deprecated String last) { }
    }

    static class Admin extends Person { }

    static List<Field> columns(Class<?> c) {
        List<Field> out = new ArrayList<Field>();
        for (Class<?> k = c; k != Object.class; k = k.getSuperclass()) {
            for (Field f : k.getDeclaredFields()) {
                if (f.isAnnotationPresent(Column.class)) out.add(f);
            }
        }
        Collections.sort(out, new Comparator<Field>() {
            public int compare(Field a, Field b) { return a.getName().compareTo(b.getName()); }
        });
        return out;
    }

    static String describe(Column c) {
        return "name=" + c.name() + " kind=" + c.kind() + " nullable=" + c.nullable() + " max=" + c.length().max()
                + " min=" + c.length().min() + " aliases=" + Arrays.toString(c.aliases()) + " conv="
                + c.converter().getSimpleName() + " checks=" + Arrays.toString(c.checks()) + " sep=" + c.sep()
                + " weight=" + c.weight();
    }

    static void set(Object target, String field, Object value) {
        try {
            Field f = Person.class.getDeclaredField(field);
            f.set(target, value);
            System.out.println("set " + field + " = " + f.get(target));
        } catch (Exception e) {
            System.out.println("set " + field + " <- " + (value == null ? "null" : value.getClass().getSimpleName()) + ": " + e);
        }
    }

    static void get(Object target, String field, String how) {
        try {
            Field f = Person.class.getDeclaredField(field);
            Object v;
            switch (how) {
                case "int": v = f.getInt(target); break;
                case "long": v = f.getLong(target); break;
                case "double": v = f.getDouble(target); break;
                case "float": v = f.getFloat(target); break;
                case "short": v = f.getShort(target); break;
                case "char": v = f.getChar(target); break;
                case "boolean": v = f.getBoolean(target); break;
                default: v = f.getByte(target);
            }
            System.out.println("get" + how + " " + field + " = " + v);
        } catch (Exception e) {
            System.out.println("get" + how + " " + field + ": " + e);
        }
    }

    public static void main(String[] args) throws Exception {
        for (Field f : columns(Admin.class)) {
            Column c = f.getAnnotation(Column.class);
            System.out.println(f.getDeclaringClass().getSimpleName() + "." + f.getName() + " : " + f.getGenericType()
                    + " : " + describe(c));
        }
        Column fromGetter = Person.class.getMethod("getFullName").getAnnotation(Column.class);
        System.out.println("getter: " + describe(fromGetter));
        System.out.println("equal defaults: " + Person.class.getDeclaredField("age").getAnnotation(Column.class).length()
                .equals(Person.class.getDeclaredField("active").getAnnotation(Column.class).length()));
        System.out.println("hash equal: " + (Person.class.getDeclaredField("age").getAnnotation(Column.class).length().hashCode()
                == Person.class.getDeclaredField("active").getAnnotation(Column.class).length().hashCode()));
        System.out.println("annotationType: " + fromGetter.annotationType().getSimpleName());
        System.out.println("invisible: " + Person.class.getDeclaredField("code").getAnnotations().length);

        Index[] idx = Person.class.getAnnotationsByType(Index.class);
        for (Index i : idx) System.out.println("index " + Arrays.toString(i.value()) + " " + i.order());
        System.out.println("direct Index: " + Person.class.getAnnotation(Index.class));
        System.out.println("container: " + Person.class.getAnnotation(Indexes.class).value().length);
        System.out.println("declared by type: " + Person.class.getDeclaredAnnotationsByType(Index.class).length);
        System.out.println("admin inherits Table: " + Admin.class.getAnnotation(Table.class).value() + " declared: "
                + Admin.class.getDeclaredAnnotation(Table.class));
        System.out.println("admin Index (not inherited): " + Admin.class.getAnnotationsByType(Index.class).length);

        Method rename = Person.class.getMethod("rename", String.class, int.class, String.class);
        Annotation[][] pa = rename.getParameterAnnotations();
        for (int i = 0; i < pa.length; i++) {
            List<String> names = new ArrayList<String>();
            for (Annotation a : pa[i]) names.add(a.annotationType().getSimpleName() + (a instanceof Param ? "=" + ((Param) a).value() : ""));
            System.out.println("param " + i + " " + names);
        }
        System.out.println("toGenericString: " + rename.toGenericString());

        Field id = Entity.class.getDeclaredField("id");
        System.out.println("id type: " + id.getType().getName() + " generic: " + id.getGenericType());
        TypeVariable<?> tv = Entity.class.getTypeParameters()[0];
        System.out.println("bound: " + Arrays.toString(tv.getBounds()) + " decl: " + tv.getGenericDeclaration());
        System.out.println("super: " + Person.class.getGenericSuperclass());
        ParameterizedType sup = (ParameterizedType) Person.class.getGenericSuperclass();
        System.out.println("owner: " + sup.getOwnerType() + " raw: " + sup.getRawType());
        Field scores = Person.class.getDeclaredField("scores");
        ParameterizedType st = (ParameterizedType) scores.getGenericType();
        ParameterizedType inner = (ParameterizedType) st.getActualTypeArguments()[0];
        WildcardType w = (WildcardType) inner.getActualTypeArguments()[1];
        System.out.println("wildcard: " + w + " upper " + Arrays.toString(w.getUpperBounds()) + " lower " + Arrays.toString(w.getLowerBounds()));
        GenericArrayType ga = (GenericArrayType) Person.class.getDeclaredField("history").getGenericType();
        System.out.println("array: " + ga + " component " + ga.getGenericComponentType());
        System.out.println("modifiers VERSION: " + Modifier.toString(Person.class.getDeclaredField("VERSION").getModifiers()));
        System.out.println("field toGenericString: " + scores.toGenericString());

        Person p = new Person();
        set(p, "age", 41);
        set(p, "age", (short) 7);
        set(p, "age", 'A');
        set(p, "age", 5L);
        set(p, "age", 2.5);
        set(p, "age", null);
        set(p, "age", "12");
        set(p, "big", 9);
        set(p, "big", 'z');
        set(p, "big", 1.0f);
        set(p, "ratio", 3);
        set(p, "ratio", 4L);
        set(p, "ratio", 1.25f);
        set(p, "f", Long.MAX_VALUE);
        set(p, "f", 2.0);
        set(p, "initial", 'q');
        set(p, "initial", (byte) 65);
        set(p, "small", (byte) -3);
        set(p, "small", 3);
        set(p, "code", (byte) 9);
        set(p, "code", 'c');
        set(p, "active", true);
        set(p, "active", 1);
        set(p, "boxed", 5);
        set(p, "boxed", (short) 5);
        set(p, "name", 5);
        set(p, "scores", new HashMap<String, Integer>());
        get(p, "age", "long");
        get(p, "age", "double");
        get(p, "age", "short");
        get(p, "age", "byte");
        get(p, "small", "int");
        get(p, "initial", "int");
        get(p, "initial", "short");
        get(p, "active", "int");
        get(p, "age", "boolean");
        get(p, "big", "float");
        get(p, "f", "double");
        get(p, "boxed", "int");
        get(p, "name", "int");
        get(p, "code", "char");
        try {
            Person.class.getDeclaredField("age").setInt(null, 3);
        } catch (Exception e) {
            System.out.println("static-less set: " + e.getClass().getName());
        }
        try {
            Person.class.getDeclaredField("age").get("not a person");
        } catch (Exception e) {
            System.out.println("wrong receiver: " + e);
        }
        try {
            Field v = Person.class.getDeclaredField("VERSION");
            v.setAccessible(true);
            v.setInt(null, 4);
        } catch (Exception e) {
            System.out.println("final static: " + e);
        }
        try {
            Field n = Person.class.getDeclaredField("name");
            n.setAccessible(true);
            Field fin = Admin.class.getSuperclass().getDeclaredField("age");
            fin.setAccessible(true);
            fin.setLong(p, 3L);
        } catch (Exception e) {
            System.out.println("setLong on int: " + e);
        }
        try {
            Person.class.getDeclaredField("big").setInt(p, 6);
            Person.class.getDeclaredField("ratio").setChar(p, 'a');
            Person.class.getDeclaredField("age").setByte(p, (byte) -1);
            System.out.println("widened: " + p.big + " " + p.ratio + " " + p.age);
            Person.class.getDeclaredField("initial").setByte(p, (byte) 1);
        } catch (Exception e) {
            System.out.println("setByte on char: " + e);
        }
        try {
            Person.class.getDeclaredField("boxed").setInt(p, 6);
        } catch (Exception e) {
            System.out.println("setInt on Integer: " + e);
        }
    }
}
