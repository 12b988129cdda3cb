import java.io.BufferedReader;
import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;

// Reads standard input line by line (the test runner gives it an empty input), then the same
// reader chain over bytes that arrive in small pieces with multi-byte characters split between them.
public class Main {
    // Hands out at most two bytes per read, as a pipe may.
    static class Trickle extends InputStream {
        private final InputStream in;

        Trickle(byte[] data) {
            in = new ByteArrayInputStream(data);
        }

        public int read() throws IOException {
            return in.read();
        }

        public int read(byte[] b, int off, int len) throws IOException {
            return in.read(b, off, Math.min(len, 2));
        }
    }

    static void readAll(BufferedReader in, String what) throws IOException {
        String line;
        int n = 0;
        int chars = 0;
        while ((line = in.readLine()) != null) {
            n++;
            chars += line.length();
            System.out.println(what + " " + n + ": [" + line + "]");
        }
        System.out.println(what + ": lines " + n + " chars " + chars);
    }

    public static void main(String[] args) throws Exception {
        readAll(new BufferedReader(new InputStreamReader(System.in)), "stdin");
        System.out.println("stdin read at end " + System.in.read() + " available " + System.in.available());
        byte[] data = "first line\nsecond \u00e9\u4e2d\ud83d\ude00\r\n\r\nlast no newline".getBytes("UTF-8");
        readAll(new BufferedReader(new InputStreamReader(new Trickle(data), "UTF-8")), "trickle");
        byte[] bad = {'o', 'k', (byte) 0xC3, '\n', (byte) 0xFF, 'x', '\n', (byte) 0xE4, (byte) 0xB8};
        readAll(new BufferedReader(new InputStreamReader(new Trickle(bad))), "malformed");
    }
}
