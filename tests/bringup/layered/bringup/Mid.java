package bringup;

/**
 * An instance method main(String[]) in front of Top's static one (compiled against a Top without
 * main; javac would refuse it otherwise).
 */
public class Mid extends Top {
    public void main(String[] args) {
        System.out.println("instance main of Mid");
    }
}
