package java.net;

/** Signals that the remote host cannot be reached, typically because of an intervening firewall or router. */
public class NoRouteToHostException extends SocketException {
    private static final long serialVersionUID = -1897550894873493790L;

    public NoRouteToHostException(String msg) {
        super(msg);
    }

    public NoRouteToHostException() {
    }
}
