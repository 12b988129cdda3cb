package java.util.logging;

import java.io.BufferedOutputStream;
import java.io.IOException;
import java.net.Socket;

/**
 * Publishes log records to a network socket, by default as XML. Configured from the LogManager
 * properties java.util.logging.SocketHandler.level (ALL), .filter, .formatter (XMLFormatter),
 * .encoding, .host and .port.
 */
public class SocketHandler extends StreamHandler {
    private Socket sock;
    private final String host;
    private final int port;

    public SocketHandler() throws IOException {
        String prefix = getClass().getName();
        LogManager m = LogManager.getLogManager();
        configure(prefix, Level.ALL, new XMLFormatter());
        port = m.intProperty(prefix + ".port", 0);
        host = m.getProperty(prefix + ".host");
        try {
            connect();
        } catch (IOException e) {
            System.err.println("SocketHandler: connect failed to " + host + ":" + port);
            throw e;
        }
    }

    public SocketHandler(String host, int port) throws IOException {
        configure(getClass().getName(), Level.ALL, new XMLFormatter());
        this.host = host;
        this.port = port;
        connect();
    }

    private void connect() throws IOException {
        if (port == 0) throw new IllegalArgumentException("Bad port: " + port);
        if (host == null) throw new IllegalArgumentException("Null host name: " + host);
        sock = new Socket(host, port);
        setOutputStream(new BufferedOutputStream(sock.getOutputStream()));
    }

    @Override
    public synchronized void close() throws SecurityException {
        super.close();
        if (sock != null) {
            try {
                sock.close();
            } catch (IOException e) {
                // the stream is already closed
            }
        }
        sock = null;
    }

    /** Formats and sends the record at once. */
    @Override
    public synchronized void publish(LogRecord record) {
        if (!isLoggable(record)) return;
        super.publish(record);
        flush();
    }
}
