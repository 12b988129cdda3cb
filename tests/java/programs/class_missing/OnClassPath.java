/** A class of the class path that reads a field of a class whose file is gone. */
public class OnClassPath implements Runnable {
    public void run() {
        int x = Deleted.value;
    }
}
