import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;
import java.time.DayOfWeek;
import java.time.Duration;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.OffsetDateTime;
import java.time.Period;
import java.time.YearMonth;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeFormatterBuilder;
import java.time.format.DateTimeParseException;
import java.time.format.FormatStyle;
import java.time.format.ResolverStyle;
import java.time.format.SignStyle;
import java.time.temporal.ChronoField;
import java.time.temporal.ChronoUnit;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalAdjusters;
import java.time.temporal.WeekFields;
import java.util.Arrays;
import java.util.Locale;

/**
 * A loan desk: it computes an amortization schedule with BigDecimal, checks account numbers with
 * BigInteger, and plans the payment dates with java.time, parsing what clerks type in.
 */
public class Main {
    public static void main(String[] args) {
        BigDecimal principal = new BigDecimal("25000.00");
        BigDecimal yearly = new BigDecimal("0.0675");
        BigDecimal monthly = yearly.divide(BigDecimal.valueOf(12), MathContext.DECIMAL64);
        int months = 12;
        BigDecimal factor = BigDecimal.ONE.add(monthly).pow(months, MathContext.DECIMAL64);
        BigDecimal payment = principal.multiply(monthly).multiply(factor)
            .divide(factor.subtract(BigDecimal.ONE), 2, RoundingMode.HALF_EVEN);
        System.out.println("rate " + monthly + " factor " + factor + " payment " + payment);
        BigDecimal balance = principal;
        LocalDate due = LocalDate.of(2024, 1, 31);
        for (int i = 1; i <= months; i++) {
            BigDecimal interest = balance.multiply(monthly).setScale(2, RoundingMode.HALF_UP);
            BigDecimal toPrincipal = i == months ? balance : payment.subtract(interest);
            balance = balance.subtract(toPrincipal);
            LocalDate d = due.plusMonths(i - 1);
            if (d.getDayOfWeek() == DayOfWeek.SATURDAY || d.getDayOfWeek() == DayOfWeek.SUNDAY) {
                d = d.with(TemporalAdjusters.next(DayOfWeek.MONDAY));
            }
            System.out.printf("%2d %s %-9s %10s %9s %10s%n", i, d, d.getDayOfWeek(), interest, toPrincipal, balance);
        }

        // BigDecimal texts and arithmetic corners
        String[] texts = {"0", "0.00", "-0", "1E+3", "1e-7", "123.4500", "-1.23E-10", "1E400", "0E-12", "12345678901234567890.5",
                          ".5", "5.", "+7", "0.000001", "0.0000001"};
        for (String t : texts) {
            BigDecimal b = new BigDecimal(t);
            System.out.println(t + " -> " + b + " | " + b.toPlainString() + " | " + b.toEngineeringString() + " | "
                               + b.stripTrailingZeros() + " | " + b.scale() + "/" + b.precision() + " | " + b.signum());
        }
        System.out.println(new BigDecimal(0.1) + " " + BigDecimal.valueOf(0.1) + " " + BigDecimal.valueOf(100, -2)
                           + " " + BigDecimal.valueOf(1.0) + " " + new BigDecimal("2.50").hashCode() + " "
                           + new BigDecimal("2.5").equals(new BigDecimal("2.50")) + " "
                           + new BigDecimal("2.5").compareTo(new BigDecimal("2.50")));
        for (RoundingMode mode : RoundingMode.values()) {
            StringBuilder b = new StringBuilder(mode + ":");
            for (String v : new String[] {"5.5", "2.5", "1.6", "1.1", "1.0", "-1.0", "-1.1", "-1.6", "-2.5", "-5.5"}) {
                try {
                    b.append(' ').append(new BigDecimal(v).setScale(0, mode));
                } catch (ArithmeticException e) {
                    b.append(" !");
                }
            }
            System.out.println(b);
        }
        try {
            BigDecimal.ONE.divide(BigDecimal.valueOf(3));
        } catch (ArithmeticException e) {
            System.out.println(e.getMessage());
        }
        System.out.println(BigDecimal.ONE.divide(BigDecimal.valueOf(3), MathContext.DECIMAL32) + " "
                           + BigDecimal.valueOf(10).divide(BigDecimal.valueOf(4)) + " "
                           + new BigDecimal("1.00").divide(new BigDecimal("0.25")) + " "
                           + new BigDecimal("7").divideToIntegralValue(new BigDecimal("2.5")) + " "
                           + new BigDecimal("7").remainder(new BigDecimal("2.5")) + " "
                           + new BigDecimal("123.456").round(new MathContext(2)) + " "
                           + new BigDecimal("999.9").round(new MathContext(3)) + " "
                           + new BigDecimal("1.23E+5").movePointLeft(7) + " " + new BigDecimal("12").scaleByPowerOfTen(3)
                           + " " + new BigDecimal("-0.00").negate());
        for (String v : new String[] {"1234.5", "99999999999", "12.0"}) {
            try {
                System.out.println(new BigDecimal(v).intValueExact());
            } catch (ArithmeticException e) {
                System.out.println(e.getMessage());
            }
        }

        // account numbers: a mod-97 check, and BigInteger's texts and bit operations
        String iban = "DE89370400440532013000";
        String moved = iban.substring(4) + iban.substring(0, 4);
        StringBuilder digits = new StringBuilder();
        for (char c : moved.toCharArray()) {
            digits.append(Character.digit(c, 36));
        }
        BigInteger n = new BigInteger(digits.toString());
        System.out.println(digits + " mod 97 = " + n.mod(BigInteger.valueOf(97)) + " bits " + n.bitLength()
                           + " " + n.toString(36) + " " + n.toString(16) + " " + n.negate().toString(2).length());
        BigInteger big = BigInteger.ONE.shiftLeft(130).subtract(BigInteger.valueOf(12345));
        System.out.println(big + " " + big.negate().shiftRight(3) + " " + big.negate().and(BigInteger.valueOf(0xFFFF))
                           + " " + big.not().bitCount() + " " + big.getLowestSetBit() + " " + big.testBit(129)
                           + " " + Arrays.toString(BigInteger.valueOf(-129).toByteArray()) + " "
                           + new BigInteger(new byte[] {(byte) 0x80, 0}) + " " + new BigInteger(1, new byte[] {(byte) 0xff}));
        System.out.println(big.pow(3).mod(BigInteger.valueOf(1000000007)) + " "
                           + BigInteger.valueOf(3).modPow(BigInteger.valueOf(200), BigInteger.valueOf(1000003)) + " "
                           + BigInteger.valueOf(17).modInverse(BigInteger.valueOf(3120)) + " "
                           + BigInteger.valueOf(-17).gcd(BigInteger.valueOf(51)) + " "
                           + Arrays.toString(BigInteger.valueOf(-17).divideAndRemainder(BigInteger.valueOf(5))) + " "
                           + BigInteger.valueOf(-17).mod(BigInteger.valueOf(5)) + " "
                           + BigInteger.valueOf(1000003).isProbablePrime(50) + " " + BigInteger.valueOf(97).nextProbablePrime()
                           + " " + new BigInteger("-ff", 16) + " " + new BigInteger("zz", 36) + " " + big.doubleValue()
                           + " " + big.longValue() + " " + new BigDecimal(big, 40));
        for (String bad : new String[] {"", "-", "1 2", "+-1"}) {
            try {
                System.out.println(new BigInteger(bad));
            } catch (NumberFormatException e) {
                System.out.println("NumberFormatException " + e.getMessage());
            }
        }

        // dates: clerks' input in several styles
        DateTimeFormatter clerk = new DateTimeFormatterBuilder().parseCaseInsensitive()
            .appendPattern("[yyyy-MM-dd][dd.MM.yyyy][d MMM uuuu]").toFormatter(Locale.ENGLISH);
        for (String in : new String[] {"2024-02-29", "29.02.2024", "5 jan 2025", "2023-02-29", "31.04.2024", "2024-13-01", "x"}) {
            try {
                System.out.println(in + " -> " + LocalDate.parse(in, clerk));
            } catch (DateTimeParseException e) {
                System.out.println(in + " -> " + e.getMessage());
            }
        }
        // a month field whose day defaults to the first; the formatter's text names its parts
        DateTimeFormatter yearMonth = new DateTimeFormatterBuilder().appendValue(ChronoField.YEAR, 4, 10, SignStyle.EXCEEDS_PAD)
            .appendLiteral('/').appendValue(ChronoField.MONTH_OF_YEAR, 2).optionalStart().appendLiteral('/')
            .appendValue(ChronoField.DAY_OF_MONTH, 2).optionalEnd().parseDefaulting(ChronoField.DAY_OF_MONTH, 1).toFormatter();
        System.out.println(LocalDate.parse("2024/03", yearMonth) + " " + LocalDate.parse("2024/03/09", yearMonth) + " "
                           + yearMonth.format(LocalDate.of(12345, 1, 2)) + " " + yearMonth.toString().replaceAll("@[0-9a-f]+$", "@"));
        DateTimeFormatter strict = DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(ResolverStyle.STRICT);
        DateTimeFormatter lenient = DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(ResolverStyle.LENIENT);
        for (String in : new String[] {"2023-02-29", "2024-02-30", "2024-01-32"}) {
            String a;
            try {
                a = LocalDate.parse(in, strict).toString();
            } catch (DateTimeParseException e) {
                a = e.getMessage();
            }
            System.out.println(in + " strict: " + a + " | smart/lenient: " + tryParse(in) + " / " + LocalDate.parse(in, lenient));
        }
        ZoneId rome = ZoneId.of("Europe/Rome");
        ZonedDateTime beforeGap = ZonedDateTime.of(2024, 3, 31, 1, 30, 0, 0, rome);
        ZonedDateTime inGap = ZonedDateTime.of(LocalDateTime.of(2024, 3, 31, 2, 30), rome);
        ZonedDateTime overlap = ZonedDateTime.of(LocalDateTime.of(2024, 10, 27, 2, 30), rome);
        System.out.println(beforeGap.plusHours(1) + " " + beforeGap.plusDays(1) + " " + inGap + " " + overlap + " "
                           + overlap.withLaterOffsetAtOverlap() + " " + Duration.between(beforeGap, beforeGap.plusDays(1)));
        DateTimeFormatter[] outs = {DateTimeFormatter.ISO_OFFSET_DATE_TIME, DateTimeFormatter.ISO_WEEK_DATE,
                                    DateTimeFormatter.ISO_ORDINAL_DATE, DateTimeFormatter.RFC_1123_DATE_TIME,
                                    DateTimeFormatter.ISO_INSTANT, DateTimeFormatter.BASIC_ISO_DATE,
                                    DateTimeFormatter.ofPattern("EEEE d MMMM uuuu, hh:mm a VV (zzz, O, XXX, xx)", Locale.US),
                                    DateTimeFormatter.ofPattern("'Q'Q, 'week' w/W, e, D, G GGGG, n N A", Locale.UK),
                                    DateTimeFormatter.ofLocalizedDateTime(FormatStyle.MEDIUM).withLocale(Locale.US),
                                    DateTimeFormatter.ofLocalizedDate(FormatStyle.FULL).withLocale(Locale.GERMANY),
                                    DateTimeFormatter.ofLocalizedDate(FormatStyle.SHORT).withLocale(Locale.FRANCE)};
        ZonedDateTime t = ZonedDateTime.of(2024, 12, 30, 23, 59, 58, 123450000, rome);
        for (DateTimeFormatter f : outs) {
            System.out.println(f.format(t));
        }
        System.out.println(t.get(IsoFields.WEEK_OF_WEEK_BASED_YEAR) + " " + t.get(IsoFields.WEEK_BASED_YEAR) + " "
                           + t.get(WeekFields.of(Locale.US).weekOfYear()) + " " + t.get(WeekFields.ISO.weekOfWeekBasedYear())
                           + " " + t.get(ChronoField.ALIGNED_WEEK_OF_YEAR) + " " + YearMonth.from(t).lengthOfMonth()
                           + " " + t.toLocalDate().with(TemporalAdjusters.lastInMonth(DayOfWeek.FRIDAY)));
        System.out.println(Period.between(LocalDate.of(2020, 2, 29), LocalDate.of(2024, 2, 28)) + " "
                           + Period.parse("P1Y-2M3W").normalized() + " " + Duration.parse("PT-1.5S") + " "
                           + Duration.ofSeconds(-1, 1) + " " + Duration.ofMillis(90061001) + " " + Duration.ofDays(-2).plusMinutes(1)
                           + " " + ChronoUnit.MONTHS.between(LocalDate.of(2024, 1, 31), LocalDate.of(2024, 2, 29))
                           + " " + LocalDate.of(2024, 1, 31).plusMonths(1) + " " + LocalTime.MAX + " " + LocalTime.of(10, 0)
                           + " " + LocalTime.of(10, 0, 0, 1000) + " " + Instant.ofEpochSecond(-1, 500) + " "
                           + Instant.parse("2024-02-29T12:00:00Z").atOffset(ZoneOffset.ofHoursMinutes(-3, -30)) + " "
                           + OffsetDateTime.parse("2024-02-29T12:00+05:45").toInstant() + " " + ZoneOffset.of("+5")
                           + " " + Instant.MAX + " " + LocalDate.MIN + " " + LocalDate.of(10000, 1, 1) + " " + LocalDate.of(-5, 3, 1));
    }

    static String tryParse(String in) {
        try {
            return LocalDate.parse(in, DateTimeFormatter.ofPattern("uuuu-MM-dd")).toString();
        } catch (DateTimeParseException e) {
            return e.getMessage();
        }
    }
}
