import java.security.AccessController;
import java.security.PrivilegedAction;

/** Code of an untrusted domain that runs actions as privileged. */
public class Untrusted {
    public static String call(PrivilegedAction<String> action) {
        return AccessController.doPrivileged(action);
    }
}
