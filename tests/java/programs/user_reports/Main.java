import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.math.BigDecimal;
import java.math.RoundingMode;
import java.time.DayOfWeek;
import java.time.Duration;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.Month;
import java.time.OffsetDateTime;
import java.time.Period;
import java.time.YearMonth;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeParseException;
import java.time.format.FormatStyle;
import java.time.temporal.ChronoUnit;
import java.time.temporal.TemporalAdjusters;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.IntSummaryStatistics;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Optional;
import java.util.TreeMap;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Collectors;
import java.util.stream.IntStream;

// A report over a server's access log, the kind of program written first: lines parsed with
// regular expressions, times with java.time, totals grouped with collectors and printed as a
// formatted table, and the record type inspected with reflection.
public class Main {
    static final String LOG =
        "2024-02-28T23:59:58Z GET /index.html 200 5120 12ms user=ann\n"
        + "2024-02-29T00:00:03Z POST /api/orders 201 312 250ms user=bob\n"
        + "2024-02-29T00:01:17Z GET /api/orders/17 404 0 3ms user=ann\n"
        + "bad line here\n"
        + "2024-02-29T08:30:00Z GET /static/app.js 200 1048576 1200ms user=-\n"
        + "2024-02-29T13:45:10Z DELETE /api/orders/17 500 87 45ms user=carl\n"
        + "2024-03-01T00:00:00Z GET /index.html 304 0 1ms user=ann\n";

    static final Pattern LINE = Pattern.compile(
        "^(?<time>\\S+) (?<method>GET|POST|PUT|DELETE) (?<path>/\\S*) (?<status>\\d{3}) (?<bytes>\\d+) (?<ms>\\d+)ms user=(?<user>[\\w-]+)$");

    public static final class Request {
        public final Instant time;
        public final String method;
        public final String path;
        public final int status;
        public final long bytes;
        private final Duration elapsed;
        final String user;
        static int parsed;

        Request(Instant time, String method, String path, int status, long bytes, Duration elapsed, String user) {
            this.time = time;
            this.method = method;
            this.path = path;
            this.status = status;
            this.bytes = bytes;
            this.elapsed = elapsed;
            this.user = user;
            parsed++;
        }
        public Duration getElapsed() { return elapsed; }
        public boolean isError() { return status >= 400; }
        public Optional<String> getUser() { return user.equals("-") ? Optional.empty() : Optional.of(user); }
    }

    public static void main(String[] args) throws Exception {
        List<Request> requests = new ArrayList<>();
        int lineNo = 0;
        for (String line : LOG.split("\n")) {
            lineNo++;
            Matcher m = LINE.matcher(line);
            if (!m.matches()) {
                System.out.printf("line %d: cannot parse %s%n", lineNo, '"' + line + '"');
                continue;
            }
            requests.add(new Request(Instant.parse(m.group("time")), m.group("method"), m.group("path"), Integer.parseInt(m.group("status")),
                                     Long.parseLong(m.group("bytes")), Duration.ofMillis(Long.parseLong(m.group("ms"))), m.group("user")));
        }
        table(requests);
        times(requests);
        regex();
        numbers();
        reflection();
    }

    static void table(List<Request> requests) {
        System.out.println(String.format("%-8s|%-20s|%6s|%12s|%10s", "METHOD", "PATH", "STATUS", "BYTES", "TIME"));
        System.out.println(String.join("", java.util.Collections.nCopies(60, "-")));
        for (Request r : requests) {
            System.out.println(String.format(Locale.US, "%-8s|%-20.20s|%6d|%,12d|%10s", r.method, r.path, r.status, r.bytes, r.getElapsed()));
        }
        Map<String, Long> byUser = requests.stream().collect(
            Collectors.groupingBy(r -> r.getUser().orElse("(anonymous)"), TreeMap::new, Collectors.summingLong(r -> r.bytes)));
        Map<Boolean, List<String>> errors = requests.stream().collect(
            Collectors.partitioningBy(Request::isError, Collectors.mapping(r -> r.status + " " + r.path, Collectors.toList())));
        Map<Integer, Long> classes = requests.stream().collect(Collectors.groupingBy(r -> r.status / 100 * 100, LinkedHashMap::new, Collectors.counting()));
        IntSummaryStatistics ms = requests.stream().mapToInt(r -> (int) r.getElapsed().toMillis()).summaryStatistics();
        System.out.println(byUser + " " + errors.get(true) + " " + classes + " " + ms);
        System.out.println(requests.stream().max(Comparator.comparing(Request::getElapsed)).map(r -> r.path).orElse("none") + " "
                           + requests.stream().map(r -> r.method).distinct().sorted(Comparator.reverseOrder()).collect(Collectors.joining(",", "<", ">"))
                           + " " + requests.stream().mapToLong(r -> r.bytes).average().getAsDouble());
        System.out.println(String.format("%08.3f|%+d|%x|%o|%e|%.0f|%10.4s|%-6b|%c|%%|%h|%S", Math.PI, 42, 255, 8, 12345.678, 2.5, "truncate", true,
                                         'z', "hi", "upper"));
        System.out.println(String.format(Locale.GERMANY, "%,.2f %,d", 1234567.891, 9876543) + " "
                           + String.format("%(,.2f", -1234.5) + " "
                           + String.format("%1$s %1$s %2$s %<s", "a", "b") + " " + String.format("%tY-%<tm-%<td", LocalDate.of(2024, 2, 29)));
    }

    static void times(List<Request> requests) {
        ZoneId berlin = ZoneId.of("Europe/Berlin");
        ZoneId ny = ZoneId.of("America/New_York");
        Request first = requests.get(0);
        Request last = requests.get(requests.size() - 1);
        System.out.println(first.time.atZone(berlin) + " " + first.time.atZone(ny).format(DateTimeFormatter.RFC_1123_DATE_TIME) + " "
                           + Duration.between(first.time, last.time) + " " + ChronoUnit.MINUTES.between(first.time, last.time));
        Map<LocalDate, Long> perDay = requests.stream().collect(
            Collectors.groupingBy(r -> r.time.atZone(ZoneOffset.UTC).toLocalDate(), TreeMap::new, Collectors.counting()));
        System.out.println(perDay + " " + LocalDate.of(2024, 2, 29).isLeapYear() + " " + LocalDate.of(2024, 2, 29).plusYears(1) + " "
                           + YearMonth.of(2024, 2).lengthOfMonth() + " " + LocalDate.of(2024, 2, 29).with(TemporalAdjusters.next(DayOfWeek.MONDAY))
                           + " " + LocalDate.of(2024, 1, 31).plusMonths(1) + " " + Period.between(LocalDate.of(1990, 5, 17), LocalDate.of(2024, 2, 29)));
        DateTimeFormatter f = DateTimeFormatter.ofPattern("EEEE d MMMM uuuu, HH:mm", Locale.US);
        LocalDateTime ldt = LocalDateTime.of(2024, Month.MARCH, 31, 1, 30);
        ZonedDateTime beforeJump = ldt.atZone(berlin);
        System.out.println(f.format(ldt) + " " + beforeJump + " " + beforeJump.plusHours(1) + " " + ldt.plusHours(1).atZone(berlin) + " "
                           + ZonedDateTime.of(LocalDateTime.of(2024, 10, 27, 2, 30), berlin).withLaterOffsetAtOverlap());
        System.out.println(DateTimeFormatter.ISO_WEEK_DATE.format(LocalDate.of(2024, 12, 30)) + " " + LocalDate.of(2024, 3, 1).getDayOfYear() + " "
                           + LocalTime.of(23, 59).plusMinutes(2) + " " + OffsetDateTime.of(ldt, ZoneOffset.ofHoursMinutes(5, 30)).toInstant() + " "
                           + DateTimeFormatter.ofLocalizedDate(FormatStyle.MEDIUM).withLocale(Locale.US).format(ldt) + " "
                           + Instant.ofEpochSecond(1_700_000_000L, 123_000_000) + " " + Duration.ofSeconds(93_784, 5_000_000));
        for (String text : new String[] {"2024-02-30", "2023-02-29", "24-1-1", "2024-13-01"}) {
            try {
                System.out.println(LocalDate.parse(text));
            } catch (DateTimeParseException e) {
                System.out.println(e.getMessage());
            }
        }
    }

    static void regex() {
        String text = "Call 555-1234 or (555) 987-6543; email ann@example.com, BOB@Example.ORG.";
        Matcher phones = Pattern.compile("\\(?(\\d{3})\\)?[ -]?(\\d{3})-(\\d{4})|(\\d{3})-(\\d{4})").matcher(text);
        List<String> found = new ArrayList<>();
        while (phones.find()) found.add(phones.group() + "@" + phones.start());
        Pattern mail = Pattern.compile("([a-z]+)@([a-z]+)\\.(com|org)", Pattern.CASE_INSENSITIVE);
        StringBuffer sb = new StringBuffer();
        Matcher mm = mail.matcher(text);
        while (mm.find()) mm.appendReplacement(sb, mm.group(1).toLowerCase() + " at \\$" + mm.group(2).length());
        mm.appendTail(sb);
        System.out.println(found + " " + sb);
        System.out.println("a1b22c333".replaceAll("(\\d+)", "<$1>") + " " + Arrays.toString("one, two,,three ,".split("\\s*,\\s*")) + " "
                           + Arrays.toString("a:b:c".split(":", 2)) + " " + "AbcDef".matches("(?i)abcdef") + " "
                           + Pattern.compile("(?m)^\\w").matcher("x\ny\nz").replaceAll("#") .replace("\n", "/") + " "
                           + Pattern.quote("1+1") + " " + "x.y.z".replaceFirst("\\.", "!") + " "
                           + Pattern.compile("(a)(b)?").matcher("a").replaceAll("[$1|$2]"));
        Matcher named = Pattern.compile("(?<key>\\w+)=(?<value>[^;]*)").matcher("host=example;port=80;empty=");
        Map<String, String> kv = new LinkedHashMap<>();
        while (named.find()) kv.put(named.group("key"), named.group("value"));
        System.out.println(kv + " " + Pattern.compile(",").splitAsStream("p,q,r").map(String::toUpperCase).collect(Collectors.toList()) + " "
                           + Pattern.compile("\\d+").asPredicate().test("abc12") + " " + "tab\tsep  spaces".split("\\s+").length);
        try {
            Pattern.compile("(unclosed[");
        } catch (java.util.regex.PatternSyntaxException e) {
            System.out.println(e.getDescription() + " at " + e.getIndex());
        }
    }

    static void numbers() {
        BigDecimal price = new BigDecimal("19.99");
        BigDecimal total = price.multiply(BigDecimal.valueOf(3)).multiply(new BigDecimal("1.0825")).setScale(2, RoundingMode.HALF_EVEN);
        System.out.println(total + " " + total.toPlainString() + " " + new BigDecimal("1E+3").toPlainString() + " " + new BigDecimal("1E+3") + " "
                           + BigDecimal.ONE.divide(new BigDecimal("3"), 10, RoundingMode.HALF_UP) + " " + new BigDecimal("2.50").stripTrailingZeros()
                           + " " + 0.1 + 0.2 + " " + (0.1 + 0.2) + " " + (float) 0.1 + " " + 1e-5 + " " + 123456789.0 + " " + 1e21 + " " + (1.0 / 0));
        System.out.println(IntStream.rangeClosed(1, 5).mapToObj(i -> String.format("%5.2f%%", 100.0 / i)).collect(Collectors.joining(" ")) + " "
                           + Integer.toBinaryString(-8 >>> 28) + " " + Long.toHexString(Double.doubleToLongBits(-0.0)) + " "
                           + Integer.parseInt("-7f", 16) + " " + Integer.toString(255, 36) + " " + Math.round(-2.5) + " " + Math.round(2.5) + " "
                           + Math.floorMod(-7, 3) + " " + (-7 % 3) + " " + Integer.MAX_VALUE + 1 + " " + (Integer.MAX_VALUE + 1) + " "
                           + Double.compare(0.0, -0.0) + " " + Float.MIN_VALUE + " " + Double.toString(100.0) + " " + (long) 1e19);
    }

    static void reflection() throws Exception {
        List<String> fields = new ArrayList<>();
        for (Field f : Request.class.getDeclaredFields()) fields.add(Modifier.toString(f.getModifiers()) + " " + f.getType().getSimpleName() + " " + f.getName());
        fields.sort(null);
        List<String> methods = new ArrayList<>();
        for (Method m : Request.class.getMethods()) if (m.getDeclaringClass() == Request.class) methods.add(m.getName() + ":" + m.getGenericReturnType().getTypeName());
        methods.sort(null);
        System.out.println(fields);
        System.out.println(methods + " " + Modifier.toString(Request.class.getModifiers()) + " " + Request.class.getName() + " "
                           + Request.class.getSimpleName() + " " + Request.class.getEnclosingClass().getName() + " " + Request.parsed);
        Request r = (Request) Request.class.getDeclaredConstructors()[0].newInstance(Instant.EPOCH, "GET", "/", 200, 1L, Duration.ZERO, "-");
        Field status = Request.class.getField("status");
        Field user = Request.class.getDeclaredField("user");
        System.out.println(status.getInt(r) + " " + user.get(r) + " " + Request.class.getMethod("getUser").invoke(r) + " "
                           + Request.class.getMethod("isError").invoke(r) + " " + Request.parsed);
        try {
            status.setInt(r, 500);
        } catch (IllegalAccessException e) {
            System.out.println("IllegalAccessException " + (e.getMessage() != null));
        }
        try {
            Request.class.getMethod("getElapsed").invoke(null);
        } catch (NullPointerException e) {
            System.out.println("NullPointerException on a static call of an instance method");
        }
    }
}
