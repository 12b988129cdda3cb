package javax.realtime;

/** Raw memory access that also reads and writes floating-point values (IEEE 754 bit patterns). */
public class RawMemoryFloatAccess extends RawMemoryAccess {
    public RawMemoryFloatAccess(Object type, long size) {
        super(type, size);
    }

    public RawMemoryFloatAccess(Object type, long base, long size) {
        super(type, base, size);
    }

    private native float getFloat0(long address);

    private native double getDouble0(long address);

    private native void setFloat0(long address, float value);

    private native void setDouble0(long address, double value);

    public float getFloat(long offset) {
        return getFloat0(at(offset, 4));
    }

    public double getDouble(long offset) {
        return getDouble0(at(offset, 8));
    }

    public void setFloat(long offset, float value) {
        setFloat0(at(offset, 4), value);
    }

    public void setDouble(long offset, double value) {
        setDouble0(at(offset, 8), value);
    }
}
