package java.time.chrono;

import java.time.DateTimeException;
import java.time.format.TextStyle;
import java.util.Locale;

public enum MinguoEra implements Era {
    BEFORE_ROC, ROC;

    public static MinguoEra of(int minguoEra) {
        switch (minguoEra) {
            case 0:
                return BEFORE_ROC;
            case 1:
                return ROC;
            default:
                throw new DateTimeException("Invalid era: " + minguoEra);
        }
    }

    public int getValue() {
        return ordinal();
    }

    public String getDisplayName(TextStyle style, Locale locale) {
        return ChronoDates.eraName(MinguoChronology.INSTANCE, this, style, locale);
    }
}
