package bringup;

/** Ends the VM with status 3. */
public class Exit3 {
    public static void main(String[] args) {
        System.out.println("exiting");
        System.exit(3);
        System.out.println("not reached");
    }
}
