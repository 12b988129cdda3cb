package java.time.format;

import java.time.temporal.ChronoField;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalField;
import java.util.ArrayList;
import java.util.List;

/** The English texts of the fields that have them, per text style (full, short, narrow). */
final class TextNames {
    private TextNames() {
    }

    private static final String[] MONTHS = {
        "January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
        "November", "December",
    };
    private static final String[] DAYS = {
        "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
    };
    private static final String[][] ERAS = {
        {"Before Christ", "Anno Domini"}, {"BC", "AD"}, {"B", "A"},
    };
    private static final String[][] QUARTERS = {
        {"1st quarter", "2nd quarter", "3rd quarter", "4th quarter"}, {"Q1", "Q2", "Q3", "Q4"}, {"1", "2", "3", "4"},
    };

    // 0 full, 1 short, 2 narrow
    private static int form(TextStyle style) {
        return style.asNormal().ordinal() / 2;
    }

    static String text(TemporalField field, long value, TextStyle style) {
        int form = form(style);
        if (field == ChronoField.MONTH_OF_YEAR && value >= 1 && value <= 12) {
            return cut(MONTHS[(int) value - 1], form);
        }
        if (field == ChronoField.DAY_OF_WEEK && value >= 1 && value <= 7) {
            return cut(DAYS[(int) value - 1], form);
        }
        if (field == ChronoField.AMPM_OF_DAY && (value == 0 || value == 1)) {
            return form == 2 ? (value == 0 ? "a" : "p") : (value == 0 ? "AM" : "PM");
        }
        if (field == ChronoField.ERA && (value == 0 || value == 1)) {
            return ERAS[form][(int) value];
        }
        if (field == IsoFields.QUARTER_OF_YEAR && value >= 1 && value <= 4) {
            return QUARTERS[form][(int) value - 1];
        }
        return null;
    }

    private static String cut(String name, int form) {
        return form == 0 ? name : name.substring(0, form == 1 ? 3 : 1);
    }

    // The values that have texts, or null for a field without them.
    static List<Long> values(TemporalField field) {
        long max;
        long min = 1;
        if (field == ChronoField.MONTH_OF_YEAR) {
            max = 12;
        } else if (field == ChronoField.DAY_OF_WEEK) {
            max = 7;
        } else if (field == ChronoField.AMPM_OF_DAY || field == ChronoField.ERA) {
            min = 0;
            max = 1;
        } else if (field == IsoFields.QUARTER_OF_YEAR) {
            max = 4;
        } else {
            return null;
        }
        List<Long> values = new ArrayList<Long>();
        for (long v = min; v <= max; v++) {
            values.add(v);
        }
        return values;
    }
}
