package sun.net.www.protocol.http;

import java.net.Socket;
import java.util.ArrayList;
import java.util.HashMap;

/** Idle connections to HTTP servers, by host and port, each kept for a few seconds at most. */
final class KeepAliveCache {
    private static final long IDLE_NANOS = 5000000000L;
    private static final int MAX_PER_SERVER = 5;

    private static final class Idle {
        final Socket socket;
        final long since;

        Idle(Socket socket) {
            this.socket = socket;
            this.since = System.nanoTime();
        }
    }

    private static final HashMap<String, ArrayList<Idle>> idle = new HashMap<String, ArrayList<Idle>>();

    private KeepAliveCache() {
    }

    /** An idle connection to the server, or null. */
    static synchronized Socket take(String server) {
        ArrayList<Idle> list = idle.get(server);
        while (list != null && !list.isEmpty()) {
            Idle i = list.remove(list.size() - 1);
            if (System.nanoTime() - i.since < IDLE_NANOS && !i.socket.isClosed()) return i.socket;
            close(i.socket);
        }
        return null;
    }

    static void put(String server, Socket socket) {
        synchronized (KeepAliveCache.class) {
            ArrayList<Idle> list = idle.get(server);
            if (list == null) {
                list = new ArrayList<Idle>();
                idle.put(server, list);
            }
            if (list.size() < MAX_PER_SERVER) {
                list.add(new Idle(socket));
                return;
            }
        }
        close(socket);
    }

    static void close(Socket socket) {
        try {
            socket.close();
        } catch (java.io.IOException ignored) {
        }
    }
}
