package java.beans;

/** A bean that can say whether it needs a graphical user interface and be told whether one is there. */
public interface Visibility {
    boolean needsGui();

    void dontUseGui();

    void okToUseGui();

    boolean avoidingGui();
}
