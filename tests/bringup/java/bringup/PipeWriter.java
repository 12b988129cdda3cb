package bringup;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.IOException;

/** Writes to standard output until the reader has gone, then says so on standard error. */
public class PipeWriter {
    public static void main(String[] args) {
        long lines = 0;
        while (!System.out.checkError()) {
            System.out.println("line " + lines++);
        }
        System.err.println("System.out has its error flag set");
        try {
            FileOutputStream out = new FileOutputStream(FileDescriptor.out);
            out.write(new byte[] {'x', '\n'});
            System.err.println("a direct write did not fail");
        } catch (IOException e) {
            System.err.println("a direct write threw " + e.getClass().getName());
        }
    }
}
