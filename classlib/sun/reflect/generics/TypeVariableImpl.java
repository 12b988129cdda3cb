package sun.reflect.generics;

import java.lang.annotation.Annotation;
import java.lang.reflect.AnnotatedType;
import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;

/** A type variable: its name, its bounds and the class, method or constructor that declares it. */
final class TypeVariableImpl<D extends GenericDeclaration> implements TypeVariable<D> {
    private final D declaration;
    private final String name;
    private Type[] bounds;

    TypeVariableImpl(D declaration, String name) {
        this.declaration = declaration;
        this.name = name;
    }

    void setBounds(Type[] bounds) {
        this.bounds = bounds;
    }

    public Type[] getBounds() {
        return bounds.clone();
    }

    public D getGenericDeclaration() {
        return declaration;
    }

    public String getName() {
        return name;
    }

    public String toString() {
        return name;
    }

    public boolean equals(Object o) {
        if (!(o instanceof TypeVariable) || o.getClass() != TypeVariableImpl.class) {
            return false;
        }
        TypeVariable<?> that = (TypeVariable<?>) o;
        return declaration.equals(that.getGenericDeclaration()) && name.equals(that.getName());
    }

    public int hashCode() {
        return declaration.hashCode() ^ name.hashCode();
    }

    public AnnotatedType[] getAnnotatedBounds() {
        throw new UnsupportedOperationException("TypeVariable.getAnnotatedBounds");
    }

    public <T extends Annotation> T getAnnotation(Class<T> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        return null;
    }

    public Annotation[] getAnnotations() {
        return new Annotation[0];
    }

    public Annotation[] getDeclaredAnnotations() {
        return new Annotation[0];
    }
}
