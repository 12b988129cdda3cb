/** Compiled with the program but hidden from the loader that defines the cases. */
public interface MissingInterface {
    int method();
}
