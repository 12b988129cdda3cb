package bringup;

/** Declares the static main that Derived inherits. */
public class Base {
    public static void main(String[] args) {
        System.out.println("main of Base, args: " + args.length);
    }
}
