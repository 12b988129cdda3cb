package bringup;

/** Prints its arguments, one a line, after their count. */
public class Hello {
    public static void main(String[] args) {
        System.out.println("args: " + args.length);
        for (int i = 0; i < args.length; i++) {
            System.out.println(args[i]);
        }
    }
}
