package java.beans;

import java.lang.reflect.Array;
import java.lang.reflect.GenericArrayType;
import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.Method;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.lang.reflect.WildcardType;

/**
 * The class a generic type stands for as seen from a bean class: a type variable of a superclass or
 * superinterface becomes the type argument the bean's hierarchy gives it, else its bound's erasure.
 */
final class TypeResolver {
    private TypeResolver() {
    }

    static Class<?> returnType(Class<?> in, Method m) {
        return in == null ? m.getReturnType() : resolve(in, m.getGenericReturnType());
    }

    static Class<?>[] parameterTypes(Class<?> in, Method m) {
        if (in == null) {
            return m.getParameterTypes();
        }
        Type[] generic = m.getGenericParameterTypes();
        Class<?>[] erased = m.getParameterTypes();
        if (generic.length != erased.length) {
            // a signature that leaves out synthetic parameters: the erased types are the whole list
            return erased;
        }
        Class<?>[] types = new Class<?>[generic.length];
        for (int i = 0; i < generic.length; i++) {
            types[i] = resolve(in, generic[i]);
        }
        return types;
    }

    static Class<?> resolve(Class<?> in, Type type) {
        if (type instanceof Class) {
            return (Class<?>) type;
        }
        if (type instanceof ParameterizedType) {
            return (Class<?>) ((ParameterizedType) type).getRawType();
        }
        if (type instanceof GenericArrayType) {
            Class<?> component = resolve(in, ((GenericArrayType) type).getGenericComponentType());
            return Array.newInstance(component, 0).getClass();
        }
        if (type instanceof WildcardType) {
            return resolve(in, ((WildcardType) type).getUpperBounds()[0]);
        }
        if (type instanceof TypeVariable) {
            TypeVariable<?> var = (TypeVariable<?>) type;
            GenericDeclaration decl = var.getGenericDeclaration();
            if (decl instanceof Class) {
                Type actual = argumentFor(in, (Class<?>) decl, var);
                if (actual != null && actual != var) {
                    return resolve(in, actual);
                }
            }
            return resolve(in, var.getBounds()[0]);
        }
        return Object.class;
    }

    // The type argument the hierarchy of `from` gives the variable of `decl`, or null.
    private static Type argumentFor(Class<?> from, Class<?> decl, TypeVariable<?> var) {
        if (from == null || from == decl) {
            return null;
        }
        Type[] supers = from.getGenericInterfaces();
        Type[] all = new Type[supers.length + 1];
        all[0] = from.getGenericSuperclass();
        System.arraycopy(supers, 0, all, 1, supers.length);
        for (Type s : all) {
            if (s instanceof ParameterizedType && ((ParameterizedType) s).getRawType() == decl) {
                TypeVariable<?>[] vars = decl.getTypeParameters();
                for (int i = 0; i < vars.length; i++) {
                    if (vars[i].getName().equals(var.getName())) {
                        return ((ParameterizedType) s).getActualTypeArguments()[i];
                    }
                }
            }
        }
        for (Type s : all) {
            Class<?> raw = s instanceof ParameterizedType ? (Class<?>) ((ParameterizedType) s).getRawType()
                    : s instanceof Class ? (Class<?>) s : null;
            if (raw != null && decl.isAssignableFrom(raw)) {
                Type found = argumentFor(raw, decl, var);
                if (found != null) {
                    return found;
                }
            }
        }
        return null;
    }
}
