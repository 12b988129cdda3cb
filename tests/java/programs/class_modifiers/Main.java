// Modifiers and kinds of classes: primitive, array, nested private, interface, enum, annotation and
// library classes; one line per class.
public class Main {
    private static class Hidden {
    }

    interface Face {
    }

    enum Color { RED }

    @interface Note {
    }

    public static void main(String[] args) {
        Class<?>[] cs = {int.class, void.class, int[].class, String[].class, Hidden[].class, Hidden.class, Face.class,
                         Color.class, Note.class, Main.class, Runnable.class, Object.class, Face[].class};
        for (Class<?> c : cs) {
            System.out.println(c.getName() + " " + c.getModifiers() + " " + java.lang.reflect.Modifier.toString(c.getModifiers())
                               + " interface " + c.isInterface() + " enum " + c.isEnum() + " annotation " + c.isAnnotation());
        }
    }
}
