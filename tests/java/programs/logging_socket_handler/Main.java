import java.io.*;
import java.net.*;
import java.util.concurrent.Callable;
import java.util.logging.*;

/** The socket log handler: its configuration, what it sends and when, and its errors. */
public class Main {
    static final class LineFormatter extends Formatter {
        public String format(LogRecord r) {
            return r.getLevel() + ":" + formatMessage(r) + "\n";
        }

        public String getHead(Handler h) {
            return "<head>\n";
        }

        public String getTail(Handler h) {
            return "<tail>\n";
        }
    }

    static String error(Callable<?> c) {
        try {
            return "ok " + c.call();
        } catch (Exception e) {
            return e.getClass().getName() + (e instanceof IllegalArgumentException ? ": " + e.getMessage() : "");
        }
    }

    static String lines(BufferedReader in, int n) throws IOException {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < n; i++) sb.append(i > 0 ? " | " : "").append(in.readLine());
        return sb.toString();
    }

    public static void main(String[] args) throws Exception {
        final ServerSocket server = new ServerSocket(0, 5, InetAddress.getLoopbackAddress());
        SocketHandler h = new SocketHandler("127.0.0.1", server.getLocalPort());
        System.out.println("defaults level=" + h.getLevel() + " formatter=" + h.getFormatter().getClass().getName()
                + " encoding=" + h.getEncoding() + " filter=" + h.getFilter());
        h.setFormatter(new LineFormatter());
        h.setEncoding("UTF-8");
        Socket peer = server.accept();
        peer.setSoTimeout(10000);
        BufferedReader in = new BufferedReader(new InputStreamReader(peer.getInputStream(), "UTF-8"));
        Logger log = Logger.getLogger("socket.test");
        log.setUseParentHandlers(false);
        log.setLevel(Level.ALL);
        log.addHandler(h);
        log.info("first \u00e9");
        // Each record is sent when it is published, the head before the first.
        System.out.println("after one record: " + lines(in, 2));
        h.setLevel(Level.WARNING);
        log.info("filtered");
        log.log(Level.SEVERE, "second {0}", 42);
        System.out.println("after a filtered and a severe record: " + lines(in, 1));
        h.close();
        System.out.println("after close: " + lines(in, 2));
        peer.close();

        // Configured through the log manager.
        String config = "java.util.logging.SocketHandler.host=127.0.0.1\n"
                + "java.util.logging.SocketHandler.port=" + server.getLocalPort() + "\n"
                + "java.util.logging.SocketHandler.level=FINE\n"
                + "java.util.logging.SocketHandler.formatter=java.util.logging.SimpleFormatter\n";
        LogManager.getLogManager().readConfiguration(new ByteArrayInputStream(config.getBytes("ISO-8859-1")));
        SocketHandler configured = new SocketHandler();
        Socket peer2 = server.accept();
        System.out.println("configured level=" + configured.getLevel() + " formatter="
                + configured.getFormatter().getClass().getName());
        configured.close();
        System.out.println("configured handler closed: " + (peer2.getInputStream().read() == -1));
        peer2.close();
        LogManager.getLogManager().reset();

        ServerSocket closed = new ServerSocket(0, 5, InetAddress.getLoopbackAddress());
        final int refusedPort = closed.getLocalPort();
        closed.close();
        String[][] bad = {{"127.0.0.1", "0"}, {null, "5"}, {null, "0"}, {"127.0.0.1", String.valueOf(refusedPort)}};
        for (final String[] b : bad) {
            String port = b[1].equals(String.valueOf(refusedPort)) ? "(closed port)" : b[1];
            System.out.println("handler " + b[0] + ":" + port + " " + error(new Callable<Object>() {
                public Object call() throws IOException {
                    return new SocketHandler(b[0], Integer.parseInt(b[1])).getLevel();
                }
            }));
        }
        server.close();
    }
}
