package bringup;

/** Prints the user.name and java.class.path properties. */
public class UserName {
    public static void main(String[] args) {
        System.out.println("user.name=" + System.getProperty("user.name"));
        System.out.println("java.class.path=" + System.getProperty("java.class.path"));
    }
}
