package java.lang;

/** No security manager is ever installed; the class exists for the API's signatures. */
public class SecurityManager {
    public SecurityManager() {
        throw new UnsupportedOperationException("SecurityManager");
    }
}
