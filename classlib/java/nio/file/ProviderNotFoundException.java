package java.nio.file;

public class ProviderNotFoundException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public ProviderNotFoundException() {
    }

    public ProviderNotFoundException(String msg) {
        super(msg);
    }
}
