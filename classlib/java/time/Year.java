package java.time;

import java.time.chrono.IsoChronology;

public final class Year implements Comparable<Year>, java.io.Serializable {
    private static final long serialVersionUID = -23038383694477807L;

    public static final int MIN_VALUE = -999_999_999;
    public static final int MAX_VALUE = 999_999_999;

    private final int year;

    private Year(int year) {
        this.year = year;
    }

    public static Year of(int isoYear) {
        java.time.temporal.ChronoField.YEAR.checkValidValue(isoYear);
        return new Year(isoYear);
    }

    public static Year now() {
        return of(LocalDate.now().getYear());
    }

    public static boolean isLeap(long year) {
        return IsoChronology.INSTANCE.isLeapYear(year);
    }

    public int getValue() {
        return year;
    }

    public boolean isLeap() {
        return isLeap(year);
    }

    public int length() {
        return isLeap() ? 366 : 365;
    }

    public LocalDate atDay(int dayOfYear) {
        return LocalDate.ofYearDay(year, dayOfYear);
    }

    public LocalDate atMonthDay(int month, int dayOfMonth) {
        return LocalDate.of(year, month, Math.min(dayOfMonth, Month.of(month).length(isLeap())));
    }

    public Year plusYears(long yearsToAdd) {
        return yearsToAdd == 0 ? this : of(java.time.temporal.ChronoField.YEAR.checkValidIntValue(year + yearsToAdd));
    }

    public int compareTo(Year other) {
        return year - other.year;
    }

    public boolean equals(Object obj) {
        return obj instanceof Year && ((Year) obj).year == year;
    }

    public int hashCode() {
        return year;
    }

    public String toString() {
        return Integer.toString(year);
    }
}
