/** Compiled with the program; Main deletes its class file from the class path before it is used. */
public class Deleted {
    public static int value = 3;
}
