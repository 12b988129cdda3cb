package java.io;

import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashMap;
import sun.misc.Unsafe;

/**
 * The serialization descriptor of a class: name, serialVersionUID, flags, serializable fields and
 * its superclass's descriptor. A local descriptor also knows the class's serialization methods,
 * the constructor that makes new instances, and where each field's value lives.
 */
public class ObjectStreamClass implements Serializable {
    private static final long serialVersionUID = -6120832682080437368L;
    public static final ObjectStreamField[] NO_FIELDS = new ObjectStreamField[0];
    private static final HashMap<Class<?>, ObjectStreamClass> CACHE = new HashMap<Class<?>, ObjectStreamClass>();
    static final Unsafe UNSAFE = Unsafe.getUnsafe();

    Class<?> cl;
    String name;
    long suid;
    boolean serializable;
    boolean externalizable;
    boolean isEnum;
    boolean isProxy;              // a dynamic proxy class: described by its interfaces, no fields, UID 0
    boolean hasWriteObjectData;   // stream flag SC_WRITE_METHOD (or SC_BLOCK_DATA for externalizable)
    boolean hasBlockExternalData = true;
    ObjectStreamField[] fields = NO_FIELDS;
    ObjectStreamClass superDesc;
    ObjectStreamClass localDesc;   // for a descriptor read from a stream: the local class's
    int primDataSize;
    int numObjFields;

    Method writeObjectMethod;
    Method readObjectMethod;
    Method readObjectNoDataMethod;
    Method writeReplaceMethod;
    Method readResolveMethod;
    Constructor<?> cons;
    String noConstructorReason;

    ObjectStreamClass() {
    }

    public static ObjectStreamClass lookup(Class<?> cl) {
        return lookup(cl, false);
    }

    public static ObjectStreamClass lookupAny(Class<?> cl) {
        return lookup(cl, true);
    }

    static ObjectStreamClass lookup(Class<?> cl, boolean all) {
        if (!(all || Serializable.class.isAssignableFrom(cl))) {
            return null;
        }
        synchronized (CACHE) {
            ObjectStreamClass desc = CACHE.get(cl);
            if (desc == null) {
                desc = new ObjectStreamClass();
                CACHE.put(cl, desc);   // before the fields: a superclass chain may come back here
                desc.initLocal(cl);
            }
            return desc;
        }
    }

    public String getName() {
        return name;
    }

    public long getSerialVersionUID() {
        return suid;
    }

    public Class<?> forClass() {
        return cl;
    }

    public ObjectStreamField[] getFields() {
        return fields.clone();
    }

    public ObjectStreamField getField(String name) {
        for (ObjectStreamField f : fields) {
            if (f.getName().equals(name)) {
                return f;
            }
        }
        return null;
    }

    public String toString() {
        return name + ": static final long serialVersionUID = " + suid + "L;";
    }

    ObjectStreamClass getSuperDesc() {
        return superDesc;
    }

    byte flags() {
        byte f = 0;
        if (externalizable) {
            f |= ObjectStreamConstants.SC_EXTERNALIZABLE | ObjectStreamConstants.SC_BLOCK_DATA;
        } else if (serializable) {
            f |= ObjectStreamConstants.SC_SERIALIZABLE;
        }
        if (writeObjectMethod != null) {
            f |= ObjectStreamConstants.SC_WRITE_METHOD;
        }
        if (isEnum) {
            f |= ObjectStreamConstants.SC_ENUM;
        }
        return f;
    }

    private void initLocal(Class<?> c) {
        cl = c;
        name = c.getName();
        isEnum = Enum.class.isAssignableFrom(c) && (c == Enum.class || c.getSuperclass() == Enum.class);
        serializable = Serializable.class.isAssignableFrom(c);
        externalizable = Externalizable.class.isAssignableFrom(c);
        Class<?> sup = c.getSuperclass();
        if (sup != null && Serializable.class.isAssignableFrom(sup) && !c.isArray()) {
            superDesc = lookup(sup, false);
        }
        if (isEnum) {
            suid = 0L;
            superDesc = c == Enum.class ? null : lookup(Enum.class, true);
            fields = NO_FIELDS;
            return;
        }
        if (c.isArray()) {
            fields = NO_FIELDS;
            suid = computeDefaultSUID(c);
            return;
        }
        isProxy = java.lang.reflect.Proxy.isProxyClass(c);
        if (serializable) {
            fields = externalizable || isProxy ? NO_FIELDS : localFields(c);
            Long declared = isProxy ? Long.valueOf(0L) : declaredSUID(c);
            suid = declared != null ? declared.longValue() : computeDefaultSUID(c);
            if (externalizable) {
                try {
                    Constructor<?> k = c.getDeclaredConstructor();
                    cons = Modifier.isPublic(k.getModifiers()) ? k : null;
                } catch (NoSuchMethodException e) {
                    cons = null;
                }
            } else {
                cons = firstNonSerializableConstructor(c);
                writeObjectMethod = privateMethod(c, "writeObject", ObjectOutputStream.class);
                readObjectMethod = privateMethod(c, "readObject", ObjectInputStream.class);
                readObjectNoDataMethod = privateMethod(c, "readObjectNoData");
            }
            if (cons == null) {
                noConstructorReason = "no valid constructor";
            }
            writeReplaceMethod = inheritableMethod(c, "writeReplace");
            readResolveMethod = inheritableMethod(c, "readResolve");
        } else {
            suid = 0L;
        }
        layout();
    }

    /** Counts the primitive bytes and object fields of the field list (sorted). */
    void layout() {
        primDataSize = 0;
        numObjFields = 0;
        for (ObjectStreamField f : fields) {
            if (f.isPrimitive()) {
                primDataSize += primSize(f.getTypeCode());
            } else {
                numObjFields++;
            }
        }
    }

    static int primSize(char code) {
        switch (code) {
            case 'Z':
            case 'B':
                return 1;
            case 'C':
            case 'S':
                return 2;
            case 'I':
            case 'F':
                return 4;
            default:
                return 8;
        }
    }

    private static Long declaredSUID(Class<?> c) {
        try {
            Field f = c.getDeclaredField("serialVersionUID");
            int mask = Modifier.STATIC | Modifier.FINAL;
            if ((f.getModifiers() & mask) == mask && f.getType() == Long.TYPE) {
                return Long.valueOf(UNSAFE.getLong(UNSAFE.staticFieldBase(f), UNSAFE.staticFieldOffset(f)));
            }
        } catch (NoSuchFieldException e) {
            // computed instead
        }
        return null;
    }

    private static ObjectStreamField[] localFields(Class<?> c) {
        ObjectStreamField[] declared = persistentFields(c);
        ObjectStreamField[] result;
        if (declared != null) {
            result = new ObjectStreamField[declared.length];
            for (int i = 0; i < declared.length; i++) {
                ObjectStreamField d = declared[i];
                ObjectStreamField f = new ObjectStreamField(d.getName(), d.getType(), d.isUnshared());
                try {
                    Field rf = c.getDeclaredField(d.getName());
                    if (rf.getType() == d.getType() && !Modifier.isStatic(rf.getModifiers())) {
                        f.offset = UNSAFE.objectFieldOffset(rf);
                    }
                } catch (NoSuchFieldException e) {
                    // a field with no storage: written as its default value
                }
                result[i] = f;
            }
        } else {
            ArrayList<ObjectStreamField> list = new ArrayList<ObjectStreamField>();
            for (Field rf : c.getDeclaredFields()) {
                int mods = rf.getModifiers();
                if ((mods & (Modifier.STATIC | Modifier.TRANSIENT)) == 0) {
                    ObjectStreamField f = new ObjectStreamField(rf.getName(), rf.getType(), false);
                    f.offset = UNSAFE.objectFieldOffset(rf);
                    list.add(f);
                }
            }
            result = list.toArray(new ObjectStreamField[list.size()]);
        }
        Arrays.sort(result);
        return result;
    }

    private static ObjectStreamField[] persistentFields(Class<?> c) {
        try {
            Field f = c.getDeclaredField("serialPersistentFields");
            int mask = Modifier.PRIVATE | Modifier.STATIC | Modifier.FINAL;
            if ((f.getModifiers() & mask) == mask) {
                Object v = UNSAFE.getObject(UNSAFE.staticFieldBase(f), UNSAFE.staticFieldOffset(f));
                if (v instanceof ObjectStreamField[]) {
                    return ((ObjectStreamField[]) v).clone();
                }
            }
        } catch (NoSuchFieldException e) {
            // the default fields then
        }
        return null;
    }

    private static Constructor<?> firstNonSerializableConstructor(Class<?> c) {
        Class<?> initCl = c;
        while (Serializable.class.isAssignableFrom(initCl)) {
            initCl = initCl.getSuperclass();
            if (initCl == null) {
                return null;
            }
        }
        try {
            Constructor<?> k = initCl.getDeclaredConstructor();
            int mods = k.getModifiers();
            if ((mods & Modifier.PRIVATE) != 0
                    || ((mods & (Modifier.PUBLIC | Modifier.PROTECTED)) == 0 && !packageName(c).equals(packageName(initCl)))) {
                return null;
            }
            k.setAccessible(true);
            return k;
        } catch (NoSuchMethodException e) {
            return null;
        }
    }

    private static String packageName(Class<?> c) {
        String n = c.getName();
        int dot = n.lastIndexOf('.');
        return dot < 0 ? "" : n.substring(0, dot);
    }

    private static Method privateMethod(Class<?> c, String name, Class<?>... argTypes) {
        try {
            Method m = c.getDeclaredMethod(name, argTypes);
            int mods = m.getModifiers();
            if (m.getReturnType() == Void.TYPE && (mods & Modifier.STATIC) == 0 && (mods & Modifier.PRIVATE) != 0) {
                m.setAccessible(true);
                return m;
            }
        } catch (NoSuchMethodException e) {
            // none
        }
        return null;
    }

    /** writeReplace / readResolve: declared here or inherited where accessible. */
    private static Method inheritableMethod(Class<?> c, String name) {
        Class<?> defCl = c;
        Method m = null;
        while (defCl != null) {
            try {
                m = defCl.getDeclaredMethod(name);
                break;
            } catch (NoSuchMethodException e) {
                defCl = defCl.getSuperclass();
            }
        }
        if (m == null || m.getReturnType() != Object.class) {
            return null;
        }
        int mods = m.getModifiers();
        if ((mods & (Modifier.STATIC | Modifier.ABSTRACT)) != 0) {
            return null;
        } else if ((mods & (Modifier.PUBLIC | Modifier.PROTECTED)) == 0) {
            if ((mods & Modifier.PRIVATE) != 0 ? c != defCl : !packageName(c).equals(packageName(defCl))) {
                return null;
            }
        }
        m.setAccessible(true);
        return m;
    }

    /**
     * Calls readObject or readObjectNoData: its IOExceptions, ClassNotFoundExceptions and unchecked
     * exceptions go on as they are; any other checked exception becomes an IOException "unexpected
     * exception type" caused by it.
     */
    static Object invoke(Method m, Object target, Object... args) throws IOException, ClassNotFoundException {
        try {
            return m.invoke(target, args);
        } catch (InvocationTargetException e) {
            if (e.getCause() instanceof ClassNotFoundException) {
                throw (ClassNotFoundException) e.getCause();
            }
            throw passedOn(e.getCause(), true);
        } catch (IllegalAccessException e) {
            throw new InternalError(e);
        }
    }

    /** Calls writeObject: as invoke, but a ClassNotFoundException is unexpected too. */
    static Object invokeWriting(Method m, Object target, Object... args) throws IOException {
        try {
            return m.invoke(target, args);
        } catch (InvocationTargetException e) {
            throw passedOn(e.getCause(), true);
        } catch (IllegalAccessException e) {
            throw new InternalError(e);
        }
    }

    /**
     * Calls readResolve or writeReplace: only an ObjectStreamException and unchecked exceptions go
     * on as they are (a stale lambda's readResolve fails by reflection).
     */
    static Object invokeReplacing(Method m, Object target) throws IOException {
        try {
            return m.invoke(target);
        } catch (InvocationTargetException e) {
            throw passedOn(e.getCause(), false);
        } catch (IllegalAccessException e) {
            throw new InternalError(e);
        }
    }

    // The exception a serialization method's failure t is passed on as: an unchecked one is thrown
    // here; an ObjectStreamException, or any IOException when `anyIO`, goes on; any other becomes
    // "unexpected exception type".
    private static IOException passedOn(Throwable t, boolean anyIO) {
        if (t instanceof RuntimeException) {
            throw (RuntimeException) t;
        } else if (t instanceof Error) {
            throw (Error) t;
        } else if (t instanceof ObjectStreamException || (anyIO && t instanceof IOException)) {
            return (IOException) t;
        }
        IOException unexpected = new IOException("unexpected exception type");
        unexpected.initCause(t);
        return unexpected;
    }

    boolean isInstantiable() {
        return cons != null;
    }

    /** A new instance for reading: the first non-serializable superclass's constructor has run. */
    Object newInstance() throws InvalidClassException {
        if (cons == null || Modifier.isAbstract(cl.getModifiers())) {
            throw new InvalidClassException(name, "no valid constructor");
        }
        try {
            if (externalizable) {
                cons.setAccessible(true);
                return cons.newInstance();
            }
            return newInstance0(cl, cons, new Object[0]);
        } catch (InstantiationException | IllegalAccessException | InvocationTargetException e) {
            InvalidClassException ice = new InvalidClassException(name, "could not instantiate: " + e);
            ice.initCause(e);
            throw ice;
        }
    }

    /** Allocates an instance of cl and runs the no-argument constructor of a superclass on it. */
    private static native Object newInstance0(Class<?> cl, Constructor<?> superConstructor, Object[] noArgs)
            throws InvocationTargetException;

    // ---- the default serialVersionUID: SHA-1 over the class's shape ----

    private static String methodSignature(Class<?>[] params, Class<?> ret) {
        StringBuilder sb = new StringBuilder("(");
        for (Class<?> p : params) {
            sb.append(ObjectStreamField.signatureOf(p));
        }
        return sb.append(')').append(ObjectStreamField.signatureOf(ret)).toString();
    }

    private static int classModifiers(Class<?> c) {
        if (c.isArray()) {
            Class<?> e = c;
            while (e.isArray()) {
                e = e.getComponentType();
            }
            int access = e.isPrimitive() ? Modifier.PUBLIC : e.getModifiers() & (Modifier.PUBLIC | Modifier.PRIVATE | Modifier.PROTECTED);
            return access | Modifier.FINAL | Modifier.ABSTRACT;
        }
        return c.getModifiers();
    }

    static long computeDefaultSUID(Class<?> c) {
        try {
            ByteArrayOutputStream bout = new ByteArrayOutputStream();
            DataOutputStream dout = new DataOutputStream(bout);
            dout.writeUTF(c.getName());
            int classMods = classModifiers(c) & (Modifier.PUBLIC | Modifier.FINAL | Modifier.INTERFACE | Modifier.ABSTRACT);
            Method[] methods = c.isArray() ? new Method[0] : c.getDeclaredMethods();
            if ((classMods & Modifier.INTERFACE) != 0) {
                classMods = methods.length > 0 ? classMods | Modifier.ABSTRACT : classMods & ~Modifier.ABSTRACT;
            }
            dout.writeInt(classMods);
            if (!c.isArray()) {
                Class<?>[] interfaces = c.getInterfaces();
                String[] names = new String[interfaces.length];
                for (int i = 0; i < interfaces.length; i++) {
                    names[i] = interfaces[i].getName();
                }
                Arrays.sort(names);
                for (String n : names) {
                    dout.writeUTF(n);
                }
                Field[] fields = c.getDeclaredFields();
                Arrays.sort(fields, new Comparator<Field>() {
                    public int compare(Field a, Field b) {
                        return a.getName().compareTo(b.getName());
                    }
                });
                for (Field f : fields) {
                    int mods = f.getModifiers() & (Modifier.PUBLIC | Modifier.PRIVATE | Modifier.PROTECTED | Modifier.STATIC
                            | Modifier.FINAL | Modifier.VOLATILE | Modifier.TRANSIENT);
                    if ((mods & Modifier.PRIVATE) == 0 || (mods & (Modifier.STATIC | Modifier.TRANSIENT)) == 0) {
                        dout.writeUTF(f.getName());
                        dout.writeInt(mods);
                        dout.writeUTF(ObjectStreamField.signatureOf(f.getType()));
                    }
                }
                if (hasStaticInitializer(c)) {
                    dout.writeUTF("<clinit>");
                    dout.writeInt(Modifier.STATIC);
                    dout.writeUTF("()V");
                }
                Constructor<?>[] cons = c.getDeclaredConstructors();
                String[] consSigs = new String[cons.length];
                for (int i = 0; i < cons.length; i++) {
                    consSigs[i] = methodSignature(cons[i].getParameterTypes(), Void.TYPE);
                }
                Integer[] order = sortedOrder(consSigs, null);
                for (Integer i : order) {
                    int mods = cons[i].getModifiers() & MEMBER_MODS;
                    if ((mods & Modifier.PRIVATE) == 0) {
                        dout.writeUTF("<init>");
                        dout.writeInt(mods);
                        dout.writeUTF(consSigs[i].replace('/', '.'));
                    }
                }
                String[] names2 = new String[methods.length];
                String[] sigs = new String[methods.length];
                for (int i = 0; i < methods.length; i++) {
                    names2[i] = methods[i].getName();
                    sigs[i] = methodSignature(methods[i].getParameterTypes(), methods[i].getReturnType());
                }
                for (Integer i : sortedOrder(names2, sigs)) {
                    int mods = methods[i].getModifiers() & MEMBER_MODS;
                    if ((mods & Modifier.PRIVATE) == 0) {
                        dout.writeUTF(names2[i]);
                        dout.writeInt(mods);
                        dout.writeUTF(sigs[i].replace('/', '.'));
                    }
                }
            }
            dout.flush();
            byte[] hash = MessageDigest.getInstance("SHA").digest(bout.toByteArray());
            long h = 0;
            for (int i = Math.min(hash.length, 8) - 1; i >= 0; i--) {
                h = (h << 8) | (hash[i] & 0xFF);
            }
            return h;
        } catch (IOException e) {
            throw new InternalError(e);
        } catch (NoSuchAlgorithmException e) {
            throw new SecurityException(e.getMessage());
        }
    }

    private static final int MEMBER_MODS = Modifier.PUBLIC | Modifier.PRIVATE | Modifier.PROTECTED | Modifier.STATIC
            | Modifier.FINAL | Modifier.SYNCHRONIZED | Modifier.NATIVE | Modifier.ABSTRACT | Modifier.STRICT;

    /** Indexes sorted by key, then by second key. */
    private static Integer[] sortedOrder(final String[] keys, final String[] second) {
        Integer[] order = new Integer[keys.length];
        for (int i = 0; i < order.length; i++) {
            order[i] = Integer.valueOf(i);
        }
        Arrays.sort(order, new Comparator<Integer>() {
            public int compare(Integer a, Integer b) {
                int c = keys[a].compareTo(keys[b]);
                return c != 0 || second == null ? c : second[a].compareTo(second[b]);
            }
        });
        return order;
    }

    /**
     * Whether the class has a static initializer, which reflection does not list: Class's own walk
     * over its method records (getNextRoutine, getFeatureName) sees every method.
     */
    private static boolean hasStaticInitializer(Class<?> c) {
        try {
            Method next = Class.class.getDeclaredMethod("getNextRoutine", Object.class);
            Method nameOf = Class.class.getDeclaredMethod("getFeatureName", Object.class);
            next.setAccessible(true);
            nameOf.setAccessible(true);
            for (Object m = next.invoke(c, (Object) null); m != null; m = next.invoke(c, m)) {
                if ("<clinit>".equals(nameOf.invoke(null, m))) {
                    return true;
                }
            }
            return false;
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e);
        }
    }
}
