package java.beans;

import java.lang.reflect.Array;
import java.lang.reflect.Constructor;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Date;
import java.util.HashMap;
import java.util.IdentityHashMap;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.Objects;

/**
 * Writes a graph of objects as the expressions and statements that rebuild it. While writing, the
 * encoder runs each of them on copies (the "new" world), so a delegate can compare an old instance
 * with its copy and write only what differs.
 */
public class Encoder {
    private static final ExceptionListener PRINTING = new ExceptionListener() {
        @Override
        public void exceptionThrown(Exception e) {
            System.err.println(e);
            System.err.println("Continuing ...");
        }
    };

    // Old instance to its copy in the new world.
    private final Map<Object, Object> bindings = new IdentityHashMap<>();
    private final Map<Class<?>, PersistenceDelegate> delegates = new HashMap<>();
    private ExceptionListener exceptionListener;

    public Encoder() {
    }

    public void setExceptionListener(ExceptionListener exceptionListener) {
        this.exceptionListener = exceptionListener;
    }

    public ExceptionListener getExceptionListener() {
        return exceptionListener != null ? exceptionListener : PRINTING;
    }

    public void setPersistenceDelegate(Class<?> type, PersistenceDelegate delegate) {
        synchronized (delegates) {
            if (delegate == null) {
                delegates.remove(type);
            } else {
                delegates.put(type, delegate);
            }
        }
    }

    /**
     * The delegate set for the type, else the built-in one: arrays, enums, dates and the library's lists,
     * maps and other collections have their own; anything else is written as a JavaBean, by the constructor marked with
     * {@link ConstructorProperties} if it has one.
     */
    public PersistenceDelegate getPersistenceDelegate(Class<?> type) {
        synchronized (delegates) {
            PersistenceDelegate set = delegates.get(type);
            if (set != null) {
                return set;
            }
        }
        if (type == null) {
            return NULL_DELEGATE;
        }
        if (isInline(type)) {
            return INLINE_DELEGATE;
        }
        if (type.isArray()) {
            return ARRAY_DELEGATE;
        }
        if (Enum.class.isAssignableFrom(type) && type != Enum.class) {
            return ENUM_DELEGATE;
        }
        if (type == Date.class) {
            return DATE_DELEGATE;
        }
        // an application's subclass of a container is a bean whose superclass writes the elements
        if (type.getName().startsWith("java.")) {
            if (List.class.isAssignableFrom(type)) {
                return LIST_DELEGATE;
            }
            if (Map.class.isAssignableFrom(type)) {
                return MAP_DELEGATE;
            }
            if (Collection.class.isAssignableFrom(type)) {
                return COLLECTION_DELEGATE;
            }
        }
        return new DefaultPersistenceDelegate(constructorProperties(type));
    }

    private static String[] constructorProperties(Class<?> type) {
        String[] best = null;
        for (Constructor<?> c : type.getConstructors()) {
            ConstructorProperties names = c.getAnnotation(ConstructorProperties.class);
            if (names != null && (best == null || names.value().length > best.length)) {
                best = names.value();
            }
        }
        return best == null ? new String[0] : best;
    }

    /** Values written in place, with no identity of their own: strings, boxed primitives and classes. */
    static boolean isInline(Class<?> type) {
        return type == String.class || type == Class.class || type == Integer.class || type == Long.class
                || type == Boolean.class || type == Double.class || type == Float.class || type == Character.class
                || type == Short.class || type == Byte.class;
    }

    static boolean isInlineValue(Object value) {
        return value == null || isInline(value.getClass());
    }

    public void writeObject(Object o) {
        if (o == this) {
            return;
        }
        getPersistenceDelegate(o == null ? null : o.getClass()).writeObject(o, this);
    }

    /** Writes the statement's target and arguments, then runs its copy in the new world. */
    public void writeStatement(Statement oldStm) {
        copyAndRun(oldStm);
    }

    // Writes the statement as writeStatement does; false where its target or an argument could not be
    // written. A statement on the encoder itself is not run.
    boolean copyAndRun(Statement oldStm) {
        Statement newStm = copy(oldStm);
        if (newStm == null) {
            return false;
        }
        if (newStm.getTarget() == this) {
            return true;
        }
        try {
            newStm.execute();
        } catch (Exception e) {
            getExceptionListener().exceptionThrown(
                    new Exception("Encoder: discarding statement " + newStm, e));
        }
        return true;
    }

    /**
     * Writes the expression unless its value already has a copy: the copy of the expression is run,
     * its value becomes the copy of the old value, and the old value is then written.
     */
    public void writeExpression(Expression oldExp) {
        Object oldValue;
        try {
            oldValue = oldExp.getValue();
        } catch (Exception e) {
            getExceptionListener().exceptionThrown(e);
            return;
        }
        if (oldValue == null || get(oldValue) != null) {
            return;
        }
        Statement copied = copy(oldExp);
        if (copied == null) {
            return;
        }
        Expression newExp = (Expression) copied;
        Object newValue;
        try {
            newValue = newExp.getValue();
        } catch (Exception e) {
            getExceptionListener().exceptionThrown(e);
            return;
        }
        bindings.put(oldValue, newValue);
        writeObject(oldValue);
    }

    // The statement over the copies of its target and arguments (each written first if it has none
    // yet), or null where one of them could not be written.
    private Statement copy(Statement oldStm) {
        Object newTarget = written(oldStm.getTarget());
        Object[] oldArgs = oldStm.getArguments();
        Object[] newArgs = new Object[oldArgs.length];
        boolean complete = newTarget != null || oldStm.getTarget() == null;
        for (int i = 0; i < oldArgs.length; i++) {
            newArgs[i] = written(oldArgs[i]);
            complete &= newArgs[i] != null || oldArgs[i] == null;
        }
        if (!complete) {
            return null;
        }
        if (oldStm instanceof Expression) {
            return new Expression(newTarget, oldStm.getMethodName(), newArgs);
        }
        return new Statement(newTarget, oldStm.getMethodName(), newArgs);
    }

    private Object written(Object oldInstance) {
        Object copy = get(oldInstance);
        if (copy == null && oldInstance != null) {
            writeObject(oldInstance);
            copy = get(oldInstance);
        }
        return copy;
    }

    /** The copy of the old instance in the new world, or null if it has not been written. */
    public Object get(Object oldInstance) {
        if (oldInstance == null || oldInstance == this || isInlineValue(oldInstance)) {
            return oldInstance;
        }
        return bindings.get(oldInstance);
    }

    /** Forgets the copy of the old instance and returns it. */
    public Object remove(Object oldInstance) {
        return bindings.remove(oldInstance);
    }

    void clear() {
        bindings.clear();
    }

    // ---- built-in delegates

    private static final PersistenceDelegate NULL_DELEGATE = new PersistenceDelegate() {
        @Override
        public void writeObject(Object oldInstance, Encoder out) {
        }

        @Override
        protected Expression instantiate(Object oldInstance, Encoder out) {
            return null;
        }
    };

    // Strings, boxed primitives and classes are their own copies.
    private static final PersistenceDelegate INLINE_DELEGATE = new PersistenceDelegate() {
        @Override
        public void writeObject(Object oldInstance, Encoder out) {
        }

        @Override
        protected Expression instantiate(Object oldInstance, Encoder out) {
            return new Expression(oldInstance, oldInstance.getClass(), "new", new Object[] {oldInstance.toString()});
        }
    };

    private static final PersistenceDelegate ENUM_DELEGATE = new PersistenceDelegate() {
        @Override
        protected boolean mutatesTo(Object oldInstance, Object newInstance) {
            return oldInstance == newInstance;
        }

        @Override
        protected Expression instantiate(Object oldInstance, Encoder out) {
            Enum<?> e = (Enum<?>) oldInstance;
            return new Expression(e, Enum.class, "valueOf", new Object[] {e.getDeclaringClass(), e.name()});
        }
    };

    private static final PersistenceDelegate DATE_DELEGATE = new PersistenceDelegate() {
        @Override
        protected boolean mutatesTo(Object oldInstance, Object newInstance) {
            return oldInstance.equals(newInstance);
        }

        @Override
        protected Expression instantiate(Object oldInstance, Encoder out) {
            return new Expression(oldInstance, oldInstance.getClass(), "new",
                    new Object[] {((Date) oldInstance).getTime()});
        }
    };

    // An array: made with its length, then the elements that differ from the fresh array's are set.
    private static final PersistenceDelegate ARRAY_DELEGATE = new PersistenceDelegate() {
        @Override
        protected boolean mutatesTo(Object oldInstance, Object newInstance) {
            return newInstance != null && oldInstance.getClass() == newInstance.getClass()
                    && Array.getLength(oldInstance) == Array.getLength(newInstance);
        }

        @Override
        protected Expression instantiate(Object oldInstance, Encoder out) {
            return new Expression(oldInstance, Array.class, "newInstance",
                    new Object[] {oldInstance.getClass().getComponentType(), Array.getLength(oldInstance)});
        }

        @Override
        protected void initialize(Class<?> type, Object oldInstance, Object newInstance, Encoder out) {
            int length = Array.getLength(oldInstance);
            for (int i = 0; i < length; i++) {
                Expression oldGet = new Expression(oldInstance, "get", new Object[] {i});
                Object oldValue = Array.get(oldInstance, i);
                oldGet.setValue(oldValue);
                out.writeExpression(oldGet);
                if (!Objects.equals(Array.get(newInstance, i), out.get(oldValue))) {
                    out.writeStatement(new Statement(oldInstance, "set", new Object[] {i, oldValue}));
                }
            }
        }
    };

    // Collections are made by their public constructor without arguments.
    private abstract static class ContainerDelegate extends PersistenceDelegate {
        @Override
        protected Expression instantiate(Object oldInstance, Encoder out) {
            return new Expression(oldInstance, oldInstance.getClass(), "new", new Object[0]);
        }

        // Writes the element as the value of the given expression on the old container and answers
        // whether its copy equals the new container's element.
        static boolean writtenEqual(Encoder out, Expression oldGet, Object oldValue, Object newValue) {
            oldGet.setValue(oldValue);
            out.writeExpression(oldGet);
            return Objects.equals(newValue, out.get(oldValue));
        }
    }

    // A list: elements that differ are set, missing ones added, surplus ones removed from the end.
    private static final PersistenceDelegate LIST_DELEGATE = new ContainerDelegate() {
        @Override
        protected void initialize(Class<?> type, Object oldInstance, Object newInstance, Encoder out) {
            if (type != oldInstance.getClass() && type != libraryClass(oldInstance.getClass())) {
                return;
            }
            List<?> oldList = (List<?>) oldInstance;
            List<?> newList = (List<?>) newInstance;
            int oldSize = oldList.size();
            int newSize = newList.size();
            for (int i = 0; i < oldSize; i++) {
                Object oldValue = oldList.get(i);
                if (i < newSize) {
                    Expression get = new Expression(oldInstance, "get", new Object[] {i});
                    if (!writtenEqual(out, get, oldValue, newList.get(i))) {
                        out.writeStatement(new Statement(oldInstance, "set", new Object[] {i, oldValue}));
                    }
                } else {
                    out.writeStatement(new Statement(oldInstance, "add", new Object[] {oldValue}));
                }
            }
            for (int i = newSize - 1; i >= oldSize; i--) {
                out.writeStatement(new Statement(oldInstance, "remove", new Object[] {i}));
            }
        }
    };

    // Any other collection: elements the new one lacks are added, those it has in surplus removed.
    private static final PersistenceDelegate COLLECTION_DELEGATE = new ContainerDelegate() {
        @Override
        protected void initialize(Class<?> type, Object oldInstance, Object newInstance, Encoder out) {
            if (type != oldInstance.getClass() && type != libraryClass(oldInstance.getClass())) {
                return;
            }
            Collection<?> newCollection = (Collection<?>) newInstance;
            List<Object> surplus = new ArrayList<>(newCollection);
            for (Object oldValue : (Collection<?>) oldInstance) {
                Object copy = out.get(oldValue);
                if (copy != null || oldValue == null) {
                    if (surplus.remove(copy)) {
                        continue;
                    }
                }
                out.writeStatement(new Statement(oldInstance, "add", new Object[] {oldValue}));
            }
            for (Iterator<Object> it = surplus.iterator(); it.hasNext();) {
                out.writeStatement(new Statement(oldInstance, "remove", new Object[] {it.next()}));
            }
        }
    };

    // A map: entries whose value differs or that are missing are put, surplus keys removed.
    private static final PersistenceDelegate MAP_DELEGATE = new ContainerDelegate() {
        @Override
        protected void initialize(Class<?> type, Object oldInstance, Object newInstance, Encoder out) {
            if (type != oldInstance.getClass() && type != libraryClass(oldInstance.getClass())) {
                return;
            }
            Map<?, ?> oldMap = (Map<?, ?>) oldInstance;
            Map<?, ?> newMap = (Map<?, ?>) newInstance;
            List<Object> surplus = new ArrayList<>();
            for (Object key : newMap.keySet()) {
                if (!oldMap.containsKey(key)) {
                    surplus.add(key);
                }
            }
            for (Object key : surplus) {
                out.writeStatement(new Statement(oldInstance, "remove", new Object[] {key}));
            }
            for (Map.Entry<?, ?> e : oldMap.entrySet()) {
                Object key = e.getKey();
                Object oldValue = e.getValue();
                Object keyCopy = out.get(key);
                if (keyCopy != null && newMap.containsKey(keyCopy)) {
                    Expression get = new Expression(oldInstance, "get", new Object[] {key});
                    if (writtenEqual(out, get, oldValue, newMap.get(keyCopy))) {
                        continue;
                    }
                }
                out.writeStatement(new Statement(oldInstance, "put", new Object[] {key, oldValue}));
            }
        }
    };

    // The first of the class and its superclasses that belongs to the library: the one whose delegate
    // writes the elements of a container, whatever subclass an application made of it.
    static Class<?> libraryClass(Class<?> type) {
        Class<?> c = type;
        while (c.getSuperclass() != null && !c.getName().startsWith("java.")) {
            c = c.getSuperclass();
        }
        return c;
    }
}
