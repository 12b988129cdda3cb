import com.vantri.kelvra.time.ZoneFile;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.time.Instant;
import java.time.ZoneId;
import java.time.zone.ZoneRules;
import java.util.TimeZone;

// Damaged zone files are refused with ZoneRulesException, never read beyond their end; a zone id
// that is no zone file gives the unknown-zone error and TimeZone falls back to GMT.
public class Main {
    static byte[] read(String path) throws IOException {
        InputStream in = new FileInputStream(path);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buffer = new byte[4096];
        int n;
        while ((n = in.read(buffer)) > 0) {
            out.write(buffer, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    static byte[] copy(byte[] data, int length) {
        byte[] result = new byte[length];
        System.arraycopy(data, 0, result, 0, Math.min(length, data.length));
        return result;
    }

    static void putInt(byte[] data, int at, long value) {
        data[at] = (byte) (value >>> 24);
        data[at + 1] = (byte) (value >>> 16);
        data[at + 2] = (byte) (value >>> 8);
        data[at + 3] = (byte) value;
    }

    static void check(String label, byte[] data) {
        try {
            ZoneRules rules = ZoneFile.parse(data);
            System.out.println(label + ": read, offset in 2000 " + rules.getOffset(Instant.parse("2000-07-01T00:00:00Z")));
        } catch (RuntimeException ex) {
            System.out.println(label + ": " + ex.getClass().getName() + ": " + ex.getMessage());
        }
    }

    public static void main(String[] args) throws IOException {
        byte[] berlin = read(ZoneFile.DIRECTORY + "/Europe/Berlin");
        check("whole file", berlin);
        int[] cuts = {0, 3, 20, 44, 45, 100};
        for (int cut : cuts) {
            check("cut at " + cut, copy(berlin, cut));
        }
        check("cut at half", copy(berlin, berlin.length / 2));
        check("cut before the last byte", copy(berlin, berlin.length - 1));
        byte[] magic = copy(berlin, berlin.length);
        magic[0] = 'X';
        check("bad magic", magic);
        byte[] version = copy(berlin, berlin.length);
        version[4] = 'x';
        check("bad version", version);
        // header counts: isutcnt 20, isstdcnt 24, leapcnt 28, timecnt 32, typecnt 36, charcnt 40
        long[][] counts = {{32, 0xFFFFFFFFL}, {32, 0x7FFFFFFFL}, {36, 0}, {36, 0xFFFFFFFFL}, {40, 100000}, {28, 1},
            {20, 3}};
        for (long[] c : counts) {
            byte[] damaged = copy(berlin, berlin.length);
            putInt(damaged, (int) c[0], c[1]);
            check("count at " + c[0] + " = " + c[1], damaged);
        }
        byte[] v1 = copy(berlin, berlin.length);
        v1[4] = 0;
        check("read as version 1", v1);
        byte[] type = copy(berlin, berlin.length);
        int timecnt = ((type[32] & 0xFF) << 24) | ((type[33] & 0xFF) << 16) | ((type[34] & 0xFF) << 8) | (type[35] & 0xFF);
        type[44 + 4 * timecnt] = 120;
        check("type index out of range", type);
        byte[] order = copy(berlin, berlin.length);
        System.arraycopy(order, 44, order, 48, 4);
        check("times out of order", order);
        byte[] offset = copy(berlin, berlin.length);
        int types = 44 + 5 * timecnt;
        putInt(offset, types, 20 * 3600);
        check("offset of 20 hours", offset);
        byte[] footer = copy(berlin, berlin.length);
        footer[footer.length - 1] = 'x';
        check("footer without end", footer);
        byte[] rule = copy(berlin, berlin.length);
        int comma = rule.length - 1;
        while (rule[comma] != ',') {
            comma--;
        }
        rule[comma + 1] = 'Q';
        check("footer rule not understood", rule);

        String[] ids = {"zone.tab", "Mars/Olympus", "Europe/../Europe/Berlin", "posix/Europe/Berlin", "Europe/Berlin/"};
        for (String id : ids) {
            try {
                System.out.println("ZoneId " + id + ": " + ZoneId.of(id).getRules());
            } catch (RuntimeException ex) {
                System.out.println("ZoneId " + id + ": " + ex.getClass().getName() + ": " + ex.getMessage());
            }
            System.out.println("TimeZone " + id + ": " + TimeZone.getTimeZone(id).getID());
        }
    }
}
