import java.time.*;
import java.time.format.DateTimeFormatter;
import java.time.temporal.*;
import java.util.*;
import java.util.function.*;
import java.util.regex.*;
import java.util.stream.*;

/** A web-server log analyser and a shift planner: regular expressions and java.time in pipelines. */
public class Main {
    static final Pattern LINE = Pattern.compile(
            "(?<ip>\\d{1,3}(?:\\.\\d{1,3}){3}) - (?<user>\\S+) \\[(?<time>[^\\]]+)\\] \"(?<method>[A-Z]+) (?<path>\\S+) HTTP/1\\.[01]\" (?<status>\\d{3}) (?<bytes>\\d+|-)(?: (?<ms>\\d+)ms)?");
    static final DateTimeFormatter STAMP = DateTimeFormatter.ofPattern("dd/MMM/yyyy:HH:mm:ss Z", Locale.ENGLISH);

    static final class Hit {
        final String ip, user, method, path; final ZonedDateTime time; final int status; final long bytes; final OptionalLong millis;
        Hit(Matcher m) {
            ip = m.group("ip"); user = m.group("user"); method = m.group("method"); path = m.group("path");
            time = ZonedDateTime.parse(m.group("time"), STAMP);
            status = Integer.parseInt(m.group("status"));
            bytes = m.group("bytes").equals("-") ? 0 : Long.parseLong(m.group("bytes"));
            millis = m.group("ms") == null ? OptionalLong.empty() : OptionalLong.of(Long.parseLong(m.group("ms")));
        }
        String section() { int i = path.indexOf('/', 1); return i < 0 ? path : path.substring(0, i); }
    }

    static List<String> logLines() {
        String[] paths = {"/index.html", "/api/users", "/api/users/42", "/static/app.js", "/api/orders", "/login", "/static/app.css"};
        String[] users = {"-", "alice", "bob", "-", "carol"};
        int[] statuses = {200, 200, 200, 304, 404, 500, 200, 302};
        List<String> out = new ArrayList<>();
        ZonedDateTime t = ZonedDateTime.of(2023, 3, 25, 22, 58, 0, 0, ZoneOffset.ofHours(1));
        for (int i = 0; i < 60; i++) {
            t = t.plusSeconds(37 + (i * 53) % 400);
            String ms = i % 4 == 3 ? "" : " " + (5 + (i * 29) % 300) + "ms";
            String bytes = i % 9 == 4 ? "-" : String.valueOf(200 + (i * 7919) % 20000);
            out.add(String.format("10.0.%d.%d - %s [%s] \"%s %s HTTP/1.1\" %d %s%s", i % 3, 10 + i % 7, users[i % users.length],
                    t.format(STAMP), i % 5 == 1 ? "POST" : "GET", paths[(i * 3) % paths.length], statuses[i % statuses.length], bytes, ms));
            if (i % 17 == 0) out.add("garbage line " + i);
        }
        return out;
    }

    static void logs() {
        List<String> raw = logLines();
        System.out.println(raw.get(0));
        Map<Boolean, List<String>> parsedOrNot = raw.stream().collect(Collectors.partitioningBy(l -> LINE.matcher(l).matches()));
        System.out.println("unparsed " + parsedOrNot.get(false));
        List<Hit> hits = parsedOrNot.get(true).stream().map(LINE::matcher).filter(Matcher::matches).map(Hit::new).collect(Collectors.toList());

        System.out.println("status " + hits.stream().collect(Collectors.groupingBy(h -> h.status, TreeMap::new, Collectors.counting())));
        System.out.println("classes " + hits.stream().collect(Collectors.groupingBy(h -> h.status / 100 + "xx", TreeMap::new,
                Collectors.mapping(h -> h.path, Collectors.toCollection(TreeSet::new)))));
        Map<String, LongSummaryStatistics> bySection = hits.stream().collect(Collectors.groupingBy(Hit::section, TreeMap::new,
                Collectors.summarizingLong(h -> h.bytes)));
        bySection.forEach((k, v) -> System.out.println(String.format("  %-12s n=%2d sum=%7d avg=%9.2f max=%6d", k, v.getCount(), v.getSum(), v.getAverage(), v.getMax())));
        System.out.println("per hour " + hits.stream().collect(Collectors.groupingBy(h -> h.time.truncatedTo(ChronoUnit.HOURS).toLocalTime(),
                TreeMap::new, Collectors.counting())));
        System.out.println("per day " + hits.stream().collect(Collectors.groupingBy(h -> h.time.getDayOfWeek(), () -> new EnumMap<>(DayOfWeek.class),
                Collectors.mapping(h -> h.user, Collectors.toCollection(TreeSet::new)))));
        OptionalDouble meanMs = hits.stream().map(h -> h.millis).filter(OptionalLong::isPresent).mapToLong(OptionalLong::getAsLong).average();
        System.out.println(String.format("mean %.3f ms, untimed %d", meanMs.getAsDouble(), hits.stream().filter(h -> !h.millis.isPresent()).count()));
        List<String> slowest = hits.stream().filter(h -> h.millis.isPresent())
                .sorted(Comparator.comparingLong((Hit h) -> h.millis.getAsLong()).reversed().thenComparing(h -> h.time))
                .limit(3).map(h -> h.path + "@" + h.time.toLocalTime() + "/" + h.millis.getAsLong()).collect(Collectors.toList());
        System.out.println("slowest " + slowest);
        Duration span = Duration.between(hits.get(0).time, hits.get(hits.size() - 1).time);
        System.out.println("span " + span + " " + span.toMinutes() + "min, first " + hits.get(0).time + " last " + hits.get(hits.size() - 1).time
                .withZoneSameInstant(ZoneId.of("UTC")));
        Map<String, Optional<Hit>> lastByUser = hits.stream().filter(h -> !h.user.equals("-"))
                .collect(Collectors.groupingBy(h -> h.user, TreeMap::new, Collectors.maxBy(Comparator.comparing(h -> h.time))));
        lastByUser.forEach((u, h) -> System.out.println("  last " + u + " " + h.map(x -> x.time.format(DateTimeFormatter.ISO_OFFSET_DATE_TIME)).orElse("?")));
        List<Duration> gaps = IntStream.range(1, hits.size()).mapToObj(i -> Duration.between(hits.get(i - 1).time, hits.get(i).time))
                .collect(Collectors.toList());
        System.out.println("gaps max " + gaps.stream().max(Comparator.naturalOrder()).get() + " total " + gaps.stream().reduce(Duration.ZERO, Duration::plus)
                + " over 5min " + gaps.stream().filter(g -> g.compareTo(Duration.ofMinutes(5)) > 0).count());
        String ipsByTraffic = hits.stream().collect(Collectors.groupingBy(h -> h.ip, Collectors.summingLong(h -> h.bytes))).entrySet().stream()
                .sorted(Map.Entry.<String, Long>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey()))
                .limit(4).map(e -> e.getKey() + ":" + e.getValue()).collect(Collectors.joining(" "));
        System.out.println("top ips " + ipsByTraffic);
        Pattern idInPath = Pattern.compile("/(\\d+)$");
        System.out.println("ids " + hits.stream().map(h -> idInPath.matcher(h.path)).filter(Matcher::find).map(m -> m.group(1)).distinct().collect(Collectors.toList())
                + " rewritten " + hits.stream().limit(3).map(h -> h.path.replaceAll("/(\\w+)\\.(\\w+)$", "/$2/$1")).collect(Collectors.toList()));
    }

    static void shifts() {
        LocalDate start = LocalDate.of(2024, 2, 26);
        List<LocalDate> days = Stream.iterate(start, d -> d.plusDays(1)).limit(14).collect(Collectors.toList());
        Predicate<LocalDate> weekend = d -> d.getDayOfWeek() == DayOfWeek.SATURDAY || d.getDayOfWeek() == DayOfWeek.SUNDAY;
        Set<LocalDate> holidays = new HashSet<>(Arrays.asList(LocalDate.of(2024, 3, 1), LocalDate.of(2024, 3, 8)));
        List<LocalDate> workdays = days.stream().filter(weekend.negate().and(d -> !holidays.contains(d))).collect(Collectors.toList());
        System.out.println("workdays " + workdays.size() + " " + workdays.stream().map(d -> d.format(DateTimeFormatter.ofPattern("EEE d MMM", Locale.ENGLISH)))
                .collect(Collectors.joining(", ")));
        List<String> staff = Arrays.asList("ann", "bo", "cid");
        Map<String, List<LocalDate>> roster = IntStream.range(0, workdays.size()).boxed()
                .collect(Collectors.groupingBy(i -> staff.get(i % staff.size()), TreeMap::new, Collectors.mapping(workdays::get, Collectors.toList())));
        System.out.println("roster " + roster);
        Map<YearMonth, Long> perMonth = workdays.stream().collect(Collectors.groupingBy(YearMonth::from, TreeMap::new, Collectors.counting()));
        System.out.println("per month " + perMonth + " leap " + perMonth.keySet().stream().map(ym -> ym + ":" + ym.isLeapYear() + ":" + ym.lengthOfMonth()).collect(Collectors.toList()));
        List<TemporalAdjuster> adjusters = Arrays.asList(TemporalAdjusters.firstDayOfNextMonth(), TemporalAdjusters.lastInMonth(DayOfWeek.FRIDAY),
                TemporalAdjusters.next(DayOfWeek.MONDAY), TemporalAdjusters.dayOfWeekInMonth(2, DayOfWeek.TUESDAY), TemporalAdjusters.ofDateAdjuster(d -> d.plusWeeks(2)));
        System.out.println("adjusted " + adjusters.stream().map(start::with).collect(Collectors.toList()));
        LocalTime open = LocalTime.of(8, 30);
        List<LocalTime> slots = Stream.iterate(open, t -> t.plusMinutes(45)).limit(20).filter(t -> t.isBefore(LocalTime.of(17, 0)))
                .collect(Collectors.toList());
        System.out.println("slots " + slots.size() + " " + slots.get(slots.size() - 1) + " lunch-free " + slots.stream()
                .filter(t -> t.isBefore(LocalTime.NOON) || !t.isBefore(LocalTime.of(13, 0))).map(LocalTime::toString).collect(Collectors.joining(" ")));
        Period p = Period.between(LocalDate.of(2020, 2, 29), LocalDate.of(2024, 2, 28));
        System.out.println("period " + p + " " + p.toTotalMonths() + " days between " + ChronoUnit.DAYS.between(LocalDate.of(2020, 2, 29), LocalDate.of(2024, 2, 28))
                + " weeks " + days.stream().collect(Collectors.groupingBy(d -> d.get(IsoFields.WEEK_OF_WEEK_BASED_YEAR), TreeMap::new, Collectors.counting())));
        ZonedDateTime meeting = ZonedDateTime.of(LocalDateTime.of(2024, 3, 31, 1, 30), ZoneId.of("Europe/Berlin"));
        System.out.println("dst " + Stream.iterate(meeting, z -> z.plusHours(1)).limit(3).map(z -> z.toLocalTime() + z.getOffset().toString())
                .collect(Collectors.toList()) + " " + meeting.plusDays(1) + " " + Duration.between(meeting, meeting.plusDays(1)));
        Map<Boolean, Long> early = Stream.of("07:59", "08:00", "12:30", "23:59:59").map(LocalTime::parse)
                .collect(Collectors.partitioningBy(t -> t.isBefore(open), Collectors.counting()));
        System.out.println("early " + early + " instant " + Instant.ofEpochSecond(1_700_000_000L).plus(Duration.ofMillis(1500)) + " "
                + Stream.of(Instant.EPOCH, Instant.parse("2024-01-01T00:00:00Z")).map(i -> i.atZone(ZoneOffset.UTC).getYear()).collect(Collectors.toList()));
    }

    public static void main(String[] args) {
        logs();
        shifts();
    }
}
