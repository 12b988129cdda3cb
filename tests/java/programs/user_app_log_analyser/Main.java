import java.io.StringReader;
import java.util.*;
import java.util.regex.*;

/**
 * A log analyser: parses an access log and an application log with named-group patterns, masks
 * secrets with lookbehind and appendReplacement, reads a metrics block with Scanner (delimiters,
 * locales, radix) and a legacy key list with StringTokenizer, and prints per-host and per-level
 * summaries in a fixed order. A PatternSyntaxException's message marks its index with a caret line
 * even when the index is the pattern's length, as Java 8 prints it (later JDKs leave that line out),
 * hence expected.out.
 */
public class Main {
    static final String ACCESS_LOG =
        "10.0.0.1 - alice [12/Mar/2024:10:15:32 +0100] \"GET /index.html HTTP/1.1\" 200 5120 0.012\n"
        + "10.0.0.2 - - [12/Mar/2024:10:15:33 +0100] \"POST /api/login?user=bob&password=hunter2 HTTP/1.1\" 401 87 0.150\n"
        + "192.168.1.77 - carol [12/Mar/2024:10:16:01 +0100] \"GET /img/logo.png HTTP/1.1\" 304 0 0.001\n"
        + "10.0.0.1 - alice [12/Mar/2024:10:16:05 +0100] \"GET /api/items?page=2&token=abc123 HTTP/1.1\" 200 20480 0.230\n"
        + "garbage line without structure\n"
        + "10.0.0.3 - - [12/Mar/2024:10:17:45 +0100] \"DELETE /api/items/42 HTTP/2.0\" 500 312 1.875\n"
        + "192.168.1.77 - carol [12/Mar/2024:10:18:00 +0100] \"GET /index.html HTTP/1.1\" 200 5120 0.010\n";

    static final String APP_LOG =
        "2024-03-12 10:15:32,001 INFO  [main] c.e.App - Started in 1532 ms\n"
        + "2024-03-12 10:15:33,150 WARN  [http-1] c.e.Auth - Failed login for user=bob ip=10.0.0.2 password=hunter2\n"
        + "2024-03-12 10:16:05,230 DEBUG [http-2] c.e.Items - page=2 size=50 took=230ms\n"
        + "2024-03-12 10:17:45,875 ERROR [http-3] c.e.Items - Delete failed: id=42 cause=java.sql.SQLException: lock timeout\n"
        + "2024-03-12 10:17:45,876 ERROR [http-3] c.e.Items - \tat com.example.Items.delete(Items.java:88)\n"
        + "2024-03-12 10:18:00,010 INFO  [http-1] c.e.App - card=4111-1111-1111-1111 charged EUR 19.99\n"
        + "2024-03-12 10:18:30,000 TRACE [sched] c.e.Jobs - tick\n";

    static final Pattern ACCESS = Pattern.compile(
        "^(?<ip>\\d{1,3}(?:\\.\\d{1,3}){3}) - (?<user>\\S+) \\[(?<day>\\d{2})/(?<mon>\\w{3})/(?<year>\\d{4}):(?<time>[\\d:]{8}) (?<zone>[+-]\\d{4})\\] "
        + "\"(?<method>[A-Z]+) (?<path>[^ ?\"]++)(?:\\?(?<query>[^ \"]*+))? HTTP/(?<ver>\\d\\.\\d)\" (?<status>\\d{3}) (?<bytes>\\d+) (?<secs>\\d+\\.\\d+)$",
        Pattern.MULTILINE);

    static final Pattern APP = Pattern.compile(
        "(?<date>\\d{4}-\\d{2}-\\d{2}) (?<time>\\d{2}:\\d{2}:\\d{2}),(?<ms>\\d{3}) (?<level>[A-Z]+)\\s+\\[(?<thread>[^\\]]+)\\] (?<logger>[\\w.]+) - (?<msg>.*)");

    static final class HostStats implements Comparable<HostStats> {
        final String host;
        int requests;
        long bytes;
        double seconds;
        final SortedMap<Integer, Integer> statuses = new TreeMap<>();

        HostStats(String host) {
            this.host = host;
        }

        @Override
        public int compareTo(HostStats o) {
            int c = Integer.compare(o.requests, requests);
            return c != 0 ? c : host.compareTo(o.host);
        }
    }

    static void accessLog() {
        System.out.println("== access log ==");
        Matcher m = ACCESS.matcher(ACCESS_LOG);
        Map<String, HostStats> hosts = new HashMap<>();
        int matched = 0;
        while (m.find()) {
            matched++;
            HostStats h = hosts.computeIfAbsent(m.group("ip"), HostStats::new);
            h.requests++;
            h.bytes += Long.parseLong(m.group("bytes"));
            h.seconds += Double.parseDouble(m.group("secs"));
            h.statuses.merge(Integer.valueOf(m.group("status")), 1, Integer::sum);
            System.out.printf("%-13s %-6s %-18s q=%-28s %s %s@%d-%d%n", m.group("ip"), m.group("method"), m.group("path"),
                m.group("query"), m.group("status"), m.group("day") + m.group("mon") + m.group("year"), m.start("path"), m.end("time"));
        }
        System.out.println("matched " + matched + " of " + ACCESS_LOG.split("\n").length + " lines");
        List<HostStats> sorted = new ArrayList<>(hosts.values());
        Collections.sort(sorted);
        for (HostStats h : sorted) {
            System.out.printf(Locale.ROOT, "%-14s req=%d bytes=%,d avg=%.4f statuses=%s%n", h.host, h.requests, h.bytes, h.seconds / h.requests, h.statuses);
        }
        try {
            m.reset("10.0.0.1 - x");
            m.group("ip");
        } catch (IllegalStateException e) {
            System.out.println("group before match: " + e.getMessage());
        }
        Matcher m2 = ACCESS.matcher(ACCESS_LOG);
        m2.find();
        try {
            m2.group("nosuch");
        } catch (IllegalArgumentException e) {
            System.out.println("unknown group: " + e.getMessage());
        }
    }

    static String mask(String line) {
        Pattern secret = Pattern.compile("(?<=password=|token=)[^&\\s]+|(?<=card=)(\\d{4})-(\\d{4})-(\\d{4})-(\\d{4})");
        Matcher m = secret.matcher(line);
        StringBuffer sb = new StringBuffer();
        while (m.find()) {
            if (m.group(1) != null) {
                m.appendReplacement(sb, "XXXX-XXXX-XXXX-$4");
            } else {
                m.appendReplacement(sb, Matcher.quoteReplacement("$" + stars(m.group().length())));
            }
        }
        m.appendTail(sb);
        return sb.toString();
    }

    static String stars(int n) {
        char[] c = new char[n];
        Arrays.fill(c, (char) 42);
        return new String(c);
    }

    static void appLog() {
        System.out.println("== app log ==");
        Map<String, List<String>> byLevel = new TreeMap<>();
        Map<String, Integer> threads = new LinkedHashMap<>();
        for (String line : APP_LOG.split("\\n")) {
            Matcher m = APP.matcher(line);
            if (!m.matches()) {
                System.out.println("unparsed: " + line);
                continue;
            }
            byLevel.computeIfAbsent(m.group("level"), k -> new ArrayList<>()).add(m.group("time") + "." + m.group("ms"));
            threads.merge(m.group("thread"), 1, Integer::sum);
            String msg = mask(m.group("msg"));
            System.out.println(m.group("level").charAt(0) + " " + m.group("logger") + ": " + msg);
        }
        System.out.println("levels " + byLevel);
        System.out.println("threads " + threads);
        Matcher kv = Pattern.compile("(\\w+)=(\\S+)").matcher(APP_LOG);
        Map<String, String> last = new TreeMap<>();
        while (kv.find()) {
            last.put(kv.group(1), kv.group(2));
        }
        System.out.println("key values " + last);
        String swapped = Pattern.compile("(?<k>\\w+)=(?<v>\\d+)").matcher("a=1 b=22 c=x d=333").replaceAll("${v}<-${k}");
        System.out.println("swapped " + swapped);
        System.out.println("replaceFirst " + "aaa bbb aaa".replaceFirst("(a+)", "[$1]") + " " + "x.y.z".replaceAll("\\.", "\\\\"));
        try {
            "abc".replaceAll("b", "$2");
        } catch (IndexOutOfBoundsException e) {
            System.out.println("bad group ref: " + e.getClass().getSimpleName() + " " + e.getMessage());
        }
        try {
            "abc".replaceAll("b", "${nope}");
        } catch (IllegalArgumentException e) {
            System.out.println("bad named ref: " + e.getMessage());
        }
    }

    static void regexCorners() {
        System.out.println("== regex corners ==");
        String[][] cases = {
            {"a++b", "aaab"}, {"a++a", "aaaa"}, {"(?i)hello", "HeLLo"}, {"(\\d+)(?=px)", "12px"}, {"(?<!\\$)\\b\\d+", "$12 34"},
            {"^\\s*$", "   "}, {"[a-z&&[^aeiou]]+", "rhythm"}, {"(a|ab)(c|bcd)(d*)", "abcd"}, {"\\p{Lu}\\p{Ll}+", "Zürich"},
            {"(?s)a.b", "a\nb"}, {"a.b", "a\nb"}, {"(\\w)\\1", "hello"}, {"x*", ""}, {"[\\w&&\\D]{3}", "ab1cde"},
            {"(?x) \\d+ # digits\n - \\d+", "12-34"}, {"\\Qa.b\\E+", "a.bbb"}, {"(?:ab){2,3}?", "ababab"},
        };
        for (String[] c : cases) {
            Matcher m = Pattern.compile(c[0]).matcher(c[1]);
            boolean matches = m.matches();
            m.reset();
            boolean found = m.find();
            System.out.println(c[0].replace("\n", "\\n") + " on " + c[1].replace("\n", "\\n") + ": matches=" + matches + " find="
                + (found ? "'" + m.group() + "'@" + m.start() + " groups=" + m.groupCount() : "none")
                + (found && m.groupCount() > 0 ? " g1=" + m.group(1) : ""));
        }
        String[] bad = {"(unclosed", "a{2,1}", "[z-a]", "*start", "x{3", "[abc"};
        for (String b : bad) {
            try {
                Pattern.compile(b);
                System.out.println("compiled " + b);
            } catch (PatternSyntaxException e) {
                System.out.println("syntax: " + e.getDescription() + " | index " + e.getIndex() + " | " + e.getPattern());
                System.out.println(e.getMessage());
            }
        }
        System.out.println("quote " + Pattern.quote("1+1=2") + " matches " + Pattern.matches(Pattern.quote("1+1=2"), "1+1=2"));
        Matcher region = Pattern.compile("^\\d+").matcher("ab123cd");
        region.region(2, 5);
        System.out.println("region lookingAt " + region.lookingAt() + " " + region.group() + " hitEnd " + region.hitEnd());
        region.useAnchoringBounds(false);
        region.reset().region(2, 5);
        System.out.println("non-anchoring " + region.lookingAt());
    }

    static void splits() {
        System.out.println("== split ==");
        String[] inputs = {"a,b,,c,,", ",a,,b", "", ",", "a", "a,b,c"};
        int[] limits = {0, -1, 1, 2, 10};
        for (String in : inputs) {
            StringBuilder sb = new StringBuilder("'" + in + "'");
            for (int lim : limits) {
                String[] parts = in.split(",", lim);
                sb.append(" L").append(lim).append('=').append(parts.length).append(Arrays.toString(parts));
            }
            System.out.println(sb);
        }
        System.out.println(Arrays.toString("abc".split("")) + " " + Arrays.toString("a1b22c333".split("\\d+")) + " "
            + Arrays.toString("a1b22c333".split("(?<=\\d)(?=\\D)")) + " " + Arrays.toString("  lead trail  ".split("\\s+")) + " "
            + Arrays.toString("x||y".split("\\|")) + " " + Arrays.toString(Pattern.compile(":").split("a:b:c", 2))
            + " " + Arrays.toString("boo:and:foo".split("o", -2)));
    }

    static void scanners() {
        System.out.println("== scanner ==");
        String metrics = "cpu=12,5;mem=1.024,75;disk=7;hex=ff;bin=1011;name=web-01;ok=true;big=123456789012345678901234";
        Scanner sc = new Scanner(metrics).useDelimiter("[;=]").useLocale(Locale.GERMANY);
        while (sc.hasNext()) {
            String key = sc.next();
            String desc;
            if (key.equals("hex") && sc.hasNextInt(16)) {
                desc = "int16 " + sc.nextInt(16);
            } else if (key.equals("bin") && sc.hasNextInt(2)) {
                desc = "int2 " + sc.nextInt(2);
            } else if (sc.hasNextInt()) {
                desc = "int " + sc.nextInt();
            } else if (sc.hasNextBigInteger()) {
                desc = "bigint " + sc.nextBigInteger();
            } else if (sc.hasNextDouble()) {
                desc = "double " + sc.nextDouble();
            } else if (sc.hasNextBoolean()) {
                desc = "bool " + sc.nextBoolean();
            } else {
                desc = "text " + sc.next();
            }
            System.out.println(key + " -> " + desc);
        }
        Scanner lines = new Scanner(new StringReader("first line\nsecond 42 line\n\nlast"));
        int n = 0;
        while (lines.hasNextLine()) {
            System.out.println("line " + (++n) + ": [" + lines.nextLine() + "]");
        }
        Scanner us = new Scanner("1,234 5.5e2 -7 abc").useLocale(Locale.US);
        System.out.println("us " + us.nextInt() + " " + us.nextDouble() + " " + us.nextLong());
        try {
            us.nextInt();
        } catch (InputMismatchException e) {
            System.out.println("mismatch: " + e.getMessage() + " then " + us.next());
        }
        try {
            us.next();
        } catch (NoSuchElementException e) {
            System.out.println("exhausted: " + e.getClass().getName());
        }
        Scanner found = new Scanner("order #123 shipped; order #456 pending");
        System.out.println("findInLine " + found.findInLine("#(\\d+)") + " group " + found.match().group(1) + " rest [" + found.nextLine() + "]");
        Scanner fw = new Scanner("a1b2c3");
        System.out.println("findWithinHorizon " + fw.findWithinHorizon("\\d", 0) + fw.findWithinHorizon("[a-z]\\d", 3));
    }

    static void tokenizers() {
        System.out.println("== tokenizer ==");
        StringTokenizer st = new StringTokenizer("key1=val1; key2 = val2;;key3=", ";= ", true);
        StringBuilder sb = new StringBuilder();
        System.out.println("count " + st.countTokens());
        while (st.hasMoreTokens()) {
            sb.append('<').append(st.nextToken()).append('>');
        }
        System.out.println(sb);
        StringTokenizer st2 = new StringTokenizer("a b\tc\nd");
        System.out.print(st2.countTokens() + ":");
        while (st2.hasMoreElements()) {
            System.out.print(" " + st2.nextElement());
        }
        System.out.println();
        StringTokenizer st3 = new StringTokenizer("x,y;z", ",");
        System.out.println(st3.nextToken() + " then switch " + st3.nextToken(";") + " " + st3.nextToken());
        try {
            st3.nextToken();
        } catch (NoSuchElementException e) {
            System.out.println("no more tokens: " + e.getClass().getSimpleName());
        }
    }

    public static void main(String[] args) {
        accessLog();
        appLog();
        regexCorners();
        splits();
        scanners();
        tokenizers();
    }
}
