import java.io.*;
import java.net.*;
import java.util.*;

/** Sockets through SOCKS 5 and HTTP tunnel proxies, against a scripted fake proxy on the loopback interface. */
public class Main {
    // A one-connection fake proxy: answers per the script, records what the client sent.
    static final class Fake implements Runnable {
        final ServerSocket ss; final String kind; final int rep; final boolean wantAuth; final List<String> log = Collections.synchronizedList(new ArrayList<>());
        Fake(String kind, int rep, boolean wantAuth) throws IOException { ss = new ServerSocket(0, 1, InetAddress.getLoopbackAddress()); this.kind = kind; this.rep = rep; this.wantAuth = wantAuth; }
        public void run() {
            try (Socket s = ss.accept()) {
                DataInputStream in = new DataInputStream(s.getInputStream()); OutputStream out = s.getOutputStream();
                if (kind.equals("http")) {
                    BufferedReader r = new BufferedReader(new InputStreamReader(in, "ISO-8859-1"));
                    String line; while ((line = r.readLine()) != null && !line.isEmpty()) if (line.startsWith("CONNECT") || line.startsWith("Host:")) log.add(line);
                    out.write((rep == 200 ? "HTTP/1.1 200 Connection established\r\n\r\n" : "HTTP/1.1 " + rep + " Nope\r\nContent-Length: 0\r\n\r\n").getBytes("ISO-8859-1")); out.flush();
                } else {
                    int ver = in.read(); int n = in.read(); byte[] m = new byte[n]; in.readFully(m); log.add("greeting v" + ver + " methods " + Arrays.toString(m));
                    if (wantAuth) { out.write(new byte[] {5, 2}); int av = in.read(); int ul = in.read(); byte[] u = new byte[ul]; in.readFully(u); int pl = in.read(); byte[] p = new byte[pl]; in.readFully(p); log.add("auth v" + av + " user " + new String(u) + " pass " + new String(p)); out.write(new byte[] {1, 0}); }
                    else out.write(new byte[] {5, (byte) (rep == -1 ? 0xff : 0)});
                    if (rep == -1) return;
                    int v = in.read(), cmd = in.read(), rsv = in.read(), atyp = in.read(); String addr;
                    if (atyp == 1) { byte[] a = new byte[4]; in.readFully(a); addr = InetAddress.getByAddress(a).getHostAddress(); }
                    else if (atyp == 3) { byte[] a = new byte[in.read()]; in.readFully(a); addr = new String(a); }
                    else { byte[] a = new byte[16]; in.readFully(a); addr = InetAddress.getByAddress(a).getHostAddress(); }
                    int port = in.readUnsignedShort(); log.add("request v" + v + " cmd " + cmd + " atyp " + atyp + " " + addr + ":" + port);
                    out.write(new byte[] {5, (byte) rep, 0, 1, 10, 0, 0, 9, 0x1f, (byte) 0x90}); out.flush();
                }
                if (rep == 0 || rep == 200) { int b = in.read(); out.write(b + 1); out.flush(); in.read(); }
            } catch (IOException e) { log.add("server: " + e); }
        }
    }

    static void run(String label, String kind, int rep, boolean auth, InetSocketAddress target) throws Exception {
        Fake f = new Fake(kind, rep, auth); Thread t = new Thread(f); t.start();
        Proxy p = new Proxy(kind.equals("http") ? Proxy.Type.HTTP : Proxy.Type.SOCKS, new InetSocketAddress(InetAddress.getLoopbackAddress(), f.ss.getLocalPort()));
        try (Socket s = new Socket(p)) {
            s.connect(target);
            System.out.println(label + ": connected " + s.isConnected() + (kind.equals("http") ? "" : ", remote " + s.getInetAddress() + " port " + s.getPort()));
            s.getOutputStream().write(41); System.out.println(label + ": echo " + s.getInputStream().read());
        } catch (IOException e) {
            System.out.println(label + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
        t.join(); f.ss.close();
        for (String l : f.log) System.out.println("  " + l);
    }

    public static void main(String[] args) throws Exception {
        InetSocketAddress ip = new InetSocketAddress(InetAddress.getByName("10.1.2.3"), 8080);
        InetSocketAddress name = InetSocketAddress.createUnresolved("example.invalid", 443);
        run("socks ip", "socks", 0, false, ip);
        run("socks name", "socks", 0, false, name);
        for (int rep = 1; rep <= 9; rep++) run("socks rep " + rep, "socks", rep, false, ip);
        run("socks no methods", "socks", -1, false, ip);
        Authenticator.setDefault(new Authenticator() { protected PasswordAuthentication getPasswordAuthentication() {
            System.out.println("  asked: " + getRequestingHost() + " " + getRequestingProtocol() + " " + getRequestingPrompt() + " " + getRequestingScheme());
            return new PasswordAuthentication("alice", "s3cret".toCharArray()); } });
        run("socks auth", "socks", 0, true, ip);
        run("http ip", "http", 200, false, ip);
        run("http name", "http", 200, false, name);
        run("http 407", "http", 407, false, ip);
        for (Proxy p : new Proxy[] {null, Proxy.NO_PROXY}) {
            try { Socket s = new Socket(p); System.out.println("proxy " + p + ": " + s.isConnected()); s.close(); } catch (IllegalArgumentException e) { System.out.println("proxy " + p + ": " + e); }
        }
        try { new Socket(new Proxy(Proxy.Type.SOCKS, InetSocketAddress.createUnresolved("x", 1))).connect(new InetSocketAddress(1)); } catch (Exception e) { System.out.println("unresolved proxy: " + e.getClass().getName() + ": " + e.getMessage()); }
    }
}
