import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.io.ByteArrayInputStream;
import java.io.EOFException;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileNotFoundException;
import java.io.FileOutputStream;
import java.io.FileReader;
import java.io.FileWriter;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStreamWriter;
import java.io.RandomAccessFile;

public class Main {
    public static void main(String[] args) throws Exception {
        File dir = new File(System.getProperty("java.io.tmpdir"));
        File f = new File(dir, "kelvra_io_file_test.txt");
        f.delete();
        System.out.println("exists before " + f.exists());

        FileOutputStream out = new FileOutputStream(f);
        out.write("hello ".getBytes());
        out.write('w');
        byte[] big = new byte[20000];
        for (int i = 0; i < big.length; i++) {
            big[i] = (byte) ('a' + i % 26);
        }
        out.write(big, 0, big.length);
        out.getFD().sync();
        System.out.println("synced, descriptor valid " + out.getFD().valid());
        out.close();
        System.out.println("after close valid " + out.getFD().valid());
        out.close();
        System.out.println("exists " + f.exists() + " file " + f.isFile() + " dir " + f.isDirectory()
                + " length " + f.length() + " name " + f.getName());

        FileInputStream in = new FileInputStream(f);
        System.out.println("available " + in.available());
        byte[] head = new byte[7];
        System.out.println("read " + in.read(head) + " [" + new String(head) + "]");
        System.out.println("skip " + in.skip(19990));
        int c;
        StringBuilder tail = new StringBuilder();
        while ((c = in.read()) != -1) {
            tail.append((char) c);
        }
        System.out.println("tail [" + tail + "] then " + in.read() + " " + in.read(head, 0, 3) + " "
                + in.read(head, 0, 0));
        in.close();
        try {
            in.read();
        } catch (IOException e) {
            System.out.println("closed read: " + e.getMessage());
        }
        try {
            in.read(head, 5, 3);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("bad range: " + e.getClass().getName());
        }

        FileOutputStream app = new FileOutputStream(f.getPath(), true);
        app.write("!".getBytes());
        app.close();
        System.out.println("appended length " + f.length());

        try {
            new FileInputStream(new File(dir, "kelvra_no_such_dir/x"));
        } catch (FileNotFoundException e) {
            System.out.println("missing: " + e.getMessage().replace(dir.getPath(), "TMP"));
        }
        try {
            new FileInputStream(dir.getPath());
        } catch (FileNotFoundException e) {
            System.out.println("directory: " + e.getMessage().replace(dir.getPath(), "TMP"));
        }

        BufferedWriter w = new BufferedWriter(new OutputStreamWriter(new FileOutputStream(f), "UTF-8"));
        w.write("line one");
        w.newLine();
        w.write("ligne deux \u00e9t\u00e9");
        w.newLine();
        w.write("\u4e2d\u6587 \ud83d\ude00\r\nlast without newline");
        w.close();
        System.out.println("utf-8 length " + f.length());
        BufferedReader r = new BufferedReader(new InputStreamReader(new FileInputStream(f), "UTF-8"));
        String line;
        int n = 0;
        while ((line = r.readLine()) != null) {
            n++;
            System.out.println(n + ": " + line + " (" + line.length() + ")");
        }
        r.close();

        FileWriter fw = new FileWriter(f, true);
        fw.write("\nappended by writer");
        fw.close();
        BufferedReader fr = new BufferedReader(new FileReader(f));
        String last = null;
        while ((line = fr.readLine()) != null) {
            last = line;
        }
        fr.close();
        System.out.println("last line: " + last);

        RandomAccessFile raf = new RandomAccessFile(f, "rw");
        raf.setLength(0);
        raf.writeInt(0x12345678);
        raf.writeLong(-2L);
        raf.writeDouble(2.5);
        raf.writeUTF("utf \u00e9");
        raf.writeBoolean(true);
        System.out.println("raf pointer " + raf.getFilePointer() + " length " + raf.length());
        raf.seek(0);
        System.out.println("raf " + Integer.toHexString(raf.readInt()) + " " + raf.readLong() + " "
                + raf.readDouble() + " " + raf.readUTF() + " " + raf.readBoolean());
        try {
            raf.readByte();
        } catch (EOFException e) {
            System.out.println("raf eof");
        }
        raf.setLength(4);
        System.out.println("raf truncated " + raf.length() + " pointer " + raf.getFilePointer());
        raf.close();

        ByteArrayInputStream bin = new ByteArrayInputStream("x\ny\r\nz".getBytes());
        BufferedReader br = new BufferedReader(new InputStreamReader(bin));
        System.out.println("lines " + br.readLine() + br.readLine() + br.readLine() + br.readLine());

        System.out.println("delete " + f.delete() + " exists after " + f.exists() + " length " + f.length());
        File sub = new File(dir, "kelvra_iofile_dir");
        System.out.println("mkdir " + sub.mkdir() + " isDirectory " + sub.isDirectory());
        File inner = new File(sub, "a.txt");
        System.out.println("createNewFile " + inner.createNewFile() + " again " + inner.createNewFile());
        String[] names = sub.list();
        System.out.println("list " + names.length + " " + names[0]);
        System.out.println("cleanup " + inner.delete() + " " + sub.delete());
        System.out.println("parent " + new File("/a/b/c.txt").getParent() + " name " + new File("a//b/").getPath());
    }
}
