import java.text.DateFormatSymbols;
import java.text.SimpleDateFormat;
import java.time.*;
import java.time.format.TextStyle;
import java.time.temporal.*;
import java.util.*;

/**
 * Prints month calendars the way each market lays them out: the week's first day and the rule for
 * week one from the locale, week numbers beside the rows, localized month and weekday headings,
 * through both Calendar and java.time's WeekFields, and checks the two agree.
 */
public class Main {
    static String show(String s) {
        StringBuilder sb = new StringBuilder();
        for (char c : s.toCharArray()) sb.append(c > 0x7e ? String.format("<%04x>", (int) c) : String.valueOf(c));
        return sb.toString();
    }

    static void printMonth(Locale l, int year, int month) {
        Calendar cal = Calendar.getInstance(TimeZone.getTimeZone("UTC"), l);
        cal.clear();
        cal.set(year, month, 1);
        DateFormatSymbols sym = DateFormatSymbols.getInstance(l);
        String[] shortDays = sym.getShortWeekdays();
        int first = cal.getFirstDayOfWeek();
        System.out.println(show(l + " " + sym.getMonths()[month] + " " + year + " first=" + first + " minimal="
            + cal.getMinimalDaysInFirstWeek() + " " + cal.getClass().getSimpleName()));
        StringBuilder head = new StringBuilder("     ");
        for (int i = 0; i < 7; i++) head.append(String.format("%5s", shortDays[(first - 1 + i) % 7 + 1]));
        System.out.println(show(head.toString()));
        int offset = (cal.get(Calendar.DAY_OF_WEEK) - first + 7) % 7;
        int days = cal.getActualMaximum(Calendar.DAY_OF_MONTH);
        StringBuilder row = new StringBuilder(String.format("%4d ", cal.get(Calendar.WEEK_OF_YEAR)));
        for (int i = 0; i < offset; i++) row.append("     ");
        WeekFields wf = WeekFields.of(l);
        for (int d = 1; d <= days; d++) {
            cal.set(Calendar.DAY_OF_MONTH, d);
            LocalDate date = LocalDate.of(year, month + 1, d);
            if (cal.get(Calendar.WEEK_OF_YEAR) != date.get(wf.weekOfWeekBasedYear())
                || cal.get(Calendar.WEEK_OF_MONTH) != date.get(wf.weekOfMonth())) {
                row.append("[mismatch ").append(cal.get(Calendar.WEEK_OF_YEAR)).append('/').append(date.get(wf.weekOfWeekBasedYear()))
                    .append(' ').append(cal.get(Calendar.WEEK_OF_MONTH)).append('/').append(date.get(wf.weekOfMonth())).append(']');
            }
            row.append(String.format("%5d", d));
            if ((offset + d) % 7 == 0 && d < days) {
                System.out.println(row);
                cal.set(Calendar.DAY_OF_MONTH, d + 1);
                row = new StringBuilder(String.format("%4d ", cal.get(Calendar.WEEK_OF_YEAR)));
            }
        }
        System.out.println(row);
    }

    public static void main(String[] args) {
        Locale[] ls = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.UK, new Locale("pt", "BR"), new Locale("sv", "SE"),
            Locale.JAPAN, new Locale("ar", "EG"), new Locale("nl", "NL"), new Locale("pl", "PL")};
        for (Locale l : ls) printMonth(l, 2021, Calendar.JANUARY);
        printMonth(Locale.GERMANY, 2020, Calendar.DECEMBER);
        printMonth(Locale.US, 2024, Calendar.FEBRUARY);
        for (Locale l : ls) {
            WeekFields wf = WeekFields.of(l);
            LocalDate d = LocalDate.of(2021, 1, 3);
            System.out.println(show(l + " " + wf + " " + d.get(wf.weekOfWeekBasedYear()) + " " + d.get(wf.weekBasedYear())
                + " " + d.get(wf.dayOfWeek()) + " " + d.with(wf.dayOfWeek(), 1) + " "
                + DayOfWeek.MONDAY.getDisplayName(TextStyle.SHORT, l) + " " + Month.JANUARY.getDisplayName(TextStyle.SHORT, l)
                + " " + new SimpleDateFormat("EEEE w Y", l).format(new GregorianCalendar(2021, 0, 3).getTime())));
        }
        String[][] typed = {{"nl_NL", "woensdag 3 maart 2021 15:04 PM", "EEEE d MMMM uuuu hh:mm a"},
            {"pt_BR", "Qua, 3 mar 2021", "EEE, d MMM uuuu"}, {"sv_SE", "3 mars 2021 em", "d MMMM uuuu a"},
            {"pl_PL", "3 mar 2021", "d MMM uuuu"}, {"pt_PT", "3 de Marco de 2021", "d 'de' MMMM 'de' uuuu"}};
        for (String[] t : typed) {
            String[] tag = t[0].split("_");
            java.time.format.DateTimeFormatter f = java.time.format.DateTimeFormatter.ofPattern(t[2], new Locale(tag[0], tag[1]));
            try {
                java.time.temporal.TemporalAccessor parsed = f.parse(t[1]);
                System.out.println(show(t[0] + " parsed " + LocalDate.from(parsed) + " -> " + f.format(LocalDateTime.of(2021, 12, 24, 9, 30))));
            } catch (java.time.format.DateTimeParseException e) {
                System.out.println(show(t[0] + " " + e.getMessage()));
            }
        }
        Calendar c = Calendar.getInstance(Locale.GERMANY);
        c.clear();
        c.set(Calendar.YEAR, 2021);
        c.set(Calendar.WEEK_OF_YEAR, 1);
        c.set(Calendar.DAY_OF_WEEK, Calendar.MONDAY);
        System.out.println(show(new SimpleDateFormat("yyyy-MM-dd EEE", Locale.FRANCE).format(c.getTime()) + " "
            + c.getWeeksInWeekYear() + " " + c.getWeekYear() + " " + c.isWeekDateSupported()));
        Calendar us = Calendar.getInstance(Locale.US);
        us.setWeekDate(2021, 1, Calendar.SUNDAY);
        System.out.println(show(new SimpleDateFormat("yyyy-MM-dd EEEE", Locale.GERMANY).format(us.getTime()) + " " + us.getWeeksInWeekYear()));
        System.out.println(show(Arrays.toString(DateFormatSymbols.getInstance(Locale.FRANCE).getShortMonths()) + " "
            + Arrays.toString(DateFormatSymbols.getInstance(Locale.GERMANY).getAmPmStrings()) + " "
            + Arrays.toString(DateFormatSymbols.getInstance(Locale.FRANCE).getEras())));
    }
}
