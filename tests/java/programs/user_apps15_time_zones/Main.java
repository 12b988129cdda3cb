import java.time.*;
import java.time.format.*;
import java.time.temporal.*;
import java.time.zone.*;
import java.util.*;

// The scheduler of an office in five cities: meetings that fall in a clock change gap or overlap,
// the offsets and zone names shown to users, zone ids typed by users, weeks and adjusters for
// recurring events, and the bridge to the old Date and Calendar API of a reporting module.
public class Main {
    static void p(Object o) { System.out.println(o); }

    public static void main(String[] args) {
        Object[][] cases = {
            {"America/New_York", LocalDateTime.of(2010, 3, 14, 2, 30), LocalDateTime.of(2010, 11, 7, 1, 30)},
            {"Europe/London", LocalDateTime.of(2010, 3, 28, 1, 30), LocalDateTime.of(2010, 10, 31, 1, 30)},
            {"Europe/Berlin", LocalDateTime.of(2010, 3, 28, 2, 30), LocalDateTime.of(2010, 10, 31, 2, 30)},
            {"Australia/Sydney", LocalDateTime.of(2010, 10, 3, 2, 30), LocalDateTime.of(2010, 4, 4, 2, 30)},
            {"Asia/Kolkata", LocalDateTime.of(2010, 3, 14, 2, 30), LocalDateTime.of(2010, 11, 7, 1, 30)},
        };
        for (Object[] c : cases) {
            ZoneId zone = ZoneId.of((String) c[0]);
            LocalDateTime gap = (LocalDateTime) c[1], overlap = (LocalDateTime) c[2];
            ZonedDateTime g = ZonedDateTime.of(gap, zone);
            ZonedDateTime o = ZonedDateTime.of(overlap, zone);
            p(zone + " gap " + g + " overlap " + o + " earlier " + o.withEarlierOffsetAtOverlap() + " later " + o.withLaterOffsetAtOverlap());
            p("  strict gap " + ZonedDateTime.ofStrict(gap.plusHours(2), g.plusHours(2).getOffset(), zone)
              + " offsets " + zone.getRules().getValidOffsets(gap) + " / " + zone.getRules().getValidOffsets(overlap));
            ZoneOffsetTransition t = zone.getRules().getTransition(gap);
            p("  transition " + t + (t == null ? "" : " gap=" + t.isGap() + " dur=" + t.getDuration() + " before=" + t.getDateTimeBefore() + " after=" + t.getDateTimeAfter()));
            ZoneOffsetTransition t2 = zone.getRules().getTransition(overlap);
            p("  transition2 " + t2 + (t2 == null ? "" : " overlap=" + t2.isOverlap() + " valid+1=" + t2.isValidOffset(t2.getOffsetAfter())));
            p("  plusHours24 " + g.minusHours(1).plusHours(24) + " plusDays1 " + g.minusHours(1).plusDays(1) + " between " + Duration.between(g.minusDays(1), g.plusDays(1)));
            p("  o+1h " + o.withEarlierOffsetAtOverlap().plusHours(1) + " o+1d " + o.withLaterOffsetAtOverlap().plusDays(1) + " hours until " + o.minusDays(1).until(o.plusDays(1), ChronoUnit.HOURS));
            p("  inst " + g.toInstant() + " " + o.toInstant() + " std=" + zone.getRules().getStandardOffset(g.toInstant()) + " dst=" + zone.getRules().isDaylightSavings(g.toInstant())
              + " savings=" + zone.getRules().getDaylightSavings(g.toInstant()));
            Attempt.attempt("  strict in gap", () -> ZonedDateTime.ofStrict(gap, g.getOffset().equals(ZoneOffset.UTC) ? ZoneOffset.ofHours(1) : ZoneOffset.ofHours(-20 + 20), zone));
            p("  ofLocal pref " + ZonedDateTime.ofLocal(overlap, zone, ZoneOffset.ofHours(-4)) + " ofInstant " + ZonedDateTime.ofInstant(overlap, ZoneOffset.ofHours(-5), zone));
            OffsetDateTime odt = g.toOffsetDateTime();
            p("  odt " + odt + " " + odt.atZoneSameInstant(zone) + " " + odt.atZoneSimilarLocal(zone) + " " + odt.toLocalDate().atStartOfDay(zone));
            p("  names " + zone.getDisplayName(TextStyle.FULL, Locale.US) + " / " + zone.getDisplayName(TextStyle.SHORT, Locale.US) + " / "
              + zone.getDisplayName(TextStyle.FULL, Locale.GERMANY) + " / " + DateTimeFormatter.ofPattern("zzzz zzz O", Locale.US).format(g) + " / "
              + DateTimeFormatter.ofPattern("zzzz zzz", Locale.FRANCE).format(o.withLaterOffsetAtOverlap()));
            TimeZone tz = TimeZone.getTimeZone(zone);
            p("  tz " + tz.getID() + " " + tz.getRawOffset() + " " + tz.getDSTSavings() + " " + tz.useDaylightTime() + " "
              + tz.getDisplayName(false, TimeZone.LONG, Locale.US) + " / " + tz.getDisplayName(true, TimeZone.SHORT, Locale.US) + " / "
              + tz.getDisplayName(true, TimeZone.LONG, Locale.GERMANY) + " inDst=" + tz.inDaylightTime(Date.from(g.toInstant())));
            GregorianCalendar cal = GregorianCalendar.from(o.withLaterOffsetAtOverlap());
            p("  cal " + cal.get(Calendar.HOUR_OF_DAY) + " " + cal.get(Calendar.DST_OFFSET) + " " + cal.get(Calendar.ZONE_OFFSET) + " "
              + cal.getTimeZone().getID() + " first=" + cal.getFirstDayOfWeek() + " min=" + cal.getMinimalDaysInFirstWeek() + " back=" + cal.toZonedDateTime());
        }
        String[] ids = {"Z", "UTC", "GMT", "UT", "UTC+01:00", "GMT-5", "UT+10", "+05:30", "-0530", "+5", "+05", "+5:30", "+18:00", "+18:01",
                        "-19", "Europe/london", "europe/London", "PST", "CET", "Asia/Calcutta", "US/Eastern", "", "  ", "Etc/GMT+5",
                        "UTC+", "GMT0", "Mars/Olympus", "Europe/", "/Europe", "+01:00:00", "+010000", "+01:00:30", "UTC-00:00"};
        for (String id : ids) Attempt.attempt("ZoneId.of '" + id + "'", () -> {
            ZoneId z = ZoneId.of(id);
            return z + " " + z.getClass().getSimpleName() + " norm=" + z.normalized() + " " + z.getRules().getOffset(Instant.EPOCH);
        });
        Map<String, String> aliases = new HashMap<>();
        aliases.put("EST", "America/Chicago");
        Attempt.attempt("ZoneId.of alias", () -> ZoneId.of("EST", aliases) + " " + ZoneId.of("EST", ZoneId.SHORT_IDS) + " " + ZoneId.of("PST", ZoneId.SHORT_IDS));
        Attempt.attempt("ZoneId.ofOffset", () -> ZoneId.ofOffset("UTC", ZoneOffset.ofHours(2)) + " " + ZoneId.ofOffset("GMT", ZoneOffset.UTC) + " " + ZoneId.ofOffset("", ZoneOffset.ofHours(-3)));
        Attempt.attempt("ZoneId.ofOffset bad", () -> ZoneId.ofOffset("EST", ZoneOffset.ofHours(2)));
        String[] offs = {"Z", "+0", "-0", "+5", "-05", "+0530", "+05:30", "+05:3", "+053045", "+05:30:45", "+5:30", "+19", "+18", "-18:00", "05:00", "+1a", "UTC"};
        for (String o : offs) Attempt.attempt("ZoneOffset.of " + o, () -> {
            ZoneOffset zo = ZoneOffset.of(o);
            return zo + " " + zo.getTotalSeconds() + " " + zo.getId();
        });
        Attempt.attempt("ofHoursMinutes mixed", () -> ZoneOffset.ofHoursMinutes(5, -30));
        Attempt.attempt("ofHoursMinutesSeconds", () -> ZoneOffset.ofHoursMinutesSeconds(-5, -30, -15) + " " + ZoneOffset.ofTotalSeconds(-3600 * 18) + " " + ZoneOffset.ofTotalSeconds(45));
        Attempt.attempt("ofTotalSeconds big", () -> ZoneOffset.ofTotalSeconds(64801));
        p(ZoneOffset.MAX + " " + ZoneOffset.MIN + " " + ZoneOffset.UTC.compareTo(ZoneOffset.ofHours(1)) + " " + ZoneOffset.ofHours(1).compareTo(ZoneOffset.UTC));

        LocalDate d = LocalDate.of(2016, 2, 17);
        TemporalAdjuster[] adj = {TemporalAdjusters.firstDayOfMonth(), TemporalAdjusters.lastDayOfMonth(), TemporalAdjusters.firstDayOfNextMonth(),
                                  TemporalAdjusters.firstDayOfYear(), TemporalAdjusters.lastDayOfYear(), TemporalAdjusters.firstDayOfNextYear(),
                                  TemporalAdjusters.firstInMonth(DayOfWeek.MONDAY), TemporalAdjusters.lastInMonth(DayOfWeek.FRIDAY),
                                  TemporalAdjusters.dayOfWeekInMonth(2, DayOfWeek.TUESDAY), TemporalAdjusters.dayOfWeekInMonth(-1, DayOfWeek.SUNDAY),
                                  TemporalAdjusters.dayOfWeekInMonth(0, DayOfWeek.SUNDAY), TemporalAdjusters.dayOfWeekInMonth(5, DayOfWeek.MONDAY),
                                  TemporalAdjusters.dayOfWeekInMonth(-6, DayOfWeek.MONDAY),
                                  TemporalAdjusters.next(DayOfWeek.WEDNESDAY), TemporalAdjusters.nextOrSame(DayOfWeek.WEDNESDAY),
                                  TemporalAdjusters.previous(DayOfWeek.WEDNESDAY), TemporalAdjusters.previousOrSame(DayOfWeek.MONDAY),
                                  TemporalAdjusters.ofDateAdjuster(x -> x.plusDays(10))};
        for (TemporalAdjuster a : adj) p(d.with(a) + " " + LocalDateTime.of(2015, 12, 31, 23, 59).with(a));
        Attempt.attempt("adjuster on time", () -> LocalTime.NOON.with(TemporalAdjusters.firstDayOfMonth()));

        Locale[] wl = {Locale.US, Locale.UK, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN, new Locale("ar", "EG"), new Locale("pt", "BR"), Locale.ROOT, new Locale("en", "IE")};
        LocalDate[] wd = {LocalDate.of(2016, 1, 1), LocalDate.of(2016, 1, 3), LocalDate.of(2015, 12, 31), LocalDate.of(2017, 1, 1), LocalDate.of(2018, 12, 31)};
        for (Locale l : wl) {
            WeekFields wf = WeekFields.of(l);
            StringBuilder sb = new StringBuilder(l + " " + wf + " " + wf.getFirstDayOfWeek() + " " + wf.getMinimalDaysInFirstWeek() + ":");
            for (LocalDate x : wd) sb.append(" ").append(x.get(wf.weekOfYear())).append("/").append(x.get(wf.weekOfWeekBasedYear()))
                .append("/").append(x.get(wf.weekBasedYear())).append("/").append(x.get(wf.dayOfWeek())).append("/").append(x.get(wf.weekOfMonth()));
            p(sb);
        }
        p(WeekFields.ISO + " " + WeekFields.SUNDAY_START + " " + WeekFields.of(DayOfWeek.SATURDAY, 7) + " " + WeekFields.ISO.weekOfYear() + " " + WeekFields.ISO.weekBasedYear().range());
        Attempt.attempt("WeekFields bad", () -> WeekFields.of(DayOfWeek.MONDAY, 8));
        Attempt.attempt("week parse", () -> LocalDate.parse("2016-w05-3", DateTimeFormatter.ofPattern("YYYY-'w'ww-e", Locale.US)));
        Attempt.attempt("week parse UK", () -> LocalDate.parse("2016-w05-3", DateTimeFormatter.ofPattern("YYYY-'w'ww-e", Locale.UK)));
        Attempt.attempt("week with", () -> LocalDate.of(2016, 1, 1).with(WeekFields.of(Locale.US).weekOfWeekBasedYear(), 1) + " " + LocalDate.of(2016, 6, 15).with(WeekFields.ISO.dayOfWeek(), 7));
        Attempt.attempt("IsoFields", () -> LocalDate.of(2016, 1, 1).get(IsoFields.WEEK_OF_WEEK_BASED_YEAR) + " " + LocalDate.of(2016, 1, 1).get(IsoFields.WEEK_BASED_YEAR) + " "
                                 + LocalDate.of(2016, 5, 20).get(IsoFields.QUARTER_OF_YEAR) + " " + LocalDate.of(2016, 5, 20).get(IsoFields.DAY_OF_QUARTER) + " "
                                 + LocalDate.of(2016, 5, 20).with(IsoFields.DAY_OF_QUARTER, 92) + " " + IsoFields.QUARTER_YEARS.between(LocalDate.of(2016, 1, 1), LocalDate.of(2017, 6, 1)));

        YearMonth ym = YearMonth.of(2016, 2);
        p(ym + " " + ym.lengthOfMonth() + " " + ym.atEndOfMonth() + " " + ym.plusMonths(11) + " " + ym.minusYears(1).lengthOfMonth() + " " + ym.isValidDay(30)
          + " " + YearMonth.of(-5, 1) + " " + YearMonth.of(12345, 6) + " " + ym.until(YearMonth.of(2017, 1), ChronoUnit.MONTHS)
          + " " + DateTimeFormatter.ofPattern("MMMM uuuu", Locale.GERMANY).format(ym));
        Attempt.attempt("ym atDay", () -> ym.atDay(30));
        MonthDay md = MonthDay.of(2, 29);
        p(md + " " + md.isValidYear(2015) + " " + md.atYear(2015) + " " + md.atYear(2016) + " " + md.withMonth(4) + " " + MonthDay.of(Month.DECEMBER, 31).compareTo(md));
        Attempt.attempt("md bad", () -> MonthDay.of(4, 31));
        Year y = Year.of(1900);
        p(y + " " + y.isLeap() + " " + Year.isLeap(2000) + " " + y.length() + " " + y.atDay(60) + " " + y.atMonth(2).atEndOfMonth() + " " + y.atMonthDay(md)
          + " " + Year.of(-1) + " " + Year.of(10000) + " " + y.plus(Period.ofYears(100)) + " " + y.isValidMonthDay(md));
        Attempt.attempt("year atDay", () -> y.atDay(366));
        Attempt.attempt("year plus months", () -> y.plus(1, ChronoUnit.MONTHS));
        for (DayOfWeek w : DayOfWeek.values()) {
            StringBuilder sb = new StringBuilder(w.toString());
            for (Locale l : new Locale[] {Locale.US, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN})
                for (TextStyle ts : TextStyle.values()) sb.append(" ").append(w.getDisplayName(ts, l));
            p(sb + " " + w.plus(-8) + " " + w.getValue());
        }
        for (Month m : Month.values()) {
            StringBuilder sb = new StringBuilder(m.toString());
            for (Locale l : new Locale[] {Locale.US, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN})
                for (TextStyle ts : TextStyle.values()) sb.append(" ").append(m.getDisplayName(ts, l));
            p(sb + " " + m.firstMonthOfQuarter() + " " + m.firstDayOfYear(true) + " " + m.minLength() + " " + m.plus(13));
        }
        Clock fixed = Clock.fixed(Instant.parse("2016-02-29T23:30:00Z"), ZoneId.of("Asia/Kolkata"));
        Clock off = Clock.offset(fixed, Duration.ofMinutes(45));
        p(fixed + " " + off + " " + LocalDateTime.now(fixed) + " " + LocalDate.now(off) + " " + LocalTime.now(off) + " " + ZonedDateTime.now(off.withZone(ZoneId.of("Europe/London")))
          + " " + off.millis() + " " + Clock.offset(fixed, Duration.ZERO).equals(fixed) + " " + Clock.tick(fixed, Duration.ofHours(1)) + " " + Instant.now(Clock.tick(off, Duration.ofHours(1)))
          + " " + Clock.systemUTC().getZone() + " " + Year.now(fixed) + " " + YearMonth.now(off) + " " + MonthDay.now(fixed));
        Date dt = Date.from(Instant.parse("2016-02-29T23:30:00.123456Z"));
        p(dt.getTime() + " " + dt.toInstant() + " " + new java.sql.Timestamp(dt.getTime()).toInstant());
        Attempt.attempt("Date.from huge", () -> Date.from(Instant.MAX));
        Attempt.attempt("sql date toInstant", () -> new java.sql.Date(0).toInstant());
        Attempt.attempt("sql date toLocalDate", () -> java.sql.Date.valueOf(LocalDate.of(2016, 2, 29)) + " " + java.sql.Timestamp.valueOf(LocalDateTime.of(2016, 2, 29, 1, 2, 3, 4)));
        TimeZone ist = TimeZone.getTimeZone("Asia/Kolkata");
        GregorianCalendar gc = new GregorianCalendar(ist, Locale.US);
        gc.setTimeInMillis(0);
        p(gc.toZonedDateTime() + " " + ist.toZoneId() + " " + TimeZone.getTimeZone("EST").toZoneId() + " " + TimeZone.getTimeZone("GMT+05:30").toZoneId()
          + " " + TimeZone.getTimeZone("Nowhere/City").getID() + " " + TimeZone.getTimeZone(ZoneId.of("+03:00")).getID() + " " + TimeZone.getTimeZone(ZoneOffset.UTC).getID()
          + " " + TimeZone.getTimeZone("UTC").toZoneId() + " " + TimeZone.getTimeZone("GMT").toZoneId());
        for (String zid : new String[] {"Asia/Kolkata", "Europe/London", "Australia/Sydney", "GMT+05:30", "UTC", "America/New_York"})
            for (Locale l : new Locale[] {Locale.US, Locale.UK, Locale.FRANCE, Locale.JAPAN})
                p(zid + " " + l + " " + TimeZone.getTimeZone(zid).getDisplayName(l) + " | " + TimeZone.getTimeZone(zid).getDisplayName(true, TimeZone.SHORT, l)
                  + " | " + TimeZone.getTimeZone(zid).getDisplayName(false, TimeZone.SHORT, l));
    }
}
