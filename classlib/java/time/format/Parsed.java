package java.time.format;

import java.time.DateTimeException;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalTime;
import java.time.Month;
import java.time.Period;
import java.time.Year;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.chrono.ChronoLocalDate;
import java.time.chrono.Chronology;
import java.time.chrono.IsoChronology;
import java.time.temporal.ChronoField;
import java.time.temporal.ChronoUnit;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.TemporalField;
import java.time.temporal.TemporalQueries;
import java.time.temporal.TemporalQuery;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.Iterator;
import java.util.List;
import java.util.Map;

import static java.time.temporal.ChronoField.*;

/** The fields, zone and resolved date and time of one parse. */
final class Parsed implements TemporalAccessor {
    final Map<TemporalField, Long> fieldValues = new HashMap<TemporalField, Long>();
    ZoneId zone;
    Chronology chrono;
    LocalDate date;
    // The resolved date in the parse's chronology when that is not ISO (the same day as date).
    ChronoLocalDate chronoDate;
    LocalTime time;
    private Period excessDays = Period.ZERO;
    private ResolverStyle resolverStyle;
    // A second of minute of 60 was read (and kept as 59).
    boolean leapSecond;

    Period excessDays() {
        return excessDays;
    }

    Parsed copy() {
        Parsed cloned = new Parsed();
        cloned.fieldValues.putAll(fieldValues);
        cloned.zone = zone;
        cloned.chrono = chrono;
        cloned.leapSecond = leapSecond;
        return cloned;
    }

    TemporalAccessor resolve(ResolverStyle style) {
        resolverStyle = style;
        resolveFields();
        resolveInstantFields();
        resolveDateFields();
        resolveTimeFields();
        if (date != null && time != null && !excessDays.isZero()) {
            date = date.plus(excessDays);
            if (chronoDate != null) {
                chronoDate = chronoDate.plus(excessDays.getDays(), ChronoUnit.DAYS);
            }
            excessDays = Period.ZERO;
        }
        resolveFractional();
        resolveInstant();
        crossCheck();
        return this;
    }

    private void resolveFields() {
        int changes = 0;
        outer:
        while (changes < 50) {
            for (Map.Entry<TemporalField, Long> entry : fieldValues.entrySet()) {
                TemporalField targetField = entry.getKey();
                if (!(targetField instanceof ChronoField)) {
                    TemporalAccessor resolvedObject = targetField.resolve(fieldValues, this, resolverStyle);
                    if (resolvedObject != null) {
                        if (resolvedObject instanceof LocalDate) {
                            updateCheckConflict((LocalDate) resolvedObject);
                        } else if (resolvedObject instanceof LocalTime) {
                            updateCheckConflict((LocalTime) resolvedObject);
                        }
                        changes++;
                        continue outer;
                    } else if (!fieldValues.containsKey(targetField)) {
                        changes++;
                        continue outer;
                    }
                }
            }
            break;
        }
        if (changes == 50) {
            throw new DateTimeException("One of the parsed fields has an incorrectly implemented resolve method");
        }
    }

    private void resolveInstantFields() {
        if (fieldValues.containsKey(INSTANT_SECONDS)) {
            ZoneId target = zone;
            if (target == null) {
                Long offsetSecs = fieldValues.get(OFFSET_SECONDS);
                if (offsetSecs != null) {
                    target = ZoneOffset.ofTotalSeconds(offsetSecs.intValue());
                }
            }
            if (target != null) {
                Instant instant = Instant.ofEpochSecond(fieldValues.remove(INSTANT_SECONDS));
                ZonedDateTime zdt = ZonedDateTime.ofInstant(instant, target);
                updateCheckConflict(zdt.toLocalDate());
                updateCheckConflict(INSTANT_SECONDS, SECOND_OF_DAY, (long) zdt.toLocalTime().toSecondOfDay());
            }
        }
    }

    private void updateCheckConflict(TemporalField targetField, TemporalField changeField, Long changeValue) {
        Long old = fieldValues.put(changeField, changeValue);
        if (old != null && old.longValue() != changeValue.longValue()) {
            throw new DateTimeException("Conflict found: " + changeField + " " + old + " differs from "
                    + changeField + " " + changeValue + " while resolving  " + targetField);
        }
    }

    private void updateCheckConflict(LocalDate resolved) {
        if (date != null && !date.equals(resolved)) {
            throw new DateTimeException("Conflict found: Fields resolved to two different dates: " + date + " "
                    + resolved);
        }
        date = resolved;
    }

    private void updateCheckConflict(LocalTime resolved) {
        if (time != null && !time.equals(resolved)) {
            throw new DateTimeException("Conflict found: Fields resolved to two different times: " + time + " "
                    + resolved);
        }
        time = resolved;
    }

    private Long take(TemporalField field) {
        return fieldValues.remove(field);
    }

    private void addFieldValue(TemporalField field, long value) {
        Long old = fieldValues.get(field);
        if (old != null && old.longValue() != value) {
            throw new DateTimeException("Conflict found: " + field + " " + old + " differs from " + field + " "
                    + value + ": " + this);
        }
        fieldValues.put(field, value);
    }

    // The date as the parse's chronology counts it.
    private TemporalAccessor dateView() {
        return chronoDate != null ? chronoDate : date;
    }

    private void resolveDateFields() {
        if (chrono != null && !(chrono instanceof IsoChronology)) {
            ChronoLocalDate resolved = chrono.resolveDate(fieldValues, resolverStyle);
            if (resolved != null) {
                LocalDate iso = LocalDate.ofEpochDay(resolved.toEpochDay());
                if (date != null && !date.equals(iso)) {
                    throw new DateTimeException("Conflict found: Fields resolved to two different dates: "
                            + dateView() + " " + resolved);
                }
                date = iso;
                chronoDate = resolved;
            }
            return;
        }
        if (fieldValues.containsKey(EPOCH_DAY)) {
            updateCheckConflict(LocalDate.ofEpochDay(take(EPOCH_DAY)));
            return;
        }
        Long pMonth = take(PROLEPTIC_MONTH);
        if (pMonth != null) {
            if (resolverStyle != ResolverStyle.LENIENT) {
                PROLEPTIC_MONTH.checkValidValue(pMonth);
            }
            addFieldValue(MONTH_OF_YEAR, Math.floorMod(pMonth, 12) + 1);
            addFieldValue(YEAR, Math.floorDiv(pMonth, 12));
        }
        Long yoeLong = take(YEAR_OF_ERA);
        if (yoeLong != null) {
            if (resolverStyle != ResolverStyle.LENIENT) {
                YEAR_OF_ERA.checkValidValue(yoeLong);
            }
            Long era = take(ERA);
            if (era == null) {
                Long year = fieldValues.get(YEAR);
                if (resolverStyle == ResolverStyle.STRICT) {
                    if (year != null) {
                        addFieldValue(YEAR, year > 0 ? yoeLong : Math.subtractExact(1, yoeLong));
                    } else {
                        fieldValues.put(YEAR_OF_ERA, yoeLong);
                    }
                } else {
                    addFieldValue(YEAR, year == null || year > 0 ? yoeLong : Math.subtractExact(1, yoeLong));
                }
            } else if (era.longValue() == 1L) {
                addFieldValue(YEAR, yoeLong);
            } else if (era.longValue() == 0L) {
                addFieldValue(YEAR, Math.subtractExact(1, yoeLong));
            } else {
                throw new DateTimeException("Invalid value for era: " + era);
            }
        } else if (fieldValues.containsKey(ERA)) {
            ERA.checkValidValue(fieldValues.get(ERA));
        }
        if (!fieldValues.containsKey(YEAR)) {
            return;
        }
        if (fieldValues.containsKey(MONTH_OF_YEAR)) {
            if (fieldValues.containsKey(DAY_OF_MONTH)) {
                updateCheckConflict(resolveYMD());
                return;
            }
            if (fieldValues.containsKey(ALIGNED_WEEK_OF_MONTH)) {
                if (fieldValues.containsKey(ALIGNED_DAY_OF_WEEK_IN_MONTH)) {
                    int y = YEAR.checkValidIntValue(take(YEAR));
                    LocalDate first = LocalDate.of(y, 1, 1).plusMonths(Math.subtractExact(take(MONTH_OF_YEAR), 1));
                    long weeks = Math.subtractExact(take(ALIGNED_WEEK_OF_MONTH), 1);
                    long days = Math.subtractExact(take(ALIGNED_DAY_OF_WEEK_IN_MONTH), 1);
                    updateCheckConflict(first.plusWeeks(weeks).plusDays(days));
                    return;
                }
            }
        }
        if (fieldValues.containsKey(DAY_OF_YEAR)) {
            int y = YEAR.checkValidIntValue(take(YEAR));
            long doy = take(DAY_OF_YEAR);
            if (resolverStyle == ResolverStyle.LENIENT) {
                updateCheckConflict(LocalDate.ofYearDay(y, 1).plusDays(Math.subtractExact(doy, 1)));
            } else {
                updateCheckConflict(LocalDate.ofYearDay(y, DAY_OF_YEAR.checkValidIntValue(doy)));
            }
            return;
        }
        if (fieldValues.containsKey(ALIGNED_WEEK_OF_YEAR) && fieldValues.containsKey(ALIGNED_DAY_OF_WEEK_IN_YEAR)) {
            int y = YEAR.checkValidIntValue(take(YEAR));
            long weeks = Math.subtractExact(take(ALIGNED_WEEK_OF_YEAR), 1);
            long days = Math.subtractExact(take(ALIGNED_DAY_OF_WEEK_IN_YEAR), 1);
            updateCheckConflict(LocalDate.of(y, 1, 1).plusWeeks(weeks).plusDays(days));
        }
    }

    private LocalDate resolveYMD() {
        int y = YEAR.checkValidIntValue(take(YEAR));
        if (resolverStyle == ResolverStyle.LENIENT) {
            long months = Math.subtractExact(take(MONTH_OF_YEAR), 1);
            long days = Math.subtractExact(take(DAY_OF_MONTH), 1);
            return LocalDate.of(y, 1, 1).plusMonths(months).plusDays(days);
        }
        int moy = MONTH_OF_YEAR.checkValidIntValue(take(MONTH_OF_YEAR));
        int dom = DAY_OF_MONTH.checkValidIntValue(take(DAY_OF_MONTH));
        if (resolverStyle == ResolverStyle.SMART) {
            dom = Math.min(dom, Month.of(moy).length(Year.isLeap(y)));
        }
        return LocalDate.of(y, moy, dom);
    }

    private void resolveTimeFields() {
        boolean lenient = resolverStyle == ResolverStyle.LENIENT;
        if (fieldValues.containsKey(CLOCK_HOUR_OF_DAY)) {
            long ch = take(CLOCK_HOUR_OF_DAY);
            if (resolverStyle == ResolverStyle.STRICT || (resolverStyle == ResolverStyle.SMART && ch != 0)) {
                CLOCK_HOUR_OF_DAY.checkValidValue(ch);
            }
            addFieldValue(HOUR_OF_DAY, ch == 24 ? 0 : ch);
        }
        if (fieldValues.containsKey(CLOCK_HOUR_OF_AMPM)) {
            long ch = take(CLOCK_HOUR_OF_AMPM);
            if (resolverStyle == ResolverStyle.STRICT || (resolverStyle == ResolverStyle.SMART && ch != 0)) {
                CLOCK_HOUR_OF_AMPM.checkValidValue(ch);
            }
            addFieldValue(HOUR_OF_AMPM, ch == 12 ? 0 : ch);
        }
        if (fieldValues.containsKey(AMPM_OF_DAY) && fieldValues.containsKey(HOUR_OF_AMPM)) {
            long ap = take(AMPM_OF_DAY);
            long hap = take(HOUR_OF_AMPM);
            if (lenient) {
                addFieldValue(HOUR_OF_DAY, Math.addExact(Math.multiplyExact(ap, 12), hap));
            } else {
                AMPM_OF_DAY.checkValidValue(ap);
                HOUR_OF_AMPM.checkValidValue(hap);
                addFieldValue(HOUR_OF_DAY, ap * 12 + hap);
            }
        }
        if (fieldValues.containsKey(NANO_OF_DAY)) {
            long nod = take(NANO_OF_DAY);
            if (!lenient) {
                NANO_OF_DAY.checkValidValue(nod);
            }
            addFieldValue(HOUR_OF_DAY, nod / 3600_000_000_000L);
            addFieldValue(MINUTE_OF_HOUR, (nod / 60_000_000_000L) % 60);
            addFieldValue(SECOND_OF_MINUTE, (nod / 1_000_000_000L) % 60);
            addFieldValue(NANO_OF_SECOND, nod % 1_000_000_000L);
        }
        if (fieldValues.containsKey(MICRO_OF_DAY)) {
            long cod = take(MICRO_OF_DAY);
            if (!lenient) {
                MICRO_OF_DAY.checkValidValue(cod);
            }
            addFieldValue(SECOND_OF_DAY, cod / 1_000_000L);
            addFieldValue(MICRO_OF_SECOND, cod % 1_000_000L);
        }
        if (fieldValues.containsKey(MILLI_OF_DAY)) {
            long lod = take(MILLI_OF_DAY);
            if (!lenient) {
                MILLI_OF_DAY.checkValidValue(lod);
            }
            addFieldValue(SECOND_OF_DAY, lod / 1_000);
            addFieldValue(MILLI_OF_SECOND, lod % 1_000);
        }
        if (fieldValues.containsKey(SECOND_OF_DAY)) {
            long sod = take(SECOND_OF_DAY);
            if (!lenient) {
                SECOND_OF_DAY.checkValidValue(sod);
            }
            addFieldValue(HOUR_OF_DAY, sod / 3600);
            addFieldValue(MINUTE_OF_HOUR, (sod / 60) % 60);
            addFieldValue(SECOND_OF_MINUTE, sod % 60);
        }
        if (fieldValues.containsKey(MINUTE_OF_DAY)) {
            long mod = take(MINUTE_OF_DAY);
            if (!lenient) {
                MINUTE_OF_DAY.checkValidValue(mod);
            }
            addFieldValue(HOUR_OF_DAY, mod / 60);
            addFieldValue(MINUTE_OF_HOUR, mod % 60);
        }
        if (fieldValues.containsKey(MILLI_OF_SECOND)) {
            long los = take(MILLI_OF_SECOND);
            if (!lenient) {
                MILLI_OF_SECOND.checkValidValue(los);
            }
            if (fieldValues.containsKey(MICRO_OF_SECOND)) {
                long cos = take(MICRO_OF_SECOND);
                if (!lenient) {
                    MICRO_OF_SECOND.checkValidValue(cos);
                }
                los = los * 1000 + (cos % 1000);
                addFieldValue(MICRO_OF_SECOND, los);
            } else {
                addFieldValue(NANO_OF_SECOND, los * 1_000_000L);
            }
        }
        if (fieldValues.containsKey(MICRO_OF_SECOND)) {
            long cos = take(MICRO_OF_SECOND);
            if (!lenient) {
                MICRO_OF_SECOND.checkValidValue(cos);
            }
            addFieldValue(NANO_OF_SECOND, cos * 1000L);
        }
        if (time == null && fieldValues.containsKey(HOUR_OF_DAY)) {
            Long hod = fieldValues.get(HOUR_OF_DAY);
            Long moh = fieldValues.get(MINUTE_OF_HOUR);
            Long som = fieldValues.get(SECOND_OF_MINUTE);
            Long nos = fieldValues.get(NANO_OF_SECOND);
            if ((moh == null && (som != null || nos != null)) || (moh != null && som == null && nos != null)) {
                return;
            }
            resolveTime(hod, moh != null ? moh : 0, som != null ? som : 0, nos != null ? nos : 0);
            take(HOUR_OF_DAY);
            take(MINUTE_OF_HOUR);
            take(SECOND_OF_MINUTE);
            take(NANO_OF_SECOND);
        }
    }

    private void resolveTime(long hod, long moh, long som, long nos) {
        if (resolverStyle == ResolverStyle.LENIENT) {
            long totalNanos = Math.multiplyExact(hod, 3600_000_000_000L);
            totalNanos = Math.addExact(totalNanos, Math.multiplyExact(moh, 60_000_000_000L));
            totalNanos = Math.addExact(totalNanos, Math.multiplyExact(som, 1_000_000_000L));
            totalNanos = Math.addExact(totalNanos, nos);
            int excess = (int) Math.floorDiv(totalNanos, 86400_000_000_000L);
            long nod = Math.floorMod(totalNanos, 86400_000_000_000L);
            updateCheckConflict(LocalTime.ofNanoOfDay(nod));
            excessDays = Period.ofDays(excess);
            return;
        }
        int mohVal = MINUTE_OF_HOUR.checkValidIntValue(moh);
        int nosVal = NANO_OF_SECOND.checkValidIntValue(nos);
        if (resolverStyle == ResolverStyle.SMART && hod == 24 && mohVal == 0 && som == 0 && nosVal == 0) {
            updateCheckConflict(LocalTime.MIDNIGHT);
            excessDays = Period.ofDays(1);
            return;
        }
        int hodVal = HOUR_OF_DAY.checkValidIntValue(hod);
        int somVal = SECOND_OF_MINUTE.checkValidIntValue(som);
        updateCheckConflict(LocalTime.of(hodVal, mohVal, somVal, nosVal));
    }

    private void resolveFractional() {
        if (time == null && (fieldValues.containsKey(INSTANT_SECONDS) || fieldValues.containsKey(SECOND_OF_DAY)
                || fieldValues.containsKey(SECOND_OF_MINUTE))) {
            if (fieldValues.containsKey(NANO_OF_SECOND)) {
                long nos = fieldValues.get(NANO_OF_SECOND);
                fieldValues.put(MICRO_OF_SECOND, nos / 1000);
                fieldValues.put(MILLI_OF_SECOND, nos / 1000000);
            } else {
                fieldValues.put(NANO_OF_SECOND, 0L);
                fieldValues.put(MICRO_OF_SECOND, 0L);
                fieldValues.put(MILLI_OF_SECOND, 0L);
            }
        }
    }

    private void resolveInstant() {
        if (date != null && time != null) {
            Long offsetSecs = fieldValues.get(OFFSET_SECONDS);
            if (offsetSecs != null) {
                ZoneOffset offset = ZoneOffset.ofTotalSeconds(offsetSecs.intValue());
                fieldValues.put(INSTANT_SECONDS, date.atTime(time).atOffset(offset).toEpochSecond());
            } else if (zone != null) {
                fieldValues.put(INSTANT_SECONDS, date.atTime(time).atZone(zone).toEpochSecond());
            }
        }
    }

    private void crossCheck() {
        if (date != null) {
            crossCheck(dateView());
        }
        if (time != null) {
            crossCheck(time);
        }
    }

    private void crossCheck(TemporalAccessor target) {
        List<TemporalField> fields = new ArrayList<TemporalField>(fieldValues.keySet());
        for (Iterator<TemporalField> it = fields.iterator(); it.hasNext();) {
            TemporalField field = it.next();
            if (target.isSupported(field)) {
                long val1;
                try {
                    val1 = target.getLong(field);
                } catch (RuntimeException ex) {
                    continue;
                }
                long val2 = fieldValues.get(field);
                if (val1 != val2) {
                    throw new DateTimeException("Conflict found: Field " + field + " " + val1 + " differs from "
                            + field + " " + val2 + " derived from " + target);
                }
                fieldValues.remove(field);
            }
        }
    }

    public boolean isSupported(TemporalField field) {
        if (fieldValues.containsKey(field) || (date != null && dateView().isSupported(field))
                || (time != null && time.isSupported(field))) {
            return true;
        }
        return field != null && !(field instanceof ChronoField) && field.isSupportedBy(this);
    }

    public long getLong(TemporalField field) {
        if (field == null) {
            throw new NullPointerException("field");
        }
        Long value = fieldValues.get(field);
        if (value != null) {
            return value;
        }
        if (date != null && dateView().isSupported(field)) {
            return date.getLong(field);
        }
        if (time != null && time.isSupported(field)) {
            return time.getLong(field);
        }
        if (field instanceof ChronoField) {
            throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
        return field.getFrom(this);
    }

    @SuppressWarnings("unchecked")
    public <R> R query(TemporalQuery<R> query) {
        if (query == TemporalQueries.zoneId()) {
            return (R) zone;
        } else if (query == TemporalQueries.chronology()) {
            return (R) chrono;
        } else if (query == TemporalQueries.localDate()) {
            return (R) date;
        } else if (query == TemporalQueries.localTime()) {
            return (R) time;
        } else if (query == TemporalQueries.zone() || query == TemporalQueries.offset()) {
            return query.queryFrom(this);
        } else if (query == TemporalQueries.precision()) {
            return null;
        }
        return query.queryFrom(this);
    }

    public String toString() {
        StringBuilder buf = new StringBuilder(64);
        buf.append(fieldValues).append(',').append(chrono);
        if (zone != null) {
            buf.append(',').append(zone);
        }
        if (date != null || time != null) {
            buf.append(" resolved to ");
            if (date != null) {
                buf.append(dateView());
                if (time != null) {
                    buf.append('T').append(time);
                }
            } else {
                buf.append(time);
            }
        }
        return buf.toString();
    }

    static Chronology iso() {
        return IsoChronology.INSTANCE;
    }
}
