/** Members that classes of another loader (another runtime package) may not use. */
public class Guarded {
    private Guarded() {
    }

    public Guarded(int x) {
    }

    int hidden() {
        return 1;
    }

    private int secret() {
        return 2;
    }
}
