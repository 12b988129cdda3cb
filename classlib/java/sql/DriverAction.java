package java.sql;

/** What a driver does when DriverManager deregisters it. */
public interface DriverAction {
    void deregister();
}
