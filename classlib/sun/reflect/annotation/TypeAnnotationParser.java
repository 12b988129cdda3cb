package sun.reflect.annotation;

import java.lang.annotation.Annotation;
import java.lang.annotation.AnnotationFormatError;
import java.lang.reflect.AnnotatedArrayType;
import java.lang.reflect.AnnotatedParameterizedType;
import java.lang.reflect.AnnotatedType;
import java.lang.reflect.AnnotatedTypeVariable;
import java.lang.reflect.AnnotatedWildcardType;
import java.lang.reflect.Executable;
import java.lang.reflect.GenericArrayType;
import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.lang.reflect.WildcardType;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import sun.reflect.ConstantPool;

/**
 * Type annotations (the RuntimeVisibleTypeAnnotations attribute of a class, field or method) as
 * annotated types: each annotation names the kind of type use it annotates (a supertype, a bound of
 * a type parameter, a field, a return, receiver, parameter or thrown type) and a path from that
 * type down to the part it annotates (an array element, a nested type, a wildcard's bound, a type
 * argument). Annotations of uses inside method bodies are read over and left out.
 */
public final class TypeAnnotationParser {
    private TypeAnnotationParser() {
    }

    // the kinds of type use of declarations
    public static final int CLASS_TYPE_PARAMETER = 0x00;
    public static final int METHOD_TYPE_PARAMETER = 0x01;
    public static final int CLASS_EXTENDS = 0x10;
    public static final int CLASS_TYPE_PARAMETER_BOUND = 0x11;
    public static final int METHOD_TYPE_PARAMETER_BOUND = 0x12;
    public static final int FIELD = 0x13;
    public static final int METHOD_RETURN = 0x14;
    public static final int METHOD_RECEIVER = 0x15;
    public static final int METHOD_FORMAL_PARAMETER = 0x16;
    public static final int THROWS = 0x17;

    /** The supertype index of a class's superclass among its CLASS_EXTENDS uses. */
    public static final int SUPERCLASS_INDEX = 0xffff;

    // the steps of a path
    private static final int ARRAY = 0;
    private static final int NESTED = 1;
    private static final int WILDCARD_BOUND = 2;
    private static final int TYPE_ARGUMENT = 3;

    private static final Annotation[] NO_ANNOTATIONS = new Annotation[0];

    /** One type annotation: where it is used and the annotation itself. */
    private static final class Use {
        final int target;
        final int index;      // parameter, supertype or thrown-type index; type parameter index; -1
        final int bound;      // bound index of a type parameter bound; -1
        final int[] path;     // pairs of (step kind, type argument index)
        final Annotation annotation;

        Use(int target, int index, int bound, int[] path, Annotation annotation) {
            this.target = target;
            this.index = index;
            this.bound = bound;
            this.path = path;
            this.annotation = annotation;
        }
    }

    /** The uses of the target (and index and bound, -1 for any) in the bytes, in attribute order. */
    private static List<Use> uses(byte[] raw, Class<?> container, int target, int index, int bound) {
        List<Use> result = new ArrayList<Use>();
        if (raw == null) {
            return result;
        }
        try {
            AnnotationParser.Bytes in = new AnnotationParser.Bytes(raw);
            ConstantPool cp = ConstantPool.of(container);
            int count = in.u2();
            for (int i = 0; i < count; i++) {
                Use use = readUse(in, cp, container);
                if (use != null && use.target == target && (index < 0 || use.index == index)
                        && (bound < 0 || use.bound == bound)) {
                    result.add(use);
                }
            }
        } catch (IllegalArgumentException e) {
            throw new AnnotationFormatError(e);
        }
        return result;
    }

    private static Use readUse(AnnotationParser.Bytes in, ConstantPool cp, Class<?> container) {
        int target = in.u1();
        int index = -1;
        int bound = -1;
        boolean ofDeclaration = true;
        switch (target) {
            case CLASS_TYPE_PARAMETER:
            case METHOD_TYPE_PARAMETER:
            case METHOD_FORMAL_PARAMETER:
                index = in.u1();
                break;
            case CLASS_EXTENDS:
            case THROWS:
                index = in.u2();
                break;
            case CLASS_TYPE_PARAMETER_BOUND:
            case METHOD_TYPE_PARAMETER_BOUND:
                index = in.u1();
                bound = in.u1();
                break;
            case FIELD:
            case METHOD_RETURN:
            case METHOD_RECEIVER:
                break;
            case 0x40:   // local variables and resource variables: a table of code ranges
            case 0x41:
                for (int n = in.u2(), i = 0; i < n; i++) {
                    in.u2();
                    in.u2();
                    in.u2();
                }
                ofDeclaration = false;
                break;
            case 0x42:   // exception parameter
            case 0x43:   // instanceof, new, method references: a code offset
            case 0x44:
            case 0x45:
            case 0x46:
                in.u2();
                ofDeclaration = false;
                break;
            case 0x47:   // casts and type arguments of calls: an offset and an argument index
            case 0x48:
            case 0x49:
            case 0x4A:
            case 0x4B:
                in.u2();
                in.u1();
                ofDeclaration = false;
                break;
            default:
                throw new AnnotationFormatError("Could not parse bytes for type annotations");
        }
        int length = in.u1();
        int[] path = new int[2 * length];
        for (int i = 0; i < path.length; i += 2) {
            path[i] = in.u1();
            path[i + 1] = in.u1();
            if (path[i] > TYPE_ARGUMENT || (path[i] != TYPE_ARGUMENT && path[i + 1] != 0)) {
                throw new AnnotationFormatError("Could not parse bytes for type annotations");
            }
        }
        Annotation a = AnnotationParser.parseAnnotation(in, cp, container, false);
        return ofDeclaration && a != null ? new Use(target, index, bound, path, a) : null;
    }

    // ---- entry points ----

    /** The annotated type of one use (a field, a return, a receiver, the superclass). */
    public static AnnotatedType annotatedType(byte[] raw, Class<?> container, Type type, int target, int index) {
        return build(type, uses(raw, container, target, index, -1), new int[0]);
    }

    /** The annotated types of numbered uses: the i-th type is use i (parameters, thrown types, interfaces). */
    public static AnnotatedType[] annotatedTypes(byte[] raw, Class<?> container, Type[] types, int target) {
        List<Use> all = uses(raw, container, target, -1, -1);
        AnnotatedType[] result = new AnnotatedType[types.length];
        for (int i = 0; i < types.length; i++) {
            result[i] = build(types[i], only(all, i), new int[0]);
        }
        return result;
    }

    /**
     * The annotated bounds of the type parameter with the index. A bound index counts the class
     * bound first, which a parameter bounded only by interfaces leaves empty.
     */
    public static AnnotatedType[] annotatedBounds(byte[] raw, Class<?> container, Type[] bounds, int target,
            int parameter) {
        List<Use> all = uses(raw, container, target, parameter, -1);
        int first = bounds.length > 0 && isInterface(bounds[0]) ? 1 : 0;
        AnnotatedType[] result = new AnnotatedType[bounds.length];
        for (int i = 0; i < bounds.length; i++) {
            List<Use> mine = new ArrayList<Use>();
            for (Use u : all) {
                if (u.bound == first + i) {
                    mine.add(u);
                }
            }
            result[i] = build(bounds[i], mine, new int[0]);
        }
        return result;
    }

    /** The annotations on the declaration of the type parameter with the index. */
    public static Annotation[] typeParameterAnnotations(byte[] raw, Class<?> container, int target, int parameter) {
        return annotationsAt(uses(raw, container, target, parameter, -1), new int[0]);
    }

    /** The type-annotation bytes of a class, method or constructor (null when it has none). */
    public static byte[] rawTypeAnnotationsOf(GenericDeclaration d) {
        try {
            Method m;
            if (d instanceof Class) {
                m = Class.class.getDeclaredMethod("getRawTypeAnnotations");
            } else {
                m = Executable.class.getDeclaredMethod("getTypeAnnotationBytes0");
            }
            m.setAccessible(true);
            return (byte[]) m.invoke(d);
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e.toString(), e);
        }
    }

    private static boolean isInterface(Type t) {
        if (t instanceof ParameterizedType) {
            t = ((ParameterizedType) t).getRawType();
        }
        return t instanceof Class && ((Class<?>) t).isInterface();
    }

    private static List<Use> only(List<Use> all, int index) {
        List<Use> result = new ArrayList<Use>();
        for (Use u : all) {
            if (u.index == index) {
                result.add(u);
            }
        }
        return result;
    }

    // ---- the tree of a type and its parts ----

    private static int[] step(int[] path, int kind, int argument) {
        int[] longer = Arrays.copyOf(path, path.length + 2);
        longer[path.length] = kind;
        longer[path.length + 1] = argument;
        return longer;
    }

    /**
     * The path to a class's own annotations: one nested step for each enclosing class of which it
     * is an inner (non-static) member.
     */
    private static int[] ownPath(Class<?> c, int[] path) {
        int depth = 0;
        for (Class<?> k = c; k.getEnclosingClass() != null && k.isMemberClass()
                && !Modifier.isStatic(k.getModifiers()) && !k.isInterface(); k = k.getEnclosingClass()) {
            depth++;
        }
        int[] result = path;
        for (int i = 0; i < depth; i++) {
            result = step(result, NESTED, 0);
        }
        return result;
    }

    private static Annotation[] annotationsAt(List<Use> uses, int[] path) {
        Map<Class<? extends Annotation>, Annotation> found = new LinkedHashMap<Class<? extends Annotation>, Annotation>();
        for (Use u : uses) {
            if (Arrays.equals(u.path, path) && !found.containsKey(u.annotation.annotationType())) {
                found.put(u.annotation.annotationType(), u.annotation);
            }
        }
        return found.isEmpty() ? NO_ANNOTATIONS : found.values().toArray(new Annotation[found.size()]);
    }

    private static AnnotatedType build(Type type, List<Use> uses, int[] path) {
        if (type instanceof Class) {
            Class<?> c = (Class<?>) type;
            if (c.isArray()) {
                return new ArrayImpl(type, annotationsAt(uses, path),
                        build(c.getComponentType(), uses, step(path, ARRAY, 0)));
            }
            return new Base(type, annotationsAt(uses, c.isPrimitive() ? path : ownPath(c, path)));
        }
        if (type instanceof GenericArrayType) {
            return new ArrayImpl(type, annotationsAt(uses, path),
                    build(((GenericArrayType) type).getGenericComponentType(), uses, step(path, ARRAY, 0)));
        }
        if (type instanceof ParameterizedType) {
            ParameterizedType p = (ParameterizedType) type;
            int[] own = ownPath((Class<?>) p.getRawType(), path);
            Type[] arguments = p.getActualTypeArguments();
            AnnotatedType[] annotated = new AnnotatedType[arguments.length];
            for (int i = 0; i < arguments.length; i++) {
                annotated[i] = build(arguments[i], uses, step(own, TYPE_ARGUMENT, i));
            }
            return new ParameterizedImpl(type, annotationsAt(uses, own), annotated);
        }
        if (type instanceof WildcardType) {
            WildcardType w = (WildcardType) type;
            int[] inner = step(path, WILDCARD_BOUND, 0);
            Type[] lower = w.getLowerBounds();
            Type[] upper = w.getUpperBounds();
            AnnotatedType[] annotatedLower = new AnnotatedType[lower.length];
            for (int i = 0; i < lower.length; i++) {
                annotatedLower[i] = build(lower[i], uses, inner);
            }
            // an unbounded wildcard's implicit Object bound carries no annotations
            boolean explicitUpper = lower.length == 0 && !(upper.length == 1 && upper[0] == Object.class);
            AnnotatedType[] annotatedUpper = new AnnotatedType[upper.length];
            for (int i = 0; i < upper.length; i++) {
                annotatedUpper[i] = explicitUpper ? build(upper[i], uses, inner)
                        : new Base(upper[i], NO_ANNOTATIONS);
            }
            return new WildcardImpl(type, annotationsAt(uses, path), annotatedLower, annotatedUpper);
        }
        if (type instanceof TypeVariable) {
            return new VariableImpl(type, annotationsAt(uses, path));
        }
        return new Base(type, annotationsAt(uses, path));
    }

    /** An annotated type: the type and the annotations on this use of it. */
    private static class Base implements AnnotatedType {
        private final Type type;
        private final Annotation[] annotations;

        Base(Type type, Annotation[] annotations) {
            this.type = type;
            this.annotations = annotations;
        }

        public Type getType() {
            return type;
        }

        public <T extends Annotation> T getAnnotation(Class<T> annotationClass) {
            return getDeclaredAnnotation(annotationClass);
        }

        public Annotation[] getAnnotations() {
            return getDeclaredAnnotations();
        }

        public Annotation[] getDeclaredAnnotations() {
            return annotations.length == 0 ? annotations : annotations.clone();
        }
    }

    private static final class ArrayImpl extends Base implements AnnotatedArrayType {
        private final AnnotatedType component;

        ArrayImpl(Type type, Annotation[] annotations, AnnotatedType component) {
            super(type, annotations);
            this.component = component;
        }

        public AnnotatedType getAnnotatedGenericComponentType() {
            return component;
        }
    }

    private static final class ParameterizedImpl extends Base implements AnnotatedParameterizedType {
        private final AnnotatedType[] arguments;

        ParameterizedImpl(Type type, Annotation[] annotations, AnnotatedType[] arguments) {
            super(type, annotations);
            this.arguments = arguments;
        }

        public AnnotatedType[] getAnnotatedActualTypeArguments() {
            return arguments.clone();
        }
    }

    private static final class WildcardImpl extends Base implements AnnotatedWildcardType {
        private final AnnotatedType[] lower;
        private final AnnotatedType[] upper;

        WildcardImpl(Type type, Annotation[] annotations, AnnotatedType[] lower, AnnotatedType[] upper) {
            super(type, annotations);
            this.lower = lower;
            this.upper = upper;
        }

        public AnnotatedType[] getAnnotatedLowerBounds() {
            return lower.clone();
        }

        public AnnotatedType[] getAnnotatedUpperBounds() {
            return upper.clone();
        }
    }

    private static final class VariableImpl extends Base implements AnnotatedTypeVariable {
        VariableImpl(Type type, Annotation[] annotations) {
            super(type, annotations);
        }

        public AnnotatedType[] getAnnotatedBounds() {
            return ((TypeVariable<?>) getType()).getAnnotatedBounds();
        }
    }
}
