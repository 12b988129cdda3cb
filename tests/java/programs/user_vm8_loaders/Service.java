package plug;

// The interface of the services the program's jar provides.
public interface Service {
    String name();
}
