package java.awt;

/** How much of a color or image can show through: fully opaque, all or nothing, or any amount. */
public interface Transparency {
    int OPAQUE = 1;
    int BITMASK = 2;
    int TRANSLUCENT = 3;

    int getTransparency();
}
