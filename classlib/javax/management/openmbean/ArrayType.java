package javax.management.openmbean;

import java.lang.reflect.Array;

/** The open type of arrays of one open type, of a given dimension; simple types may also be primitive arrays. */
public class ArrayType<T> extends OpenType<T> {
    static final long serialVersionUID = 720504429830309770L;

    private static final String[][] PRIMITIVES = {{"java.lang.Boolean", "boolean", "Z"}, {"java.lang.Character", "char", "C"},
        {"java.lang.Byte", "byte", "B"}, {"java.lang.Short", "short", "S"}, {"java.lang.Integer", "int", "I"},
        {"java.lang.Long", "long", "J"}, {"java.lang.Float", "float", "F"}, {"java.lang.Double", "double", "D"}};

    private final int dimension;
    private final OpenType<?> elementType;
    private final boolean primitiveArray;

    public ArrayType(int dimension, OpenType<?> elementType) throws OpenDataException {
        this(dimension + elementDimension(elementType), baseType(elementType), elementType instanceof ArrayType<?>
            && ((ArrayType<?>) elementType).primitiveArray, dimension);
    }

    public ArrayType(SimpleType<?> elementType, boolean primitiveArray) throws OpenDataException {
        this(1, checked(elementType, primitiveArray), primitiveArray, 1);
    }

    private ArrayType(int dimension, OpenType<?> elementType, boolean primitiveArray, int given) throws OpenDataException {
        super(className(dimension, elementType, primitiveArray), className(dimension, elementType, primitiveArray),
            dimension + "-dimension array of " + (primitiveArray ? primitive(elementType.getClassName())[1]
                : elementType.getClassName()), true);
        if (given < 1) {
            throw new IllegalArgumentException("Value of argument dimension must be greater than 0");
        }
        this.dimension = dimension;
        this.elementType = elementType;
        this.primitiveArray = primitiveArray;
    }

    private static int elementDimension(OpenType<?> elementType) {
        if (elementType == null) {
            throw new IllegalArgumentException("Argument elementType cannot be null");
        }
        return elementType instanceof ArrayType<?> ? ((ArrayType<?>) elementType).dimension : 0;
    }

    private static OpenType<?> baseType(OpenType<?> elementType) {
        return elementType instanceof ArrayType<?> ? ((ArrayType<?>) elementType).elementType : elementType;
    }

    private static SimpleType<?> checked(SimpleType<?> elementType, boolean primitiveArray) throws OpenDataException {
        if (elementType == null) {
            throw new IllegalArgumentException("Argument elementType cannot be null");
        }
        if (primitiveArray && primitive(elementType.getClassName()) == null) {
            throw new OpenDataException("Primitive array type with elementType " + elementType.getClassName()
                + " is not supported");
        }
        return elementType;
    }

    private static String[] primitive(String className) {
        for (String[] primitive : PRIMITIVES) {
            if (primitive[0].equals(className) || primitive[1].equals(className)) {
                return primitive;
            }
        }
        return null;
    }

    private static String className(int dimension, OpenType<?> elementType, boolean primitiveArray) {
        StringBuilder name = new StringBuilder();
        for (int i = 0; i < dimension; i++) {
            name.append('[');
        }
        if (primitiveArray) {
            return name.append(primitive(elementType.getClassName())[2]).toString();
        }
        return name.append('L').append(elementType.getClassName()).append(';').toString();
    }

    public int getDimension() {
        return dimension;
    }

    public OpenType<?> getElementOpenType() {
        return elementType;
    }

    public boolean isPrimitiveArray() {
        return primitiveArray;
    }

    public boolean isValue(Object obj) {
        if (obj == null || !obj.getClass().isArray()) {
            return false;
        }
        if (elementType instanceof SimpleType<?>) {
            return obj.getClass().getName().equals(getClassName());
        }
        return obj.getClass().getName().equals(getClassName()) && elementsAreValues(obj, dimension);
    }

    private boolean elementsAreValues(Object array, int depth) {
        for (int i = 0; i < Array.getLength(array); i++) {
            Object element = Array.get(array, i);
            if (element == null) {
                continue;
            }
            if (depth > 1 ? !elementsAreValues(element, depth - 1) : !elementType.isValue(element)) {
                return false;
            }
        }
        return true;
    }

    boolean isAssignableFrom(OpenType<?> other) {
        if (!(other instanceof ArrayType<?>)) {
            return false;
        }
        ArrayType<?> array = (ArrayType<?>) other;
        return dimension == array.dimension && primitiveArray == array.primitiveArray
            && elementType.isAssignableFrom(array.elementType);
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof ArrayType<?>)) {
            return false;
        }
        ArrayType<?> other = (ArrayType<?>) obj;
        return dimension == other.dimension && primitiveArray == other.primitiveArray
            && elementType.equals(other.elementType);
    }

    public int hashCode() {
        return dimension + elementType.hashCode() + Boolean.valueOf(primitiveArray).hashCode();
    }

    public String toString() {
        return getClass().getName() + "(name=" + getTypeName() + ",dimension=" + dimension + ",elementType=" + elementType
            + ",primitiveArray=" + primitiveArray + ")";
    }

    @SuppressWarnings("unchecked")
    public static <E> ArrayType<E[]> getArrayType(OpenType<E> elementType) throws OpenDataException {
        return (ArrayType<E[]>) (ArrayType<?>) new ArrayType<Object>(1, elementType);
    }

    /** The open type of a primitive array class such as int[][]. */
    @SuppressWarnings("unchecked")
    public static <T> ArrayType<T> getPrimitiveArrayType(Class<T> arrayClass) {
        if (!arrayClass.isArray()) {
            throw new IllegalArgumentException("arrayClass must be an array");
        }
        int dimension = 0;
        Class<?> element = arrayClass;
        while (element.isArray()) {
            element = element.getComponentType();
            dimension++;
        }
        if (!element.isPrimitive() || element == Void.TYPE) {
            throw new IllegalArgumentException("component type of the array must be a primitive type");
        }
        try {
            ArrayType<?> type = new ArrayType<Object>(SimpleType.named(primitive(element.getName())[0]), true);
            if (dimension > 1) {
                type = new ArrayType<Object>(dimension - 1, type);
            }
            return (ArrayType<T>) type;
        } catch (OpenDataException e) {
            throw new IllegalArgumentException(e);
        }
    }
}
