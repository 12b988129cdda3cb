import java.math.BigDecimal;
import java.text.*;
import java.time.*;
import java.time.format.*;
import java.util.*;

/**
 * A sales report printed for several markets: amounts with each locale's grouping and decimal
 * separators through String.format and NumberFormat, currencies with their symbols and digits,
 * locale and country names in other languages, dates in the localized styles, and product names
 * sorted with a collator.
 */
public class Main {
    static final Locale[] MARKETS = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.UK, Locale.ITALY,
        new Locale("de", "CH"), new Locale("es", "ES"), Locale.JAPAN, new Locale("nl", "NL"), new Locale("pt", "BR")};

    static String show(String s) {
        StringBuilder sb = new StringBuilder();
        for (char c : s.toCharArray()) {
            if (c > 0x7e) sb.append(String.format("<%04x>", (int) c)); else sb.append(c);
        }
        return sb.toString();
    }

    static void formats() {
        for (Locale l : MARKETS) {
            System.out.println(l + ": " + show(String.format(l, "%,.2f|%,d|%e|%.3g|%,10.1f|%(,.2f|%+,d|%s|%S|%tB %<tA",
                1234567.891, -9876543, 0.000123, 98765.4321, -1234.56, -42.5, 1000000, 3.5, "stra\u00dfe",
                new GregorianCalendar(2024, Calendar.MARCH, 5))));
        }
    }

    static void numbers() {
        for (Locale l : MARKETS) {
            NumberFormat cur = NumberFormat.getCurrencyInstance(l);
            NumberFormat pct = NumberFormat.getPercentInstance(l);
            NumberFormat num = NumberFormat.getNumberInstance(l);
            DecimalFormatSymbols sym = DecimalFormatSymbols.getInstance(l);
            Currency c = Currency.getInstance(l);
            System.out.println(l + ": " + show(cur.format(-1234.565) + " | " + cur.format(0.5) + " | " + pct.format(0.256)
                + " | " + num.format(-1234567.8912) + " | " + c.getCurrencyCode() + " " + c.getSymbol(l) + " "
                + c.getDefaultFractionDigits() + " | " + sym.getGroupingSeparator() + sym.getDecimalSeparator()
                + sym.getMinusSign() + sym.getPercent() + sym.getExponentSeparator() + sym.getInfinity()));
            try {
                Number parsed = num.parse(num.format(98765.25));
                System.out.println("  parsed back " + parsed);
            } catch (ParseException e) {
                System.out.println("  parse failed at " + e.getErrorOffset());
            }
        }
        Currency eur = Currency.getInstance("EUR");
        System.out.println(show(eur.getSymbol(Locale.US) + " " + eur.getSymbol(Locale.GERMANY) + " "
            + eur.getDisplayName(Locale.US) + " " + eur.getDisplayName(Locale.FRANCE) + " " + eur.getNumericCode()));
        Currency jpy = Currency.getInstance("JPY");
        System.out.println(show(jpy.getSymbol(Locale.US) + " " + jpy.getSymbol(Locale.JAPAN) + " " + jpy.getDefaultFractionDigits()
            + " " + Currency.getInstance("CHF").getSymbol(new Locale("de", "CH")) + " " + Currency.getInstance("GBP").getSymbol(Locale.UK)));
        try {
            Currency.getInstance("XYZ1");
        } catch (IllegalArgumentException e) {
            System.out.println("bad currency: " + e.getClass().getSimpleName());
        }
        // Prices of imported goods: the symbol of a foreign currency where the locale has one.
        Locale[] shops = {Locale.UK, Locale.CANADA, Locale.CANADA_FRENCH, new Locale("pt", "BR"), new Locale("es", "MX"),
            new Locale("sv", "SE"), new Locale("da", "DK"), Locale.GERMANY, Locale.US};
        for (Locale shop : shops) {
            StringBuilder sb = new StringBuilder(shop + ":");
            for (String code : new String[] {"USD", "EUR", "GBP"}) {
                NumberFormat f = NumberFormat.getCurrencyInstance(shop);
                f.setCurrency(Currency.getInstance(code));
                sb.append(" ").append(f.format(19.99)).append(" [").append(Currency.getInstance(code).getSymbol(shop)).append("]");
            }
            System.out.println(show(sb.toString()));
        }
        NumberFormat de = NumberFormat.getCurrencyInstance(Locale.GERMANY);
        de.setCurrency(Currency.getInstance("USD"));
        System.out.println(show(de.format(new BigDecimal("1234.5"))));
        DecimalFormat custom = new DecimalFormat("#,##0.00;(#,##0.00)", DecimalFormatSymbols.getInstance(Locale.FRANCE));
        System.out.println(show(custom.format(-9876.545) + " " + custom.format(1234567) + " " + custom.toLocalizedPattern()));
    }

    static void names() {
        Locale[] shown = {Locale.GERMANY, Locale.FRANCE, new Locale("es", "MX"), Locale.CHINA, new Locale("pt", "BR"),
            new Locale("en", "US", "POSIX"), new Locale("nl", "BE"), new Locale("de", "AT"), new Locale("xx", "YY"),
            new Locale("", "KR"), new Locale("ja")};
        Locale[] in = {Locale.US, Locale.GERMANY, Locale.FRANCE, new Locale("de", "CH"), Locale.CANADA_FRENCH};
        for (Locale l : shown) {
            StringBuilder sb = new StringBuilder(l.toString()).append(':');
            for (Locale d : in) {
                sb.append(" [").append(l.getDisplayName(d)).append(" / ").append(l.getDisplayLanguage(d)).append(" / ")
                    .append(l.getDisplayCountry(d)).append("]");
            }
            System.out.println(show(sb.toString()));
        }
        System.out.println(Locale.GERMANY.getISO3Language() + " " + Locale.GERMANY.getISO3Country() + " "
            + new Locale("en", "US", "POSIX").getDisplayVariant(Locale.US));
        for (String code : new String[] {"EUR", "USD", "GBP", "CHF", "JPY", "SEK", "XXX"}) {
            Currency c = Currency.getInstance(code);
            System.out.println(show(code + ": " + c.getDisplayName(Locale.US) + " | " + c.getDisplayName(Locale.GERMANY)
                + " | " + c.getDisplayName(Locale.FRANCE) + " | " + c.getDisplayName(Locale.CANADA_FRENCH)));
        }
        try {
            Locale.GERMANY.getDisplayCountry(null);
        } catch (NullPointerException e) {
            System.out.println("null display locale: NullPointerException");
        }
    }

    static void dates() {
        LocalDateTime when = LocalDateTime.of(2024, 3, 5, 14, 7, 9);
        for (Locale l : new Locale[] {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.UK, Locale.ITALY}) {
            StringBuilder sb = new StringBuilder(l.toString()).append(':');
            for (FormatStyle s : new FormatStyle[] {FormatStyle.SHORT, FormatStyle.MEDIUM, FormatStyle.LONG, FormatStyle.FULL}) {
                sb.append(" [").append(DateTimeFormatter.ofLocalizedDate(s).withLocale(l).format(when)).append(']');
            }
            for (FormatStyle s : new FormatStyle[] {FormatStyle.SHORT, FormatStyle.MEDIUM}) {
                sb.append(" [").append(DateTimeFormatter.ofLocalizedTime(s).withLocale(l).format(when)).append(']');
            }
            sb.append(" [").append(DateTimeFormatter.ofLocalizedDateTime(FormatStyle.MEDIUM, FormatStyle.SHORT).withLocale(l).format(when)).append(']');
            sb.append(" [").append(DateTimeFormatter.ofPattern("EEEE d. MMMM uuuu, EEE MMM", l).format(when)).append(']');
            System.out.println(show(sb.toString()));
        }
        try {
            DateTimeFormatter.ofLocalizedTime(FormatStyle.LONG).withLocale(Locale.US).format(when);
        } catch (DateTimeException e) {
            System.out.println("long time without zone: " + e.getClass().getSimpleName());
        }
        ZonedDateTime z = when.atZone(ZoneId.of("Europe/Berlin"));
        System.out.println(show(DateTimeFormatter.ofLocalizedDateTime(FormatStyle.FULL).withLocale(Locale.US).format(z)));
        ZonedDateTime summer = z.withMonth(7);
        for (Locale l : new Locale[] {Locale.GERMANY, Locale.FRANCE, Locale.CANADA_FRENCH, new Locale("de", "AT")}) {
            System.out.println(show(l + ": " + DateTimeFormatter.ofLocalizedDateTime(FormatStyle.LONG).withLocale(l).format(z) + " | "
                + DateTimeFormatter.ofPattern("zzzz z", l).format(summer) + " | "
                + DateTimeFormatter.ofPattern("zzzz", l).format(summer.withZoneSameInstant(ZoneId.of("America/New_York")))));
            TimeZone tz = TimeZone.getTimeZone("Europe/Lisbon");
            System.out.println(show("  " + tz.getDisplayName(false, TimeZone.SHORT, l) + " " + tz.getDisplayName(true, TimeZone.LONG, l)
                + " | " + TimeZone.getTimeZone("Asia/Tokyo").getDisplayName(l) + " | " + TimeZone.getTimeZone("UTC").getDisplayName(l)));
            SimpleDateFormat sdf = new SimpleDateFormat("d MMM yyyy HH:mm z (zzzz)", l);
            sdf.setTimeZone(TimeZone.getTimeZone("Europe/Paris"));
            String text = sdf.format(new Date(1720000000000L));
            System.out.println(show("  " + text));
            try {
                System.out.println("  parsed back " + sdf.parse(text).getTime());
            } catch (ParseException e) {
                System.out.println("  parse failed at " + e.getErrorOffset());
            }
            String[][] zs = DateFormatSymbols.getInstance(l).getZoneStrings();
            for (String[] row : zs) {
                if (row[0].equals("Europe/Berlin")) System.out.println(show("  " + Arrays.toString(Arrays.copyOf(row, 5))));
            }
        }
        DateTimeFormatter zoneParser = DateTimeFormatter.ofPattern("d.M.uuuu HH:mm zzzz", Locale.GERMANY);
        System.out.println(ZonedDateTime.parse("5.7.2024 10:00 Mitteleurop\u00e4ische Sommerzeit", zoneParser).toInstant()
            + " " + ZonedDateTime.parse("5.7.2024 10:00 \u00d6stliche Sommerzeit", zoneParser).toInstant());
        LocalDate parsed = LocalDate.parse("05.03.24", DateTimeFormatter.ofLocalizedDate(FormatStyle.SHORT).withLocale(Locale.GERMANY));
        System.out.println(parsed + " " + LocalDate.parse("5 mars 2024", DateTimeFormatter.ofLocalizedDate(FormatStyle.LONG).withLocale(Locale.FRANCE)));
        for (Locale l : new Locale[] {Locale.US, Locale.GERMANY, Locale.FRANCE}) {
            DateFormat df = DateFormat.getDateTimeInstance(DateFormat.LONG, DateFormat.SHORT, l);
            df.setTimeZone(TimeZone.getTimeZone("UTC"));
            System.out.println(show(df.format(new Date(1709647629000L)) + " | " + ((SimpleDateFormat) df).toPattern()));
        }
        System.out.println(Month.MAY.getDisplayName(TextStyle.FULL, Locale.FRANCE) + " "
            + DayOfWeek.SUNDAY.getDisplayName(TextStyle.SHORT, Locale.GERMANY) + " "
            + Month.MARCH.getDisplayName(TextStyle.NARROW, Locale.US) + " "
            + show(Month.FEBRUARY.getDisplayName(TextStyle.SHORT, Locale.FRANCE)));
    }

    static void sorting() {
        List<String> names = new ArrayList<>(Arrays.asList("\u00e9clair", "ecole", "Eagle", "zebra", "\u00c4pfel", "apfel",
            "Zoo", "r\u00e9sum\u00e9", "resume", "co-op", "coop", "Coop", "\u00f8st", "ost", "a b", "ab"));
        for (Locale l : new Locale[] {Locale.US, Locale.GERMANY, Locale.FRANCE}) {
            Collator c = Collator.getInstance(l);
            List<String> copy = new ArrayList<>(names);
            Collections.sort(copy, c);
            System.out.println(l + " " + show(copy.toString()));
        }
        Collator primary = Collator.getInstance(Locale.US);
        primary.setStrength(Collator.PRIMARY);
        System.out.println(primary.compare("resume", "R\u00e9sum\u00e9") + " " + primary.equals("a", "A"));
        Collator sec = Collator.getInstance(Locale.US);
        sec.setStrength(Collator.SECONDARY);
        System.out.println(sec.compare("resume", "R\u00e9sum\u00e9") + " " + sec.compare("resume", "Resume"));
    }

    public static void main(String[] args) {
        formats();
        numbers();
        names();
        dates();
        sorting();
    }
}
