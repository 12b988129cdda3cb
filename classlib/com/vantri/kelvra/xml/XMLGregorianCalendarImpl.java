package com.vantri.kelvra.xml;

import java.math.BigDecimal;
import java.math.BigInteger;
import java.text.MessageFormat;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.SimpleTimeZone;
import java.util.TimeZone;
import javax.xml.datatype.DatatypeConstants;
import javax.xml.datatype.Duration;
import javax.xml.datatype.XMLGregorianCalendar;
import javax.xml.namespace.QName;

/**
 * The library's calendar: each field is FIELD_UNDEFINED (null for the year and the fraction) or in its
 * range; the year is kept whole, eon and all.
 */
final class XMLGregorianCalendarImpl extends XMLGregorianCalendar {
    private static final int UNDEF = DatatypeConstants.FIELD_UNDEFINED;
    private static final BigInteger BILLION = BigInteger.valueOf(1000000000L);
    private static final int[] DAYS_IN_MONTH = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    private BigInteger year;
    private int month = UNDEF;
    private int day = UNDEF;
    private int timezone = UNDEF;
    private int hour = UNDEF;
    private int minute = UNDEF;
    private int second = UNDEF;
    private BigDecimal fraction;

    /** The fields as they were made, for reset(). */
    private Object[] original;

    XMLGregorianCalendarImpl() {
        remember();
    }

    void remember() {
        original = new Object[] {year, month, day, timezone, hour, minute, second, fraction};
    }

    // ---- parsing ----

    /** Reads any of the eight lexical forms; the form decides which fields are set. */
    static XMLGregorianCalendarImpl parse(String text) {
        XMLGregorianCalendarImpl c = new XMLGregorianCalendarImpl();
        Lexer in = new Lexer(text);
        if (text.startsWith("---")) {
            in.pos = 3;
            c.setDay(in.two());
        } else if (text.startsWith("--")) {
            in.pos = 2;
            c.setMonth(in.two());
            if (in.peek() == '-') {
                in.pos++;
                c.setDay(in.two());
            }
        } else if (text.length() > 2 && text.charAt(2) == ':') {
            c.readTime(in);
        } else {
            int start = in.pos;
            if (in.peek() == '-') {
                in.pos++;
            }
            int digits = in.pos;
            while (in.isDigit()) {
                in.pos++;
            }
            if (in.pos - digits < 4) {
                throw new IllegalArgumentException(text);
            }
            c.setYear(new BigInteger(text.substring(start, in.pos)));
            if (in.peek() == '-') {
                in.pos++;
                c.setMonth(in.two());
                if (in.peek() == '-') {
                    in.pos++;
                    c.setDay(in.two());
                    if (in.peek() == 'T') {
                        in.pos++;
                        c.readTime(in);
                    }
                }
            }
        }
        c.readZone(in);
        if (in.pos != text.length()) {
            throw new IllegalArgumentException(text);
        }
        if (!c.isValid()) {
            throw new IllegalArgumentException("\"" + text
                + "\" is not a valid representation of an XML Gregorian Calendar value.");
        }
        c.remember();
        return c;
    }

    /** Reads hh:mm:ss[.f]; 24:00:00 becomes 00:00:00 of the next day. */
    private void readTime(Lexer in) {
        int h = in.two();
        in.expect(':');
        int m = in.two();
        in.expect(':');
        int s = in.two();
        BigDecimal f = null;
        if (in.peek() == '.') {
            int start = in.pos;
            in.pos++;
            while (in.isDigit()) {
                in.pos++;
            }
            if (in.pos == start + 1) {
                throw new IllegalArgumentException(in.text);
            }
            f = new BigDecimal("0" + in.text.substring(start, in.pos));
        }
        setMinute(m);
        setSecond(s);
        setFractionalSecond(f);
        setHour(h);
    }

    private void readZone(Lexer in) {
        char c = in.peek();
        if (c == 'Z') {
            in.pos++;
            setTimezone(0);
        } else if (c == '+' || c == '-') {
            in.pos++;
            int h = in.two();
            in.expect(':');
            int m = in.two();
            if (m > 59) {
                throw new IllegalArgumentException(in.text);
            }
            int offset = h * 60 + m;
            setTimezone(c == '-' ? -offset : offset);
        }
    }

    private static final class Lexer {
        final String text;
        int pos;

        Lexer(String text) {
            this.text = text;
        }

        char peek() {
            return pos < text.length() ? text.charAt(pos) : '\0';
        }

        boolean isDigit() {
            char c = peek();
            return c >= '0' && c <= '9';
        }

        int two() {
            int v = 0;
            for (int i = 0; i < 2; i++) {
                if (!isDigit()) {
                    throw new IllegalArgumentException(text);
                }
                v = v * 10 + (text.charAt(pos++) - '0');
            }
            return v;
        }

        void expect(char c) {
            if (peek() != c) {
                throw new IllegalArgumentException(text);
            }
            pos++;
        }
    }

    // ---- fields ----

    private static IllegalArgumentException invalid(Object value, String field) {
        return new IllegalArgumentException(
            MessageFormat.format("Invalid value {0} for {1} field.", value, field));
    }

    private static void check(int value, int low, int high, String field) {
        if (value != UNDEF && (value < low || value > high)) {
            throw invalid(value, field);
        }
    }

    public void clear() {
        year = null;
        month = day = timezone = hour = minute = second = UNDEF;
        fraction = null;
    }

    public void reset() {
        Object[] o = original;
        year = (BigInteger) o[0];
        month = (Integer) o[1];
        day = (Integer) o[2];
        timezone = (Integer) o[3];
        hour = (Integer) o[4];
        minute = (Integer) o[5];
        second = (Integer) o[6];
        fraction = (BigDecimal) o[7];
    }

    public void setYear(BigInteger year) {
        this.year = year;
    }

    public void setYear(int year) {
        this.year = year == UNDEF ? null : BigInteger.valueOf(year);
    }

    public void setMonth(int month) {
        check(month, 1, 12, "Month");
        this.month = month;
    }

    public void setDay(int day) {
        check(day, 1, 31, "Day");
        this.day = day;
    }

    public void setTimezone(int offset) {
        check(offset, -14 * 60, 14 * 60, "Timezone");
        timezone = offset;
    }

    /** Hour 24 is taken only at 24:00:00 exactly and stands for 00:00:00 of the next day. */
    public void setHour(int hour) {
        if (hour == 24 && minute == 0 && second == 0 && (fraction == null || fraction.signum() == 0)) {
            this.hour = 0;
            if (fraction == null) {
                fraction = BigDecimal.ZERO;
            }
            add(new DurationImpl(true, null, null, BigInteger.ONE, null, null, null));
            return;
        }
        check(hour, 0, 23, "Hour");
        this.hour = hour;
    }

    public void setMinute(int minute) {
        check(minute, 0, 59, "Minute");
        this.minute = minute;
    }

    public void setSecond(int second) {
        check(second, 0, 60, "Second");
        this.second = second;
    }

    public void setMillisecond(int millisecond) {
        if (millisecond == UNDEF) {
            fraction = null;
            return;
        }
        check(millisecond, 0, 999, "Millisecond");
        fraction = BigDecimal.valueOf(millisecond, 3);
    }

    public void setFractionalSecond(BigDecimal fractional) {
        if (fractional != null && (fractional.signum() < 0 || fractional.compareTo(BigDecimal.ONE) > 0)) {
            throw new IllegalArgumentException("Invalid value " + fractional + " for fractional second.");
        }
        fraction = fractional;
    }

    public BigInteger getEon() {
        if (year == null || year.abs().compareTo(BILLION) < 0) {
            return null;
        }
        return year.subtract(year.remainder(BILLION));
    }

    public int getYear() {
        return year == null ? UNDEF : year.remainder(BILLION).intValue();
    }

    public BigInteger getEonAndYear() {
        return year;
    }

    public int getMonth() {
        return month;
    }

    public int getDay() {
        return day;
    }

    public int getTimezone() {
        return timezone;
    }

    public int getHour() {
        return hour;
    }

    public int getMinute() {
        return minute;
    }

    public int getSecond() {
        return second;
    }

    public BigDecimal getFractionalSecond() {
        return fraction;
    }

    // ---- order ----

    /**
     * The partial order of instants: with one timezone missing, the other calendar must be on the
     * same side of it for both extreme offsets, else the answer is INDETERMINATE.
     */
    public int compare(XMLGregorianCalendar other) {
        XMLGregorianCalendar p = this;
        XMLGregorianCalendar q = other;
        int pz = p.getTimezone();
        int qz = q.getTimezone();
        if (pz == qz) {
            return fieldOrder(p, q);
        }
        if (pz != UNDEF && qz != UNDEF) {
            return fieldOrder(p.normalize(), q.normalize());
        }
        if (pz != UNDEF) {
            if (pz != 0) {
                p = p.normalize();
            }
            if (fieldOrder(p, toUtc(q, DatatypeConstants.MIN_TIMEZONE_OFFSET)) == DatatypeConstants.LESSER) {
                return DatatypeConstants.LESSER;
            }
            if (fieldOrder(p, toUtc(q, DatatypeConstants.MAX_TIMEZONE_OFFSET)) == DatatypeConstants.GREATER) {
                return DatatypeConstants.GREATER;
            }
            return DatatypeConstants.INDETERMINATE;
        }
        if (qz != 0) {
            q = q.normalize();
        }
        if (fieldOrder(toUtc(p, DatatypeConstants.MAX_TIMEZONE_OFFSET), q) == DatatypeConstants.LESSER) {
            return DatatypeConstants.LESSER;
        }
        if (fieldOrder(toUtc(p, DatatypeConstants.MIN_TIMEZONE_OFFSET), q) == DatatypeConstants.GREATER) {
            return DatatypeConstants.GREATER;
        }
        return DatatypeConstants.INDETERMINATE;
    }

    /** The calendar read as local time at the given offset and moved to UTC. */
    private static XMLGregorianCalendar toUtc(XMLGregorianCalendar c, int offset) {
        XMLGregorianCalendar r = (XMLGregorianCalendar) c.clone();
        int minutes = -offset;
        r.add(new DurationImpl(minutes >= 0, BigInteger.ZERO, BigInteger.ZERO, BigInteger.ZERO, BigInteger.ZERO,
            BigInteger.valueOf(Math.abs(minutes)), BigDecimal.ZERO));
        r.setTimezone(0);
        return r;
    }

    private static int fieldOrder(XMLGregorianCalendar p, XMLGregorianCalendar q) {
        BigInteger py = p.getEonAndYear();
        BigInteger qy = q.getEonAndYear();
        if (py != qy) {
            if (py == null || qy == null) {
                return DatatypeConstants.INDETERMINATE;
            }
            int r = py.compareTo(qy);
            if (r != 0) {
                return r < 0 ? DatatypeConstants.LESSER : DatatypeConstants.GREATER;
            }
        }
        int[] a = {p.getMonth(), p.getDay(), p.getHour(), p.getMinute(), p.getSecond()};
        int[] b = {q.getMonth(), q.getDay(), q.getHour(), q.getMinute(), q.getSecond()};
        for (int i = 0; i < a.length; i++) {
            if (a[i] == b[i]) {
                continue;
            }
            if (a[i] == UNDEF || b[i] == UNDEF) {
                return DatatypeConstants.INDETERMINATE;
            }
            return a[i] < b[i] ? DatatypeConstants.LESSER : DatatypeConstants.GREATER;
        }
        BigDecimal pf = p.getFractionalSecond() == null ? BigDecimal.ZERO : p.getFractionalSecond();
        BigDecimal qf = q.getFractionalSecond() == null ? BigDecimal.ZERO : q.getFractionalSecond();
        int r = pf.compareTo(qf);
        return r < 0 ? DatatypeConstants.LESSER : r > 0 ? DatatypeConstants.GREATER : DatatypeConstants.EQUAL;
    }

    public XMLGregorianCalendar normalize() {
        if (timezone == UNDEF) {
            return (XMLGregorianCalendar) clone();
        }
        XMLGregorianCalendar r = toUtc(this, timezone);
        if (fraction == null) {
            r.setFractionalSecond(null);
        }
        return r;
    }

    // ---- text ----

    public QName getXMLSchemaType() {
        boolean y = year != null;
        boolean mo = month != UNDEF;
        boolean d = day != UNDEF;
        boolean h = hour != UNDEF;
        boolean mi = minute != UNDEF;
        boolean s = second != UNDEF;
        boolean time = h && mi && s;
        boolean noTime = !h && !mi && !s;
        if (y && mo && d && time) {
            return DatatypeConstants.DATETIME;
        }
        if (y && mo && d && noTime) {
            return DatatypeConstants.DATE;
        }
        if (!y && !mo && !d && time) {
            return DatatypeConstants.TIME;
        }
        if (noTime) {
            if (y && mo && !d) {
                return DatatypeConstants.GYEARMONTH;
            }
            if (!y && mo && d) {
                return DatatypeConstants.GMONTHDAY;
            }
            if (y && !mo && !d) {
                return DatatypeConstants.GYEAR;
            }
            if (!y && mo && !d) {
                return DatatypeConstants.GMONTH;
            }
            if (!y && !mo && d) {
                return DatatypeConstants.GDAY;
            }
        }
        throw new IllegalStateException(getClass().getName()
            + "#getXMLSchemaType() :Invalid set of fields set for XMLGregorianCalendar");
    }

    public String toXMLFormat() {
        QName type = getXMLSchemaType();
        StringBuilder b = new StringBuilder();
        if (type == DatatypeConstants.GMONTHDAY || type == DatatypeConstants.GMONTH) {
            b.append("--");
            two(b, month);
            if (type == DatatypeConstants.GMONTHDAY) {
                b.append('-');
                two(b, day);
            }
        } else if (type == DatatypeConstants.GDAY) {
            b.append("---");
            two(b, day);
        } else if (type == DatatypeConstants.TIME) {
            appendTime(b);
        } else {
            String digits = year.abs().toString();
            if (year.signum() < 0) {
                b.append('-');
            }
            for (int i = digits.length(); i < 4; i++) {
                b.append('0');
            }
            b.append(digits);
            if (month != UNDEF) {
                b.append('-');
                two(b, month);
                if (day != UNDEF) {
                    b.append('-');
                    two(b, day);
                    if (type == DatatypeConstants.DATETIME) {
                        b.append('T');
                        appendTime(b);
                    }
                }
            }
        }
        if (timezone == 0) {
            b.append('Z');
        } else if (timezone != UNDEF) {
            int z = Math.abs(timezone);
            b.append(timezone < 0 ? '-' : '+');
            two(b, z / 60);
            b.append(':');
            two(b, z % 60);
        }
        return b.toString();
    }

    private void appendTime(StringBuilder b) {
        two(b, hour);
        b.append(':');
        two(b, minute);
        b.append(':');
        two(b, second);
        if (fraction != null) {
            String f = fraction.toPlainString();
            int dot = f.indexOf('.');
            if (dot >= 0) {
                b.append(f, dot, f.length());
            }
        }
    }

    private static void two(StringBuilder b, int v) {
        if (v < 10) {
            b.append('0');
        }
        b.append(v);
    }

    public boolean isValid() {
        if (month != UNDEF && day != UNDEF) {
            int max = year == null && month == DatatypeConstants.FEBRUARY ? 29 : daysIn(year, month);
            if (day > max) {
                return false;
            }
        }
        if (hour == 24 && (minute != 0 || second != 0)) {
            return false;
        }
        return year == null || year.signum() != 0;
    }

    private static boolean leap(BigInteger y) {
        int r400 = y.mod(BigInteger.valueOf(400)).intValue();
        return r400 == 0 || (r400 % 100 != 0 && r400 % 4 == 0);
    }

    private static int daysIn(BigInteger y, int m) {
        if (m == DatatypeConstants.FEBRUARY) {
            return y != null && leap(y) ? 29 : (y == null ? 29 : 28);
        }
        return DAYS_IN_MONTH[m];
    }

    // ---- arithmetic ----

    /**
     * Adds a duration field by field from months down to seconds, carrying upward; days are added
     * last and roll across month ends. Fields this calendar does not have stay unset.
     */
    public void add(Duration duration) {
        int sign = duration.getSign();
        BigInteger y = year == null ? BigInteger.ZERO : year;
        BigInteger mo = BigInteger.valueOf(month == UNDEF ? 1 : month);
        BigInteger d = BigInteger.valueOf(day == UNDEF ? 1 : day);
        BigInteger h = BigInteger.valueOf(hour == UNDEF ? 0 : hour);
        BigInteger mi = BigInteger.valueOf(minute == UNDEF ? 0 : minute);
        BigDecimal s = BigDecimal.valueOf(second == UNDEF ? 0 : second);
        if (fraction != null) {
            s = s.add(fraction);
        }
        BigInteger twelve = BigInteger.valueOf(12);
        // months and years
        BigInteger months = mo.subtract(BigInteger.ONE).add(signedInt(duration, DatatypeConstants.MONTHS, sign));
        BigInteger[] qr = floorDiv(months, twelve);
        mo = qr[1].add(BigInteger.ONE);
        y = y.add(signedInt(duration, DatatypeConstants.YEARS, sign)).add(qr[0]);
        // seconds, minutes, hours
        BigDecimal ds = (BigDecimal) duration.getField(DatatypeConstants.SECONDS);
        if (ds != null) {
            s = s.add(sign < 0 ? ds.negate() : ds);
        }
        BigDecimal wholeSeconds = s.setScale(0, BigDecimal.ROUND_FLOOR);
        BigDecimal secondFraction = s.subtract(wholeSeconds);
        qr = floorDiv(wholeSeconds.toBigInteger(), BigInteger.valueOf(60));
        BigInteger newSecond = qr[1];
        qr = floorDiv(mi.add(signedInt(duration, DatatypeConstants.MINUTES, sign)).add(qr[0]), BigInteger.valueOf(60));
        mi = qr[1];
        qr = floorDiv(h.add(signedInt(duration, DatatypeConstants.HOURS, sign)).add(qr[0]), BigInteger.valueOf(24));
        h = qr[1];
        BigInteger carry = qr[0];
        // days, rolling across months
        int max = daysIn(y, mo.intValue());
        if (d.compareTo(BigInteger.valueOf(max)) > 0) {
            d = BigInteger.valueOf(max);
        }
        d = d.add(signedInt(duration, DatatypeConstants.DAYS, sign)).add(carry);
        while (true) {
            int step;
            if (d.signum() <= 0) {
                int prev = mo.intValue() == 1 ? 12 : mo.intValue() - 1;
                d = d.add(BigInteger.valueOf(daysIn(mo.intValue() == 1 ? y.subtract(BigInteger.ONE) : y, prev)));
                step = -1;
            } else if (d.compareTo(BigInteger.valueOf(daysIn(y, mo.intValue()))) > 0) {
                d = d.subtract(BigInteger.valueOf(daysIn(y, mo.intValue())));
                step = 1;
            } else {
                break;
            }
            qr = floorDiv(mo.subtract(BigInteger.ONE).add(BigInteger.valueOf(step)), twelve);
            mo = qr[1].add(BigInteger.ONE);
            y = y.add(qr[0]);
        }
        if (year != null) {
            year = y;
        }
        if (month != UNDEF) {
            month = mo.intValue();
        }
        if (day != UNDEF) {
            day = d.intValue();
        }
        if (hour != UNDEF) {
            hour = h.intValue();
        }
        if (minute != UNDEF) {
            minute = mi.intValue();
        }
        if (second != UNDEF) {
            second = newSecond.intValue();
        }
        if (fraction != null || secondFraction.signum() != 0) {
            fraction = secondFraction;
        }
    }

    private static BigInteger signedInt(Duration d, DatatypeConstants.Field f, int sign) {
        BigInteger v = (BigInteger) d.getField(f);
        if (v == null) {
            return BigInteger.ZERO;
        }
        return sign < 0 ? v.negate() : v;
    }

    private static BigInteger[] floorDiv(BigInteger a, BigInteger b) {
        BigInteger[] qr = a.divideAndRemainder(b);
        if (qr[1].signum() < 0) {
            qr[0] = qr[0].subtract(BigInteger.ONE);
            qr[1] = qr[1].add(b);
        }
        return qr;
    }

    // ---- conversions ----

    public GregorianCalendar toGregorianCalendar() {
        return build(getTimeZone(UNDEF), Locale.getDefault(), this, null);
    }

    public GregorianCalendar toGregorianCalendar(TimeZone zone, Locale aLocale, XMLGregorianCalendar defaults) {
        TimeZone tz = zone;
        if (tz == null) {
            tz = getTimeZone(defaults == null ? UNDEF : defaults.getTimezone());
        }
        return build(tz, aLocale == null ? Locale.getDefault() : aLocale, this, defaults);
    }

    private static GregorianCalendar build(TimeZone tz, Locale locale, XMLGregorianCalendar c,
            XMLGregorianCalendar defaults) {
        GregorianCalendar g = new GregorianCalendar(tz, locale);
        g.clear();
        g.setGregorianChange(new Date(Long.MIN_VALUE));
        BigInteger y = c.getEonAndYear();
        if (y == null && defaults != null) {
            y = defaults.getEonAndYear();
        }
        if (y != null) {
            g.set(Calendar.ERA, y.signum() < 0 ? GregorianCalendar.BC : GregorianCalendar.AD);
            g.set(Calendar.YEAR, y.abs().intValue());
        }
        int m = pick(c.getMonth(), defaults == null ? UNDEF : defaults.getMonth());
        if (m != UNDEF) {
            g.set(Calendar.MONTH, m - 1);
        }
        int[] fields = {Calendar.DAY_OF_MONTH, Calendar.HOUR_OF_DAY, Calendar.MINUTE, Calendar.SECOND};
        int[] own = {c.getDay(), c.getHour(), c.getMinute(), c.getSecond()};
        int[] other = defaults == null ? new int[] {UNDEF, UNDEF, UNDEF, UNDEF}
            : new int[] {defaults.getDay(), defaults.getHour(), defaults.getMinute(), defaults.getSecond()};
        for (int i = 0; i < fields.length; i++) {
            int v = pick(own[i], other[i]);
            if (v != UNDEF) {
                g.set(fields[i], v);
            }
        }
        BigDecimal f = c.getFractionalSecond();
        if (f == null && defaults != null) {
            f = defaults.getFractionalSecond();
        }
        if (f != null) {
            g.set(Calendar.MILLISECOND, f.movePointRight(3).intValue());
        }
        return g;
    }

    private static int pick(int own, int other) {
        return own != UNDEF ? own : other;
    }

    public TimeZone getTimeZone(int defaultZoneoffset) {
        int offset = timezone != UNDEF ? timezone : defaultZoneoffset;
        if (offset == UNDEF) {
            return TimeZone.getDefault();
        }
        int abs = Math.abs(offset);
        StringBuilder id = new StringBuilder("GMT").append(offset < 0 ? '-' : '+');
        two(id, abs / 60);
        id.append(':');
        two(id, abs % 60);
        return new SimpleTimeZone(offset * 60 * 1000, id.toString());
    }

    public Object clone() {
        XMLGregorianCalendarImpl c = new XMLGregorianCalendarImpl();
        c.year = year;
        c.month = month;
        c.day = day;
        c.timezone = timezone;
        c.hour = hour;
        c.minute = minute;
        c.second = second;
        c.fraction = fraction;
        c.remember();
        return c;
    }
}
