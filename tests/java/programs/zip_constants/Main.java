import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.Enumeration;
import java.util.TimeZone;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;
import java.util.jar.JarInputStream;
import java.util.jar.JarOutputStream;
import java.util.zip.CRC32;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import java.util.zip.ZipInputStream;
import java.util.zip.ZipOutputStream;

// The zip header constants the zip and jar classes expose, used to walk an archive written by
// ZipOutputStream record by record; the walk is checked against what ZipFile and ZipInputStream read.
public class Main {
    static int u16(byte[] b, int off) {
        return (b[off] & 0xff) | ((b[off + 1] & 0xff) << 8);
    }

    static long u32(byte[] b, int off) {
        return (u16(b, off) | ((long) u16(b, off + 2) << 16)) & 0xffffffffL;
    }

    static String name(byte[] b, int off, int len) {
        return new String(b, off, len, StandardCharsets.UTF_8);
    }

    public static void main(String[] args) throws IOException {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        // Each class shows the same values, inherited from one place.
        long[][] signatures = {
            {ZipEntry.LOCSIG, ZipFile.LOCSIG, ZipInputStream.LOCSIG, ZipOutputStream.LOCSIG, JarEntry.LOCSIG,
             JarFile.LOCSIG, JarInputStream.LOCSIG, JarOutputStream.LOCSIG},
            {ZipEntry.CENSIG, ZipFile.CENSIG, JarFile.CENSIG, JarOutputStream.CENSIG},
            {ZipEntry.ENDSIG, ZipOutputStream.ENDSIG, JarInputStream.ENDSIG},
            {ZipEntry.EXTSIG, ZipInputStream.EXTSIG, JarEntry.EXTSIG},
        };
        for (long[] row : signatures) {
            StringBuilder sb = new StringBuilder();
            for (long v : row) {
                sb.append(Long.toHexString(v)).append(' ');
            }
            System.out.println("signatures: " + sb.toString().trim());
        }
        int[][] layout = {
            {ZipFile.LOCHDR, ZipFile.LOCVER, ZipFile.LOCFLG, ZipFile.LOCHOW, ZipFile.LOCTIM, ZipFile.LOCCRC,
             ZipFile.LOCSIZ, ZipFile.LOCLEN, ZipFile.LOCNAM, ZipFile.LOCEXT},
            {JarFile.EXTHDR, JarFile.EXTCRC, JarFile.EXTSIZ, JarFile.EXTLEN},
            {ZipEntry.CENHDR, ZipEntry.CENVEM, ZipEntry.CENVER, ZipEntry.CENFLG, ZipEntry.CENHOW, ZipEntry.CENTIM,
             ZipEntry.CENCRC, ZipEntry.CENSIZ, ZipEntry.CENLEN, ZipEntry.CENNAM, ZipEntry.CENEXT, ZipEntry.CENCOM,
             ZipEntry.CENDSK, ZipEntry.CENATT, ZipEntry.CENATX, ZipEntry.CENOFF},
            {JarInputStream.ENDHDR, JarInputStream.ENDSUB, JarInputStream.ENDTOT, JarInputStream.ENDSIZ,
             JarInputStream.ENDOFF, JarInputStream.ENDCOM},
        };
        for (int[] row : layout) {
            StringBuilder sb = new StringBuilder();
            for (int v : row) {
                sb.append(v).append(' ');
            }
            System.out.println("layout: " + sb.toString().trim());
        }

        // An archive: a stored entry (sizes and crc in its local header), a deflated one (sizes in a
        // data descriptor after the data), an empty one, and comments.
        byte[] stored = "stored bytes".getBytes(StandardCharsets.UTF_8);
        byte[] deflated = new byte[3000];
        for (int i = 0; i < deflated.length; i++) {
            deflated[i] = (byte) ("abcab".charAt(i % 5) + i / 1000);
        }
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ZipOutputStream out = new ZipOutputStream(bytes);
        out.setComment("archive comment");
        ZipEntry a = new ZipEntry("dir/stored.txt");
        a.setMethod(ZipEntry.STORED);
        a.setSize(stored.length);
        CRC32 crc = new CRC32();
        crc.update(stored);
        a.setCrc(crc.getValue());
        a.setTime(1262304000000L);
        a.setComment("first");
        out.putNextEntry(a);
        out.write(stored);
        ZipEntry b = new ZipEntry("deflated.bin");
        b.setTime(1262304000000L);
        out.putNextEntry(b);
        out.write(deflated);
        ZipEntry c = new ZipEntry("empty/");
        c.setTime(1262304000000L);
        out.putNextEntry(c);
        out.close();
        byte[] zip = bytes.toByteArray();

        // The end record, found from the end of the archive by its signature.
        int end = zip.length - ZipFile.ENDHDR;
        while (end >= 0 && u32(zip, end) != ZipFile.ENDSIG) {
            end--;
        }
        int total = u16(zip, end + ZipFile.ENDTOT);
        int cenOffset = (int) u32(zip, end + ZipFile.ENDOFF);
        System.out.println("end: entries " + u16(zip, end + ZipFile.ENDSUB) + "/" + total + ", directory "
            + u32(zip, end + ZipFile.ENDSIZ) + " bytes, comment \""
            + name(zip, end + ZipFile.ENDHDR, u16(zip, end + ZipFile.ENDCOM)) + "\"");
        int cen = cenOffset;
        for (int i = 0; i < total; i++) {
            if (u32(zip, cen) != ZipFile.CENSIG) {
                System.out.println("bad central header at " + cen);
                return;
            }
            int nameLength = u16(zip, cen + ZipFile.CENNAM);
            String entryName = name(zip, cen + ZipFile.CENHDR, nameLength);
            int loc = (int) u32(zip, cen + ZipFile.CENOFF);
            int flags = u16(zip, cen + ZipFile.CENFLG);
            long compressed = u32(zip, cen + ZipFile.CENSIZ);
            System.out.println("central " + entryName + ": needs " + u16(zip, cen + ZipFile.CENVER) + ", flags "
                + flags + ", method " + u16(zip, cen + ZipFile.CENHOW) + ", crc "
                + Long.toHexString(u32(zip, cen + ZipFile.CENCRC)) + ", sizes " + compressed + "/"
                + u32(zip, cen + ZipFile.CENLEN) + ", dos time " + Long.toHexString(u32(zip, cen + ZipFile.CENTIM))
                + ", comment \"" + name(zip, cen + ZipFile.CENHDR + nameLength + u16(zip, cen + ZipFile.CENEXT),
                                        u16(zip, cen + ZipFile.CENCOM)) + "\", disk " + u16(zip, cen + ZipFile.CENDSK)
                + ", attributes " + u16(zip, cen + ZipFile.CENATT) + "/" + u32(zip, cen + ZipFile.CENATX));
            System.out.println("  local at " + loc + ": signature ok " + (u32(zip, loc) == ZipEntry.LOCSIG)
                + ", name " + name(zip, loc + ZipEntry.LOCHDR, u16(zip, loc + ZipEntry.LOCNAM)) + ", flags "
                + u16(zip, loc + ZipEntry.LOCFLG) + ", method " + u16(zip, loc + ZipEntry.LOCHOW) + ", needs "
                + u16(zip, loc + ZipEntry.LOCVER) + ", crc " + Long.toHexString(u32(zip, loc + ZipEntry.LOCCRC))
                + ", sizes " + u32(zip, loc + ZipEntry.LOCSIZ) + "/" + u32(zip, loc + ZipEntry.LOCLEN)
                + ", same time " + (u32(zip, loc + ZipEntry.LOCTIM) == u32(zip, cen + ZipFile.CENTIM)));
            if ((flags & 8) != 0) {
                int data = loc + ZipEntry.LOCHDR + u16(zip, loc + ZipEntry.LOCNAM) + u16(zip, loc + ZipEntry.LOCEXT);
                int ext = data + (int) compressed;
                System.out.println("  descriptor: signature ok " + (u32(zip, ext) == ZipInputStream.EXTSIG) + ", crc "
                    + Long.toHexString(u32(zip, ext + ZipInputStream.EXTCRC)) + ", sizes "
                    + u32(zip, ext + ZipInputStream.EXTSIZ) + "/" + u32(zip, ext + ZipInputStream.EXTLEN)
                    + ", ends at the next record " + (u32(zip, ext + ZipInputStream.EXTHDR) == ZipEntry.LOCSIG
                                                       || ext + ZipInputStream.EXTHDR == cenOffset));
            }
            cen += ZipFile.CENHDR + nameLength + u16(zip, cen + ZipFile.CENEXT) + u16(zip, cen + ZipFile.CENCOM);
        }
        System.out.println("directory ends at the end record " + (cen == end));

        // What the readers make of the same archive.
        try (ZipInputStream in = new ZipInputStream(new ByteArrayInputStream(zip))) {
            for (ZipEntry e; (e = in.getNextEntry()) != null; ) {
                long n = 0;
                byte[] buf = new byte[512];
                for (int r; (r = in.read(buf)) > 0; ) {
                    n += r;
                }
                System.out.println("stream " + e.getName() + " " + n + " " + Long.toHexString(e.getCrc()) + " "
                    + e.getCompressedSize());
            }
        }
        File f = File.createTempFile("constants", ".zip");
        try {
            try (FileOutputStream fo = new FileOutputStream(f)) {
                fo.write(zip);
            }
            try (ZipFile zf = new ZipFile(f)) {
                for (Enumeration<? extends ZipEntry> en = zf.entries(); en.hasMoreElements(); ) {
                    ZipEntry e = en.nextElement();
                    System.out.println("file " + e.getName() + " " + e.getSize() + " " + e.getCompressedSize() + " "
                        + e.getMethod() + " " + e.getComment());
                }
                System.out.println("file comment " + zf.getComment());
            }
        } finally {
            f.delete();
        }
    }
}
