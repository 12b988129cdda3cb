import java.io.*;
import java.nio.MappedByteBuffer;
import java.nio.channels.FileChannel;

// Copies one file three ways and prints each copy's time: FileChannel.transferTo, a mapped source
// read into a mapped destination in chunks, and streams with a 64 KiB array. The file is made once
// (size in MiB from the first argument) in the directory of the second; both files are deleted.
public class FileCopy {
    public static void main(String[] args) throws IOException {
        int mib = Integer.parseInt(args[0]);
        File dir = new File(args[1]);
        File src = new File(dir, "kelvra_copy_src");
        File dst = new File(dir, "kelvra_copy_dst");
        byte[] chunk = new byte[1 << 16];
        for (int i = 0; i < chunk.length; i++) {
            chunk[i] = (byte) (i * 31 + 7);
        }
        FileOutputStream out = new FileOutputStream(src);
        for (int i = 0; i < mib * 16; i++) {
            out.write(chunk);
        }
        out.close();
        long size = (long) mib << 20;
        String[] methods = {"transferTo", "mapped", "streams"};
        for (String m : methods) {
            dst.delete();
            long t0 = System.nanoTime();
            if (m.equals("transferTo")) {
                FileChannel in = new FileInputStream(src).getChannel();
                FileChannel o = new FileOutputStream(dst).getChannel();
                long done = 0;
                while (done < size) {
                    done += in.transferTo(done, size - done, o);
                }
                in.close();
                o.close();
            } else if (m.equals("mapped")) {
                FileChannel in = new RandomAccessFile(src, "r").getChannel();
                FileChannel o = new RandomAccessFile(dst, "rw").getChannel();
                int step = 1 << 24;
                for (long p = 0; p < size; p += step) {
                    int n = (int) Math.min(step, size - p);
                    MappedByteBuffer a = in.map(FileChannel.MapMode.READ_ONLY, p, n);
                    MappedByteBuffer b = o.map(FileChannel.MapMode.READ_WRITE, p, n);
                    b.put(a);
                }
                in.close();
                o.close();
            } else {
                FileInputStream in = new FileInputStream(src);
                FileOutputStream o = new FileOutputStream(dst);
                int n;
                while ((n = in.read(chunk)) > 0) {
                    o.write(chunk, 0, n);
                }
                in.close();
                o.close();
            }
            long ms = (System.nanoTime() - t0) / 1000000;
            System.out.println(m + " " + mib + " MiB " + ms + " ms" + (dst.length() == size ? "" : " WRONG SIZE"));
        }
        src.delete();
        dst.delete();
    }
}
