package java.text;

import java.util.Arrays;
import java.util.Locale;

/**
 * The localizable texts of date formatting: eras, month and weekday names, am/pm, the zone names
 * and the localized pattern letters. The weekday arrays are indexed by Calendar.SUNDAY..SATURDAY
 * (element 0 is empty); the month arrays have a 13th, empty element for UNDECIMBER.
 */
public class DateFormatSymbols implements java.io.Serializable, Cloneable {
    private static final long serialVersionUID = -5987973545549424702L;

    // The pattern letters in the order of the DateFormat field numbers.
    static final String PATTERN_CHARS = "GyMdkHmsSEDFwWahKzZYuXL";

    String[] eras;
    String[] months;
    String[] shortMonths;
    String[] weekdays;
    String[] shortWeekdays;
    String[] ampms;
    String[][] zoneStrings;
    String localPatternChars;
    // The month names that stand alone (without a day), used by the pattern letter L.
    String[] standaloneMonths;
    String[] standaloneShortMonths;
    final Locale locale;

    public DateFormatSymbols() {
        this(Locale.getDefault(Locale.Category.FORMAT));
    }

    public DateFormatSymbols(Locale locale) {
        this.locale = locale;
        months = withEmptyLast(DateFormatData.get(locale, "months"));
        shortMonths = withEmptyLast(DateFormatData.get(locale, "shortMonths"));
        weekdays = withEmptyFirst(DateFormatData.get(locale, "weekdays"));
        shortWeekdays = withEmptyFirst(DateFormatData.get(locale, "shortWeekdays"));
        ampms = DateFormatData.get(locale, "ampm");
        eras = DateFormatData.get(locale, "eras");
        localPatternChars = DateFormatData.get(locale, "chars")[0];
        String[] sa = DateFormatData.get(locale, "monthsSA");
        standaloneMonths = sa.length == 0 ? null : withEmptyLast(sa);
        sa = DateFormatData.get(locale, "shortMonthsSA");
        standaloneShortMonths = sa.length == 0 ? null : withEmptyLast(sa);
    }

    private static String[] withEmptyLast(String[] names) {
        String[] out = Arrays.copyOf(names, names.length + 1);
        out[names.length] = "";
        return out;
    }

    private static String[] withEmptyFirst(String[] names) {
        String[] out = new String[names.length + 1];
        out[0] = "";
        System.arraycopy(names, 0, out, 1, names.length);
        return out;
    }

    public static Locale[] getAvailableLocales() {
        return Locale.getAvailableLocales();
    }

    public static final DateFormatSymbols getInstance() {
        return getInstance(Locale.getDefault(Locale.Category.FORMAT));
    }

    public static final DateFormatSymbols getInstance(Locale locale) {
        return new DateFormatSymbols(locale);
    }

    public String[] getEras() {
        return eras.clone();
    }

    public void setEras(String[] newEras) {
        eras = newEras.clone();
    }

    public String[] getMonths() {
        return months.clone();
    }

    public void setMonths(String[] newMonths) {
        months = newMonths.clone();
    }

    public String[] getShortMonths() {
        return shortMonths.clone();
    }

    public void setShortMonths(String[] newShortMonths) {
        shortMonths = newShortMonths.clone();
    }

    public String[] getWeekdays() {
        return weekdays.clone();
    }

    public void setWeekdays(String[] newWeekdays) {
        weekdays = newWeekdays.clone();
    }

    public String[] getShortWeekdays() {
        return shortWeekdays.clone();
    }

    public void setShortWeekdays(String[] newShortWeekdays) {
        shortWeekdays = newShortWeekdays.clone();
    }

    public String[] getAmPmStrings() {
        return ampms.clone();
    }

    public void setAmPmStrings(String[] newAmpms) {
        ampms = newAmpms.clone();
    }

    public String[][] getZoneStrings() {
        String[][] zones = zones();
        String[][] copy = new String[zones.length][];
        for (int i = 0; i < zones.length; i++) {
            copy[i] = zones[i].clone();
        }
        return copy;
    }

    public void setZoneStrings(String[][] newZoneStrings) {
        String[][] copy = new String[newZoneStrings.length][];
        for (int i = 0; i < newZoneStrings.length; i++) {
            if (newZoneStrings[i].length < 5) {
                throw new IllegalArgumentException();
            }
            copy[i] = newZoneStrings[i].clone();
        }
        zoneStrings = copy;
    }

    // The zone names without a copy (the library's own table unless set).
    String[][] zones() {
        return zoneStrings != null ? zoneStrings : DateFormatData.zones(locale);
    }

    public String getLocalPatternChars() {
        return localPatternChars;
    }

    public void setLocalPatternChars(String newLocalPatternChars) {
        localPatternChars = newLocalPatternChars.toString();
    }

    String[] standaloneMonths(boolean full) {
        String[] sa = full ? standaloneMonths : standaloneShortMonths;
        return sa != null ? sa : full ? months : shortMonths;
    }

    @Override
    public Object clone() {
        try {
            DateFormatSymbols other = (DateFormatSymbols) super.clone();
            if (zoneStrings != null) {
                other.zoneStrings = getZoneStrings();
            }
            return other;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    @Override
    public int hashCode() {
        int h = 5;
        h = 11 * h + Arrays.hashCode(eras);
        h = 11 * h + Arrays.hashCode(months);
        h = 11 * h + Arrays.hashCode(shortMonths);
        h = 11 * h + Arrays.hashCode(weekdays);
        h = 11 * h + Arrays.hashCode(shortWeekdays);
        h = 11 * h + Arrays.hashCode(ampms);
        h = 11 * h + Arrays.deepHashCode(zones());
        return 11 * h + localPatternChars.hashCode();
    }

    @Override
    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (obj == null || getClass() != obj.getClass()) {
            return false;
        }
        DateFormatSymbols o = (DateFormatSymbols) obj;
        return Arrays.equals(eras, o.eras) && Arrays.equals(months, o.months)
            && Arrays.equals(shortMonths, o.shortMonths) && Arrays.equals(weekdays, o.weekdays)
            && Arrays.equals(shortWeekdays, o.shortWeekdays) && Arrays.equals(ampms, o.ampms)
            && Arrays.deepEquals(zones(), o.zones()) && localPatternChars.equals(o.localPatternChars);
    }
}
