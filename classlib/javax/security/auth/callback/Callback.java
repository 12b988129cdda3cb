package javax.security.auth.callback;

/** A marker for the requests a CallbackHandler answers. */
public interface Callback {
}
