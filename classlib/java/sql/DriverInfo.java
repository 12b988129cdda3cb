package java.sql;

/** A driver registered with DriverManager and the action its deregistration runs (or null). */
final class DriverInfo {
    final Driver driver;
    final DriverAction action;

    DriverInfo(Driver driver, DriverAction action) {
        this.driver = driver;
        this.action = action;
    }

    /** Equal for the same driver, whatever the action: a driver is registered once. */
    public boolean equals(Object other) {
        return other instanceof DriverInfo && ((DriverInfo) other).driver == driver;
    }

    public int hashCode() {
        return driver.hashCode();
    }

    public String toString() {
        return "driver[className=" + driver + "]";
    }
}
