package javax.security.auth.callback;

import java.io.IOException;

/** Answers requests for information (names, passwords) or shows messages on behalf of a service. */
public interface CallbackHandler {
    void handle(Callback[] callbacks) throws IOException, UnsupportedCallbackException;
}
