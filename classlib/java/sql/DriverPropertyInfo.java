package java.sql;

/** One property a driver takes to connect: its name, value, description and choices. */
public class DriverPropertyInfo {
    public String name;
    public String description = null;
    public boolean required = false;
    public String value = null;
    public String[] choices = null;

    public DriverPropertyInfo(String name, String value) {
        this.name = name;
        this.value = value;
    }
}
