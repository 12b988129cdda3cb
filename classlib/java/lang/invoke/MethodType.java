package java.lang.invoke;

import java.util.List;

/** The type of a method handle: a return type and parameter types. The VM reads rtype (3) and ptypes (4). */
public final class MethodType implements java.io.Serializable {
    private static final long serialVersionUID = 292L;

    private final Class<?> rtype;
    private final Class<?>[] ptypes;

    private MethodType(Class<?> rtype, Class<?>[] ptypes) {
        if (rtype == null) {
            throw new NullPointerException("rtype");
        }
        for (int i = 0; i < ptypes.length; i++) {
            if (ptypes[i] == null) {
                throw new NullPointerException("ptypes[" + i + "]");
            }
            if (ptypes[i] == void.class) {
                throw new IllegalArgumentException("parameter type cannot be void");
            }
        }
        this.rtype = rtype;
        this.ptypes = ptypes;
    }

    public static MethodType methodType(Class<?> rtype, Class<?>[] ptypes) {
        return new MethodType(rtype, ptypes.clone());
    }

    public static MethodType methodType(Class<?> rtype, List<Class<?>> ptypes) {
        return new MethodType(rtype, ptypes.toArray(new Class<?>[ptypes.size()]));
    }

    public static MethodType methodType(Class<?> rtype, Class<?> ptype0, Class<?>... ptypes) {
        Class<?>[] all = new Class<?>[ptypes.length + 1];
        all[0] = ptype0;
        System.arraycopy(ptypes, 0, all, 1, ptypes.length);
        return new MethodType(rtype, all);
    }

    public static MethodType methodType(Class<?> rtype) {
        return new MethodType(rtype, new Class<?>[0]);
    }

    public static MethodType methodType(Class<?> rtype, Class<?> ptype0) {
        return new MethodType(rtype, new Class<?>[] {ptype0});
    }

    public static MethodType methodType(Class<?> rtype, MethodType ptypes) {
        return new MethodType(rtype, ptypes.ptypes.clone());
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

    public MethodType changeReturnType(Class<?> nrtype) {
        return new MethodType(nrtype, ptypes.clone());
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
