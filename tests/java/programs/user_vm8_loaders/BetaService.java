package plug;

public class BetaService implements Service {
    public String name() {
        return "beta";
    }
}
