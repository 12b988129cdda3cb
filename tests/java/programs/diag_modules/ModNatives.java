/** Natives that the module kelvra_module_fixture binds (answer at position 0, twice at 1). */
public class ModNatives {
    static native int answer();

    static native int twice(int x);

    private ModNatives() {
    }
}
