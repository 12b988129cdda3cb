package java.time.chrono;

import java.time.DateTimeException;
import java.time.LocalDate;
import java.time.format.TextStyle;
import java.time.temporal.ChronoField;
import java.time.temporal.TemporalField;
import java.time.temporal.ValueRange;
import java.util.Locale;

/** An era of the Japanese calendar: from Meiji (-1) to Heisei (2), each beginning on its ISO date. */
public final class JapaneseEra implements Era, java.io.Serializable {
    private static final long serialVersionUID = 1L;

    public static final JapaneseEra MEIJI = new JapaneseEra(-1, LocalDate.of(1868, 1, 1), "Meiji");
    public static final JapaneseEra TAISHO = new JapaneseEra(0, LocalDate.of(1912, 7, 30), "Taisho");
    public static final JapaneseEra SHOWA = new JapaneseEra(1, LocalDate.of(1926, 12, 25), "Showa");
    public static final JapaneseEra HEISEI = new JapaneseEra(2, LocalDate.of(1989, 1, 8), "Heisei");

    private static final JapaneseEra[] KNOWN_ERAS = {MEIJI, TAISHO, SHOWA, HEISEI};

    private final transient int eraValue;
    private final transient LocalDate since;
    private final transient String name;

    private JapaneseEra(int eraValue, LocalDate since, String name) {
        this.eraValue = eraValue;
        this.since = since;
        this.name = name;
    }

    public static JapaneseEra of(int japaneseEra) {
        if (japaneseEra < MEIJI.eraValue || japaneseEra > HEISEI.eraValue) {
            throw new DateTimeException("Invalid era: " + japaneseEra);
        }
        return KNOWN_ERAS[japaneseEra - MEIJI.eraValue];
    }

    public static JapaneseEra valueOf(String japaneseEra) {
        if (japaneseEra == null) {
            throw new NullPointerException("japaneseEra");
        }
        for (JapaneseEra era : KNOWN_ERAS) {
            if (era.name.equals(japaneseEra)) {
                return era;
            }
        }
        throw new IllegalArgumentException("japaneseEra is invalid");
    }

    public static JapaneseEra[] values() {
        return KNOWN_ERAS.clone();
    }

    // The era of the ISO date (Meiji for dates before Taisho).
    static JapaneseEra from(LocalDate date) {
        for (int i = KNOWN_ERAS.length - 1; i > 0; i--) {
            if (!date.isBefore(KNOWN_ERAS[i].since)) {
                return KNOWN_ERAS[i];
            }
        }
        return MEIJI;
    }

    LocalDate since() {
        return since;
    }

    // The first day of the next era, or null for the current one.
    LocalDate until() {
        int index = eraValue - MEIJI.eraValue + 1;
        return index < KNOWN_ERAS.length ? KNOWN_ERAS[index].since : null;
    }

    String getName() {
        return name;
    }

    public int getValue() {
        return eraValue;
    }

    public ValueRange range(TemporalField field) {
        if (field == ChronoField.ERA) {
            return JapaneseChronology.INSTANCE.range(ChronoField.ERA);
        }
        return Era.super.range(field);
    }

    public String toString() {
        return name;
    }

    private Object readResolve() {
        return this;
    }

    public String getDisplayName(TextStyle style, Locale locale) {
        return ChronoDates.eraName(JapaneseChronology.INSTANCE, this, style, locale);
    }
}
