package java.awt.geom;

import java.awt.Shape;

/** A single-precision path; kept apart from Path2D.Float for the code written before it. */
public final class GeneralPath extends Path2D.Float {
    private static final long serialVersionUID = -8327096662768731142L;

    public GeneralPath() {
        super(WIND_NON_ZERO);
    }

    public GeneralPath(int rule) {
        super(rule);
    }

    public GeneralPath(int rule, int initialCapacity) {
        super(rule, initialCapacity);
    }

    public GeneralPath(Shape s) {
        super(s, null);
    }
}
