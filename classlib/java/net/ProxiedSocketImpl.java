package java.net;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/**
 * A stream socket that reaches its peer through a proxy: connect opens the connection to the proxy
 * and asks it for the peer, by the SOCKS version 5 protocol (no authentication or user name and
 * password) or by an HTTP CONNECT tunnel. Everything after that flows as on a plain socket.
 */
final class ProxiedSocketImpl extends PlainSocketImpl {
    private static final int SOCKS_VERSION = 5;
    private static final int NO_AUTH = 0;
    private static final int USER_PASSWORD = 2;
    private static final int NO_ACCEPTABLE_METHOD = 0xff;
    private static final int CONNECT = 1;
    private static final int IPV4 = 1;
    private static final int DOMAIN_NAME = 3;
    private static final int IPV6 = 4;

    // The texts of the SOCKS reply codes 1-8; other codes are taken as success.
    private static final String[] SOCKS_ERRORS = {
        null, "SOCKS server general failure", "SOCKS: Connection not allowed by ruleset", "SOCKS: Network unreachable",
        "SOCKS: Host unreachable", "SOCKS: Connection refused", "SOCKS: TTL expired", "SOCKS: Command not supported",
        "SOCKS: address type not supported",
    };

    private final Proxy proxy;

    ProxiedSocketImpl(Proxy proxy) {
        this.proxy = proxy;
    }

    @Override
    protected void connect(SocketAddress endpoint, int timeout) throws IOException {
        if (!(endpoint instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        InetSocketAddress target = (InetSocketAddress) endpoint;
        InetSocketAddress server = (InetSocketAddress) proxy.address();
        if (server.isUnresolved()) {
            server = new InetSocketAddress(server.getHostName(), server.getPort());
            if (server.isUnresolved()) {
                throw new SocketException(server.getHostName());
            }
        }
        super.connect(server, timeout);
        boolean done = false;
        try {
            if (proxy.type() == Proxy.Type.SOCKS) {
                socksConnect(server, target);
                address = target.isUnresolved() ? null : target.getAddress();
                port = target.getPort();
            } else {
                tunnel(target);
            }
            done = true;
        } finally {
            if (!done) {
                close();
            }
        }
    }

    private void socksConnect(InetSocketAddress server, InetSocketAddress target) throws IOException {
        InputStream in = getInputStream();
        OutputStream out = getOutputStream();
        out.write(new byte[] {SOCKS_VERSION, 2, NO_AUTH, USER_PASSWORD});
        out.flush();
        int version = readByte(in);
        int method = readByte(in);
        if (version != SOCKS_VERSION) {
            throw new SocketException("Reply from SOCKS server has bad version");
        }
        if (method == NO_ACCEPTABLE_METHOD) {
            throw new SocketException("SOCKS : No acceptable methods");
        }
        if (method == USER_PASSWORD) {
            authenticate(server, in, out);
        } else if (method != NO_AUTH) {
            throw new SocketException("SOCKS : No acceptable methods");
        }
        ByteArrayOutputStream request = new ByteArrayOutputStream();
        request.write(SOCKS_VERSION);
        request.write(CONNECT);
        request.write(0);
        if (target.isUnresolved()) {
            byte[] name = target.getHostName().getBytes(StandardCharsets.ISO_8859_1);
            if (name.length > 255) {
                throw new SocketException("SOCKS : host name too long");
            }
            request.write(DOMAIN_NAME);
            request.write(name.length);
            request.write(name, 0, name.length);
        } else {
            byte[] a = target.getAddress().getAddress();
            request.write(a.length == 4 ? IPV4 : IPV6);
            request.write(a, 0, a.length);
        }
        request.write(target.getPort() >> 8);
        request.write(target.getPort() & 0xff);
        out.write(request.toByteArray());
        out.flush();
        if (readByte(in) != SOCKS_VERSION) {
            throw new SocketException("Reply from SOCKS server has bad version");
        }
        int reply = readByte(in);
        readByte(in);   // reserved
        int type = readByte(in);
        if (reply > 0 && reply < SOCKS_ERRORS.length) {
            throw new SocketException(SOCKS_ERRORS[reply]);
        }
        if (reply != 0) {
            return;   // a code this side does not know: the connection is used as it stands
        }
        int length = type == IPV4 ? 4 : type == IPV6 ? 16 : type == DOMAIN_NAME ? readByte(in) : -1;
        if (length < 0) {
            throw new SocketException("Reply from SOCKS server contains wrong code");
        }
        for (int i = 0; i < length + 2; i++) {
            readByte(in);   // the address the server bound, then its port
        }
    }

    /** User name and password: from the default Authenticator, else the java.net.socks.* properties. */
    private static void authenticate(InetSocketAddress server, InputStream in, OutputStream out) throws IOException {
        String user;
        String password;
        PasswordAuthentication pw = Authenticator.requestPasswordAuthentication(server.getHostName(),
                server.getAddress(), server.getPort(), "SOCKS5", "SOCKS authentication", null);
        if (pw != null) {
            user = pw.getUserName();
            password = new String(pw.getPassword());
        } else {
            user = System.getProperty("java.net.socks.username", System.getProperty("user.name", ""));
            password = System.getProperty("java.net.socks.password", "");
        }
        byte[] u = user.getBytes(StandardCharsets.ISO_8859_1);
        byte[] p = password.getBytes(StandardCharsets.ISO_8859_1);
        if (u.length > 255 || p.length > 255) {
            throw new SocketException("SOCKS : authentication failed");
        }
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        b.write(1);
        b.write(u.length);
        b.write(u, 0, u.length);
        b.write(p.length);
        b.write(p, 0, p.length);
        out.write(b.toByteArray());
        out.flush();
        readByte(in);
        if (readByte(in) != 0) {
            throw new SocketException("SOCKS : authentication failed");
        }
    }

    /** Asks an HTTP proxy for a tunnel and reads its answer up to the blank line, no further. */
    private void tunnel(InetSocketAddress target) throws IOException {
        String host = target.getHostString();
        if (host.indexOf(':') >= 0) {
            host = "[" + host + "]";
        }
        String where = host + ":" + target.getPort();
        String request = "CONNECT " + where + " HTTP/1.1\r\n"
            + "User-Agent: Java/1.8.0\r\n"
            + "Host: " + where + "\r\n"
            + "Accept: text/html, image/gif, image/jpeg, *; q=.2, */*; q=.2\r\n"
            + "Proxy-Connection: keep-alive\r\n\r\n";
        OutputStream out = getOutputStream();
        out.write(request.getBytes(StandardCharsets.ISO_8859_1));
        out.flush();
        InputStream in = getInputStream();
        String status = readLine(in);
        while (!readLine(in).isEmpty()) {
            // the headers of the answer are not needed
        }
        String[] parts = status.split(" ", 3);
        if (parts.length < 2 || !parts[0].startsWith("HTTP/") || !parts[1].equals("200")) {
            throw new IOException("Unable to tunnel through proxy. Proxy returns \"" + status + "\"");
        }
    }

    private static String readLine(InputStream in) throws IOException {
        StringBuilder b = new StringBuilder();
        for (;;) {
            int c = readByte(in);
            if (c == '\n') {
                int n = b.length();
                return n > 0 && b.charAt(n - 1) == '\r' ? b.substring(0, n - 1) : b.toString();
            }
            b.append((char) c);
        }
    }

    private static int readByte(InputStream in) throws IOException {
        int b = in.read();
        if (b < 0) {
            throw new SocketException("Malformed reply from SOCKS server");
        }
        return b;
    }
}
