/** Compiled for the installed JDK's own class-file version, which the VM does not accept. */
public class Modern {
    public static void main(String[] args) {
        System.out.println("modern");
    }
}
