package p;

/** Each method uses one package-private (or protected) part of Base or Hidden. */
public class Caller {
    public static Object callMethod() {
        return new Base().method();
    }

    public static Object callStatic() {
        return Base.staticMethod();
    }

    public static Object readField() {
        return new Base().field;
    }

    public static Object writeField() {
        Base b = new Base();
        b.field = 3;
        return "written";
    }

    public static Object readStatic() {
        return Base.staticField;
    }

    public static Object construct() {
        return new Base(1).getClass().getName();
    }

    public static Object callGuarded() {
        return new Base().guarded();
    }

    public static Object newHidden() {
        return new Hidden().getClass().getName();
    }

    public static Object hiddenStatic() {
        return Hidden.value();
    }

    public static Object hiddenLiteral() {
        return Hidden.class.getName();
    }

    public static Object hiddenArray() {
        return new Hidden[2].getClass().getName();
    }

    public static Object checkFace() {
        Object o = "text";
        return o instanceof HiddenFace;
    }

    /** Reflection keeps to the same rule: an IllegalAccessException across runtime packages. */
    public static Object reflectMethod() throws Exception {
        try {
            return Base.class.getDeclaredMethod("method").invoke(new Base());
        } catch (IllegalAccessException e) {
            return "IllegalAccessException";
        }
    }
}
