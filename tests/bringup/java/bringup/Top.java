package bringup;

/** Declares the static main that Mid inherits past Mid's own instance main. */
public class Top {
    public static void main(String[] args) {
        System.out.println("static main of Top");
    }
}
