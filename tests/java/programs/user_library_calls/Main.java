import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.PrintStream;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.nio.file.Files;
import java.util.Arrays;
import java.util.Calendar;
import java.util.GregorianCalendar;
import java.util.List;
import java.util.Locale;
import java.util.TimeZone;
import java.util.Vector;
import java.util.concurrent.Callable;
import java.util.regex.Pattern;
import java.util.stream.Collectors;

// Library calls that libraries and older programs make: Vector's legacy members, unsigned
// parsing and printing, code points and ranged inserts of string builders, printf with a locale,
// file listing with a filter, calendars for a locale, and splitting a pattern into a stream.
public class Main {
    static String attempt(Callable<Object> c) {
        try {
            Object r = c.call();
            return r instanceof Object[] ? Arrays.toString((Object[]) r) : String.valueOf(r);
        } catch (Exception e) {
            return e.getClass().getSimpleName() + (e.getMessage() == null ? "" : ": " + e.getMessage());
        }
    }

    /** The class of the failure only, where the message's wording is not part of the contract. */
    static String failure(Callable<Object> c) {
        String result = attempt(c);
        int colon = result.indexOf(':');
        return colon < 0 ? result : result.substring(0, colon);
    }

    public static void main(String[] args) throws Exception {
        vectors();
        queuesAndDates();
        unsigned();
        builders();
        printing();
        files();
        calendars();
        splitting();
    }

    static void vectors() {
        Vector<String> v = new Vector<>(Arrays.asList("a", "b", "c", "b", "a"));
        System.out.println(v.indexOf("b", 2) + " " + v.indexOf("a", 1) + " " + v.indexOf("z", 0) + " " + v.indexOf("a", 9) + " "
                           + v.lastIndexOf("b", 2) + " " + v.lastIndexOf("a", 3) + " " + v.lastIndexOf("c", -1) + " " + v.lastIndexOf(null));
        System.out.println(attempt(() -> v.lastIndexOf("a", 5)));
        Object[] into = new Object[7];
        Arrays.fill(into, "x");
        v.copyInto(into);
        System.out.println(Arrays.toString(into) + " " + failure(() -> {
            v.copyInto(new Object[2]);
            return "copied";
        }) + " " + failure(() -> {
            v.copyInto(new Integer[5]);
            return "copied";
        }));
        v.setSize(7);
        System.out.println(v + " " + v.size() + " " + v.capacity());
        v.setSize(2);
        v.trimToSize();
        System.out.println(v + " " + v.size() + " " + v.capacity() + " " + failure(() -> {
            v.setSize(-1);
            return v;
        }));
        Vector<Integer> growing = new Vector<>(3, 4);
        growing.setSize(5);
        System.out.println(growing.capacity() + " " + growing);
    }

    @SuppressWarnings("deprecation")
    static void queuesAndDates() {
        java.util.TreeSet<Integer> reversed = new java.util.TreeSet<>(java.util.Comparator.reverseOrder());
        reversed.addAll(Arrays.asList(3, 9, 1, 7));
        java.util.PriorityQueue<Integer> fromSet = new java.util.PriorityQueue<>(reversed);
        java.util.PriorityQueue<Integer> fromQueue = new java.util.PriorityQueue<>(fromSet);
        java.util.Collection<Integer> asCollection = reversed;
        java.util.PriorityQueue<Integer> fromCollection = new java.util.PriorityQueue<>(asCollection);
        java.util.PriorityQueue<Integer> plain = new java.util.PriorityQueue<>(Arrays.asList(3, 9, 1, 7));
        System.out.println(fromSet.poll() + " " + fromQueue.poll() + " " + fromCollection.poll() + " " + plain.poll() + " "
                           + (fromQueue.comparator() == reversed.comparator()) + " " + plain.comparator() + " "
                           + failure(() -> new java.util.PriorityQueue<>(Arrays.asList(1, null))));
        TimeZone saved = TimeZone.getDefault();
        TimeZone.setDefault(TimeZone.getTimeZone("America/New_York"));
        try {
            java.util.Date d = new java.util.Date(124, 2, 9, 22, 30, 15);
            StringBuilder sb = new StringBuilder(d + " " + d.getTimezoneOffset());
            d.setDate(10);
            d.setHours(2);
            sb.append(" | ").append(d).append(' ').append(d.getTimezoneOffset());
            d.setMonth(13);
            d.setYear(99);
            d.setMinutes(75);
            d.setSeconds(-1);
            sb.append(" | ").append(d).append(" | ").append(d.toGMTString()).append(" | ").append(new java.util.Date(1_000_000L).toGMTString());
            System.out.println(sb);
        } finally {
            TimeZone.setDefault(saved);
        }
    }

    static void unsigned() {
        String[][] ints = {{"4294967295", "10"}, {"4294967296", "10"}, {"+17", "10"}, {"-1", "10"}, {"ffffffff", "16"}, {"100000000", "16"},
                           {"", "10"}, {"zz", "36"}, {"12", "99"}};
        StringBuilder sb = new StringBuilder();
        for (String[] c : ints) sb.append(attempt(() -> Integer.parseUnsignedInt(c[0], Integer.parseInt(c[1])))).append(" | ");
        System.out.println(sb);
        String[][] longs = {{"18446744073709551615", "10"}, {"18446744073709551616", "10"},
                            {"ffffffffffffffff", "16"}, {"10000000000000000", "16"}, {"3w5e11264sgsf", "36"}, {"3w5e11264sgsg", "36"},
                            {"1234567890123456789x", "10"}, {"-0", "10"}, {"9223372036854775808", "10"}, {"7", "1"}};
        sb.setLength(0);
        for (String[] c : longs) sb.append(attempt(() -> Long.parseUnsignedLong(c[0], Integer.parseInt(c[1])))).append(" | ");
        System.out.println(sb);
        System.out.println(Integer.toUnsignedString(-1, 16) + " " + Integer.toUnsignedString(-2, 2) + " " + Integer.toUnsignedString(12345, 36) + " "
                           + Integer.toUnsignedString(-1, 99) + " " + Long.toUnsignedString(-1L, 36) + " " + Long.toUnsignedString(-1L, 10) + " "
                           + Long.toUnsignedString(Long.MIN_VALUE, 7) + " " + Long.toUnsignedString(255L, 16) + " "
                           + Long.toUnsignedString(-1L, 1) + " " + Integer.parseUnsignedInt("4000000000") + " "
                           + Long.parseUnsignedLong("18446744073709551615"));
        System.setProperty("limit.good", "0x10");
        System.setProperty("limit.bad", "ten");
        System.out.println(Long.getLong("limit.good", 5L) + " " + Long.getLong("limit.bad", 5L) + " " + Long.getLong("limit.none", Long.valueOf(6)) + " "
                           + Long.getLong("limit.bad", null) + " " + Long.getLong("", 7));
    }

    static void builders() {
        String text = "a\uD83D\uDE00b\uD83D\uDE01";
        StringBuilder sb = new StringBuilder(text);
        StringBuffer buf = new StringBuffer(text);
        System.out.println(sb.codePointCount(0, sb.length()) + " " + buf.codePointCount(1, 3) + " " + sb.codePointBefore(3) + " "
                           + sb.codePointBefore(2) + " " + buf.codePointBefore(1) + " " + sb.offsetByCodePoints(0, 2) + " " + buf.offsetByCodePoints(6, -2)
                           + " " + text.offsetByCodePoints(1, 1) + " " + text.offsetByCodePoints(0, 4));
        Object[] failures = {
            failure(() -> sb.codePointBefore(0)), failure(() -> sb.codePointBefore(7)), failure(() -> sb.codePointCount(2, 1)),
            failure(() -> sb.offsetByCodePoints(0, 5)), failure(() -> text.offsetByCodePoints(-1, 0)), failure(() -> buf.offsetByCodePoints(7, 0)),
        };
        System.out.println(Arrays.toString(failures));
        StringBuilder ins = new StringBuilder("[]");
        ins.insert(1, "hello world", 6, 11).insert(1, new char[] {'x', 'y', 'z'}, 1, 2).insert(0, (CharSequence) null, 1, 3);
        StringBuffer insBuf = new StringBuffer("()");
        insBuf.insert(1, new StringBuilder("abcdef"), 2, 4).insert(3, "!?".toCharArray(), 0, 2);
        System.out.println(ins + " " + insBuf);
        Object[] bad = {
            failure(() -> new StringBuilder("ab").insert(0, "xyz", 2, 1)),
            failure(() -> new StringBuilder("ab").insert(0, "xyz", 0, 4)), failure(() -> new StringBuilder("ab").insert(-1, new char[2], 0, 1)),
            failure(() -> new StringBuffer("ab").insert(0, new char[2], 1, 2)), failure(() -> new StringBuffer("ab").insert(0, new char[2], -1, 1)),
        };
        System.out.println(Arrays.toString(bad));
    }

    static void printing() throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        PrintStream ps = new PrintStream(bytes, true, "UTF-8");
        ps.printf(Locale.GERMANY, "%,.2f|%s|%tB%n", 1234567.891, true, new GregorianCalendar(2024, Calendar.MARCH, 1));
        ps.format(Locale.US, "%,d %e%n", 1234567, 0.000123);
        ps.printf((Locale) null, "%.3f%n", 2.5);
        ps.printf("%s-%d%n", "plain", 7);
        System.out.print(bytes.toString("UTF-8"));
        StringWriter sw = new StringWriter();
        PrintWriter pw = new PrintWriter(sw, true);
        pw.printf(Locale.ITALY, "%,.1f", 9876.54).format(Locale.US, " %,.1f", 9876.54);
        System.out.println(sw);
        ByteArrayOutputStream raw = new ByteArrayOutputStream();
        raw.write(new byte[] {0x41, (byte) 0xe9, 0x7a}, 0, 3);
        @SuppressWarnings("deprecation")
        String high = raw.toString(0x30) + "|" + raw.toString(0) + "|" + raw.toString(0x1ff);
        System.out.println(high.chars().mapToObj(c -> Integer.toHexString(c)).collect(Collectors.joining(",")));
        ByteArrayOutputStream auto = new ByteArrayOutputStream();
        PrintWriter flushing = new PrintWriter(auto, true);
        flushing.printf("no newline %d", 1);
        PrintWriter buffered = new PrintWriter(new ByteArrayOutputStream(), false);
        buffered.printf("kept %d", 2);
        System.out.println("autoflushed: " + auto.toString() + ", buffered: " + buffered.checkError());
    }

    static void files() throws IOException {
        File dir = Files.createTempDirectory("listing").toFile();
        try {
            for (String name : new String[] {"b.txt", "a.log", "c.txt"}) Files.write(new File(dir, name).toPath(), name.getBytes("UTF-8"));
            new File(dir, "sub.txt").mkdir();
            File[] txt = dir.listFiles(f -> f.isFile() && f.getName().endsWith(".txt"));
            Arrays.sort(txt);
            File[] all = dir.listFiles((java.io.FileFilter) null);
            System.out.println(Arrays.stream(txt).map(File::getName).collect(Collectors.toList()) + " " + all.length + " "
                               + new File(dir, "a.log").listFiles(f -> true) + " " + Arrays.toString(File.listRoots()));
            PrintStream ps = new PrintStream(new File(dir, "out.txt"), "ISO-8859-1");
            ps.print("caf\u00e9");
            ps.close();
            PrintWriter pw = new PrintWriter(new File(dir, "out16.txt"), "UTF-16BE");
            pw.print("\u00e9");
            pw.close();
            System.out.println(new File(dir, "out.txt").length() + " " + Arrays.toString(Files.readAllBytes(new File(dir, "out16.txt").toPath())) + " "
                               + attempt(() -> new PrintStream(new File(dir, "x"), "no-such-charset")));
        } finally {
            for (File f : dir.listFiles()) f.delete();
            dir.delete();
        }
    }

    static void calendars() {
        TimeZone utc = TimeZone.getTimeZone("UTC");
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.UK, new Locale("pt", "BR"), Locale.ROOT};
        StringBuilder sb = new StringBuilder();
        for (Locale l : locales) {
            Calendar c = Calendar.getInstance(utc, l);
            c.clear();
            c.set(2021, Calendar.JANUARY, 3);
            sb.append(l).append('=').append(c.getFirstDayOfWeek()).append('/').append(c.getMinimalDaysInFirstWeek()).append('/')
              .append(c.get(Calendar.WEEK_OF_YEAR)).append(' ');
        }
        System.out.println(sb);
        Calendar de = new GregorianCalendar(Locale.GERMANY);
        Calendar berlin = new GregorianCalendar(TimeZone.getTimeZone("Europe/Berlin"), Locale.US);
        berlin.setTimeInMillis(0);
        System.out.println(de.getFirstDayOfWeek() + " " + (de instanceof GregorianCalendar) + " " + berlin.get(Calendar.HOUR_OF_DAY) + " "
                           + berlin.getTimeZone().getID() + " " + Calendar.getInstance(Locale.UK).getMinimalDaysInFirstWeek() + " "
                           + (Math.abs(Calendar.getInstance(Locale.US).getTimeInMillis() - System.currentTimeMillis()) < 60_000));
        Calendar day = Calendar.getInstance(utc, Locale.US);
        day.clear();
        day.set(2024, Calendar.FEBRUARY, 29, 15, 0);
        int[][] asks = {{Calendar.MONTH, Calendar.LONG}, {Calendar.MONTH, Calendar.SHORT}, {Calendar.DAY_OF_WEEK, Calendar.LONG},
                        {Calendar.DAY_OF_WEEK, Calendar.SHORT_FORMAT}, {Calendar.AM_PM, Calendar.SHORT}, {Calendar.ERA, Calendar.LONG},
                        {Calendar.YEAR, Calendar.LONG}, {Calendar.MONTH, Calendar.LONG_STANDALONE}, {Calendar.MONTH, Calendar.ALL_STYLES},
                        {Calendar.MONTH, 3}, {Calendar.FIELD_COUNT, Calendar.SHORT}};
        sb.setLength(0);
        for (int[] a : asks) sb.append(attempt(() -> day.getDisplayName(a[0], a[1], Locale.US))).append(" | ");
        System.out.println(sb);
        sb.setLength(0);
        for (int[] a : asks) {
            sb.append(attempt(() -> {
                java.util.Map<String, Integer> names = day.getDisplayNames(a[0], a[1], Locale.US);
                return names == null ? null : new java.util.TreeMap<>(names);
            })).append(" | ");
        }
        System.out.println(sb + " " + attempt(() -> day.getDisplayName(Calendar.MONTH, Calendar.LONG, null)));
    }

    static void splitting() {
        String[][] cases = {{",", "a,b,,c,,"}, {",", ""}, {",", ",a"}, {"", "abc"}, {"x*", "axbxxc"}, {"(?=[A-Z])", "splitCamelCase"}, {"\\s+", " lead trail "}};
        StringBuilder sb = new StringBuilder();
        for (String[] c : cases) {
            Pattern p = Pattern.compile(c[0]);
            List<String> parts = p.splitAsStream(c[1]).collect(Collectors.toList());
            sb.append(parts.size()).append(parts).append(parts.equals(Arrays.asList(p.split(c[1])))).append(' ');
        }
        System.out.println(sb);
        StringBuilder mutable = new StringBuilder("p;q");
        java.util.stream.Stream<String> lazy = Pattern.compile(";").splitAsStream(mutable);
        mutable.append(";r");
        System.out.println(lazy.map(String::toUpperCase).collect(Collectors.joining("+")) + " "
                           + Pattern.compile(":").splitAsStream("k:v:w").skip(1).findFirst().get());
    }
}
