package java.beans;

/** A bean told whether it runs in a design tool. */
public interface DesignMode {
    /** The name of the property change fired when the design-time state changes. */
    String PROPERTYNAME = "designTime";

    void setDesignTime(boolean designTime);

    boolean isDesignTime();
}
