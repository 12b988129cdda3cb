package java.lang.invoke;

import java.util.List;

/** The type of a method handle: a return type and parameter types. The VM reads rtype (3) and ptypes (4). */
public final class MethodType implements java.io.Serializable {
    private static final long serialVersionUID = 292L;

    private final Class<?> rtype;
    private final Class<?>[] ptypes;

    private MethodType(Class<?> rtype, Class<?>[] ptypes) {
        if (rtype == null) {
            throw new NullPointerException();
        }
        for (int i = 0; i < ptypes.length; i++) {
            if (ptypes[i] == null) {
                throw new NullPointerException();
            }
            if (ptypes[i] == void.class) {
                throw new IllegalArgumentException("parameter type cannot be void");
            }
        }
        this.rtype = rtype;
        this.ptypes = ptypes;
    }

    /**
     * The one instance of each type: equal types are the same object, as in Java 8, and a type no one
     * holds any more leaves the table.
     */
    private static final java.util.WeakHashMap<MethodType, java.lang.ref.WeakReference<MethodType>> INTERNED =
            new java.util.WeakHashMap<MethodType, java.lang.ref.WeakReference<MethodType>>();

    /** The type of these return and parameter types (an array no one else holds). */
    private static MethodType make(Class<?> rtype, Class<?>[] ptypes) {
        return intern(new MethodType(rtype, ptypes));
    }

    private static MethodType intern(MethodType type) {
        synchronized (INTERNED) {
            java.lang.ref.WeakReference<MethodType> ref = INTERNED.get(type);
            MethodType known = ref == null ? null : ref.get();
            if (known != null) {
                return known;
            }
            INTERNED.put(type, new java.lang.ref.WeakReference<MethodType>(type));
            return type;
        }
    }

    /** A deserialized type is the one instance of its type. */
    private Object readResolve() {
        return intern(this);
    }

    public static MethodType methodType(Class<?> rtype, Class<?>[] ptypes) {
        return make(rtype, ptypes.clone());
    }

    public static MethodType methodType(Class<?> rtype, List<Class<?>> ptypes) {
        return make(rtype, ptypes.toArray(new Class<?>[ptypes.size()]));
    }

    public static MethodType methodType(Class<?> rtype, Class<?> ptype0, Class<?>... ptypes) {
        Class<?>[] all = new Class<?>[ptypes.length + 1];
        all[0] = ptype0;
        System.arraycopy(ptypes, 0, all, 1, ptypes.length);
        return make(rtype, all);
    }

    public static MethodType methodType(Class<?> rtype) {
        return make(rtype, new Class<?>[0]);
    }

    public static MethodType methodType(Class<?> rtype, Class<?> ptype0) {
        return make(rtype, new Class<?>[] {ptype0});
    }

    public static MethodType methodType(Class<?> rtype, MethodType ptypes) {
        return make(rtype, ptypes.ptypes.clone());
    }

    public static MethodType genericMethodType(int objectArgCount, boolean finalArray) {
        if (objectArgCount < 0 || objectArgCount > 255) {
            throw new IllegalArgumentException("bad parameter count " + objectArgCount);
        }
        Class<?>[] p = new Class<?>[objectArgCount + (finalArray ? 1 : 0)];
        for (int i = 0; i < objectArgCount; i++) {
            p[i] = Object.class;
        }
        if (finalArray) {
            p[objectArgCount] = Object[].class;
        }
        return make(Object.class, p);
    }

    public static MethodType genericMethodType(int objectArgCount) {
        return genericMethodType(objectArgCount, false);
    }

    public static MethodType fromMethodDescriptorString(String descriptor, ClassLoader loader)
            throws IllegalArgumentException, TypeNotPresentException {
        if (!descriptor.startsWith("(") || descriptor.indexOf(')') < 0 || descriptor.indexOf('.') >= 0) {
            throw new IllegalArgumentException("not a method descriptor: " + descriptor);
        }
        java.util.ArrayList<Class<?>> params = new java.util.ArrayList<Class<?>>();
        int[] pos = {1};
        int length = descriptor.length();
        while (pos[0] < length && descriptor.charAt(pos[0]) != ')') {
            Class<?> p = parseType(descriptor, pos, loader);
            if (p == null || p == void.class) {
                throw badDescriptor(descriptor, "bad argument type");
            }
            params.add(p);
        }
        pos[0]++;
        Class<?> r = parseType(descriptor, pos, loader);
        if (r == null || pos[0] != length) {
            throw badDescriptor(descriptor, "bad return type");
        }
        return methodType(r, params);
    }

    private static IllegalArgumentException badDescriptor(String descriptor, String why) {
        return new IllegalArgumentException("bad signature: " + descriptor + ": " + why);
    }

    /** The type at pos (moved past it), or null at the end or at a class name without its ';'. */
    private static Class<?> parseType(String d, int[] pos, ClassLoader loader) {
        int start = pos[0];
        if (start >= d.length()) {
            return null;
        }
        int i = start;
        while (i < d.length() && d.charAt(i) == '[') {
            i++;
        }
        if (i >= d.length()) {
            pos[0] = i;
            return null;
        }
        char c = d.charAt(i);
        int end;
        if (c == 'L') {
            end = d.indexOf(';', i);
            if (end < 0) {
                pos[0] = d.length();
                return null;
            }
            end++;
        } else if ("ZBCSIJFDV".indexOf(c) >= 0) {
            end = i + 1;
        } else {
            throw new IllegalArgumentException("not basic type char: " + c);
        }
        pos[0] = end;
        if (i == start && c != 'L') {
            return primitiveOf(c);
        }
        String name = i == start ? d.substring(i + 1, end - 1) : d.substring(start, end);
        try {
            return Class.forName(name.replace('/', '.'), false, loader);
        } catch (ClassNotFoundException e) {
            throw new TypeNotPresentException(name.replace('/', '.'), e);
        }
    }

    private static Class<?> primitiveOf(char c) {
        switch (c) {
            case 'Z': return boolean.class;
            case 'B': return byte.class;
            case 'C': return char.class;
            case 'S': return short.class;
            case 'I': return int.class;
            case 'J': return long.class;
            case 'F': return float.class;
            case 'D': return double.class;
            default: return void.class;
        }
    }

    public Class<?> returnType() {
        return rtype;
    }

    public Class<?> parameterType(int num) {
        return ptypes[num];
    }

    public int parameterCount() {
        return ptypes.length;
    }

    public Class<?>[] parameterArray() {
        return ptypes.clone();
    }

    public List<Class<?>> parameterList() {
        return java.util.Collections.unmodifiableList(java.util.Arrays.asList(ptypes.clone()));
    }

    public Class<?> lastParameterType() {
        return ptypes.length == 0 ? void.class : ptypes[ptypes.length - 1];
    }

    public MethodType changeReturnType(Class<?> nrtype) {
        return make(nrtype, ptypes.clone());
    }

    public MethodType changeParameterType(int num, Class<?> nptype) {
        Class<?>[] p = ptypes.clone();
        p[num] = nptype;
        return make(rtype, p);
    }

    public MethodType insertParameterTypes(int num, Class<?>... ptypesToInsert) {
        if (num < 0 || num > ptypes.length) {
            throw new IndexOutOfBoundsException(String.valueOf(num));
        }
        Class<?>[] p = new Class<?>[ptypes.length + ptypesToInsert.length];
        System.arraycopy(ptypes, 0, p, 0, num);
        System.arraycopy(ptypesToInsert, 0, p, num, ptypesToInsert.length);
        System.arraycopy(ptypes, num, p, num + ptypesToInsert.length, ptypes.length - num);
        return make(rtype, p);
    }

    public MethodType insertParameterTypes(int num, List<Class<?>> ptypesToInsert) {
        return insertParameterTypes(num, ptypesToInsert.toArray(new Class<?>[ptypesToInsert.size()]));
    }

    public MethodType appendParameterTypes(Class<?>... ptypesToInsert) {
        return insertParameterTypes(ptypes.length, ptypesToInsert);
    }

    public MethodType appendParameterTypes(List<Class<?>> ptypesToInsert) {
        return insertParameterTypes(ptypes.length, ptypesToInsert);
    }

    public MethodType dropParameterTypes(int start, int end) {
        if (start < 0 || start > end || end > ptypes.length) {
            throw new IndexOutOfBoundsException("start=" + start + " end=" + end);
        }
        Class<?>[] p = new Class<?>[ptypes.length - (end - start)];
        System.arraycopy(ptypes, 0, p, 0, start);
        System.arraycopy(ptypes, end, p, start, ptypes.length - end);
        return make(rtype, p);
    }

    public boolean hasPrimitives() {
        if (rtype.isPrimitive()) {
            return true;
        }
        for (int i = 0; i < ptypes.length; i++) {
            if (ptypes[i].isPrimitive()) {
                return true;
            }
        }
        return false;
    }

    public boolean hasWrappers() {
        return unwrap() != this;
    }

    public MethodType erase() {
        return map(ERASE);
    }

    public MethodType generic() {
        return genericMethodType(ptypes.length);
    }

    public MethodType wrap() {
        return map(WRAP);
    }

    public MethodType unwrap() {
        return map(UNWRAP);
    }

    private static final int ERASE = 0;
    private static final int WRAP = 1;
    private static final int UNWRAP = 2;

    private MethodType map(int how) {
        Class<?>[] p = new Class<?>[ptypes.length];
        boolean changed = false;
        for (int i = 0; i < p.length; i++) {
            p[i] = map(ptypes[i], how);
            changed |= p[i] != ptypes[i];
        }
        Class<?> r = map(rtype, how);
        return changed || r != rtype ? make(r, p) : this;
    }

    private static final Class<?>[] PRIMITIVES = {boolean.class, byte.class, char.class, short.class, int.class,
                                                  long.class, float.class, double.class, void.class};
    private static final Class<?>[] WRAPPERS = {Boolean.class, Byte.class, Character.class, Short.class,
                                                Integer.class, Long.class, Float.class, Double.class, Void.class};

    static Class<?> wrapperOf(Class<?> c) {
        for (int i = 0; i < PRIMITIVES.length; i++) {
            if (PRIMITIVES[i] == c) {
                return WRAPPERS[i];
            }
        }
        return c;
    }

    static Class<?> primitiveOfWrapper(Class<?> c) {
        for (int i = 0; i < WRAPPERS.length; i++) {
            if (WRAPPERS[i] == c) {
                return PRIMITIVES[i];
            }
        }
        return null;
    }

    private static Class<?> map(Class<?> c, int how) {
        if (how == ERASE) {
            return c.isPrimitive() ? c : Object.class;
        }
        if (how == WRAP) {
            return wrapperOf(c);
        }
        Class<?> p = primitiveOfWrapper(c);
        return p != null ? p : c;
    }

    public boolean equals(Object x) {
        if (!(x instanceof MethodType)) {
            return false;
        }
        MethodType t = (MethodType) x;
        if (rtype != t.rtype || ptypes.length != t.ptypes.length) {
            return false;
        }
        for (int i = 0; i < ptypes.length; i++) {
            if (ptypes[i] != t.ptypes[i]) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int h = 31 + rtype.hashCode();
        for (int i = 0; i < ptypes.length; i++) {
            h = 31 * h + ptypes[i].hashCode();
        }
        return h;
    }

    public String toString() {
        StringBuilder sb = new StringBuilder("(");
        for (int i = 0; i < ptypes.length; i++) {
            if (i > 0) {
                sb.append(',');
            }
            sb.append(ptypes[i].getSimpleName());
        }
        return sb.append(')').append(rtype.getSimpleName()).toString();
    }

    public String toMethodDescriptorString() {
        StringBuilder sb = new StringBuilder("(");
        for (int i = 0; i < ptypes.length; i++) {
            appendDescriptor(sb, ptypes[i]);
        }
        sb.append(')');
        appendDescriptor(sb, rtype);
        return sb.toString();
    }

    static void appendDescriptor(StringBuilder sb, Class<?> c) {
        if (c.isPrimitive()) {
            String[] names = {"boolean", "byte", "char", "short", "int", "long", "float", "double", "void"};
            String letters = "ZBCSIJFDV";
            String n = c.getName();
            for (int i = 0; i < names.length; i++) {
                if (names[i].equals(n)) {
                    sb.append(letters.charAt(i));
                    return;
                }
            }
        } else if (c.isArray()) {
            sb.append(c.getName().replace('.', '/'));
        } else {
            sb.append('L').append(c.getName().replace('.', '/')).append(';');
        }
    }
}
