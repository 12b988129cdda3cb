package java.security;

import javax.security.auth.Subject;
import javax.security.auth.callback.CallbackHandler;
import javax.security.auth.login.LoginException;

/** A provider that must be logged in to (a hardware token, say) before its services work. */
public abstract class AuthProvider extends Provider {
    private static final long serialVersionUID = 4197859053084546461L;

    protected AuthProvider(String name, double version, String info) {
        super(name, version, info);
    }

    public abstract void login(Subject subject, CallbackHandler handler) throws LoginException;

    public abstract void logout() throws LoginException;

    public abstract void setCallbackHandler(CallbackHandler handler);
}
