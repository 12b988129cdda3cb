package java.awt;

/** The widths of a container's four borders. */
public class Insets implements Cloneable, java.io.Serializable {
    private static final long serialVersionUID = -2272572637695466749L;

    public int top;
    public int left;
    public int bottom;
    public int right;

    public Insets(int top, int left, int bottom, int right) {
        this.top = top;
        this.left = left;
        this.bottom = bottom;
        this.right = right;
    }

    public void set(int top, int left, int bottom, int right) {
        this.top = top;
        this.left = left;
        this.bottom = bottom;
        this.right = right;
    }

    @Override
    public boolean equals(Object obj) {
        if (!(obj instanceof Insets)) {
            return false;
        }
        Insets o = (Insets) obj;
        return top == o.top && left == o.left && bottom == o.bottom && right == o.right;
    }

    /** Pairs (left, bottom) and (right, top) with the Cantor pairing, then pairs the two results. */
    @Override
    public int hashCode() {
        int a = left + bottom;
        int b = right + top;
        int p = a * (a + 1) / 2 + left;
        int q = b * (b + 1) / 2 + top;
        int s = p + q;
        return s * (s + 1) / 2 + q;
    }

    @Override
    public String toString() {
        return getClass().getName() + "[top=" + top + ",left=" + left + ",bottom=" + bottom + ",right=" + right + "]";
    }

    @Override
    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }
}
