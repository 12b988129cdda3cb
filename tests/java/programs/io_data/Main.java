import java.io.BufferedInputStream;
import java.io.BufferedOutputStream;
import java.io.BufferedReader;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.EOFException;
import java.io.IOException;
import java.io.OutputStreamWriter;
import java.io.PushbackInputStream;
import java.io.StringReader;
import java.io.StringWriter;
import java.io.UncheckedIOException;
import java.io.UnsupportedEncodingException;
import java.io.Writer;

// Streams over memory: data streams, buffering with mark and reset, pushback, readers and writers
// with their encodings.
public class Main {
    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < b.length; i++) {
            sb.append(Integer.toHexString((b[i] & 0xFF) | 0x100).substring(1));
        }
        return sb.toString();
    }

    public static void main(String[] args) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(new BufferedOutputStream(bytes, 16));
        out.writeBoolean(true);
        out.writeByte(-2);
        out.writeShort(0x1234);
        out.writeChar('\u00e9');
        out.writeInt(-100000);
        out.writeLong(0x0102030405060708L);
        out.writeFloat(1.25f);
        out.writeDouble(-3.5);
        out.writeUTF("h\u00e9\u4e2d\u0000!");
        out.writeBytes("ab\r");
        out.writeBytes("cd\r\nef\n");
        out.flush();
        System.out.println("data size " + out.size() + " bytes " + bytes.size());
        System.out.println("hex " + hex(bytes.toByteArray()));

        DataInputStream in = new DataInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        System.out.println("read " + in.readBoolean() + " " + in.readByte() + " " + Integer.toHexString(in.readShort())
                + " " + in.readChar() + " " + in.readInt() + " " + Long.toHexString(in.readLong()) + " "
                + in.readFloat() + " " + in.readDouble());
        String utf = in.readUTF();
        System.out.println("utf length " + utf.length() + " last " + (int) utf.charAt(4));
        @SuppressWarnings("deprecation")
        String l1 = in.readLine();
        @SuppressWarnings("deprecation")
        String l2 = in.readLine();
        @SuppressWarnings("deprecation")
        String l3 = in.readLine();
        @SuppressWarnings("deprecation")
        String l4 = in.readLine();
        System.out.println("lines [" + l1 + "][" + l2 + "][" + l3 + "][" + l4 + "]");
        try {
            in.readInt();
        } catch (EOFException e) {
            System.out.println("eof");
        }

        BufferedInputStream buffered = new BufferedInputStream(new ByteArrayInputStream("0123456789".getBytes()), 4);
        System.out.println("mark " + buffered.markSupported() + " " + (char) buffered.read());
        buffered.mark(6);
        byte[] five = new byte[5];
        System.out.println("read " + buffered.read(five) + " " + new String(five));
        buffered.reset();
        System.out.println("after reset " + (char) buffered.read() + " skip " + buffered.skip(3) + " "
                + (char) buffered.read() + " available " + buffered.available());

        PushbackInputStream push = new PushbackInputStream(new ByteArrayInputStream("xyz".getBytes()), 2);
        int first = push.read();
        push.unread(first);
        push.unread('w');
        byte[] all = new byte[8];
        int n = push.read(all, 0, 8);
        System.out.println("pushback " + n + " " + new String(all, 0, n));
        try {
            push.unread(new byte[3]);
        } catch (IOException e) {
            System.out.println("pushback full: " + e.getMessage());
        }

        BufferedReader reader = new BufferedReader(new StringReader("alpha\nbeta\r\ngamma"), 3);
        reader.mark(20);
        System.out.println("reader " + reader.readLine() + " " + reader.readLine());
        reader.reset();
        System.out.println("again " + reader.readLine() + " skip " + reader.skip(2) + " " + reader.readLine()
                + " " + reader.readLine() + " " + reader.readLine() + " ready " + reader.ready());

        StringWriter sw = new StringWriter();
        sw.write("abc", 1, 2);
        sw.append('d').append("xefx", 1, 3).write(new char[] {'g', 'h'}, 1, 1);
        System.out.println("string writer " + sw + " " + sw.getBuffer().length());

        String[] encodings = {"UTF-8", "ISO-8859-1", "US-ASCII"};
        for (int i = 0; i < encodings.length; i++) {
            ByteArrayOutputStream sink = new ByteArrayOutputStream();
            Writer w = new OutputStreamWriter(sink, encodings[i]);
            w.write("a\u00e9\u4e2d\ud83d\ude00z");
            w.close();
            System.out.println(encodings[i] + " " + hex(sink.toByteArray()) + " back "
                    + sink.toString(encodings[i]).length());
        }
        try {
            new OutputStreamWriter(new ByteArrayOutputStream(), "no-such-charset");
        } catch (UnsupportedEncodingException e) {
            System.out.println("unsupported " + e.getMessage());
        }
        UncheckedIOException u = new UncheckedIOException("wrapped", new IOException("inner"));
        System.out.println("unchecked " + u.getMessage() + " " + u.getCause().getMessage());
        ByteArrayInputStream bin = new ByteArrayInputStream("abcdef".getBytes(), 1, 3);
        System.out.println("byte array " + bin.available() + " " + (char) bin.read() + " skip " + bin.skip(10) + " "
                + bin.read());
    }
}
