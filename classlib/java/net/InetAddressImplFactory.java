package java.net;

/** Chooses the host-name services when InetAddress initialises. */
final class InetAddressImplFactory {
    private InetAddressImplFactory() {
    }

    static InetAddressImpl create() {
        return isIPv6Supported(Boolean.getBoolean("java.net.preferIPv4Stack"))
                ? new Inet6AddressImpl() : new Inet4AddressImpl();
    }

    /**
     * Sets the natives' IPv6 switch: on exactly when the platform supports IPv6 and preferIPv4Stack
     * is false. Answers the switch.
     */
    static native boolean isIPv6Supported(boolean preferIPv4Stack);
}
