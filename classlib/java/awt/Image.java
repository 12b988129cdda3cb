package java.awt;

import java.awt.image.ImageObserver;

/** The base of every image: a size, properties and a scaling hint. */
public abstract class Image {
    /** What getProperty answers for a property the image does not define. */
    public static final Object UndefinedProperty = new Object();

    public static final int SCALE_DEFAULT = 1;
    public static final int SCALE_FAST = 2;
    public static final int SCALE_SMOOTH = 4;
    public static final int SCALE_REPLICATE = 8;
    public static final int SCALE_AREA_AVERAGING = 16;

    protected float accelerationPriority = .5f;

    public abstract int getWidth(ImageObserver observer);

    public abstract int getHeight(ImageObserver observer);

    public abstract Graphics getGraphics();

    public abstract Object getProperty(String name, ImageObserver observer);

    public Image getScaledInstance(int width, int height, int hints) {
        throw new UnsupportedOperationException("Image.getScaledInstance");
    }

    public void flush() {
    }

    public void setAccelerationPriority(float priority) {
        if (priority < 0 || priority > 1) {
            throw new IllegalArgumentException("Priority must be a value between 0 and 1, inclusive");
        }
        accelerationPriority = priority;
    }

    public float getAccelerationPriority() {
        return accelerationPriority;
    }
}
