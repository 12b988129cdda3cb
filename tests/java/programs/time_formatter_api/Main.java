import java.text.FieldPosition;
import java.text.Format;
import java.text.ParseException;
import java.text.ParsePosition;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalTime;
import java.time.OffsetTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.chrono.IsoChronology;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeFormatterBuilder;
import java.time.format.DateTimeParseException;
import java.time.format.FormatStyle;
import java.time.temporal.ChronoField;
import java.time.temporal.TemporalAccessor;
import java.time.zone.ZoneRules;
import java.time.zone.ZoneRulesException;
import java.time.zone.ZoneRulesProvider;
import java.util.Collections;
import java.util.NavigableMap;
import java.util.Set;
import java.util.TreeMap;

/** Formatter API beyond format and parse: positions, java.text.Format, parse queries, overrides, providers. */
public class Main {
    static void line(String name, Object value) {
        System.out.println(name + ": " + value);
    }

    interface Action {
        Object run() throws Exception;
    }

    static String attempt(Action action) {
        try {
            return String.valueOf(action.run());
        } catch (DateTimeParseException ex) {
            return ex.getClass().getName() + ": " + ex.getMessage() + " at " + ex.getErrorIndex();
        } catch (ParseException ex) {
            return ex.getClass().getName() + ": " + ex.getMessage() + " at " + ex.getErrorOffset();
        } catch (Exception ex) {
            return ex.getClass().getName() + ": " + ex.getMessage();
        }
    }

    public static void main(String[] args) {
        positions();
        reducedFromDate();
        classicFormat();
        parseQueries();
        overrides();
        providers();
    }

    static void positions() {
        DateTimeFormatter f = DateTimeFormatter.ofPattern("uuuu-MM-dd");
        String[][] cases = {{"x2024-02-29 rest", "1"}, {"2024-02-30", "0"}, {"2024-0x-01", "0"}};
        for (final String[] c : cases) {
            line("parse at " + c[1] + " '" + c[0] + "'", attempt(() -> {
                ParsePosition pos = new ParsePosition(Integer.parseInt(c[1]));
                TemporalAccessor t = f.parse(c[0], pos);
                return LocalDate.from(t) + " index " + pos.getIndex() + " error " + pos.getErrorIndex();
            }));
            line("unresolved at " + c[1] + " '" + c[0] + "'", attempt(() -> {
                ParsePosition pos = new ParsePosition(Integer.parseInt(c[1]));
                TemporalAccessor t = f.parseUnresolved(c[0], pos);
                return (t == null ? "null" : t.getLong(ChronoField.YEAR) + "/" + t.getLong(ChronoField.MONTH_OF_YEAR)
                        + "/" + t.getLong(ChronoField.DAY_OF_MONTH) + " " + t.isSupported(ChronoField.EPOCH_DAY))
                        + " index " + pos.getIndex() + " error " + pos.getErrorIndex();
            }));
        }
        // A start past the end of the text is out of bounds (the messages are the string's own).
        line("parse past the end", attempt(() -> f.parse("ab", new ParsePosition(5))).split(":")[0]);
        line("unresolved past the end", attempt(() -> f.parseUnresolved("ab", new ParsePosition(5))).split(":")[0]);
    }

    static void reducedFromDate() {
        DateTimeFormatter f = new DateTimeFormatterBuilder()
                .appendValueReduced(ChronoField.YEAR, 2, 2, LocalDate.of(1950, 6, 1)).appendPattern("-MM-dd")
                .toFormatter();
        StringBuilder sb = new StringBuilder(f.toString());
        for (String text : new String[] {"49-01-01", "50-01-01", "99-12-31"}) {
            sb.append(' ').append(LocalDate.parse(text, f));
        }
        line("reduced from a date", sb + " " + f.format(LocalDate.of(2003, 4, 5)) + " "
                + attempt(() -> new DateTimeFormatterBuilder().appendValueReduced(ChronoField.YEAR, 2, 2,
                (java.time.chrono.ChronoLocalDate) null)));
    }

    static void classicFormat() {
        Format format = DateTimeFormatter.ofPattern("uuuu-MM-dd").toFormat();
        line("format", format.format(LocalDate.of(2020, 1, 31)));
        StringBuffer buf = new StringBuffer("on ");
        FieldPosition fp = new FieldPosition(0);
        format.format(LocalDate.of(1999, 12, 31), buf, fp);
        line("format buffer", buf + " " + fp.getBeginIndex() + "-" + fp.getEndIndex());
        line("format not temporal", attempt(() -> format.format("2020-01-01")));
        line("format missing field", attempt(() -> format.format(LocalTime.NOON)));
        line("parseObject", attempt(() -> LocalDate.from((TemporalAccessor) format.parseObject("2020-02-29"))));
        line("parseObject error", attempt(() -> format.parseObject("2020-02-30")));
        line("parseObject bad text", attempt(() -> format.parseObject("2020-0")));
        ParsePosition pos = new ParsePosition(3);
        Object parsed = format.parseObject("on 2021-03-04!", pos);
        line("parseObject position", LocalDate.from((TemporalAccessor) parsed) + " " + pos.getIndex());
        ParsePosition bad = new ParsePosition(0);
        line("parseObject position error", format.parseObject("2021-x", bad) + " " + bad.getIndex() + " "
                + bad.getErrorIndex());
        Format query = DateTimeFormatter.ISO_LOCAL_DATE.toFormat(LocalDate::from);
        line("parseObject query", attempt(() -> {
            Object o = query.parseObject("2022-07-01");
            return o.getClass().getName() + " " + o;
        }));
    }

    static void parseQueries() {
        String[] times = {"24:00", "23:59", "24:00:01"};
        for (final String t : times) {
            line("excess days " + t, attempt(() -> {
                TemporalAccessor parsed = DateTimeFormatter.ISO_LOCAL_TIME.withResolverStyle(
                        java.time.format.ResolverStyle.SMART).parse(t);
                return parsed.query(DateTimeFormatter.parsedExcessDays()) + " " + LocalTime.from(parsed);
            }));
        }
        line("excess days of a date", LocalDate.of(2020, 1, 1).query(DateTimeFormatter.parsedExcessDays()));
        String[] instants = {"2016-12-31T23:59:60Z", "2016-12-31T23:59:59Z", "2016-12-31T23:59:60.5Z"};
        for (final String text : instants) {
            line("leap second " + text, attempt(() -> {
                TemporalAccessor parsed = DateTimeFormatter.ISO_INSTANT.parse(text);
                return parsed.query(DateTimeFormatter.parsedLeapSecond()) + " " + Instant.from(parsed);
            }));
        }
        DateTimeFormatter mixed = DateTimeFormatter.ofPattern("uuuu-DDD-MM");
        line("resolver fields none", mixed.getResolverFields() + " " + attempt(() ->
                LocalDate.parse("2020-060-03", mixed)));
        DateTimeFormatter yearDay = mixed.withResolverFields(ChronoField.YEAR, ChronoField.DAY_OF_YEAR);
        line("resolver fields year and day", yearDay.getResolverFields().size() + " " + attempt(() ->
                LocalDate.parse("2020-060-03", yearDay)));
        DateTimeFormatter month = mixed.withResolverFields(ChronoField.YEAR, ChronoField.MONTH_OF_YEAR);
        line("resolver fields year and month", attempt(() -> LocalDate.parse("2020-060-03", month))
                .split(":")[0]);
        line("resolver fields cleared", (yearDay.withResolverFields((Set<java.time.temporal.TemporalField>) null)
                .getResolverFields()) + " " + (mixed.withResolverFields((Set<java.time.temporal.TemporalField>) null)
                == mixed));
    }

    static void overrides() {
        line("chronologies", DateTimeFormatter.ofPattern("d").getChronology() + " "
                + DateTimeFormatter.ISO_LOCAL_DATE.getChronology() + " "
                + DateTimeFormatter.ofLocalizedDate(FormatStyle.SHORT).getChronology() + " "
                + DateTimeFormatter.ofPattern("d").withChronology(IsoChronology.INSTANCE).getChronology());
        DateTimeFormatter iso = DateTimeFormatter.ofPattern("HH:mm VV").withChronology(IsoChronology.INSTANCE);
        line("chronology override of a time", attempt(() -> iso.format(LocalTime.of(9, 30))));
        DateTimeFormatter zoned = DateTimeFormatter.ofPattern("uuuu-MM-dd HH:mm VV")
                .withZone(ZoneId.of("Asia/Tokyo"));
        line("zone override of an instant", zoned.format(Instant.ofEpochSecond(1_600_000_000L)));
        line("zone override of a zoned time", zoned.format(
                ZonedDateTime.of(2020, 6, 1, 12, 0, 0, 0, ZoneId.of("Europe/Berlin"))));
        line("zone override of an offset time", attempt(() -> DateTimeFormatter.ofPattern("HH:mm xxx")
                .withZone(ZoneOffset.ofHours(2)).format(OffsetTime.of(10, 0, 0, 0, ZoneOffset.ofHours(1)))));
        line("zone override without a zone", attempt(() -> DateTimeFormatter.ofPattern("HH:mm VV")
                .withZone(ZoneId.of("Europe/Rome")).format(LocalTime.of(8, 15))));
    }

    static final class FixedProvider extends ZoneRulesProvider {
        int refreshes;

        protected Set<String> provideZoneIds() {
            return Collections.singleton("Test/Plus3");
        }

        protected ZoneRules provideRules(String zoneId, boolean forCaching) {
            return ZoneRules.of(ZoneOffset.ofHours(3));
        }

        protected NavigableMap<String, ZoneRules> provideVersions(String zoneId) {
            TreeMap<String, ZoneRules> versions = new TreeMap<String, ZoneRules>();
            versions.put("1", ZoneRules.of(ZoneOffset.ofHours(2)));
            versions.put("2", ZoneRules.of(ZoneOffset.ofHours(3)));
            return versions;
        }

        protected boolean provideRefresh() {
            refreshes++;
            return true;
        }

        public String toString() {
            return "FixedProvider";
        }
    }

    static final class CollidingProvider extends ZoneRulesProvider {
        protected Set<String> provideZoneIds() {
            return Collections.singleton("Europe/Paris");
        }

        protected ZoneRules provideRules(String zoneId, boolean forCaching) {
            return ZoneRules.of(ZoneOffset.UTC);
        }

        protected NavigableMap<String, ZoneRules> provideVersions(String zoneId) {
            return new TreeMap<String, ZoneRules>();
        }

        public String toString() {
            return "CollidingProvider";
        }
    }

    static void providers() {
        line("before registration", attempt(() -> ZoneId.of("Test/Plus3")) + " "
                + ZoneId.getAvailableZoneIds().contains("Test/Plus3"));
        FixedProvider provider = new FixedProvider();
        ZoneRulesProvider.registerProvider(provider);
        line("after registration", ZoneId.getAvailableZoneIds().contains("Test/Plus3") + " "
                + ZonedDateTime.of(2020, 1, 1, 12, 0, 0, 0, ZoneId.of("Test/Plus3")) + " "
                + ZoneRulesProvider.getRules("Test/Plus3", false).getOffset(Instant.EPOCH));
        line("versions", ZoneRulesProvider.getVersions("Test/Plus3").keySet());
        line("register again", attempt(() -> {
            ZoneRulesProvider.registerProvider(provider);
            return "registered";
        }));
        line("register a system zone", attempt(() -> {
            ZoneRulesProvider.registerProvider(new CollidingProvider());
            return "registered";
        }));
        line("system zone kept", ZoneId.of("Europe/Paris").getRules().getOffset(Instant.EPOCH));
        line("register null", attempt(() -> {
            ZoneRulesProvider.registerProvider(null);
            return "registered";
        }));
        line("refresh", ZoneRulesProvider.refresh() + " " + provider.refreshes);
        line("unknown zone", attempt(() -> ZoneRulesProvider.getRules("Test/Minus3", false)));
        line("zone parse", attempt(() -> ZonedDateTime.parse("2020-01-01T00:00+03:00[Test/Plus3]")));
    }
}
