import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.net.URL;
import java.util.zip.CRC32;

// One end of a conversation between two VMs over loopback, or an HTTP client.
//   server PORTFILE   accepts one client, answers its lines in capitals and the CRC-32 of its block
//   client PORT       sends lines and a block, checks the answers
//   get URL FILE...   fetches each URL (one HttpURLConnection each) into the file named after it
public class NetPeer {
    static final int LINES = 200;
    static final int BLOCK = 1 << 20;

    public static void main(String[] args) throws Exception {
        if (args[0].equals("server")) {
            server(new File(args[1]));
        } else if (args[0].equals("client")) {
            client(Integer.parseInt(args[1]));
        } else {
            for (int i = 1; i + 1 < args.length; i += 2) get(new URL(args[i]), new File(args[i + 1]));
        }
    }

    static void server(File portFile) throws IOException {
        ServerSocket server = new ServerSocket(0, 50, InetAddress.getLoopbackAddress());
        server.setSoTimeout(30000);
        File tmp = new File(portFile.getPath() + ".tmp");
        FileOutputStream out = new FileOutputStream(tmp);
        out.write(String.valueOf(server.getLocalPort()).getBytes("US-ASCII"));
        out.close();
        if (!tmp.renameTo(portFile)) throw new IOException("cannot publish the port");
        Socket s = server.accept();
        DataInputStream in = new DataInputStream(s.getInputStream());
        DataOutputStream o = new DataOutputStream(s.getOutputStream());
        int lines = 0;
        String line;
        while (!(line = in.readUTF()).equals("block")) {
            o.writeUTF(line.toUpperCase());
            lines++;
        }
        byte[] block = new byte[in.readInt()];
        in.readFully(block);
        CRC32 crc = new CRC32();
        crc.update(block, 0, block.length);
        o.writeLong(crc.getValue());
        o.flush();
        int end = in.read();
        s.close();
        server.close();
        System.out.println("server: " + lines + " lines, block " + block.length + " bytes, then " + end);
    }

    static void client(int port) throws IOException {
        Socket s = new Socket(InetAddress.getLoopbackAddress(), port);
        s.setSoTimeout(30000);
        DataInputStream in = new DataInputStream(s.getInputStream());
        DataOutputStream o = new DataOutputStream(s.getOutputStream());
        int good = 0;
        for (int i = 0; i < LINES; i++) {
            o.writeUTF("line " + i + " of the peer test");
            if (in.readUTF().equals(("line " + i + " of the peer test").toUpperCase())) good++;
        }
        byte[] block = new byte[BLOCK];
        for (int i = 0; i < block.length; i++) block[i] = (byte) (i * 7 + (i >>> 10));
        o.writeUTF("block");
        o.writeInt(block.length);
        o.write(block);
        o.flush();
        CRC32 crc = new CRC32();
        crc.update(block, 0, block.length);
        boolean same = in.readLong() == crc.getValue();
        s.shutdownOutput();
        s.close();
        System.out.println("client: " + good + " answers right, checksum " + (same ? "equal" : "different"));
    }

    static void get(URL url, File file) throws IOException {
        HttpURLConnection c = (HttpURLConnection) url.openConnection();
        c.setReadTimeout(30000);
        int code = c.getResponseCode();
        InputStream in = code < 400 ? c.getInputStream() : c.getErrorStream();
        OutputStream out = new FileOutputStream(file);
        byte[] buf = new byte[8192];
        long total = 0;
        int n;
        while (in != null && (n = in.read(buf)) > 0) {
            out.write(buf, 0, n);
            total += n;
        }
        out.close();
        if (in != null) in.close();
        System.out.println(url.getPath() + ": " + code + " " + c.getResponseMessage() + ", " + total + " bytes, length header "
                + c.getContentLengthLong() + ", chunked " + "chunked".equalsIgnoreCase(c.getHeaderField("Transfer-Encoding")));
    }
}
