import java.io.*;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.*;
import java.security.MessageDigest;
import java.util.*;
import java.util.zip.CRC32;

/**
 * A ledger importer: reads a CSV export with quoted fields, checks rows, posts them to accounts,
 * keeps an undo stack, schedules standing orders in a priority queue, fingerprints the file with
 * digests and CRC32, and exports a fixed-width report and a Base64 attachment.
 */
public class Main {
    static final String CSV = "id,date,account,amount,memo\n"
        + "1,2024-01-03,ACME-001,1250.00,\"Invoice 17, paid\"\n"
        + "2,2024-01-04,ACME-001,-300.50,\"Refund \"\"partial\"\"\"\n"
        + "3,2024-01-04,ZETA-042,99.99,\n"
        + "4,2024-01-05,,10.00,missing account\n"
        + "5,2024-01-05,ZETA-042,abc,bad amount\n"
        + "6,2024-01-06,BETA-007,0.01,\"multi\nline\"\n"
        + "7,2024-01-07,ACME-001,-949.50,\"settle\"\n";

    static List<String> parseLine(Reader in, int[] lineNo) throws IOException {
        List<String> fields = new ArrayList<>();
        StringBuilder cur = new StringBuilder();
        boolean quoted = false;
        boolean any = false;
        int c;
        while ((c = in.read()) != -1) {
            any = true;
            char ch = (char) c;
            if (quoted) {
                if (ch == '"') {
                    in.mark(1);
                    int next = in.read();
                    if (next == '"') {
                        cur.append('"');
                    } else {
                        quoted = false;
                        if (next != -1) {
                            in.reset();
                        }
                    }
                } else {
                    if (ch == '\n') {
                        lineNo[0]++;
                    }
                    cur.append(ch);
                }
            } else if (ch == '"') {
                quoted = true;
            } else if (ch == ',') {
                fields.add(cur.toString());
                cur.setLength(0);
            } else if (ch == '\n') {
                lineNo[0]++;
                break;
            } else {
                cur.append(ch);
            }
        }
        if (!any) {
            return null;
        }
        fields.add(cur.toString());
        return fields;
    }

    static final class Posting {
        final int id;
        final String account;
        final long cents;
        final String memo;

        Posting(int id, String account, long cents, String memo) {
            this.id = id;
            this.account = account;
            this.cents = cents;
            this.memo = memo;
        }
    }

    static long toCents(String amount) {
        int dot = amount.indexOf('.');
        if (dot < 0 || amount.length() - dot != 3) {
            throw new NumberFormatException("amount needs two decimals: " + amount);
        }
        long whole = Long.parseLong(amount.substring(0, dot));
        long frac = Long.parseLong(amount.substring(dot + 1));
        return amount.startsWith("-") ? whole * 100 - frac : whole * 100 + frac;
    }

    static String money(long cents) {
        return String.format("%s%d.%02d", cents < 0 ? "-" : "", Math.abs(cents) / 100, Math.abs(cents) % 100);
    }

    public static void main(String[] args) throws Exception {
        BufferedReader in = new BufferedReader(new StringReader(CSV));
        int[] lineNo = {0};
        List<String> header = parseLine(in, lineNo);
        System.out.println("header " + header);
        Map<String, Long> balances = new TreeMap<>();
        Deque<Posting> undo = new ArrayDeque<>();
        List<String> rejects = new ArrayList<>();
        List<String> row;
        while ((row = parseLine(in, lineNo)) != null) {
            try {
                if (row.size() != header.size()) {
                    throw new IllegalArgumentException("expected " + header.size() + " fields, got " + row.size());
                }
                String account = row.get(2);
                if (account.isEmpty()) {
                    throw new IllegalStateException("no account");
                }
                Posting p = new Posting(Integer.parseInt(row.get(0)), account, toCents(row.get(3)), row.get(4));
                balances.merge(p.account, p.cents, Long::sum);
                undo.push(p);
                System.out.printf("posted #%d %-9s %10s memo=[%s]%n", p.id, p.account, money(p.cents), p.memo.replace("\n", "\\n"));
            } catch (RuntimeException e) {
                rejects.add("line " + lineNo[0] + ": " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        rejects.forEach(System.out::println);
        System.out.println("balances " + balances);
        Posting last = undo.pop();
        balances.merge(last.account, -last.cents, Long::sum);
        balances.values().removeIf(v -> v == 0);
        System.out.println("undo #" + last.id + " -> " + balances + " remaining undo " + undo.size() + " peek #" + undo.peek().id + " last #" + undo.peekLast().id);

        PriorityQueue<long[]> orders = new PriorityQueue<>(Comparator.<long[]>comparingLong(o -> o[0]).thenComparingLong(o -> -o[1]));
        long[][] standing = {{5, 100}, {1, 250}, {5, 300}, {3, 50}, {1, 10}};
        for (long[] s : standing) {
            orders.add(s);
        }
        StringBuilder due = new StringBuilder("standing orders");
        while (!orders.isEmpty()) {
            long[] o = orders.poll();
            due.append(" day").append(o[0]).append('=').append(money(o[1]));
        }
        System.out.println(due);

        byte[] bytes = CSV.getBytes(StandardCharsets.UTF_8);
        for (String alg : new String[]{"MD5", "SHA-1", "SHA-256"}) {
            MessageDigest md = MessageDigest.getInstance(alg);
            StringBuilder hex = new StringBuilder();
            for (byte b : md.digest(bytes)) {
                hex.append(String.format("%02x", b));
            }
            System.out.println(alg + " " + hex + " len " + md.getDigestLength());
        }
        CRC32 crc = new CRC32();
        crc.update(bytes, 0, bytes.length);
        System.out.println("crc32 " + Long.toHexString(crc.getValue()) + " uuid " + UUID.nameUUIDFromBytes(bytes) + " version " + UUID.nameUUIDFromBytes(bytes).version());

        String report = String.format("%-10s|%12s%n", "account", "balance");
        for (Map.Entry<String, Long> e : balances.entrySet()) {
            report += String.format("%-10s|%12s%n", e.getKey(), money(e.getValue()));
        }
        System.out.print(report);
        String b64 = Base64.getEncoder().encodeToString(report.getBytes(StandardCharsets.UTF_8));
        System.out.println("attachment " + b64.length() + " " + b64.substring(0, 24) + " mime lines " + Base64.getMimeEncoder(20, new byte[]{'\n'}).encodeToString(report.getBytes(StandardCharsets.UTF_8)).split("\n").length
            + " round trip " + new String(Base64.getDecoder().decode(b64), StandardCharsets.UTF_8).equals(report));
        try {
            Base64.getDecoder().decode("abc$");
        } catch (IllegalArgumentException e) {
            System.out.println("bad base64: " + e.getMessage());
        }

        BitSet days = new BitSet();
        for (long[] s : standing) {
            days.set((int) s[0]);
        }
        BitSet weekend = new BitSet();
        weekend.set(6, 8);
        BitSet both = (BitSet) days.clone();
        both.or(weekend);
        System.out.println("days " + days + " card " + days.cardinality() + " next clear " + days.nextClearBit(1) + " union " + both + " intersects " + days.intersects(weekend)
            + " longs " + Arrays.toString(both.toLongArray()) + " prev set " + both.previousSetBit(5));

        List<Integer> ids = new ArrayList<>(Arrays.asList(7, 3, 9, 1, 3, 8, 2));
        Collections.sort(ids);
        System.out.println("ids " + ids + " search 8 " + Collections.binarySearch(ids, 8) + " search 4 " + Collections.binarySearch(ids, 4) + " freq 3 " + Collections.frequency(ids, 3)
            + " max " + Collections.max(ids, Comparator.reverseOrder()));
        Collections.rotate(ids, 2);
        System.out.print("rotated " + ids);
        Collections.swap(ids, 0, ids.size() - 1);
        ListIterator<Integer> it = ids.listIterator();
        while (it.hasNext()) {
            int v = it.next();
            if (v % 3 == 0) {
                it.remove();
            } else if (v == 8) {
                it.set(80);
                it.add(81);
            }
        }
        System.out.println(" edited " + ids + " disjoint " + Collections.disjoint(ids, Arrays.asList(3, 9)) + " nCopies " + Collections.nCopies(3, "ab") + " reversed " + reversed(ids));
        int[] arr = {9, 4, 7, 1, 8, 2};
        Arrays.sort(arr, 1, 4);
        System.out.println("partial sort " + Arrays.toString(arr) + " fill " + Arrays.toString(fill()) + " equals " + Arrays.equals(new int[]{1}, new int[]{1}) + " copyOfRange " + Arrays.toString(Arrays.copyOfRange(arr, 4, 8)));

        CharsetEncoder enc = StandardCharsets.US_ASCII.newEncoder();
        System.out.println("can encode " + enc.canEncode("plain") + " " + enc.canEncode("naïve") + " max bytes " + enc.maxBytesPerChar());
        try {
            enc.onUnmappableCharacter(CodingErrorAction.REPORT).encode(CharBuffer.wrap("caf\u00e9"));
        } catch (UnmappableCharacterException e) {
            System.out.println("unmappable: " + e.getMessage() + " length " + e.getInputLength());
        }
        ByteBuffer replaced = StandardCharsets.US_ASCII.newEncoder().onUnmappableCharacter(CodingErrorAction.REPLACE).encode(CharBuffer.wrap("caf\u00e9"));
        System.out.println("replaced " + new String(replaced.array(), 0, replaced.limit(), StandardCharsets.US_ASCII) + " decoded " + new String(new byte[]{'a', (byte) 0xE9, 'b'}, StandardCharsets.UTF_8)
            + " utf16 " + Arrays.toString("A\u00e9".getBytes(StandardCharsets.UTF_16)) + " le " + Arrays.toString("A".getBytes(StandardCharsets.UTF_16LE)));
    }

    static int[] fill() {
        int[] a = new int[4];
        Arrays.fill(a, 1, 3, 7);
        return a;
    }

    static List<Integer> reversed(List<Integer> in) {
        List<Integer> copy = new ArrayList<>(in);
        Collections.reverse(copy);
        return copy;
    }
}
