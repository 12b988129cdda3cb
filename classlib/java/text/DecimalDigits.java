package java.text;

import java.math.BigDecimal;
import java.math.RoundingMode;

/**
 * A non-negative decimal number as the digits a formatter shows: the value is
 * 0.d[0]d[1]...d[count-1] times ten to the power point, without leading or trailing zeros (zero has
 * no digits). A value set from a double keeps the double, so that rounding a tie in its shortest
 * decimal form follows the binary value the digits stand for.
 */
final class DecimalDigits {
    char[] digits = new char[20];
    int count;
    int point;
    private double source;
    private boolean fromDouble;

    boolean isZero() {
        return count == 0;
    }

    /** The digits of a finite, non-negative double, as Double.toString shows it. */
    void set(double value) {
        fromDouble = true;
        source = value;
        String s = Double.toString(value);
        int e = s.indexOf('E');
        int exponent = e < 0 ? 0 : Integer.parseInt(s.substring(e + 1));
        setText(e < 0 ? s : s.substring(0, e), exponent);
    }

    /** The digits of a non-negative integer or decimal text (digits with at most one '.'). */
    void set(String text) {
        fromDouble = false;
        setText(text, 0);
    }

    void set(BigDecimal value) {
        fromDouble = false;
        setText(value.unscaledValue().toString(), -value.scale());
    }

    // Digits with an optional '.', times ten to the power exponent.
    private void setText(String text, int exponent) {
        ensure(text.length());
        count = 0;
        int dot = text.indexOf('.');
        int intDigits = dot < 0 ? text.length() : dot;
        int firstSignificant = -1;
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == '.') {
                continue;
            }
            if (firstSignificant < 0 && c == '0') {
                continue;
            }
            if (firstSignificant < 0) {
                firstSignificant = i;
            }
            digits[count++] = c;
        }
        if (firstSignificant < 0) {
            count = 0;
            point = 0;
            return;
        }
        point = (firstSignificant < intDigits ? intDigits - firstSignificant : intDigits - firstSignificant + 1)
            + exponent;
        while (count > 0 && digits[count - 1] == '0') {
            count--;
        }
    }

    private void ensure(int n) {
        if (digits.length < n) {
            digits = new char[n + 10];
        }
    }

    /**
     * Rounds to keep digits after the start (keep may be negative: the value is then more than a
     * place below the last place kept). Throws ArithmeticException for UNNECESSARY when digits would be dropped.
     */
    void round(int keep, RoundingMode mode, boolean negative) {
        if (keep >= count) {
            return;
        }
        if (keep < 0) {
            // Below the last place kept by more than a place: zero in every rounding mode.
            count = 0;
            point = 0;
            return;
        }
        boolean up = roundsUp(keep, mode, negative);
        count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') {
                digits[i] = '0';
                i--;
            }
            if (i >= 0) {
                digits[i]++;
            } else {
                ensure(1);
                digits[0] = '1';
                count = Math.max(count, 1);
                point++;
            }
        }
        normalise();
    }

    private void normalise() {
        while (count > 0 && digits[count - 1] == '0') {
            count--;
        }
        int lead = 0;
        while (lead < count && digits[lead] == '0') {
            lead++;
        }
        if (lead > 0) {
            System.arraycopy(digits, lead, digits, 0, count - lead);
            count -= lead;
            point -= lead;
        }
        if (count == 0) {
            point = 0;
        }
    }

    private boolean roundsUp(int keep, RoundingMode mode, boolean negative) {
        char first = digits[keep];
        boolean restNonZero = false;
        for (int i = keep + 1; i < count; i++) {
            if (digits[i] != '0') {
                restNonZero = true;
                break;
            }
        }
        boolean dropped = first != '0' || restNonZero;
        switch (mode) {
            case UP:
                return dropped;
            case DOWN:
                return false;
            case CEILING:
                return dropped && !negative;
            case FLOOR:
                return dropped && negative;
            case UNNECESSARY:
                if (dropped) {
                    throw new ArithmeticException("Rounding needed with the rounding mode being set to RoundingMode.UNNECESSARY");
                }
                return false;
            default:
                break;
        }
        if (first != '5') {
            return first > '5';
        }
        if (restNonZero) {
            return true;
        }
        int side = tieSide();
        if (side != 0) {
            return side > 0;
        }
        if (mode == RoundingMode.HALF_UP) {
            return true;
        }
        if (mode == RoundingMode.HALF_DOWN) {
            return false;
        }
        return keep > 0 && ((digits[keep - 1] - '0') & 1) != 0;
    }

    // Where the exact binary value of a double lies against its decimal digits: above (1), below
    // (-1) or on them (0). Digits not from a double are exact. An integral double below 2^63 counts
    // as above its digits: Java's conversion of such values does not report them as exact, so its
    // formatters round their ties away from zero.
    private int tieSide() {
        if (!fromDouble) {
            return 0;
        }
        if (source == Math.rint(source) && source < 0x1p63) {
            return 1;
        }
        BigDecimal shown = new BigDecimal("0." + new String(digits, 0, count)).scaleByPowerOfTen(point);
        return new BigDecimal(source).compareTo(shown);
    }

    /** The value as a BigDecimal. */
    BigDecimal toBigDecimal() {
        if (count == 0) {
            return BigDecimal.ZERO;
        }
        return new BigDecimal(new java.math.BigInteger(new String(digits, 0, count)), count - point);
    }

    double toDouble() {
        if (count == 0) {
            return 0.0;
        }
        return Double.parseDouble("0." + new String(digits, 0, count) + "E" + point);
    }

    /** Whether the value is an integer that a long holds (with the sign given). */
    boolean fitsLong(boolean positive) {
        if (count == 0) {
            return true;
        }
        if (point < count || point > 19) {
            return false;
        }
        if (point < 19) {
            return true;
        }
        StringBuilder b = new StringBuilder(19).append(digits, 0, count);
        while (b.length() < 19) {
            b.append('0');
        }
        int c = b.toString().compareTo("9223372036854775808");
        return c < 0 || (c == 0 && !positive);
    }

    /** The integer value; for 9223372036854775808 it is Long.MIN_VALUE. */
    long toLong() {
        long v = 0;
        for (int i = 0; i < point; i++) {
            v = v * 10 + (i < count ? digits[i] - '0' : 0);
        }
        return v;
    }

    /** Appends one digit of the value for parsing (leading zeros are skipped by the caller). */
    void append(char digit) {
        ensure(count + 1);
        digits[count++] = digit;
    }

    void clear() {
        count = 0;
        point = 0;
        fromDouble = false;
    }
}
