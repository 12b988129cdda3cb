package sun.reflect.generics;

import java.lang.annotation.Annotation;
import java.lang.reflect.AnnotatedType;
import java.lang.reflect.Executable;
import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import sun.reflect.annotation.TypeAnnotationParser;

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

    /** This variable's position among its declaration's type parameters. */
    private int position() {
        TypeVariable<?>[] all = declaration.getTypeParameters();
        for (int i = 0; i < all.length; i++) {
            if (all[i].getName().equals(name)) {
                return i;
            }
        }
        return -1;
    }

    private Class<?> container() {
        return declaration instanceof Class ? (Class<?>) declaration : ((Executable) declaration).getDeclaringClass();
    }

    public AnnotatedType[] getAnnotatedBounds() {
        return TypeAnnotationParser.annotatedBounds(TypeAnnotationParser.rawTypeAnnotationsOf(declaration), container(),
                getBounds(), declaration instanceof Class ? TypeAnnotationParser.CLASS_TYPE_PARAMETER_BOUND
                        : TypeAnnotationParser.METHOD_TYPE_PARAMETER_BOUND, position());
    }

    public <T extends Annotation> T getAnnotation(Class<T> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        for (Annotation a : getDeclaredAnnotations()) {
            if (a.annotationType() == annotationClass) {
                return annotationClass.cast(a);
            }
        }
        return null;
    }

    public Annotation[] getAnnotations() {
        return getDeclaredAnnotations();
    }

    /** The annotations on the declaration of this type parameter. */
    public Annotation[] getDeclaredAnnotations() {
        return TypeAnnotationParser.typeParameterAnnotations(TypeAnnotationParser.rawTypeAnnotationsOf(declaration),
                container(), declaration instanceof Class ? TypeAnnotationParser.CLASS_TYPE_PARAMETER
                        : TypeAnnotationParser.METHOD_TYPE_PARAMETER, position());
    }
}
