import java.net.Inet6Address;
import java.net.InetAddress;
import java.util.Arrays;
import java.util.Calendar;
import java.util.GregorianCalendar;
import java.util.List;
import java.util.Locale;
import java.util.SimpleTimeZone;
import java.util.TimeZone;

/**
 * The object-stream forms of throwables, locales, the rule-based time zone, the Gregorian
 * calendar and IPv6 addresses, checked against streams the reference runtime wrote (JdkStreams,
 * made by running this program with the argument "emit" on it): each object is written here and
 * must give the same bytes; the reference's stream and this one's are read back and the copies
 * shown and used.
 */
public class Main {
    /** A throwable without suppression and without a writable trace. */
    static final class Fixed extends RuntimeException {
        private static final long serialVersionUID = 7L;

        Fixed(String message, Throwable cause) {
            super(message, cause, false, false);
        }
    }

    static final StackTraceElement[] NO_FRAMES = new StackTraceElement[0];

    static <T extends Throwable> T bare(T t) {
        t.setStackTrace(NO_FRAMES);
        return t;
    }

    static final long INSTANT = 1234567890123L;

    static Object[][] cases() throws Exception {
        Exception withSuppressed = bare(new Exception("outer", bare(new IllegalStateException("inner"))));
        withSuppressed.addSuppressed(bare(new java.io.IOException("first")));
        withSuppressed.addSuppressed(bare(new Error("second")));
        Throwable uncaused = bare(new Throwable("cause unset"));
        Throwable framed = new RuntimeException("framed");
        framed.setStackTrace(new StackTraceElement[] {new StackTraceElement("a.B", "run", "B.java", 12),
            new StackTraceElement("c.D", "main", null, -2)});
        SimpleTimeZone pacific = new SimpleTimeZone(-8 * 3600000, "Test/Pacific", Calendar.MARCH, 8, -Calendar.SUNDAY,
                7200000, Calendar.NOVEMBER, 1, -Calendar.SUNDAY, 7200000);
        SimpleTimeZone central = new SimpleTimeZone(3600000, "Test/Central", Calendar.MARCH, -1, Calendar.SUNDAY, 3600000,
                SimpleTimeZone.UTC_TIME, Calendar.OCTOBER, -1, Calendar.SUNDAY, 3600000, SimpleTimeZone.UTC_TIME, 3600000);
        SimpleTimeZone dayOfMonth = new SimpleTimeZone(10 * 3600000, "Test/Days", Calendar.OCTOBER, 5, 0, 7200000,
                SimpleTimeZone.STANDARD_TIME, Calendar.APRIL, 6, 0, 10800000, SimpleTimeZone.STANDARD_TIME, 1800000);
        SimpleTimeZone onOrBefore = new SimpleTimeZone(-3 * 3600000, "Test/Before");
        onOrBefore.setStartRule(Calendar.SEPTEMBER, 30, Calendar.SATURDAY, 82800000, false);
        onOrBefore.setEndRule(Calendar.FEBRUARY, 22, Calendar.SUNDAY, 0, true);
        onOrBefore.setStartYear(2000);
        GregorianCalendar utc = new GregorianCalendar(new SimpleTimeZone(0, "UTC"));
        utc.setTimeInMillis(INSTANT);
        GregorianCalendar set = new GregorianCalendar(pacific);
        set.setTimeInMillis(INSTANT);
        set.setFirstDayOfWeek(Calendar.MONDAY);
        set.setMinimalDaysInFirstWeek(4);
        set.set(Calendar.MONTH, Calendar.JULY);
        set.setLenient(false);
        byte[] v6 = {0x20, 0x01, 0x0d, (byte) 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        byte[] linkLocal = {(byte) 0xfe, (byte) 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
        return new Object[][] {
            {"Throwable", bare(new Throwable("message"))},
            {"Throwable no message", bare(new Throwable())},
            {"Exception with cause and suppressed", withSuppressed},
            {"Throwable cause unset", uncaused},
            {"Throwable without suppression or trace", new Fixed("fixed", null)},
            {"Throwable with frames", framed},
            {"Locale US", Locale.US},
            {"Locale language and country", new Locale("fr", "CA")},
            {"Locale variant", new Locale("de", "DE", "POSIX")},
            {"Locale root", Locale.ROOT},
            {"SimpleTimeZone no rules", new SimpleTimeZone(3600000, "Test/Plain")},
            {"SimpleTimeZone on or after", pacific},
            {"SimpleTimeZone last in month, UTC times", central},
            {"SimpleTimeZone day of month, standard times", dayOfMonth},
            {"SimpleTimeZone on or before, start year", onOrBefore},
            {"GregorianCalendar", utc},
            {"GregorianCalendar field set", set},
            {"Inet6Address", InetAddress.getByAddress("v6host", v6)},
            {"Inet6Address scoped", Inet6Address.getByAddress("linked", linkLocal, 3)},
            {"Inet6Address no host", InetAddress.getByAddress(v6)},
        };
    }

    /**
     * Cases whose stream the reference writes in a later release's form: since Java 9 a throwable
     * without suppressed exceptions holds the empty list (Java 8: an unmodifiable empty list) and
     * a trace element has more fields.
     */
    static final List<String> NEWER_FORM = Arrays.asList("Throwable", "Throwable no message",
            "Exception with cause and suppressed", "Throwable cause unset", "Throwable without suppression or trace",
            "Throwable with frames");

    static String frames(Throwable t) {
        StringBuilder sb = new StringBuilder();
        for (StackTraceElement e : t.getStackTrace()) {
            sb.append(' ').append(e.getClassName()).append('.').append(e.getMethodName()).append('/')
                    .append(e.getFileName()).append(':').append(e.getLineNumber());
        }
        return sb.toString();
    }

    /** The copy as text, after using it where it has state to use. */
    static String use(Object o) throws Exception {
        String name = o.getClass().getName();
        if (o instanceof Throwable) {
            Throwable t = (Throwable) o;
            StringBuilder sb = new StringBuilder(name + " " + t + ", cause " + t.getCause() + ", suppressed "
                    + Arrays.toString(t.getSuppressed()) + ", frames" + frames(t));
            Throwable extra = new Exception("extra");
            t.addSuppressed(extra);
            sb.append(", suppressed after adding ").append(t.getSuppressed().length);
            try {
                t.initCause(extra);
                sb.append(", cause set to ").append(t.getCause());
            } catch (IllegalStateException e) {
                sb.append(", cause fixed");
            }
            t.setStackTrace(new StackTraceElement[] {new StackTraceElement("x.Y", "z", "Y.java", 1)});
            return sb.append(", frames after setting").append(frames(t)).toString();
        }
        if (o instanceof Locale) {
            Locale l = (Locale) o;
            return name + " " + l + " language " + l.getLanguage() + " country " + l.getCountry() + " variant "
                    + l.getVariant() + " same as constant " + (l == Locale.US || l == Locale.ROOT) + " hash "
                    + (l.hashCode() == new Locale(l.getLanguage(), l.getCountry(), l.getVariant()).hashCode());
        }
        if (o instanceof TimeZone) {
            TimeZone z = (TimeZone) o;
            StringBuilder sb = new StringBuilder(name + " " + z + " offsets");
            for (long t = 946684800000L; t < 1009843200000L; t += 86400000L * 17) {
                sb.append(' ').append(z.getOffset(t) / 60000);
            }
            return sb.toString();
        }
        if (o instanceof Calendar) {
            Calendar c = (Calendar) o;
            String before = c.getTimeInMillis() + " " + c.get(Calendar.YEAR) + "-" + c.get(Calendar.MONTH) + "-"
                    + c.get(Calendar.DAY_OF_MONTH) + " " + c.get(Calendar.HOUR_OF_DAY) + ":" + c.get(Calendar.MINUTE)
                    + " zone " + c.getTimeZone().getID() + " lenient " + c.isLenient() + " first day "
                    + c.getFirstDayOfWeek() + "/" + c.getMinimalDaysInFirstWeek();
            c.add(Calendar.DAY_OF_MONTH, 40);
            return name + " " + before + ", 40 days on " + c.getTimeInMillis();
        }
        if (o instanceof InetAddress) {
            InetAddress a = (InetAddress) o;
            return name + " " + a + " scope " + (a instanceof Inet6Address ? ((Inet6Address) a).getScopeId() : -1)
                    + " link local " + a.isLinkLocalAddress() + " bytes " + Arrays.toString(a.getAddress());
        }
        return name + " " + o;
    }

    public static void main(String[] args) throws Exception {
        Object[][] cases = cases();
        if (SerialStreams.emit(args, cases)) {
            return;
        }
        SerialStreams.compare(args, cases, JdkStreams.HEX, NEWER_FORM, true, o -> true, Main::use);
    }
}
