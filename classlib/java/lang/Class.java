package java.lang;

import java.lang.annotation.Annotation;
import java.lang.reflect.AnnotatedElement;
import java.lang.reflect.Constructor;
import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.security.ProtectionDomain;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * A class object is the VM's class record: its 25 private instance fields are the record's words
 * 3 to 27 in this order, and the class declares no other instance field (the record is 28 words).
 * The VM owns every one of these fields; Java code here only reads a few of them, and fills in
 * protectionDomain when the loader makes a class's domain after defining the class.
 *
 * Natives that take a member record (getFeature*, get*Slot, get*Annotations*) are static; the
 * record is an opaque object obtained from getNextField or getNextRoutine. Natives that describe
 * the receiver class are instance methods.
 */
public final class Class<T> implements java.io.Serializable, GenericDeclaration, Type, AnnotatedElement {
    private static final long serialVersionUID = 3206093459760846163L;

    // ---- The class record (words 3 to 27). Words 11 and 14 hold an array only at times. ----
    private Object mt;
    private Object ancestors;
    private int state_and_access;
    private Object impls_or_link_next;
    private Object cpool_data;
    private int this_class;
    private int super_and_shortModelIndex;
    private ClassLoader loader;
    private int interfaces;
    private Object fields;
    private Object methods;
    private int refs;
    private Class<?> elementOrHostClass;
    private int layout;
    private Object slot_17;
    private int slot_18;
    private Class<?> arrayOfClass;
    private int sourceFileIndex;
    private int[] innerClasses_;
    private Object detailErrorMsgOrPendingException;
    private Object cache;
    private Object extra;
    private ProtectionDomain protectionDomain;
    private Object staticInitializer;
    private int genericTypeSignatureIndex;

    static final int TYPE_ID_VOID = 1;
    static final int TYPE_ID_REFERENCE = 2;
    static final int TYPE_ID_BOOLEAN = 4;
    static final int TYPE_ID_CHAR = 5;
    static final int TYPE_ID_FLOAT = 6;
    static final int TYPE_ID_DOUBLE = 7;
    static final int TYPE_ID_BYTE = 8;
    static final int TYPE_ID_SHORT = 9;
    static final int TYPE_ID_INT = 10;
    static final int TYPE_ID_LONG = 11;

    private static final int ACC_INTERFACE = 0x0200;
    private static final int ACC_SYNTHETIC = 0x1000;
    private static final int ACC_ANNOTATION = 0x2000;
    private static final int ACC_ENUM = 0x4000;
    private static final int ACC_KELVRA_ARRAY = 0x20000;

    /** Class objects are made by the VM only. */
    private Class() {
    }

    // ---- Natives of the receiver class ----
    private native String getName0();

    private native String getName1();

    private native int getModifiers0();

    native int getTypeId();

    private native boolean inError();

    public native Class<? super T> getSuperclass();

    private native int numInterfaces();

    private native Class<?> getInterface(int i);

    /** True when c is a subtype of this class; both classes are linked first. */
    native boolean compatibleClass(Class<?> c);

    public native boolean isAssignableFrom(Class<?> cls);

    private native String getGenericSignature0();

    native Object getCpoolData();

    native byte[] getRawAnnotations();

    native byte[] getRawTypeAnnotations();

    private native int getInnerClassInfoEntryCount();

    private native Class<?> getInnerClassInfoInnerClass(int i);

    private native Class<?> getInnerClassInfoOuterClass(int i);

    private native Class<?> getDeclaringClass0();

    private native Object[] getEnclosingMethod0();

    /** Links (verifies) the class, as reflection on its members does first: a VerifyError of its code shows there. */
    native void verify();

    /**
     * Links (and verifies) this class before its members are handed out, as the first use of a
     * member would; a class whose initialisation failed was linked before and keeps its members.
     */
    private void linkForMembers() {
        if (!inError()) {
            verify();
        }
    }

    /** The declared field record after f, or the first one when f is null; null at the end. */
    private native Object getNextField(Object f);

    /** The declared method record after m (constructors and initialisers included). */
    private native Object getNextRoutine(Object m);

    // ---- Static natives ----
    static native Class<?> getPrimitiveClass(char descriptorLetter);

    private static native boolean desiredAssertionStatus0(Class<?> c);

    private static native Class<?> forName0(String name, boolean initialize, ClassLoader loader,
                                            boolean dotted) throws ClassNotFoundException;

    /** Throws e unchanged, checked exceptions included. */
    static native void nativeThrowException(Exception e);

    private static native String getFeatureName(Object member);

    private static native String getFeatureDescriptor(Object member);

    private static native String getGenericFeatureDescriptor(Object member, boolean isMethod);

    private static native Class<?>[] getFeatureExceptionTypes(Object method);

    private static native int getFeatureAccessFlags(Object member, boolean isMethod);

    private static native int getFieldSlot(Object field);

    private static native int getMethodSlot(Object method);

    private static native byte[] getMethodAnnotations(Object method);

    private static native byte[] getMethodParameterAnnotations(Object method);

    private static native byte[] getMethodAnnotationDefault(Object method);

    private static native byte[] getFieldAnnotations(Object field);

    // ---- Loading ----
    @sun.reflect.CallerSensitive
    public static Class<?> forName(String className) throws ClassNotFoundException {
        Class<?> caller = sun.reflect.Reflection.getCallerClass();
        ClassLoader loader = caller == null ? ClassLoader.getSystemClassLoader() : caller.loader;
        return forBinaryName(className, true, loader);
    }

    public static Class<?> forName(String name, boolean initialize, ClassLoader loader)
            throws ClassNotFoundException {
        return forBinaryName(name, initialize, loader);
    }

    /** Loads by binary name ("a.b.C", "a.b.C$D", "[La.b.C;"): a name with a "/" names no class. */
    private static Class<?> forBinaryName(String name, boolean initialize, ClassLoader loader)
            throws ClassNotFoundException {
        if (name != null && name.indexOf('/') >= 0) {
            throw new ClassNotFoundException(name);
        }
        return forName0(name, initialize, loader, true);
    }

    @sun.reflect.CallerSensitive
    @SuppressWarnings("unchecked")
    public T newInstance() throws InstantiationException, IllegalAccessException {
        // Primitives, arrays and interfaces have no constructor; an abstract class's is checked for
        // access before the class is refused.
        Constructor<T> c = null;
        NoSuchMethodException missing = null;
        if (isPrimitive() || isArray() || isInterface()) {
            missing = new NoSuchMethodException(getName() + ".<init>()");
        } else {
            try {
                c = getDeclaredConstructor();
            } catch (NoSuchMethodException e) {
                missing = e;
            }
        }
        if (missing != null) {
            InstantiationException e = new InstantiationException(getName());
            e.initCause(missing);
            throw e;
        }
        // The rights are those of this method's caller, not of this class.
        sun.reflect.Reflection.ensureMemberAccess(sun.reflect.Reflection.getCallerClass(), this, null, c.getModifiers());
        if (Modifier.isAbstract(getModifiers())) {
            // Refused by the constructor, without a message.
            throw new InstantiationException();
        }
        try {
            return (T) sun.reflect.NativeConstructorAccessorImpl.newInstance0(c, new Object[0]);
        } catch (InvocationTargetException e) {
            Throwable t = e.getTargetException();
            if (t instanceof Exception) {
                nativeThrowException((Exception) t);
            }
            if (t instanceof Error) {
                throw (Error) t;
            }
            throw new InstantiationException(getName());
        }
    }

    // ---- Names and kinds ----
    public String getName() {
        String name = getName0();
        if (elementOrHostClass != null && !isArray()) {
            // An anonymous class of a host: no loader knows it by its name, which any number of
            // them may share; its identity tells them apart.
            return name + "/" + System.identityHashCode(this);
        }
        return name;
    }

    public String getTypeName() {
        if (isArray()) {
            return getComponentType().getTypeName() + "[]";
        }
        return getName();
    }

    public String getSimpleName() {
        if (isArray()) {
            return getComponentType().getSimpleName() + "[]";
        }
        String name = getName();
        Class<?> outer = getEnclosingClass();
        if (outer == null) {
            return name.substring(name.lastIndexOf('.') + 1);
        }
        String rest = name.substring(outer.getName().length());
        if (rest.length() > 0 && rest.charAt(0) == '$') {
            rest = rest.substring(1);
        }
        int i = 0;
        while (i < rest.length() && rest.charAt(i) >= '0' && rest.charAt(i) <= '9') {
            i++;
        }
        return rest.substring(i);
    }

    public String toString() {
        if (isPrimitive()) {
            return getName();
        }
        return (isInterface() ? "interface " : "class ") + getName();
    }

    public boolean isInterface() {
        return (state_and_access & ACC_INTERFACE) != 0;
    }

    public boolean isArray() {
        return (state_and_access & ACC_KELVRA_ARRAY) != 0;
    }

    public boolean isPrimitive() {
        return getTypeId() != TYPE_ID_REFERENCE;
    }

    public boolean isAnnotation() {
        return (state_and_access & ACC_ANNOTATION) != 0;
    }

    public boolean isSynthetic() {
        return (state_and_access & ACC_SYNTHETIC) != 0;
    }

    public boolean isEnum() {
        return (state_and_access & ACC_ENUM) != 0 && getSuperclass() == Enum.class;
    }

    public boolean isAnonymousClass() {
        return !isArray() && getEnclosingClass() != null && getSimpleName().length() == 0;
    }

    public boolean isMemberClass() {
        return getDeclaringClass0() != null;
    }

    /** A class declared in a method, constructor or initialiser, with a name. */
    public boolean isLocalClass() {
        return !isArray() && getEnclosingMethod0() != null && !isAnonymousClass();
    }

    /** The name the Java language gives the class; null for local and anonymous classes. */
    public String getCanonicalName() {
        if (isArray()) {
            String component = getComponentType().getCanonicalName();
            return component == null ? null : component + "[]";
        }
        if (getEnclosingMethod0() != null) {
            return null;
        }
        Class<?> outer = getDeclaringClass0();
        if (outer == null) {
            return getName();
        }
        String outerName = outer.getCanonicalName();
        return outerName == null ? null : outerName + "." + getSimpleName();
    }

    /** The member classes and interfaces this class declares, in the order of its class file. */
    public Class<?>[] getDeclaredClasses() {
        ArrayList<Class<?>> list = new ArrayList<Class<?>>();
        int n = getInnerClassInfoEntryCount();
        for (int i = 0; i < n; i++) {
            if (getInnerClassInfoOuterClass(i) == this) {
                Class<?> inner = getInnerClassInfoInnerClass(i);
                if (inner != null && inner != this) {
                    list.add(inner);
                }
            }
        }
        return list.toArray(new Class<?>[list.size()]);
    }

    /** The public member classes and interfaces of this class and of its superclasses. */
    public Class<?>[] getClasses() {
        ArrayList<Class<?>> list = new ArrayList<Class<?>>();
        for (Class<?> c = this; c != null; c = c.getSuperclass()) {
            Class<?>[] declared = c.getDeclaredClasses();
            for (int i = 0; i < declared.length; i++) {
                if (Modifier.isPublic(declared[i].getModifiers())) {
                    list.add(declared[i]);
                }
            }
        }
        return list.toArray(new Class<?>[list.size()]);
    }

    /** The method a local or anonymous class is declared in; null outside methods and in constructors. */
    public Method getEnclosingMethod() {
        Object record = enclosingRoutine();
        return record == null || getFeatureName(record).equals("<init>") ? null
               : ((Class<?>) getEnclosingMethod0()[0]).createMethod(record);
    }

    /** The constructor a local or anonymous class is declared in, or null. */
    public Constructor<?> getEnclosingConstructor() {
        Object record = enclosingRoutine();
        return record == null || !getFeatureName(record).equals("<init>") ? null
               : ((Class<?>) getEnclosingMethod0()[0]).createConstructor(record);
    }

    /** The method record named by the EnclosingMethod data, or null. */
    private Object enclosingRoutine() {
        Object[] em = getEnclosingMethod0();
        if (em == null || em[1] == null) {
            return null;
        }
        Class<?> outer = (Class<?>) em[0];
        for (Object r = outer.getNextRoutine(null); r != null; r = outer.getNextRoutine(r)) {
            if (getFeatureName(r).equals(em[1]) && getFeatureDescriptor(r).equals(em[2])) {
                return r;
            }
        }
        return null;
    }

    public boolean isInstance(Object obj) {
        return obj != null && isAssignableFrom(obj.getClass());
    }

    @SuppressWarnings("unchecked")
    public T cast(Object obj) {
        if (obj != null && !isInstance(obj)) {
            throw new ClassCastException("Cannot cast " + obj.getClass().getName() + " to " + getName());
        }
        return (T) obj;
    }

    @SuppressWarnings("unchecked")
    public <U> Class<? extends U> asSubclass(Class<U> clazz) {
        if (clazz.isAssignableFrom(this)) {
            return (Class<? extends U>) this;
        }
        throw new ClassCastException(toString());
    }

    /**
     * The class's modifiers. An array class has its component's access modifiers and is final and
     * abstract; a primitive class is public, final and abstract.
     */
    public int getModifiers() {
        if (isArray()) {
            int access = getComponentType().getModifiers() & (Modifier.PUBLIC | Modifier.PRIVATE | Modifier.PROTECTED);
            return access | Modifier.FINAL | Modifier.ABSTRACT;
        }
        if (isPrimitive()) {
            return Modifier.PUBLIC | Modifier.FINAL | Modifier.ABSTRACT;
        }
        return getModifiers0();
    }

    public ClassLoader getClassLoader() {
        return loader;
    }

    ClassLoader getClassLoader0() {
        return loader;
    }

    public Class<?>[] getInterfaces() {
        int n = numInterfaces();
        Class<?>[] result = new Class<?>[n];
        for (int i = 0; i < n; i++) {
            result[i] = getInterface(i);
        }
        return result;
    }

    public Class<?> getComponentType() {
        if (!isArray()) {
            return null;
        }
        Class<?> component = elementOrHostClass;
        return component != null ? component : classForDescriptor(getName().substring(1).replace('.', '/'), loader);
    }

    public Class<?> getDeclaringClass() {
        return getDeclaringClass0();
    }

    public Class<?> getEnclosingClass() {
        Object[] em = getEnclosingMethod0();
        if (em != null) {
            return (Class<?>) em[0];
        }
        return getDeclaringClass0();
    }

    public boolean desiredAssertionStatus() {
        boolean vmStatus = desiredAssertionStatus0(this);
        return loader == null ? vmStatus : loader.desiredAssertionStatus(getName(), vmStatus);
    }

    /** A copy of the signers the class's loader set, or null. */
    public Object[] getSigners() {
        Object[] s = ClassLoader.signersOf(this);
        return s == null ? null : s.clone();
    }

    /** The domain of the boot loader's classes, the primitive types and arrays: all permissions, no code source. */
    private static ProtectionDomain allPermDomain;

    /**
     * The class's protection domain; the boot loader's classes, primitive types and arrays share
     * one that grants all permissions and has no code source.
     */
    public ProtectionDomain getProtectionDomain() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPermission(new RuntimePermission("getProtectionDomain"));
        }
        ProtectionDomain pd = getProtectionDomain0();
        if (pd == null) {
            synchronized (Class.class) {
                if (allPermDomain == null) {
                    java.security.Permissions perms = new java.security.Permissions();
                    perms.add(new java.security.AllPermission());
                    allPermDomain = new ProtectionDomain(null, perms);
                }
                pd = allPermDomain;
            }
        }
        return pd;
    }

    /**
     * The protection domain given when the class was defined, or the one its loader makes for it
     * when first asked (kept in the record from then on); read by the VM.
     */
    private ProtectionDomain getProtectionDomain0() {
        ProtectionDomain pd = protectionDomain;
        if (pd == null && loader != null && !isArray()) {
            // An anonymous class has the domain of its host class.
            Class<?> host = elementOrHostClass;
            pd = host != null ? host.getProtectionDomain0() : loader.domainOfDefined(this);
            if (pd != null) {
                protectionDomain = pd;
            }
        }
        return pd;
    }

    /**
     * The resource of that name through this class's loader (the system loader's resources for a
     * class of the boot loader). A name without a leading "/" is taken relative to the class's
     * package; a leading "/" is removed.
     */
    public java.net.URL getResource(String name) {
        name = resolveName(name);
        return loader == null ? ClassLoader.getSystemResource(name) : loader.getResource(name);
    }

    public java.io.InputStream getResourceAsStream(String name) {
        name = resolveName(name);
        return loader == null ? ClassLoader.getSystemResourceAsStream(name) : loader.getResourceAsStream(name);
    }

    private String resolveName(String name) {
        if (name == null) {
            return null;
        }
        if (name.startsWith("/")) {
            return name.substring(1);
        }
        Class<?> c = this;
        while (c.isArray()) {
            c = c.getComponentType();
        }
        String base = c.getName();
        int dot = base.lastIndexOf('.');
        return dot < 0 ? name : base.substring(0, dot).replace('.', '/') + "/" + name;
    }

    // ---- Enum support ----
    @SuppressWarnings("unchecked")
    public T[] getEnumConstants() {
        T[] shared = getEnumConstantsShared();
        if (shared == null) {
            return null;
        }
        T[] copy = (T[]) java.lang.reflect.Array.newInstance(this, shared.length);
        System.arraycopy(shared, 0, copy, 0, shared.length);
        return copy;
    }

    @SuppressWarnings("unchecked")
    T[] getEnumConstantsShared() {
        if (!isEnum()) {
            return null;
        }
        try {
            Method values = getDeclaredMethod("values");
            values.setAccessible(true);   // an enum nested in a class need not be public
            return (T[]) values.invoke(null);
        } catch (NoSuchMethodException e) {
            return null;
        } catch (IllegalAccessException e) {
            return null;
        } catch (InvocationTargetException e) {
            return null;
        }
    }

    // ---- Reflection ----
    public Field[] getDeclaredFields() {
        linkForMembers();
        ArrayList<Field> list = new ArrayList<Field>();
        for (Object f = getNextField(null); f != null; f = getNextField(f)) {
            list.add(createField(f));
        }
        return list.toArray(new Field[list.size()]);
    }

    public Field getDeclaredField(String name) throws NoSuchFieldException {
        linkForMembers();
        if (name == null) {
            throw new NullPointerException();
        }
        for (Object f = getNextField(null); f != null; f = getNextField(f)) {
            if (getFeatureName(f).equals(name)) {
                return createField(f);
            }
        }
        throw new NoSuchFieldException(name);
    }

    public Field[] getFields() {
        linkForMembers();
        ArrayList<Field> list = new ArrayList<Field>();
        collectPublicFields(list);
        return list.toArray(new Field[list.size()]);
    }

    private void collectPublicFields(ArrayList<Field> list) {
        for (Object f = getNextField(null); f != null; f = getNextField(f)) {
            if (Modifier.isPublic(getFeatureAccessFlags(f, false))) {
                list.add(createField(f));
            }
        }
        Class<?>[] ifs = getInterfaces();
        for (int i = 0; i < ifs.length; i++) {
            ifs[i].collectPublicFields(list);
        }
        Class<?> s = getSuperclass();
        if (s != null) {
            s.collectPublicFields(list);
        }
    }

    public Field getField(String name) throws NoSuchFieldException {
        if (name == null) {
            throw new NullPointerException();
        }
        Field[] all = getFields();
        for (int i = 0; i < all.length; i++) {
            if (all[i].getName().equals(name)) {
                return all[i];
            }
        }
        throw new NoSuchFieldException(name);
    }

    public Method[] getDeclaredMethods() {
        linkForMembers();
        ArrayList<Method> list = new ArrayList<Method>();
        for (Object m = getNextRoutine(null); m != null; m = getNextRoutine(m)) {
            if (getFeatureName(m).charAt(0) != '<') {
                list.add(createMethod(m));
            }
        }
        return list.toArray(new Method[list.size()]);
    }

    public Method getDeclaredMethod(String name, Class<?>... parameterTypes) throws NoSuchMethodException {
        linkForMembers();
        if (name == null) {
            throw new NullPointerException();
        }
        Method m = findDeclaredMethod(name, parameterTypes, false, true);
        if (m == null) {
            throw new NoSuchMethodException(methodToString(name, parameterTypes));
        }
        return m;
    }

    /** With withStatic false, static methods are passed over (those of a superinterface are no members). */
    private Method findDeclaredMethod(String name, Class<?>[] parameterTypes, boolean publicOnly, boolean withStatic) {
        Method best = null;
        for (Object r = getNextRoutine(null); r != null; r = getNextRoutine(r)) {
            if (!getFeatureName(r).equals(name)) {
                continue;
            }
            int flags = getFeatureAccessFlags(r, true);
            if ((publicOnly && !Modifier.isPublic(flags)) || (!withStatic && Modifier.isStatic(flags))) {
                continue;
            }
            Method m = createMethod(r);
            if (sameTypes(m.getParameterTypes(), parameterTypes)) {
                // Prefer the most specific return type among bridge twins.
                if (best == null || best.getReturnType().isAssignableFrom(m.getReturnType())) {
                    best = m;
                }
            }
        }
        return best;
    }

    public Method[] getMethods() {
        linkForMembers();
        ArrayList<Method> list = new ArrayList<Method>();
        collectPublicMethods(list, true);
        return list.toArray(new Method[list.size()]);
    }

    /** own: this is the class asked, whose static methods count even when it is an interface. */
    private void collectPublicMethods(ArrayList<Method> list, boolean own) {
        boolean withStatic = own || !isInterface();
        for (Object r = getNextRoutine(null); r != null; r = getNextRoutine(r)) {
            int flags = getFeatureAccessFlags(r, true);
            if (getFeatureName(r).charAt(0) == '<' || !Modifier.isPublic(flags)
                    || (!withStatic && Modifier.isStatic(flags))) {
                continue;
            }
            Method m = createMethod(r);
            // A method hides an inherited one of the same name, parameter types and return type; a
            // bridge (same parameters, the erased return type) is a method of its own.
            boolean hidden = false;
            for (int i = 0; i < list.size(); i++) {
                Method other = list.get(i);
                if (other.getName().equals(m.getName()) && other.getReturnType() == m.getReturnType()
                        && sameTypes(other.getParameterTypes(), m.getParameterTypes())) {
                    hidden = true;
                    break;
                }
            }
            if (!hidden) {
                list.add(m);
            }
        }
        Class<?> s = getSuperclass();
        if (s != null) {
            s.collectPublicMethods(list, false);
        }
        Class<?>[] ifs = getInterfaces();
        for (int i = 0; i < ifs.length; i++) {
            ifs[i].collectPublicMethods(list, false);
        }
    }

    public Method getMethod(String name, Class<?>... parameterTypes) throws NoSuchMethodException {
        linkForMembers();
        if (name == null) {
            throw new NullPointerException();
        }
        for (Class<?> c = this; c != null; c = c.getSuperclass()) {
            Method m = c.findDeclaredMethod(name, parameterTypes, true, true);
            if (m != null) {
                return m;
            }
        }
        Method m = findInterfaceMethod(this, name, parameterTypes);
        if (m != null) {
            return m;
        }
        throw new NoSuchMethodException(methodToString(name, parameterTypes));
    }

    private static Method findInterfaceMethod(Class<?> c, String name, Class<?>[] parameterTypes) {
        for (; c != null; c = c.getSuperclass()) {
            Class<?>[] ifs = c.getInterfaces();
            for (int i = 0; i < ifs.length; i++) {
                Method m = ifs[i].findDeclaredMethod(name, parameterTypes, true, false);
                if (m == null) {
                    m = findInterfaceMethod(ifs[i], name, parameterTypes);
                }
                if (m != null) {
                    return m;
                }
            }
        }
        return null;
    }

    @SuppressWarnings("unchecked")
    public Constructor<?>[] getDeclaredConstructors() {
        linkForMembers();
        ArrayList<Constructor<?>> list = new ArrayList<Constructor<?>>();
        for (Object r = getNextRoutine(null); r != null; r = getNextRoutine(r)) {
            if (getFeatureName(r).equals("<init>")) {
                list.add(createConstructor(r));
            }
        }
        return list.toArray(new Constructor<?>[list.size()]);
    }

    public Constructor<?>[] getConstructors() {
        ArrayList<Constructor<?>> list = new ArrayList<Constructor<?>>();
        Constructor<?>[] all = getDeclaredConstructors();
        for (int i = 0; i < all.length; i++) {
            if (Modifier.isPublic(all[i].getModifiers())) {
                list.add(all[i]);
            }
        }
        return list.toArray(new Constructor<?>[list.size()]);
    }

    @SuppressWarnings("unchecked")
    public Constructor<T> getDeclaredConstructor(Class<?>... parameterTypes) throws NoSuchMethodException {
        linkForMembers();
        for (Object r = getNextRoutine(null); r != null; r = getNextRoutine(r)) {
            if (getFeatureName(r).equals("<init>")) {
                Constructor<T> c = (Constructor<T>) createConstructor(r);
                if (sameTypes(c.getParameterTypes(), parameterTypes)) {
                    return c;
                }
            }
        }
        throw new NoSuchMethodException(methodToString("<init>", parameterTypes));
    }

    public Constructor<T> getConstructor(Class<?>... parameterTypes) throws NoSuchMethodException {
        Constructor<T> c = getDeclaredConstructor(parameterTypes);
        if (!Modifier.isPublic(c.getModifiers())) {
            throw new NoSuchMethodException(methodToString("<init>", parameterTypes));
        }
        return c;
    }

    private static boolean sameTypes(Class<?>[] a, Class<?>[] b) {
        int na = a == null ? 0 : a.length;
        int nb = b == null ? 0 : b.length;
        if (na != nb) {
            return false;
        }
        for (int i = 0; i < na; i++) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }

    private String methodToString(String name, Class<?>[] types) {
        StringBuilder sb = new StringBuilder();
        sb.append(getName()).append('.').append(name).append('(');
        if (types != null) {
            for (int i = 0; i < types.length; i++) {
                if (i > 0) {
                    sb.append(", ");
                }
                sb.append(types[i] == null ? "null" : types[i].getName());
            }
        }
        return sb.append(')').toString();
    }

    /** Makes the Field object of a field record; called by the VM as well. */
    private Field createField(Object record) {
        String desc = getFeatureDescriptor(record);
        return new Field(this, getFeatureName(record), memberType(desc),
                         getFeatureAccessFlags(record, false), getFieldSlot(record),
                         getGenericFeatureDescriptor(record, false), getFieldAnnotations(record));
    }

    /** Makes the Method object of a method record; called by the VM as well. */
    private Method createMethod(Object record) {
        String desc = getFeatureDescriptor(record);
        Class<?>[] exceptions = getFeatureExceptionTypes(record);
        if (exceptions == null) {
            exceptions = new Class<?>[0];
        }
        return new Method(this, getFeatureName(record), parameterTypesOf(desc),
                          memberType(desc.substring(desc.indexOf(')') + 1)),
                          exceptions, getFeatureAccessFlags(record, true), getMethodSlot(record),
                          getGenericFeatureDescriptor(record, true), getMethodAnnotations(record),
                          getMethodParameterAnnotations(record), getMethodAnnotationDefault(record));
    }

    /** Makes the Constructor object of a constructor record; called by the VM as well. */
    private Constructor<T> createConstructor(Object record) {
        String desc = getFeatureDescriptor(record);
        Class<?>[] exceptions = getFeatureExceptionTypes(record);
        if (exceptions == null) {
            exceptions = new Class<?>[0];
        }
        return new Constructor<T>(this, parameterTypesOf(desc), exceptions,
                                  getFeatureAccessFlags(record, true), getMethodSlot(record),
                                  getGenericFeatureDescriptor(record, true), getMethodAnnotations(record),
                                  getMethodParameterAnnotations(record));
    }

    private Class<?>[] parameterTypesOf(String desc) {
        ArrayList<Class<?>> list = new ArrayList<Class<?>>();
        int i = 1;
        while (desc.charAt(i) != ')') {
            int end = i;
            while (desc.charAt(end) == '[') {
                end++;
            }
            if (desc.charAt(end) == 'L') {
                end = desc.indexOf(';', end);
            }
            end++;
            list.add(memberType(desc.substring(i, end)));
            i = end;
        }
        return list.toArray(new Class<?>[list.size()]);
    }

    /**
     * The class of a field descriptor in one of this class's members: this class itself where an
     * anonymous class names its own type, which no loader finds by that name; else as
     * classForDescriptor with this class's loader.
     */
    private Class<?> memberType(String desc) {
        if (elementOrHostClass != null && !isArray() && desc.charAt(0) == 'L') {
            String own = getName0();
            if (desc.length() == own.length() + 2 && desc.startsWith(own.replace('.', '/'), 1)) {
                return this;
            }
        }
        return classForDescriptor(desc, loader);
    }

    /** The class of a field descriptor ("I", "[J", "Ljava/lang/String;"), loaded without initialising. */
    static Class<?> classForDescriptor(String desc, ClassLoader loader) {
        char c = desc.charAt(0);
        if (c != 'L' && c != '[') {
            return getPrimitiveClass(c);
        }
        String name = c == 'L' ? desc.substring(1, desc.length() - 1) : desc;
        try {
            return forName0(name, false, loader, false);
        } catch (ClassNotFoundException e) {
            throw new NoClassDefFoundError(name.replace('/', '.'));
        }
    }

    // ---- Annotations ----
    // A class record has no word for them, so the parsed annotations are kept here, by class.
    private static final HashMap<Class<?>, Map<Class<? extends Annotation>, Annotation>> DECLARED_ANNOTATIONS =
            new HashMap<Class<?>, Map<Class<? extends Annotation>, Annotation>>();

    private Map<Class<? extends Annotation>, Annotation> declaredAnnotationMap() {
        synchronized (DECLARED_ANNOTATIONS) {
            Map<Class<? extends Annotation>, Annotation> map = DECLARED_ANNOTATIONS.get(this);
            if (map != null) {
                return map;
            }
        }
        Map<Class<? extends Annotation>, Annotation> map =
                sun.reflect.annotation.AnnotationParser.parseAnnotations(getRawAnnotations(), this);
        synchronized (DECLARED_ANNOTATIONS) {
            Map<Class<? extends Annotation>, Annotation> known = DECLARED_ANNOTATIONS.get(this);
            if (known != null) {
                return known;
            }
            DECLARED_ANNOTATIONS.put(this, map);
            return map;
        }
    }

    /** The inherited annotations of the superclasses (first) and the declared ones. */
    private Map<Class<? extends Annotation>, Annotation> annotationMap() {
        Class<?> superclass = getSuperclass();
        Map<Class<? extends Annotation>, Annotation> declared = declaredAnnotationMap();
        if (superclass == null) {
            return declared;
        }
        Map<Class<? extends Annotation>, Annotation> result = null;
        for (Map.Entry<Class<? extends Annotation>, Annotation> e : superclass.annotationMap().entrySet()) {
            if (sun.reflect.annotation.AnnotationType.isInherited(e.getKey())) {
                if (result == null) {
                    result = new LinkedHashMap<Class<? extends Annotation>, Annotation>();
                }
                result.put(e.getKey(), e.getValue());
            }
        }
        if (result == null) {
            return declared;
        }
        result.putAll(declared);
        return result;
    }

    public <A extends Annotation> A getAnnotation(Class<A> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        return annotationClass.cast(annotationMap().get(annotationClass));
    }

    public boolean isAnnotationPresent(Class<? extends Annotation> annotationClass) {
        return getAnnotation(annotationClass) != null;
    }

    public Annotation[] getAnnotations() {
        Map<Class<? extends Annotation>, Annotation> map = annotationMap();
        return map.values().toArray(new Annotation[map.size()]);
    }

    public <A extends Annotation> A getDeclaredAnnotation(Class<A> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        return annotationClass.cast(declaredAnnotationMap().get(annotationClass));
    }

    public Annotation[] getDeclaredAnnotations() {
        Map<Class<? extends Annotation>, Annotation> map = declaredAnnotationMap();
        return map.values().toArray(new Annotation[map.size()]);
    }

    // ---- Generic types ----

    /** The parsed Signature attribute, or null when the class has none. */
    private sun.reflect.generics.SignatureParser.ClassSignature genericInfo() {
        String sig = getGenericSignature0();
        return sig == null ? null : sun.reflect.generics.SignatureParser.classSignature(sig, this);
    }

    @SuppressWarnings("unchecked")
    public TypeVariable<Class<T>>[] getTypeParameters() {
        sun.reflect.generics.SignatureParser.ClassSignature info = genericInfo();
        return (TypeVariable<Class<T>>[]) (info == null ? new TypeVariable<?>[0] : info.typeParameters);
    }

    public Type getGenericSuperclass() {
        Class<?> superclass = getSuperclass();
        if (superclass == null) {
            return null;
        }
        sun.reflect.generics.SignatureParser.ClassSignature info = genericInfo();
        return info == null ? superclass : info.superclass;
    }

    /** The use of the superclass with its type annotations; null where getGenericSuperclass is null. */
    public java.lang.reflect.AnnotatedType getAnnotatedSuperclass() {
        Type superclass = getGenericSuperclass();
        if (superclass == null || isInterface()) {
            return null;
        }
        return sun.reflect.annotation.TypeAnnotationParser.annotatedType(getRawTypeAnnotations(), this, superclass,
                sun.reflect.annotation.TypeAnnotationParser.CLASS_EXTENDS,
                sun.reflect.annotation.TypeAnnotationParser.SUPERCLASS_INDEX);
    }

    /** The uses of the direct superinterfaces with their type annotations, in declaration order. */
    public java.lang.reflect.AnnotatedType[] getAnnotatedInterfaces() {
        if (isPrimitive() || isArray()) {
            return new java.lang.reflect.AnnotatedType[0];
        }
        return sun.reflect.annotation.TypeAnnotationParser.annotatedTypes(getRawTypeAnnotations(), this,
                getGenericInterfaces(), sun.reflect.annotation.TypeAnnotationParser.CLASS_EXTENDS);
    }

    public Type[] getGenericInterfaces() {
        sun.reflect.generics.SignatureParser.ClassSignature info = genericInfo();
        return info == null ? getInterfaces() : info.interfaces;
    }

    public String toGenericString() {
        if (isPrimitive()) {
            return toString();
        }
        StringBuilder sb = new StringBuilder();
        int modifiers = getModifiers() & Modifier.classModifiers();
        if (modifiers != 0) {
            sb.append(Modifier.toString(modifiers)).append(' ');
        }
        if (isAnnotation()) {
            sb.append('@');
        }
        sb.append(isInterface() ? "interface" : isEnum() ? "enum" : "class").append(' ').append(getName());
        TypeVariable<?>[] vars = getTypeParameters();
        if (vars.length > 0) {
            sb.append('<');
            for (int i = 0; i < vars.length; i++) {
                if (i > 0) {
                    sb.append(',');
                }
                sb.append(vars[i].getTypeName());
            }
            sb.append('>');
        }
        return sb.toString();
    }

    // ---- Packages ----

    /** The package of the class, made for its loader on first use; null in the unnamed package. */
    public Package getPackage() {
        return Package.of(this);
    }
}
