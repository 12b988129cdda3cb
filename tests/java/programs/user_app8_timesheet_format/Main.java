import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.OffsetTime;
import java.time.Year;
import java.time.YearMonth;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.temporal.TemporalAccessor;
import java.util.IllegalFormatConversionException;
import java.util.Locale;

/**
 * A timesheet report that prints its entries with the date and time conversions of String.format.
 * Each column's conversion is applied to every kind of temporal value the sheet holds; a value that
 * lacks a field the conversion needs is reported with the letter of that field (for the composite
 * conversions R, T, r, D, F and c: the first part that fails).
 */
public class Main {
    static final String[] COLUMNS = {"%tR", "%tT", "%tr", "%tD", "%tF", "%tc", "%tH", "%tB %<te", "%tQ", "%ts",
        "%tZ", "%tz", "%tL", "%tY/%<tj", "%tA %<tp"};

    static final TemporalAccessor[] VALUES = {
        LocalDate.of(2024, 7, 4),
        LocalTime.of(13, 5, 9, 250_000_000),
        LocalDateTime.of(2024, 7, 4, 9, 5, 3),
        ZonedDateTime.of(2024, 3, 10, 3, 30, 0, 0, ZoneId.of("America/New_York")),
        OffsetTime.of(23, 59, 59, 0, ZoneOffset.ofHoursMinutes(5, 30)),
        YearMonth.of(2023, 12),
        Year.of(1999),
        Instant.ofEpochSecond(1_700_000_000L, 5_000_000),
    };

    public static void main(String[] args) {
        for (TemporalAccessor value : VALUES) {
            System.out.println(value.getClass().getSimpleName() + " " + value);
            for (String column : COLUMNS) {
                String cell;
                try {
                    cell = String.format(Locale.US, column, value);
                } catch (IllegalFormatConversionException e) {
                    cell = "! " + e.getMessage() + " (conversion " + e.getConversion() + ")";
                }
                System.out.println("  " + column + " = " + cell);
            }
        }
    }
}
