package bringup;

/** Declares only a main of another descriptor: the static main(String[]) of Base runs. */
public class Derived extends Base {
    public static void main(int count) {
        System.out.println("main(int) of Derived");
    }
}
