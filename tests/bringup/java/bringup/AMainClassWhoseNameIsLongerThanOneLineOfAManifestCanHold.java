package bringup;

/** A main class whose Main-Class header needs a continuation line in a jar's manifest. */
public class AMainClassWhoseNameIsLongerThanOneLineOfAManifestCanHold {
    public static void main(String[] args) {
        System.out.println("long-named main class runs");
    }
}
