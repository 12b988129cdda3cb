import java.io.Serializable;
import java.lang.reflect.Field;
import java.lang.reflect.GenericArrayType;
import java.lang.reflect.Method;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.lang.reflect.WildcardType;
import java.util.Collection;
import java.util.List;
import java.util.Map;

// The texts of generic types as reflection gives them (toString and getTypeName) and their parts:
// owners, arguments, bounds of wildcards and type variables, and component types.
public class Main<K extends Comparable<? super K> & Serializable, V> {
    class Node<T> {
        Node<List<T>> next;
    }

    static class Pair<A, B> {
    }

    Map<K, List<? extends V>> map;
    List<?>[] wildArray;
    K[][] keys;
    Main<String, Integer>.Node<Double> node;
    Map.Entry<? super Number, ? extends Map.Entry<String, ?>> entry;
    List<int[][]> arrays;
    Pair<Pair<String, ?>, Class<?>>[] pairs;

    <E extends Enum<E>, R extends Throwable> E method(Collection<? super E> c, List<E>[] l, R r) throws R {
        return null;
    }

    static <T extends Object & Comparable<? super T>> T max(Collection<? extends T> c) {
        return null;
    }

    static void describe(String label, Type t, int depth) {
        StringBuilder in = new StringBuilder();
        for (int i = 0; i < depth; i++) {
            in.append("  ");
        }
        String kind = t instanceof ParameterizedType ? "parameterized" : t instanceof WildcardType ? "wildcard"
                : t instanceof TypeVariable ? "variable" : t instanceof GenericArrayType ? "array" : "class";
        System.out.println(in + label + " [" + kind + "] " + t + (t.toString().equals(t.getTypeName()) ? "" : " / type name " + t.getTypeName()));
        if (depth > 3) {
            return;
        }
        if (t instanceof ParameterizedType) {
            ParameterizedType p = (ParameterizedType) t;
            describe("raw", p.getRawType(), depth + 1);
            if (p.getOwnerType() != null) {
                describe("owner", p.getOwnerType(), depth + 1);
            }
            for (Type a : p.getActualTypeArguments()) {
                describe("argument", a, depth + 1);
            }
        } else if (t instanceof WildcardType) {
            WildcardType w = (WildcardType) t;
            for (Type b : w.getUpperBounds()) {
                describe("upper", b, depth + 1);
            }
            for (Type b : w.getLowerBounds()) {
                describe("lower", b, depth + 1);
            }
        } else if (t instanceof TypeVariable) {
            TypeVariable<?> v = (TypeVariable<?>) t;
            Object d = v.getGenericDeclaration();
            System.out.println(in + "  declared by " + (d instanceof Class ? ((Class<?>) d).getName() : d));
            for (Type b : v.getBounds()) {
                describe("bound", b, depth + 1);
            }
        } else if (t instanceof GenericArrayType) {
            describe("component", ((GenericArrayType) t).getGenericComponentType(), depth + 1);
        }
    }

    public static void main(String[] args) throws Exception {
        for (TypeVariable<?> v : Main.class.getTypeParameters()) {
            describe("class parameter", v, 0);
        }
        for (String f : new String[] {"map", "wildArray", "keys", "node", "entry", "arrays", "pairs"}) {
            Field field = Main.class.getDeclaredField(f);
            describe(f, field.getGenericType(), 0);
        }
        describe("field of Node", Main.Node.class.getDeclaredField("next").getGenericType(), 0);
        for (Method m : new Method[] {Main.class.getDeclaredMethod("method", Collection.class, List[].class, Throwable.class),
                Main.class.getDeclaredMethod("max", Collection.class)}) {
            System.out.println(m);
            for (TypeVariable<?> v : m.getTypeParameters()) {
                describe("method parameter", v, 1);
            }
            for (Type p : m.getGenericParameterTypes()) {
                describe("parameter", p, 1);
            }
            describe("returns", m.getGenericReturnType(), 1);
            for (Type x : m.getGenericExceptionTypes()) {
                describe("throws", x, 1);
            }
        }
        describe("superclass of an anonymous list", new java.util.ArrayList<Map<String, Integer>>() { }.getClass().getGenericSuperclass(), 0);
        for (Type i : java.util.HashMap.class.getGenericInterfaces()) {
            describe("HashMap implements", i, 0);
        }
        System.out.println("equal parameterized types: " + Main.class.getDeclaredField("map").getGenericType().equals(
                Main.class.getDeclaredField("map").getGenericType()));
        TypeVariable<?> k = Main.class.getTypeParameters()[0];
        System.out.println("type variable equals and name: " + k.equals(Main.class.getTypeParameters()[0]) + " " + k.getName());
    }
}
