package fx;

import com.vantri.kelvra.lang.ROMResource;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.ReadOnlyBufferException;

/**
 * Reads the resources built into this program's executable (a text file named on the builder's
 * command line, a binary file of a resource directory) through Class, ClassLoader and the VM's
 * buffer view, and prints every byte read, so the output shows that exactly the file's bytes come
 * back.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        InputStream text = ClassLoader.getSystemResourceAsStream("notes/readme.txt");
        byte[] t = readAll(text);
        System.out.println("system text: " + t.length + " bytes, " + hex(t));
        System.out.print("as UTF-8 code points:");
        String s = new String(t, "UTF-8");
        for (int i = 0; i < s.length(); i += Character.charCount(s.codePointAt(i))) {
            System.out.print(" " + Integer.toHexString(s.codePointAt(i)));
        }
        System.out.println();
        byte[] relative = readAll(Main.class.getResourceAsStream("data.bin"));
        System.out.println("class-relative binary: " + relative.length + " bytes, " + hex(relative));
        byte[] absolute = readAll(Main.class.getResourceAsStream("/fx/data.bin"));
        System.out.println("absolute name gives the same bytes: " + java.util.Arrays.equals(relative, absolute));
        System.out.println("missing: " + Main.class.getResourceAsStream("/fx/none.bin") + ", "
                           + ClassLoader.getSystemResourceAsStream("data.bin"));

        InputStream in = Main.class.getResourceAsStream("data.bin");
        byte[] piece = new byte[8];
        System.out.println("available " + in.available() + ", skip " + in.skip(250) + ", read " + in.read(piece, 2, 4)
                           + " -> " + hex(piece) + ", available " + in.available());
        in.mark(0);
        System.out.println("read " + in.read() + " " + in.read() + ", reset, read " + resetAndRead(in)
                           + ", skip " + in.skip(100) + ", read at end " + in.read() + " " + in.read(piece, 0, 8)
                           + ", zero-length read " + in.read(piece, 0, 0));
        try {
            in.read(piece, 6, 3);
            System.out.println("read beyond the array: no exception");
        } catch (IndexOutOfBoundsException e) {
            System.out.println("read beyond the array: IndexOutOfBoundsException");
        }

        ByteBuffer buffer = ROMResource.getROMResource("fx/data.bin");
        System.out.println("buffer: direct " + buffer.isDirect() + ", read-only " + buffer.isReadOnly() + ", capacity "
                           + buffer.capacity() + ", byte 200 " + (buffer.get(200) & 0xff) + ", last "
                           + (buffer.get(buffer.limit() - 1) & 0xff));
        try {
            buffer.put(0, (byte) 1);
            System.out.println("write through the buffer: allowed");
        } catch (ReadOnlyBufferException e) {
            System.out.println("write through the buffer: ReadOnlyBufferException, byte 0 still " + buffer.get(0));
        }
        System.out.println("unknown buffer: " + ROMResource.getROMResource("fx/none.bin"));

        java.net.URL url = Main.class.getResource("data.bin");
        System.out.println("url: " + url + ", same bytes: " + java.util.Arrays.equals(readAll(url.openStream()), relative));
        java.net.URL textUrl = ClassLoader.getSystemResource("notes/readme.txt");
        System.out.println("system url: " + textUrl + ", same bytes: " + java.util.Arrays.equals(readAll(textUrl.openStream()), t));
        System.out.println("missing url: " + Main.class.getResource("none.bin") + ", resources of the name: "
                           + java.util.Collections.list(ClassLoader.getSystemResources("fx/data.bin")));
        try {
            new java.net.URL("rom:/fx/none.bin").openStream();
            System.out.println("opening a missing rom URL: no exception");
        } catch (java.io.FileNotFoundException e) {
            System.out.println("opening a missing rom URL: FileNotFoundException " + e.getMessage());
        }
    }

    static int resetAndRead(InputStream in) throws IOException {
        in.reset();
        return in.read();
    }

    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] b = new byte[37];
        int n;
        while ((n = in.read(b, 0, b.length)) > 0) {
            out.write(b, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) {
            sb.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return sb.toString();
    }
}
