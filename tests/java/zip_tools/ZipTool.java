import java.io.BufferedInputStream;
import java.io.BufferedOutputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.InputStream;
import java.util.Enumeration;
import java.util.jar.Attributes;
import java.util.jar.JarFile;
import java.util.jar.JarOutputStream;
import java.util.jar.Manifest;
import java.util.zip.CRC32;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import java.util.zip.ZipInputStream;
import java.util.zip.ZipOutputStream;

/**
 * `write ARCHIVE`: a jar with stored and deflated entries; `list ARCHIVE`: each entry's name, size and
 * CRC; `many ARCHIVE`: 70,000 empty stored entries (past the 16-bit entry count: ZIP64 end records);
 * `count ARCHIVE`: what ZipFile and ZipInputStream find in such an archive.
 */
public class ZipTool {
    static final int MANY = 70000;

    public static void main(String[] args) throws Exception {
        if (args[0].equals("many")) {
            ZipOutputStream out = new ZipOutputStream(new BufferedOutputStream(new FileOutputStream(args[1])));
            out.setMethod(ZipOutputStream.STORED);
            for (int i = 0; i < MANY; i++) {
                ZipEntry e = new ZipEntry("e" + i);
                e.setSize(0);
                e.setCrc(0);
                e.setTime(1600000000000L);
                out.putNextEntry(e);
            }
            out.close();
        } else if (args[0].equals("count")) {
            ZipFile zip = new ZipFile(args[1]);
            int n = 0;
            String last = null;
            for (Enumeration<? extends ZipEntry> en = zip.entries(); en.hasMoreElements(); n++) {
                last = en.nextElement().getName();
            }
            ZipEntry probe = zip.getEntry("e" + (MANY - 1));
            System.out.println("zip file " + zip.size() + " " + n + " last " + last + " probe "
                    + (probe == null ? "none" : probe.getSize() + " " + probe.getCrc()));
            zip.close();
            ZipInputStream in = new ZipInputStream(new BufferedInputStream(new FileInputStream(args[1])));
            int streamed = 0;
            while (in.getNextEntry() != null) {
                streamed++;
            }
            in.close();
            System.out.println("zip stream " + streamed);
        } else if (args[0].equals("write")) {
            Manifest m = new Manifest();
            m.getMainAttributes().put(Attributes.Name.MANIFEST_VERSION, "1.0");
            m.getMainAttributes().put(Attributes.Name.MAIN_CLASS, "demo.Main");
            JarOutputStream out = new JarOutputStream(new FileOutputStream(args[1]), m);
            out.putNextEntry(new ZipEntry("demo/"));
            out.putNextEntry(new ZipEntry("demo/words.txt"));
            for (int i = 0; i < 2000; i++) {
                out.write(("line " + i + " of the words\n").getBytes("UTF-8"));
            }
            byte[] raw = "stored bytes\n".getBytes("UTF-8");
            ZipEntry stored = new ZipEntry("demo/stored.txt");
            stored.setMethod(ZipEntry.STORED);
            stored.setSize(raw.length);
            CRC32 crc = new CRC32();
            crc.update(raw, 0, raw.length);
            stored.setCrc(crc.getValue());
            out.putNextEntry(stored);
            out.write(raw);
            out.close();
        } else {
            JarFile jar = new JarFile(args[1]);
            Manifest m = jar.getManifest();
            System.out.println("manifest " + (m == null ? "none" : m.getMainAttributes().getValue("Main-Class")));
            for (Enumeration<? extends ZipEntry> en = ((ZipFile) jar).entries(); en.hasMoreElements();) {
                ZipEntry e = en.nextElement();
                InputStream in = jar.getInputStream(e);
                ByteArrayOutputStream b = new ByteArrayOutputStream();
                byte[] buf = new byte[4096];
                for (int n; (n = in.read(buf)) != -1;) {
                    b.write(buf, 0, n);
                }
                CRC32 crc = new CRC32();
                crc.update(b.toByteArray(), 0, b.size());
                System.out.println(e.getName() + " " + b.size() + " " + Long.toHexString(crc.getValue()));
            }
            jar.close();
        }
    }
}
