package p;

/** Declares method() again; it overrides Base.method() only inside Base's runtime package. */
public class Overrider extends Base {
    int method() {
        return 99;
    }

    public int viaGuarded() {
        return guarded();
    }
}
