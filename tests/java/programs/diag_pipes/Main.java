import com.vantri.kelvra.io.FileUtil;
import com.vantri.kelvra.lang.ProcessStream;

import java.io.File;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.lang.reflect.Field;

/**
 * The descriptor natives of ProcessStream on the pipes of a child process and on files, and
 * FileUtil.truncate: byte and block transfers, the 512-byte limit of one read, the end of the
 * stream, failures with the system's error text, and close of -1.
 */
public class Main {
    interface Call {
        Object run() throws Throwable;
    }

    static void show(String what, Call call) {
        try {
            System.out.println(what + ": " + call.run());
        } catch (Throwable t) {
            String m = t.getMessage();
            System.out.println(what + ": " + t.getClass().getName() + (m == null ? "" : ": " + m));
        }
    }

    static int fd(FileDescriptor d) throws Exception {
        Field f = FileDescriptor.class.getDeclaredField("fd");
        f.setAccessible(true);
        return f.getInt(d);
    }

    public static void main(String[] args) throws Exception {
        File file = File.createTempFile("diag_pipes", ".bin");
        file.deleteOnExit();
        byte[] data = new byte[1300];
        for (int i = 0; i < data.length; i++) {
            data[i] = (byte) (i * 7);
        }
        FileOutputStream out = new FileOutputStream(file);
        final int w = fd(out.getFD());
        ProcessStream.write1(w, data, 100, 1200);
        ProcessStream.write0(w, 0x1ff);
        ProcessStream.write1(w, data, 0, 0);
        show("write past the array", () -> {
            ProcessStream.write1(w, data, 1200, 200);
            return "written";
        });
        out.close();
        System.out.println("file length: " + file.length());

        FileInputStream in = new FileInputStream(file);
        final int r = fd(in.getFD());
        byte[] buffer = new byte[2000];
        int first = ProcessStream.read1(r, buffer, 10, 2000);
        boolean same = true;
        for (int i = 0; i < first; i++) {
            same &= buffer[10 + i] == data[100 + i];
        }
        System.out.println("one read of 2000 gives " + first + " bytes, as written: " + same);
        System.out.println("read of length 0: " + ProcessStream.read1(r, buffer, 0, 0));
        int total = first;
        for (int n; (n = ProcessStream.read1(r, buffer, 0, 2000)) > 0;) {
            total += n;
            if (n > 512) {
                System.out.println("a read returned " + n);
            }
        }
        System.out.println("bytes read in all: " + total + ", then " + ProcessStream.read1(r, buffer, 0, 10) + " and "
                + ProcessStream.read0(r));
        in.close();
        show("read from a closed descriptor", () -> ProcessStream.read0(r));
        show("write to a closed descriptor", () -> {
            ProcessStream.write0(r, 1);
            return "written";
        });
        show("close of -1", () -> {
            ProcessStream.close0(-1);
            return "nothing";
        });

        // A child's pipes: what goes into cat's input comes back from its output.
        Process cat = new ProcessBuilder("cat").start();
        FileOutputStream catIn = (FileOutputStream) unwrap(cat.getOutputStream(), "java.io.FilterOutputStream", "out");
        FileInputStream catOut = (FileInputStream) unwrap(cat.getInputStream(), "java.io.FilterInputStream", "in");
        int catW = fd(catIn.getFD());
        int catR = fd(catOut.getFD());
        ProcessStream.write1(catW, "through the pipe\n".getBytes("US-ASCII"), 0, 17);
        StringBuilder echoed = new StringBuilder();
        for (int c; echoed.length() < 17 && (c = ProcessStream.read0(catR)) >= 0;) {
            echoed.append((char) c);
        }
        System.out.print("echoed: " + echoed);
        cat.getOutputStream().close();
        System.out.println("after the child's input closed: " + ProcessStream.read1(catR, buffer, 0, 100));
        System.out.println("child status: " + cat.waitFor());

        FileUtil.truncate(file.getPath(), 10);
        System.out.println("truncated to " + file.length());
        FileUtil.truncate(file.getPath(), 4096);
        System.out.println("extended to " + file.length());
        show("truncate of a missing file", () -> {
            FileUtil.truncate(file.getPath() + ".missing", 0);
            return "truncated";
        });
        show("truncate to a negative length", () -> {
            FileUtil.truncate(file.getPath(), -1);
            return "truncated";
        });
        show("truncate of null", () -> {
            FileUtil.truncate(null, 0);
            return "truncated";
        });
    }

    // The file stream under one of the process's buffered streams.
    static Object unwrap(Object stream, String filterClass, String field) throws Exception {
        for (Class<?> c = stream.getClass(); c != null; c = c.getSuperclass()) {
            if (c.getName().equals(filterClass)) {
                Field f = c.getDeclaredField(field);
                f.setAccessible(true);
                return f.get(stream);
            }
        }
        return stream;
    }
}
