package sun.reflect.generics;

import java.lang.reflect.MalformedParameterizedTypeException;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Objects;

/** A parameterized type: its raw class, its type arguments and its owner type (or null). */
final class ParameterizedTypeImpl implements ParameterizedType {
    private final Class<?> rawType;
    private final Type[] actualTypeArguments;
    private final Type ownerType;

    /**
     * The raw classes whose type parameters this thread is reading for the argument-count check. A
     * class's own signature may use the class again in a bound (Enum<E extends Enum<E>>) or through
     * other classes (A<T extends B<T>>, B<U extends A<U>>); the check of such a nested use is skipped,
     * the outer one covers it, so reading the signature does not recurse without end.
     */
    private static final ThreadLocal<ArrayList<Class<?>>> CHECKING = new ThreadLocal<ArrayList<Class<?>>>() {
        @Override protected ArrayList<Class<?>> initialValue() {
            return new ArrayList<Class<?>>();
        }
    };

    ParameterizedTypeImpl(Class<?> rawType, Type[] actualTypeArguments, Type ownerType) {
        ArrayList<Class<?>> checking = CHECKING.get();
        if (!checking.contains(rawType)) {
            checking.add(rawType);
            int formals;
            try {
                formals = rawType.getTypeParameters().length;
            } finally {
                checking.remove(checking.size() - 1);
            }
            if (formals != actualTypeArguments.length) {
                throw new MalformedParameterizedTypeException();
            }
        }
        this.rawType = rawType;
        this.actualTypeArguments = actualTypeArguments;
        this.ownerType = ownerType;
    }

    public Type[] getActualTypeArguments() {
        return actualTypeArguments.clone();
    }

    public Class<?> getRawType() {
        return rawType;
    }

    public Type getOwnerType() {
        return ownerType;
    }

    public boolean equals(Object o) {
        if (!(o instanceof ParameterizedType)) {
            return false;
        }
        ParameterizedType that = (ParameterizedType) o;
        if (this == that) {
            return true;
        }
        return Objects.equals(ownerType, that.getOwnerType()) && Objects.equals(rawType, that.getRawType())
                && Arrays.equals(actualTypeArguments, that.getActualTypeArguments());
    }

    public int hashCode() {
        return Arrays.hashCode(actualTypeArguments) ^ Objects.hashCode(ownerType) ^ Objects.hashCode(rawType);
    }

    /** "a.b.Outer$Inner<X, Y>": the owner as written, then the simple name after '$'. */
    public String toString() {
        StringBuilder sb = new StringBuilder();
        if (ownerType != null) {
            if (ownerType instanceof Class) {
                sb.append(((Class<?>) ownerType).getName());
            } else {
                sb.append(ownerType.toString());
            }
            sb.append('$');
            if (ownerType instanceof ParameterizedTypeImpl) {
                String ownerName = ((ParameterizedTypeImpl) ownerType).rawType.getName() + "$";
                String name = rawType.getName();
                sb.append(name.startsWith(ownerName) ? name.substring(ownerName.length()) : name);
            } else {
                sb.append(rawType.getSimpleName());
            }
        } else {
            sb.append(rawType.getName());
        }
        if (actualTypeArguments.length > 0) {
            sb.append('<');
            for (int i = 0; i < actualTypeArguments.length; i++) {
                if (i > 0) {
                    sb.append(", ");
                }
                sb.append(actualTypeArguments[i].getTypeName());
            }
            sb.append('>');
        }
        return sb.toString();
    }
}
