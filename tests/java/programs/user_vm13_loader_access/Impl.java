package p;

public class Impl implements HiddenFace {
    public int id() {
        return 5;
    }
}
