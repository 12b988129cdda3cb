/** The interface plug-ins implement; the host's loader defines it for all of them. */
public interface Api {
    String name();
    String run(String input);
}
