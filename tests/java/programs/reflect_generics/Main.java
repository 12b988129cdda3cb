import java.io.Serializable;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.GenericArrayType;
import java.lang.reflect.Method;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.lang.reflect.WildcardType;
import java.util.Arrays;
import java.util.List;
import java.util.Map;

/** The generic type model read from Signature attributes, printed through toString and getTypeName. */
public class Main {
    interface Shape<S extends Comparable<S>> {
    }

    static class Box<T extends Number & Comparable<T>, U> implements Shape<Box.Key>, Serializable {
        class Inner<V> {
            public Map<T, V> entries;
        }

        public List<? extends T> upper;
        public List<? super Integer> lower;
        public List<?> any;
        public T[] array;
        public List<String>[] listArray;
        public Map<String, List<U>> nested;
        public Box<Integer, String>.Inner<Long> inner;
        public int plain;
        public String[] strings;

        public <E extends Exception> List<T> method(Map<? super U, T[]> m, E e, int... n) throws E {
            return null;
        }

        public <K> Box(K key, List<K> keys) {
        }

        static final class Key implements Comparable<Key> {
            public int compareTo(Key o) {
                return 0;
            }
        }
    }

    // Type parameters whose bounds use their own class, directly and through another class.
    static class Node<N extends Node<N, E>, E extends Edge<N, E>> {
    }

    static class Edge<N extends Node<N, E>, E extends Edge<N, E>> {
    }

    static class Graph extends Node<Graph, Link> {
    }

    static class Link extends Edge<Graph, Link> {
    }

    static class Sub extends Box<Integer, String> {
        Sub() {
            super(null, null);
        }
    }

    static String describe(Type t) {
        if (t instanceof Class) {
            return "Class " + ((Class<?>) t).getName();
        }
        if (t instanceof ParameterizedType) {
            ParameterizedType p = (ParameterizedType) t;
            StringBuilder sb = new StringBuilder("Parameterized raw=" + ((Class<?>) p.getRawType()).getName() + " owner=");
            sb.append(p.getOwnerType() == null ? "null" : p.getOwnerType().getTypeName()).append(" args=[");
            for (Type a : p.getActualTypeArguments()) {
                sb.append(describe(a)).append(';');
            }
            return sb.append(']').toString();
        }
        if (t instanceof WildcardType) {
            WildcardType w = (WildcardType) t;
            return "Wildcard upper=" + Arrays.toString(w.getUpperBounds()) + " lower=" + Arrays.toString(w.getLowerBounds());
        }
        if (t instanceof GenericArrayType) {
            return "GenericArray of " + describe(((GenericArrayType) t).getGenericComponentType());
        }
        TypeVariable<?> v = (TypeVariable<?>) t;
        return "TypeVariable " + v.getName() + " bounds=" + Arrays.toString(v.getBounds()) + " declared by "
               + v.getGenericDeclaration();
    }

    public static void main(String[] args) throws Exception {
        for (Field f : Box.class.getFields()) {
            Type t = f.getGenericType();
            System.out.println(f.getName() + ": " + t.getTypeName() + " | " + describe(t));
        }
        System.out.println("generic string: " + Box.class.getField("nested").toGenericString());
        Field entries = Box.Inner.class.getField("entries");
        System.out.println("inner field: " + entries.getGenericType());

        TypeVariable<?>[] vars = Box.class.getTypeParameters();
        for (TypeVariable<?> v : vars) {
            System.out.println("class parameter: " + describe(v));
        }
        System.out.println("interfaces: " + Arrays.toString(Box.class.getGenericInterfaces()));
        System.out.println("superclass of Sub: " + Sub.class.getGenericSuperclass());
        System.out.println("superclass of Box: " + Box.class.getGenericSuperclass());
        System.out.println("interface superclass: " + Shape.class.getGenericSuperclass());
        System.out.println("no parameters: " + Main.class.getTypeParameters().length);

        Method m = null;
        for (Method x : Box.class.getDeclaredMethods()) {
            if (x.getName().equals("method")) {
                m = x;
            }
        }
        System.out.println("method parameters: " + Arrays.toString(m.getGenericParameterTypes()));
        System.out.println("method return: " + m.getGenericReturnType());
        System.out.println("method exceptions: " + Arrays.toString(m.getGenericExceptionTypes()));
        System.out.println("method type parameters: " + describe(m.getTypeParameters()[0]));
        Constructor<?> c = Box.class.getConstructors()[0];
        System.out.println("constructor parameters: " + Arrays.toString(c.getGenericParameterTypes()));
        System.out.println("constructor generic string: " + c.toGenericString());
        System.out.println("plain method: " + Arrays.toString(Object.class.getMethod("equals", Object.class)
                                                                    .getGenericParameterTypes()));

        // Equality: types read twice are equal, with equal hashes.
        Type a = Box.class.getField("nested").getGenericType();
        Type b = Box.class.getField("nested").getGenericType();
        System.out.println("equal parameterized: " + a.equals(b) + " " + (a.hashCode() == b.hashCode()));
        Type w1 = ((ParameterizedType) Box.class.getField("upper").getGenericType()).getActualTypeArguments()[0];
        Type w2 = ((ParameterizedType) Box.class.getField("upper").getGenericType()).getActualTypeArguments()[0];
        System.out.println("equal wildcards: " + w1.equals(w2) + " " + (w1.hashCode() == w2.hashCode()));
        System.out.println("equal variables: " + vars[0].equals(Box.class.getTypeParameters()[0]) + " "
                           + vars[0].equals(vars[1]));
        System.out.println("class generic string: " + Sub.class.toGenericString() + " | " + List.class.toGenericString());

        // Bounds that refer back to the class being read.
        System.out.println("self bound: " + Arrays.toString(Enum.class.getTypeParameters()[0].getBounds()) + " "
                           + Arrays.toString(Comparable.class.getTypeParameters()));
        System.out.println("mutual bounds: " + Arrays.toString(Node.class.getTypeParameters()[1].getBounds()) + " "
                           + Arrays.toString(Edge.class.getTypeParameters()[0].getBounds()));
        System.out.println("mutual superclasses: " + Graph.class.getGenericSuperclass() + " " + describe(Link.class.getGenericSuperclass()));
    }
}
