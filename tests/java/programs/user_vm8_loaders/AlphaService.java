package plug;

public class AlphaService implements Service {
    public String name() {
        return "alpha";
    }
}
