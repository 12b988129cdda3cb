package sun.net.www;

/** Dates of HTTP headers in the form of RFC 1123: "Sun, 06 Nov 1994 08:49:37 GMT". */
public final class HttpDates {
    private static final String[] MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    private static final String[] DAYS = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};

    private HttpDates() {
    }

    /** Milliseconds since the epoch; Long.MIN_VALUE when the text is not such a date. */
    public static long parse(String text) {
        String[] parts = text.trim().split(" +");
        if (parts.length != 6 || !parts[5].equals("GMT")) return Long.MIN_VALUE;
        try {
            int day = Integer.parseInt(parts[1]);
            int month = -1;
            for (int i = 0; i < 12; i++) {
                if (MONTHS[i].equalsIgnoreCase(parts[2])) month = i + 1;
            }
            int year = Integer.parseInt(parts[3]);
            String[] hms = parts[4].split(":");
            if (month < 0 || hms.length != 3) return Long.MIN_VALUE;
            long days = daysFromEpoch(year, month, day);
            return ((days * 24 + Integer.parseInt(hms[0])) * 60 + Integer.parseInt(hms[1])) * 60000L
                    + Integer.parseInt(hms[2]) * 1000L;
        } catch (NumberFormatException e) {
            return Long.MIN_VALUE;
        }
    }

    /** The RFC 1123 text of a time. */
    public static String format(long millis) {
        long days = Math.floorDiv(millis, 86400000L);
        long secs = Math.floorMod(millis, 86400000L) / 1000;
        long z = days + 719468;
        long era = Math.floorDiv(z, 146097);
        long doe = z - era * 146097;
        long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        long mp = (5 * doy + 2) / 153;
        long d = doy - (153 * mp + 2) / 5 + 1;
        long m = mp < 10 ? mp + 3 : mp - 9;
        long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
        return DAYS[(int) Math.floorMod(days, 7L)] + ", " + two(d) + " " + MONTHS[(int) m - 1] + " " + y + " "
                + two(secs / 3600) + ":" + two(secs / 60 % 60) + ":" + two(secs % 60) + " GMT";
    }

    private static String two(long v) {
        return v < 10 ? "0" + v : String.valueOf(v);
    }

    private static long daysFromEpoch(long y, long m, long d) {
        y -= m <= 2 ? 1 : 0;
        long era = Math.floorDiv(y, 400);
        long yoe = y - era * 400;
        long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
        long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    }
}
