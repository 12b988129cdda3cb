import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.Base64;
import java.util.BitSet;
import java.util.Formatter;
import java.util.Locale;
import java.util.Objects;
import java.util.Scanner;
import java.util.StringJoiner;
import java.util.UUID;

// Utilities a data-import tool leans on: reading numbers in several locales and radixes, aligned
// output with Formatter, MIME and URL-safe Base64, name-based UUIDs, bit sets as flags, and the
// helpers of Objects, StringJoiner and Arrays.
public class Main {
    public static void main(String[] args) {
        scanning();
        formatting();
        base64();
        uuids();
        bitSets();
        helpers();
    }

    static void scanning() {
        Scanner de = new Scanner("1.234,5 -7 3,0e2 wahr 12.345.678 x").useLocale(Locale.GERMANY);
        System.out.println(de.nextDouble() + " " + de.nextInt() + " " + de.hasNextDouble() + " " + de.next() + " "
                           + de.hasNextBoolean() + " " + de.next() + " " + de.nextLong() + " " + de.hasNextInt());
        Scanner us = new Scanner("1,234.5 (42) ff 777 -1010 zz 2147483648").useLocale(Locale.US);
        System.out.println(us.nextDouble() + " " + us.hasNextInt() + " " + us.next() + " " + us.nextInt(16) + " "
                           + us.nextInt(8) + " " + us.nextByte(2) + " " + us.hasNextInt(36) + " " + us.nextInt(36) + " "
                           + us.hasNextInt() + " " + us.nextBigInteger());
        Scanner lines = new Scanner("name=Ann; age=31\nname=Bo; age=7\n\nlast").useDelimiter(";\\s*|\\n");
        while (lines.hasNext()) {
            System.out.print("[" + lines.next() + "]");
        }
        System.out.println();
        Scanner find = new Scanner("order 17 shipped 2014-07-12, order 18 pending");
        System.out.println(find.findInLine("(\\d+)-(\\d+)-(\\d+)") + " " + find.match().group(2) + " " + find.next()
                           + " " + find.skip("\\s*order").nextInt() + " " + find.nextLine() + "|");
        try {
            new Scanner("abc").nextInt();
        } catch (java.util.InputMismatchException e) {
            System.out.println("InputMismatchException " + e.getMessage());
        }
        try {
            new Scanner("").next();
        } catch (java.util.NoSuchElementException e) {
            System.out.println("NoSuchElementException " + e.getMessage());
        }
        Scanner fr = new Scanner("1\u00a0234,56 12 345").useLocale(Locale.FRANCE);
        System.out.println(fr.hasNextDouble() + " " + fr.nextDouble() + " " + fr.nextInt() + " " + fr.nextInt());
    }

    static void formatting() {
        Formatter f = new Formatter(new StringBuilder(), Locale.US);
        f.format("|%-10s|%10s|%.3s|%S|%n", "left", "right", "truncate", "upper");
        f.format("|%08.2f|%+,d|%(,.1f|% d|%#x|%#o|%-6b|%c|%%|%n", -3.14159, 1234567, -9876.54, 42, 255, 8, true, 'Z');
        f.format("|%e|%.0e|%g|%.3g|%a|%10.4E|%n", 12345.6789, 0.000456, 0.0001234, 98765.0, 1.0, -1e-10);
        f.format("|%2$s %1$s %2$s|%<s|%s %s|%n", "a", "b", "c");
        f.format("|%,.2f|%,d|%n", 1234567.891, Long.MIN_VALUE);
        f.format("|%h|%H|%5.1s|%-5c|%n", "hi", "hi", null, 'q');
        f.format("|%x|%X|%o|%n", -1, (byte) -1, -8L);
        f.format(Locale.GERMANY, "|%,.2f|%e|%n", 1234567.891, 1234.5);
        f.format(Locale.FRANCE, "|%,d|%,.3f|%n", 1234567, -0.5);
        f.format("|%s|%10.3s|%-10S|%n", new java.math.BigDecimal("1E+3"), java.math.BigInteger.TEN.pow(30), Arrays.asList(1, 2));
        f.format("|%.2f|%.0f|%.1f|%.3f|%n", 0.125, 2.5, 0.05, 1.0005);
        f.format("|%,.2f|%.5e|%g|%n", new java.math.BigDecimal("-1234567.455"), new java.math.BigDecimal("0.000123456785"),
                 new java.math.BigDecimal("123456789"));
        System.out.print(f);
        String[] bad = {"%d", "%.2d", "%-d", "%#s", "%,s", "%q", "%3$s", "%0-5d"};
        for (String b : bad) {
            try {
                String.format(b, b.equals("%d") ? "text" : (Object) 5);
                System.out.println(b + " ok");
            } catch (java.util.IllegalFormatException e) {
                System.out.println(b + " " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
    }

    static void base64() {
        byte[] data = new byte[100];
        for (int i = 0; i < data.length; i++) {
            data[i] = (byte) (i * 37 + 11);
        }
        String mime = Base64.getMimeEncoder().encodeToString(data);
        System.out.println(mime.replace("\r\n", "<CRLF>"));
        String custom = Base64.getMimeEncoder(20, "#\n".getBytes(StandardCharsets.US_ASCII)).encodeToString(data);
        System.out.println(custom.replace("\n", "<LF>"));
        System.out.println(Base64.getMimeEncoder(3, new byte[] {'-'}).encodeToString("hello world".getBytes(StandardCharsets.US_ASCII)));
        byte[] back = Base64.getMimeDecoder().decode("aGVs\r\nbG8g*d29y!bGQ=");
        System.out.println(new String(back, StandardCharsets.US_ASCII));
        byte[] odd = {(byte) 0xfb, (byte) 0xff, (byte) 0xfe, 1};
        System.out.println(Base64.getEncoder().encodeToString(odd) + " " + Base64.getUrlEncoder().encodeToString(odd) + " "
                           + Base64.getUrlEncoder().withoutPadding().encodeToString(odd) + " "
                           + Arrays.toString(Base64.getUrlDecoder().decode("-__-AQ")));
        String[] badInputs = {"abc", "a===", "ab=c", "+/+/", "ab*d"};
        for (String s : badInputs) {
            try {
                System.out.println(s + " -> " + Arrays.toString(Base64.getDecoder().decode(s)));
            } catch (IllegalArgumentException e) {
                System.out.println(s + " -> " + e.getMessage());
            }
            try {
                System.out.println(s + " url -> " + Arrays.toString(Base64.getUrlDecoder().decode(s)));
            } catch (IllegalArgumentException e) {
                System.out.println(s + " url -> " + e.getMessage());
            }
        }
        try {
            Base64.getMimeEncoder(76, "\u00e9".getBytes(StandardCharsets.ISO_8859_1));
        } catch (IllegalArgumentException e) {
            System.out.println("separator: " + e.getMessage());
        }
    }

    static void uuids() {
        for (String name : new String[] {"", "www.example.com", "\u00e9t\u00e9"}) {
            UUID u = UUID.nameUUIDFromBytes(name.getBytes(StandardCharsets.UTF_8));
            System.out.println(u + " v" + u.version() + " variant " + u.variant() + " " + u.hashCode());
        }
        UUID parsed = UUID.fromString("1-2-3-4-5");
        System.out.println(parsed + " " + parsed.compareTo(UUID.fromString("00000000-0000-0001-0000-000000000000")));
        UUID time = UUID.fromString("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
        System.out.println(time.version() + " " + time.timestamp() + " " + time.clockSequence() + " " + time.node());
        try {
            UUID.nameUUIDFromBytes(new byte[0]).timestamp();
        } catch (UnsupportedOperationException e) {
            System.out.println("UnsupportedOperationException: " + e.getMessage());
        }
        try {
            UUID.fromString("1-2-3-4");
        } catch (IllegalArgumentException e) {
            System.out.println("IllegalArgumentException: " + e.getMessage());
        }
    }

    static void bitSets() {
        BitSet flags = BitSet.valueOf(new long[] {0x8000000000000001L, 0x5L});
        System.out.println(flags + " " + flags.cardinality() + " " + flags.length() + " " + flags.size());
        System.out.println(Arrays.toString(flags.stream().toArray()) + " " + flags.nextClearBit(0) + " "
                           + flags.previousSetBit(62) + " " + flags.nextSetBit(64) + " " + flags.previousClearBit(0));
        BitSet bytes = BitSet.valueOf(new byte[] {(byte) 0x81, 0, 0x10});
        System.out.println(bytes + " " + Arrays.toString(bytes.toByteArray()) + " " + Arrays.toString(bytes.toLongArray()));
        BitSet range = new BitSet();
        range.set(3, 70);
        range.clear(10, 65);
        range.flip(0, 5);
        System.out.println(range + " " + range.get(2, 68) + " " + range.intersects(flags));
        BitSet x = (BitSet) range.clone();
        x.xor(flags);
        BitSet a = (BitSet) range.clone();
        a.andNot(flags);
        System.out.println(x + " " + a + " " + x.equals(a) + " " + new BitSet().toString() + " "
                           + BitSet.valueOf(java.nio.LongBuffer.wrap(new long[] {0, 0})).length());
        try {
            range.set(5, 2);
        } catch (IndexOutOfBoundsException e) {
            System.out.println(e.getClass().getSimpleName() + ": " + e.getMessage());
        }
    }

    static void helpers() {
        System.out.println(Objects.toString(null, "none") + " " + Objects.hash(1, "a", null) + " " + Objects.hash()
                           + " " + Objects.equals(null, null) + " " + Objects.deepEquals(new int[][] {{1}}, new int[][] {{1}})
                           + " " + Objects.compare("a", "b", String.CASE_INSENSITIVE_ORDER) + " " + Objects.isNull(null)
                           + " " + Objects.hashCode(null));
        try {
            Objects.requireNonNull(null, "customer must not be null");
        } catch (NullPointerException e) {
            System.out.println("NPE: " + e.getMessage());
        }
        try {
            Objects.requireNonNull(null, () -> "supplied text");
        } catch (NullPointerException e) {
            System.out.println("NPE: " + e.getMessage());
        }
        StringJoiner j = new StringJoiner(", ", "{", "}");
        j.setEmptyValue("EMPTY");
        System.out.println(j + " " + j.length());
        j.add("a").add("").add(null);
        StringJoiner k = new StringJoiner("-", "<", ">");
        k.add("x").add("y");
        System.out.println(j.merge(k) + " " + j.length() + " " + new StringJoiner("/").merge(k));
        int[] sums = {3, 1, 4, 1, 5, 9, 2, 6};
        Arrays.parallelPrefix(sums, Integer::sum);
        long[] prods = {1, 2, 3, 4, 5, 6};
        Arrays.parallelPrefix(prods, 1, 5, (p, q) -> p * q);
        String[] words = {"a", "b", "c", "d"};
        Arrays.parallelPrefix(words, String::concat);
        System.out.println(Arrays.toString(sums) + " " + Arrays.toString(prods) + " " + Arrays.toString(words));
        double[] squares = new double[6];
        Arrays.setAll(squares, i -> i * i / 2.0);
        Integer[] boxed = new Integer[5];
        Arrays.parallelSetAll(boxed, i -> 10 - i);
        System.out.println(Arrays.toString(squares) + " " + Arrays.toString(boxed));
        Object[] nested = {1, new int[] {2, 3}, new Object[] {"x", new double[] {4.5}, null}, new String[0][], null};
        nested[4] = nested;
        System.out.println(Arrays.deepToString(nested) + " " + Arrays.deepHashCode(new Object[] {new int[] {1, 2}, "z"}));
        Integer[] sorted = {5, 3, 9, 1, 7};
        Arrays.parallelSort(sorted, 1, 4);
        System.out.println(Arrays.toString(sorted) + " " + Arrays.binarySearch(new int[] {1, 3, 5}, 4) + " "
                           + Arrays.hashCode(new long[] {1L << 40}) + " " + Arrays.asList(1, 2).hashCode());
        try {
            Arrays.parallelPrefix(sums, 3, 2, Integer::sum);
        } catch (IllegalArgumentException e) {
            System.out.println("IllegalArgumentException: " + e.getMessage());
        }
    }
}
