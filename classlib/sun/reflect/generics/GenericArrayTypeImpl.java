package sun.reflect.generics;

import java.lang.reflect.GenericArrayType;
import java.lang.reflect.Type;
import java.util.Objects;

/** An array of a parameterized type or of a type variable. */
final class GenericArrayTypeImpl implements GenericArrayType {
    private final Type componentType;

    GenericArrayTypeImpl(Type componentType) {
        this.componentType = componentType;
    }

    public Type getGenericComponentType() {
        return componentType;
    }

    public String toString() {
        return (componentType instanceof Class ? ((Class<?>) componentType).getName() : componentType.toString()) + "[]";
    }

    public boolean equals(Object o) {
        return o instanceof GenericArrayType && Objects.equals(componentType, ((GenericArrayType) o).getGenericComponentType());
    }

    public int hashCode() {
        return Objects.hashCode(componentType);
    }
}
