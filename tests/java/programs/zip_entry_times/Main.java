import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.file.attribute.FileTime;
import java.util.Arrays;
import java.util.Enumeration;
import java.util.TimeZone;
import java.util.jar.JarEntry;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import java.util.zip.ZipInputStream;
import java.util.zip.ZipOutputStream;

// Entry times beyond the MS-DOS time: set and read on entries, written in the extended timestamp
// extra data, and read back by the archive reader (modification time only) and the stream reader
// (every time written); times read from extra data given by the program.
public class Main {
    static String times(ZipEntry e) {
        return e.getName() + " time=" + e.getTime() + " modified=" + e.getLastModifiedTime() + " accessed="
            + e.getLastAccessTime() + " created=" + e.getCreationTime();
    }

    static final long T1 = 1_500_000_000_123L;   // 2017
    static final long T2 = 1_600_000_000_000L;   // 2020
    static final long T3 = 1_234_567_890_000L;   // 2009

    static ZipEntry[] entries() {
        ZipEntry dosOnly = new ZipEntry("dos-only");
        dosOnly.setTime(T1);
        ZipEntry modified = new ZipEntry("modified");
        modified.setLastModifiedTime(FileTime.fromMillis(T1));
        ZipEntry all = new ZipEntry("all");
        all.setLastModifiedTime(FileTime.fromMillis(T1)).setLastAccessTime(FileTime.fromMillis(T2))
           .setCreationTime(FileTime.fromMillis(T3));
        ZipEntry accessOnly = new ZipEntry("access-only");
        accessOnly.setTime(T2);
        accessOnly.setLastAccessTime(FileTime.fromMillis(T3));
        ZipEntry early = new ZipEntry("before-1980");
        early.setTime(86_400_000L * 365);
        ZipEntry later = new ZipEntry("time-after-modified");
        later.setLastModifiedTime(FileTime.fromMillis(T2));
        later.setTime(T3);
        JarEntry jar = new JarEntry("jar-entry");
        jar.setCreationTime(FileTime.fromMillis(T2));
        jar.setTime(T1);
        return new ZipEntry[] {dosOnly, modified, all, accessOnly, early, later, jar};
    }

    public static void main(String[] args) throws IOException {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        ZipEntry fresh = new ZipEntry("fresh");
        System.out.println("fresh " + times(fresh));
        for (ZipEntry e : entries()) {
            System.out.println("set " + times(e) + " extra " + Arrays.toString(e.getExtra()));
        }
        ZipEntry copy = new ZipEntry(entries()[2]);
        System.out.println("copy " + times(copy));
        System.out.println("clone " + times((ZipEntry) entries()[2].clone()));
        String[] nulls = {"modified", "accessed", "created"};
        for (String n : nulls) {
            try {
                ZipEntry e = new ZipEntry("x");
                if (n.equals("modified")) {
                    e.setLastModifiedTime(null);
                } else if (n.equals("accessed")) {
                    e.setLastAccessTime(null);
                } else {
                    e.setCreationTime(null);
                }
            } catch (NullPointerException ex) {
                System.out.println("null " + n + " !! NullPointerException " + ex.getMessage());
            }
        }

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ZipOutputStream out = new ZipOutputStream(bytes)) {
            for (ZipEntry e : entries()) {
                out.putNextEntry(e);
                out.write(e.getName().getBytes("UTF-8"));
                out.closeEntry();
            }
        }
        byte[] zip = bytes.toByteArray();
        System.out.println("archive " + zip.length + " bytes");
        try (ZipInputStream in = new ZipInputStream(new ByteArrayInputStream(zip))) {
            ZipEntry e;
            while ((e = in.getNextEntry()) != null) {
                System.out.println("stream " + times(e) + " extra " + Arrays.toString(e.getExtra()));
            }
        }
        File f = File.createTempFile("times", ".zip");
        try {
            try (FileOutputStream o = new FileOutputStream(f)) {
                o.write(zip);
            }
            try (ZipFile z = new ZipFile(f)) {
                for (Enumeration<? extends ZipEntry> en = z.entries(); en.hasMoreElements();) {
                    ZipEntry e = en.nextElement();
                    System.out.println("file " + times(e) + " extra " + Arrays.toString(e.getExtra()));
                }
            }
        } finally {
            f.delete();
        }

        // Extra data given by the program: extended timestamps of each extent, an NTFS block, and
        // blocks too short for what their flags announce.
        byte[][] extras = {
            {0x55, 0x54, 5, 0, 1, 0x10, 0x20, 0x30, 0x40},
            {0x55, 0x54, 13, 0, 7, 0x10, 0x20, 0x30, 0x40, 0x11, 0x21, 0x31, 0x41, 0x12, 0x22, 0x32, 0x42},
            {0x55, 0x54, 5, 0, 6, 0x10, 0x20, 0x30, 0x40},
            {0x55, 0x54, 3, 0, 1, 0x10, 0x20},
            {0x55, 0x54, 0, 0},
            {0x0a, 0, 32, 0, 0, 0, 0, 0, 1, 0, 24, 0,
             0, (byte) 0x80, 0x3e, (byte) 0xd5, (byte) 0xde, (byte) 0xb1, (byte) 0x9d, 0x01,
             0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0, (byte) 0xa0, 0x01},
            {0x01, 0x02, 2, 0, 9, 9, 0x55, 0x54, 5, 0, 1, 1, 0, 0, 0x50},
            {0x55, 0x54, 9, 0, 1, 0, 0, 0},
        };
        for (byte[] x : extras) {
            ZipEntry e = new ZipEntry("given");
            e.setExtra(x);
            System.out.println("given " + times(e));
        }
    }
}
