package sun.reflect;

import java.lang.reflect.Field;
import java.lang.reflect.Member;
import java.lang.reflect.Method;

/**
 * The constant pool of a class, for the annotation parser and other reflective readers. Indexes run
 * from 1 to getSize() - 1; an index outside that range or an entry of another kind gives an
 * IllegalArgumentException.
 */
public class ConstantPool {
    /** The VM's holder of the pool (Class.getCpoolData). */
    private Object constantPoolOop;

    private ConstantPool(Object constantPoolOop) {
        this.constantPoolOop = constantPoolOop;
    }

    private static Method cpoolData;

    /** The constant pool of a class. */
    public static ConstantPool of(Class<?> c) {
        try {
            Method m;
            synchronized (ConstantPool.class) {
                m = cpoolData;
                if (m == null) {
                    m = Class.class.getDeclaredMethod("getCpoolData");
                    m.setAccessible(true);
                    cpoolData = m;
                }
            }
            return new ConstantPool(m.invoke(c));
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e.toString(), e);
        }
    }

    public int getSize() {
        return getSize0(constantPoolOop);
    }

    public Class<?> getClassAt(int index) {
        return getClassAt0(constantPoolOop, index);
    }

    public Class<?> getClassAtIfLoaded(int index) {
        return getClassAtIfLoaded0(constantPoolOop, index);
    }

    public Member getMethodAt(int index) {
        return getMethodAt0(constantPoolOop, index);
    }

    public Member getMethodAtIfLoaded(int index) {
        return getMethodAtIfLoaded0(constantPoolOop, index);
    }

    public Field getFieldAt(int index) {
        return getFieldAt0(constantPoolOop, index);
    }

    public Field getFieldAtIfLoaded(int index) {
        return getFieldAtIfLoaded0(constantPoolOop, index);
    }

    /** The declaring class (internal form), name and descriptor of a member reference. */
    public String[] getMemberRefInfoAt(int index) {
        return getMemberRefInfoAt0(constantPoolOop, index);
    }

    public int getIntAt(int index) {
        return getIntAt0(constantPoolOop, index);
    }

    public long getLongAt(int index) {
        return getLongAt0(constantPoolOop, index);
    }

    public float getFloatAt(int index) {
        return getFloatAt0(constantPoolOop, index);
    }

    public double getDoubleAt(int index) {
        return getDoubleAt0(constantPoolOop, index);
    }

    public String getStringAt(int index) {
        return getStringAt0(constantPoolOop, index);
    }

    public String getUTF8At(int index) {
        return getUTF8At0(constantPoolOop, index);
    }

    private native int getSize0(Object constantPoolOop);

    private native Class<?> getClassAt0(Object constantPoolOop, int index);

    private native Class<?> getClassAtIfLoaded0(Object constantPoolOop, int index);

    private native Member getMethodAt0(Object constantPoolOop, int index);

    private native Member getMethodAtIfLoaded0(Object constantPoolOop, int index);

    private native Field getFieldAt0(Object constantPoolOop, int index);

    private native Field getFieldAtIfLoaded0(Object constantPoolOop, int index);

    private native String[] getMemberRefInfoAt0(Object constantPoolOop, int index);

    private native int getIntAt0(Object constantPoolOop, int index);

    private native long getLongAt0(Object constantPoolOop, int index);

    private native float getFloatAt0(Object constantPoolOop, int index);

    private native double getDoubleAt0(Object constantPoolOop, int index);

    private native String getStringAt0(Object constantPoolOop, int index);

    private native String getUTF8At0(Object constantPoolOop, int index);
}
