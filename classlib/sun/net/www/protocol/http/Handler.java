package sun.net.www.protocol.http;

import java.io.IOException;
import java.net.Proxy;
import java.net.URL;
import java.net.URLConnection;
import java.net.URLStreamHandler;

/** The http protocol: plain HTTP/1.1 connections, kept alive between requests to one server. */
public class Handler extends URLStreamHandler {
    protected int getDefaultPort() {
        return 80;
    }

    protected URLConnection openConnection(URL u) throws IOException {
        return new HttpConnection(u);
    }

    protected URLConnection openConnection(URL u, Proxy p) throws IOException {
        if (p.type() != Proxy.Type.DIRECT) throw new IOException("proxies are not supported: " + p);
        return new HttpConnection(u);
    }
}
