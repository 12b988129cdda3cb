package java.util.logging;

import java.io.PrintWriter;
import java.io.StringWriter;

/**
 * Formats a record with the format of java.util.logging.SimpleFormatter.format (a system property
 * or logging property): 1 the time, 2 the source, 3 the logger, 4 the level, 5 the message, 6 the
 * thrown exception's trace. Times are written in UTC.
 */
public class SimpleFormatter extends Formatter {
    private static final String DEFAULT_FORMAT = "%1$tb %1$td, %1$tY %1$tl:%1$tM:%1$tS %1$Tp %2$s%n%4$s: %5$s%6$s%n";
    private static final String[] MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
        "Dec"};
    private final String format;

    public SimpleFormatter() {
        String f = System.getProperty("java.util.logging.SimpleFormatter.format");
        if (f == null) {
            f = LogManager.getLogManager().getProperty("java.util.logging.SimpleFormatter.format");
        }
        if (f != null) {
            try {
                String.format(withTime(f, 0), "", "", "", "", "", "");
            } catch (RuntimeException e) {
                f = null;   // an invalid format: the default one
            }
        }
        format = f != null ? f : DEFAULT_FORMAT;
    }

    public synchronized String format(LogRecord record) {
        String source;
        if (record.getSourceClassName() != null) {
            source = record.getSourceClassName();
            if (record.getSourceMethodName() != null) {
                source += " " + record.getSourceMethodName();
            }
        } else {
            source = record.getLoggerName();
        }
        String message = formatMessage(record);
        String throwable = "";
        if (record.getThrown() != null) {
            StringWriter sw = new StringWriter();
            PrintWriter pw = new PrintWriter(sw);
            pw.println();
            record.getThrown().printStackTrace(pw);
            pw.close();
            throwable = sw.toString();
        }
        return String.format(withTime(format, record.getMillis()), "", source, record.getLoggerName(),
                record.getLevel().getLocalizedName(), message, throwable);
    }

    /** Puts the time's fields in place of the %1$t conversions (the library's formatter has none). */
    static String withTime(String f, long millis) {
        long days = Math.floorDiv(millis, 86400000L);
        int ms = (int) Math.floorMod(millis, 86400000L);
        long z = days + 719468;
        long era = Math.floorDiv(z, 146097);
        long doe = z - era * 146097;
        long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        long mp = (5 * doy + 2) / 153;
        int day = (int) (doy - (153 * mp + 2) / 5 + 1);
        int month = (int) (mp < 10 ? mp + 3 : mp - 9);
        long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
        int hour = ms / 3600000;
        int minute = ms / 60000 % 60;
        int second = ms / 1000 % 60;
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < f.length(); i++) {
            char c = f.charAt(i);
            if (c == '%' && f.startsWith("1$", i + 1) && i + 4 < f.length()
                    && (f.charAt(i + 3) == 't' || f.charAt(i + 3) == 'T')) {
                boolean upper = f.charAt(i + 3) == 'T';
                String v;
                switch (f.charAt(i + 4)) {
                    case 'b': case 'h': v = MONTHS[month - 1]; break;
                    case 'd': v = two(day); break;
                    case 'e': v = String.valueOf(day); break;
                    case 'm': v = two(month); break;
                    case 'Y': v = String.valueOf(year); break;
                    case 'y': v = two((int) (year % 100)); break;
                    case 'H': v = two(hour); break;
                    case 'k': v = String.valueOf(hour); break;
                    case 'I': v = two(hour % 12 == 0 ? 12 : hour % 12); break;
                    case 'l': v = String.valueOf(hour % 12 == 0 ? 12 : hour % 12); break;
                    case 'M': v = two(minute); break;
                    case 'S': v = two(second); break;
                    case 'L': v = String.valueOf(1000 + ms % 1000).substring(1); break;
                    case 'p': v = hour < 12 ? "am" : "pm"; break;
                    default: v = null; break;
                }
                if (v != null) {
                    sb.append((upper ? v.toUpperCase() : v).replace("%", "%%"));
                    i += 4;
                    continue;
                }
            }
            sb.append(c);
        }
        return sb.toString();
    }

    private static String two(int v) {
        return v < 10 ? "0" + v : String.valueOf(v);
    }
}
