package java.text;

import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.RoundingMode;
import java.util.Currency;
import java.util.Locale;

/**
 * Formats and parses decimal numbers after a pattern. Affixes are kept as patterns in which a
 * quote followed by one of % \u2030 - \u00a4 stands for the symbol (a quote and I for the
 * international currency symbol), two quotes for a quote, and any other character for itself; they
 * are expanded with the current symbols.
 */
public class DecimalFormat extends NumberFormat {
    private static final long serialVersionUID = 864413376551465018L;

    private static final int DOUBLE_INTEGER_DIGITS = 309;
    private static final int DOUBLE_FRACTION_DIGITS = 340;
    private static final int MAXIMUM_DIGITS = Integer.MAX_VALUE;
    private static final char CURRENCY_SIGN = '\u00a4';
    private static final char QUOTE = '\'';
    private static final char INTL_CURRENCY = 'I';

    private String positivePrefix = "";
    private String positiveSuffix = "";
    private String negativePrefix = "-";
    private String negativeSuffix = "";
    private String posPrefixPattern;
    private String posSuffixPattern;
    private String negPrefixPattern;
    private String negSuffixPattern;
    private int multiplier = 1;
    private byte groupingSize = 3;
    private boolean decimalSeparatorAlwaysShown = false;
    private boolean parseBigDecimal = false;
    private transient boolean isCurrencyFormat = false;
    private DecimalFormatSymbols symbols;
    private boolean useExponentialNotation;
    private byte minExponentDigits;
    private int maximumIntegerDigits = super.getMaximumIntegerDigits();
    private int minimumIntegerDigits = super.getMinimumIntegerDigits();
    private int maximumFractionDigits = super.getMaximumFractionDigits();
    private int minimumFractionDigits = super.getMinimumFractionDigits();
    private RoundingMode roundingMode = RoundingMode.HALF_EVEN;
    private transient DecimalDigits digitList = new DecimalDigits();
    private transient String parsedText;
    private transient int parsedExponent;

    public DecimalFormat() {
        this(LocaleData.get(Locale.getDefault(Locale.Category.FORMAT), LocaleData.NUMBER),
             DecimalFormatSymbols.getInstance(Locale.getDefault(Locale.Category.FORMAT)));
    }

    public DecimalFormat(String pattern) {
        this(pattern, DecimalFormatSymbols.getInstance(Locale.getDefault(Locale.Category.FORMAT)));
    }

    public DecimalFormat(String pattern, DecimalFormatSymbols symbols) {
        this.symbols = (DecimalFormatSymbols) symbols.clone();
        applyPattern(pattern, false);
    }

    // Called by getCurrencyInstance: the currency's fraction digits replace the pattern's.
    void adjustForCurrencyDigits() {
        Currency c = symbols.getCurrency();
        if (c == null) {
            return;
        }
        int digits = c.getDefaultFractionDigits();
        if (digits == -1) {
            return;
        }
        int min = getMinimumFractionDigits();
        if (min == getMaximumFractionDigits()) {
            setMinimumFractionDigits(digits);
            setMaximumFractionDigits(digits);
        } else {
            setMinimumFractionDigits(Math.min(digits, min));
            setMaximumFractionDigits(digits);
        }
    }

    // ---- Formatting ----

    @Override
    public final StringBuffer format(Object number, StringBuffer toAppendTo, FieldPosition pos) {
        if (isLongValued(number)) {
            return format(((Number) number).longValue(), toAppendTo, pos);
        } else if (number instanceof BigDecimal) {
            return format((BigDecimal) number, toAppendTo, pos);
        } else if (number instanceof BigInteger) {
            return format(new BigDecimal((BigInteger) number), toAppendTo, pos);
        } else if (number instanceof Number) {
            return format(((Number) number).doubleValue(), toAppendTo, pos);
        }
        throw new IllegalArgumentException("Cannot format given Object as a Number");
    }

    @Override
    public AttributedCharacterIterator formatToCharacterIterator(Object obj) {
        return formatWithFields(obj);
    }

    @Override
    public StringBuffer format(double number, StringBuffer result, FieldPosition fieldPosition) {
        fieldPosition.setBeginIndex(0);
        fieldPosition.setEndIndex(0);
        if (Double.isNaN(number)) {
            int start = result.length();
            result.append(symbols.getNaN());
            fieldPosition.record(NumberFormat.Field.INTEGER, INTEGER_FIELD, start, result.length());
            return result;
        }
        boolean negative = (number < 0.0) || (number == 0.0 && 1 / number < 0.0);
        if (multiplier != 1) {
            number *= multiplier;
            negative = (number < 0.0) || (number == 0.0 && 1 / number < 0.0);
        }
        if (Double.isInfinite(number)) {
            appendAffix(result, negative, true, fieldPosition);
            int start = result.length();
            result.append(symbols.getInfinity());
            fieldPosition.record(NumberFormat.Field.INTEGER, INTEGER_FIELD, start, result.length());
            appendAffix(result, negative, false, fieldPosition);
            return result;
        }
        digitList.set(Math.abs(number));
        return subformat(result, fieldPosition, negative, false, super.getMaximumIntegerDigits(),
                         super.getMinimumIntegerDigits(), super.getMaximumFractionDigits(),
                         super.getMinimumFractionDigits());
    }

    @Override
    public StringBuffer format(long number, StringBuffer result, FieldPosition fieldPosition) {
        fieldPosition.setBeginIndex(0);
        fieldPosition.setEndIndex(0);
        boolean negative = number < 0;
        BigInteger product = BigInteger.valueOf(number);
        if (multiplier != 1) {
            product = product.multiply(BigInteger.valueOf(multiplier));
            negative = product.signum() < 0;
        }
        digitList.set(product.abs().toString());
        return subformat(result, fieldPosition, negative, true, super.getMaximumIntegerDigits(),
                         super.getMinimumIntegerDigits(), super.getMaximumFractionDigits(),
                         super.getMinimumFractionDigits());
    }

    private StringBuffer format(BigDecimal number, StringBuffer result, FieldPosition fieldPosition) {
        fieldPosition.setBeginIndex(0);
        fieldPosition.setEndIndex(0);
        if (multiplier != 1) {
            number = number.multiply(BigDecimal.valueOf(multiplier));
        }
        boolean negative = number.signum() < 0;
        digitList.set(number.abs());
        return subformat(result, fieldPosition, negative, false, getMaximumIntegerDigits(), getMinimumIntegerDigits(),
                         getMaximumFractionDigits(), getMinimumFractionDigits());
    }

    private StringBuffer subformat(StringBuffer result, FieldPosition fp, boolean negative, boolean isInteger,
                                   int maxInt, int minInt, int maxFrac, int minFrac) {
        DecimalDigits d = digitList;
        if (useExponentialNotation) {
            long keep = (long) maxInt + maxFrac;
            d.round((int) Math.min(Integer.MAX_VALUE, keep), roundingMode, negative);
        } else {
            long keep = (long) d.point + maxFrac;
            d.round((int) Math.max(Integer.MIN_VALUE + 1, Math.min(Integer.MAX_VALUE, keep)), roundingMode, negative);
        }
        appendAffix(result, negative, true, fp);
        char zero = symbols.getZeroDigit();
        char decimal = isCurrencyFormat ? symbols.getMonetaryDecimalSeparator() : symbols.getDecimalSeparator();
        if (useExponentialNotation) {
            formatScientific(result, fp, maxInt, minInt, maxFrac, minFrac, zero, decimal);
        } else {
            formatFixed(result, fp, isInteger, maxInt, minInt, maxFrac, minFrac, zero, decimal);
        }
        appendAffix(result, negative, false, fp);
        return result;
    }

    // Appends the prefix or suffix of a positive or negative number, reporting its symbols as fields.
    private void appendAffix(StringBuffer result, boolean negative, boolean prefix, FieldPosition fp) {
        String pattern = prefix ? (negative ? negPrefixPattern : posPrefixPattern)
                                : (negative ? negSuffixPattern : posSuffixPattern);
        if (pattern == null) {
            result.append(prefix ? (negative ? negativePrefix : positivePrefix)
                                 : (negative ? negativeSuffix : positiveSuffix));
        } else {
            expandAffix(pattern, result, fp);
        }
    }

    private void formatFixed(StringBuffer result, FieldPosition fp, boolean isInteger, int maxInt, int minInt,
                             int maxFrac, int minFrac, char zero, char decimal) {
        DecimalDigits d = digitList;
        int intStart = result.length();
        int count = minInt;
        int index = 0;
        if (d.point > 0 && count < d.point) {
            count = d.point;
        }
        if (count > maxInt) {
            count = maxInt;
            index = d.point - count;   // the highest digits do not fit and are left out
        }
        boolean grouping = isGroupingUsed() && groupingSize > 0;
        for (int i = count - 1; i >= 0; i--) {
            if (i < d.point && index < d.count) {
                result.append((char) (d.digits[index++] - '0' + zero));
            } else {
                result.append(zero);
            }
            if (grouping && i > 0 && i % groupingSize == 0) {
                int at = result.length();
                result.append(symbols.getGroupingSeparator());
                fp.record(NumberFormat.Field.GROUPING_SEPARATOR, -1, at, at + 1);
            }
        }
        boolean fractionPresent = minFrac > 0 || (!isInteger && index < d.count);
        if (!fractionPresent && result.length() == intStart) {
            result.append(zero);
        }
        fp.record(NumberFormat.Field.INTEGER, INTEGER_FIELD, intStart, result.length());
        if (decimalSeparatorAlwaysShown || fractionPresent) {
            int at = result.length();
            result.append(decimal);
            fp.record(NumberFormat.Field.DECIMAL_SEPARATOR, -1, at, at + 1);
        }
        int fracStart = result.length();
        for (int i = 0; i < maxFrac; i++) {
            if (i >= minFrac && (isInteger || index >= d.count)) {
                break;
            }
            if (-1 - i > d.point - 1) {
                result.append(zero);   // a zero between the point and the first digit
                continue;
            }
            if (!isInteger && index < d.count) {
                result.append((char) (d.digits[index++] - '0' + zero));
            } else {
                result.append(zero);
            }
        }
        fp.record(NumberFormat.Field.FRACTION, FRACTION_FIELD, fracStart, result.length());
    }

    private void formatScientific(StringBuffer result, FieldPosition fp, int maxInt, int minInt, int maxFrac,
                                  int minFrac, char zero, char decimal) {
        DecimalDigits d = digitList;
        int intStart = result.length();
        int exponent = d.point;
        int minIntShown = minInt;
        if (maxInt > 1 && maxInt > minInt) {
            // Engineering form: the exponent is a multiple of the maximum integer digits.
            exponent = exponent >= 1 ? ((exponent - 1) / maxInt) * maxInt : ((exponent - maxInt) / maxInt) * maxInt;
            minIntShown = 1;
        } else {
            exponent -= minIntShown;
        }
        long minDigitsLong = (long) minInt + minFrac;
        int minDigits = minDigitsLong > Integer.MAX_VALUE ? Integer.MAX_VALUE : (int) minDigitsLong;
        int integerDigits = d.isZero() ? minIntShown : d.point - exponent;
        if (minDigits < integerDigits) {
            minDigits = integerDigits;
        }
        int total = Math.max(d.count, minDigits);
        int fracStart = -1;
        for (int i = 0; i < total; i++) {
            if (i == integerDigits) {
                fp.record(NumberFormat.Field.INTEGER, INTEGER_FIELD, intStart, result.length());
                int at = result.length();
                result.append(decimal);
                fp.record(NumberFormat.Field.DECIMAL_SEPARATOR, -1, at, at + 1);
                fracStart = result.length();
            }
            result.append(i < d.count ? (char) (d.digits[i] - '0' + zero) : zero);
        }
        if (fracStart < 0) {
            fp.record(NumberFormat.Field.INTEGER, INTEGER_FIELD, intStart, result.length());
            if (decimalSeparatorAlwaysShown && total == integerDigits) {
                int at = result.length();
                result.append(decimal);
                fp.record(NumberFormat.Field.DECIMAL_SEPARATOR, -1, at, at + 1);
            }
            fracStart = result.length();
        }
        fp.record(NumberFormat.Field.FRACTION, FRACTION_FIELD, fracStart, result.length());
        int at = result.length();
        result.append(symbols.getExponentSeparator());
        fp.record(NumberFormat.Field.EXPONENT_SYMBOL, -1, at, result.length());
        if (d.isZero()) {
            exponent = 0;
        }
        if (exponent < 0) {
            at = result.length();
            result.append(symbols.getMinusSign());
            fp.record(NumberFormat.Field.EXPONENT_SIGN, -1, at, at + 1);
        }
        at = result.length();
        String digits = Integer.toString(Math.abs(exponent));
        for (int i = digits.length(); i < minExponentDigits; i++) {
            result.append(zero);
        }
        for (int i = 0; i < digits.length(); i++) {
            result.append((char) (digits.charAt(i) - '0' + zero));
        }
        fp.record(NumberFormat.Field.EXPONENT, -1, at, result.length());
    }

    // ---- Parsing ----

    @Override
    public Number parse(String text, ParsePosition pos) {
        int start = pos.index;
        if (text.regionMatches(start, symbols.getNaN(), 0, symbols.getNaN().length())) {
            pos.index = start + symbols.getNaN().length();
            return Double.valueOf(Double.NaN);
        }
        int position = start;
        boolean gotPositive = text.regionMatches(position, positivePrefix, 0, positivePrefix.length());
        boolean gotNegative = text.regionMatches(position, negativePrefix, 0, negativePrefix.length());
        if (gotPositive && gotNegative) {
            if (positivePrefix.length() > negativePrefix.length()) {
                gotNegative = false;
            } else if (positivePrefix.length() < negativePrefix.length()) {
                gotPositive = false;
            }
        }
        if (gotPositive) {
            position += positivePrefix.length();
        } else if (gotNegative) {
            position += negativePrefix.length();
        } else {
            pos.errorIndex = position;
            return null;
        }
        boolean infinite = false;
        DecimalDigits d = digitList;
        d.clear();
        String inf = symbols.getInfinity();
        if (text.regionMatches(position, inf, 0, inf.length())) {
            position += inf.length();
            infinite = true;
        } else {
            int end = parseDigits(text, position, d);
            if (end < 0) {
                pos.errorIndex = start;             // no digit after the prefix: the text fails from its start
                return null;
            }
            position = end;
        }
        if (gotPositive) {
            gotPositive = text.regionMatches(position, positiveSuffix, 0, positiveSuffix.length());
        }
        if (gotNegative) {
            gotNegative = text.regionMatches(position, negativeSuffix, 0, negativeSuffix.length());
        }
        if (gotPositive && gotNegative) {
            if (positiveSuffix.length() > negativeSuffix.length()) {
                gotNegative = false;
            } else if (positiveSuffix.length() < negativeSuffix.length()) {
                gotPositive = false;
            }
        }
        if (gotPositive == gotNegative) {
            pos.errorIndex = position;
            return null;
        }
        pos.index = position + (gotPositive ? positiveSuffix.length() : negativeSuffix.length());
        boolean positive = gotPositive;
        if (infinite) {
            return Double.valueOf(positive ? Double.POSITIVE_INFINITY : Double.NEGATIVE_INFINITY);
        }
        if (parseBigDecimal) {
            BigDecimal value = parsedDecimal();
            if (multiplier != 1) {
                BigDecimal m = BigDecimal.valueOf(multiplier);
                try {
                    value = value.divide(m);
                } catch (ArithmeticException e) {
                    value = value.divide(m, roundingMode);
                }
            }
            return positive ? value : value.negate();
        }
        boolean isDouble = true;
        boolean longMinimum = false;
        double doubleValue = 0.0;
        long longValue = 0;
        if (d.fitsLong(positive) && (positive || !d.isZero() || isParseIntegerOnly())) {
            isDouble = false;
            longValue = d.toLong();
            longMinimum = longValue < 0;
        } else {
            doubleValue = d.toDouble();
        }
        if (multiplier != 1) {
            if (isDouble) {
                doubleValue /= multiplier;
            } else if (longValue % multiplier == 0) {
                longValue /= multiplier;
            } else {
                doubleValue = ((double) longValue) / multiplier;
                isDouble = true;
            }
        }
        if (!positive && !longMinimum) {
            doubleValue = -doubleValue;
            longValue = -longValue;
        }
        if (multiplier != 1 && isDouble) {
            longValue = (long) doubleValue;
            isDouble = (doubleValue != (double) longValue || (doubleValue == 0.0 && 1 / doubleValue < 0.0))
                && !isParseIntegerOnly();
        }
        return isDouble ? (Number) Double.valueOf(doubleValue) : (Number) Long.valueOf(longValue);
    }

    // Reads digits, grouping separators, a decimal separator and an exponent from position into d;
    // returns the position after them, or -1 when there is no digit.
    private int parseDigits(String text, int position, DecimalDigits d) {
        char zero = symbols.getZeroDigit();
        char decimal = isCurrencyFormat ? symbols.getMonetaryDecimalSeparator() : symbols.getDecimalSeparator();
        char grouping = symbols.getGroupingSeparator();
        String exponentString = symbols.getExponentSeparator();
        StringBuilder raw = new StringBuilder();
        boolean sawDecimal = false;
        boolean sawDigit = false;
        int backup = -1;
        int exponent = 0;
        for (; position < text.length(); position++) {
            char ch = text.charAt(position);
            int digit = decimalDigit(ch, zero);
            if (digit >= 0) {
                sawDigit = true;
                raw.append((char) ('0' + digit));
                backup = -1;
            } else if (ch == decimal) {
                if (isParseIntegerOnly() || sawDecimal) {
                    break;
                }
                raw.append('.');
                sawDecimal = true;
            } else if (ch == grouping && isGroupingUsed()) {
                if (sawDecimal) {
                    break;
                }
                if (backup == -1) {
                    backup = position;   // a grouping separator counts only when a digit follows
                }
            } else if (text.regionMatches(position, exponentString, 0, exponentString.length())) {
                int p = position + exponentString.length();
                boolean negativeExponent = p < text.length() && text.charAt(p) == symbols.getMinusSign();
                if (negativeExponent) {
                    p++;
                }
                int digitsStart = p;
                long value = 0;
                for (int e; p < text.length() && (e = decimalDigit(text.charAt(p), zero)) >= 0; p++) {
                    value = Math.min(value * 10 + e, Integer.MAX_VALUE);
                }
                if (p > digitsStart) {
                    exponent = (int) (negativeExponent ? -value : value);
                    position = p;
                    backup = -1;
                }
                break;
            } else {
                break;
            }
        }
        if (backup != -1) {
            position = backup;
        }
        if (!sawDigit) {
            return -1;
        }
        parsedText = raw.toString();
        parsedExponent = exponent;
        d.set(parsedText);
        if (!d.isZero()) {
            d.point = (int) Math.max(Integer.MIN_VALUE / 2, Math.min(Integer.MAX_VALUE / 2, (long) d.point + exponent));
        }
        return position;
    }

    // The number last read by parseDigits as a BigDecimal whose scale is that of the digits read.
    private BigDecimal parsedDecimal() {
        int dot = parsedText.indexOf('.');
        String unscaled = dot < 0 ? parsedText : parsedText.substring(0, dot) + parsedText.substring(dot + 1);
        int scale = dot < 0 ? 0 : parsedText.length() - dot - 1;
        return new BigDecimal(new BigInteger(unscaled), (int) Math.max(Integer.MIN_VALUE, (long) scale - parsedExponent));
    }

    private static int decimalDigit(char ch, char zero) {
        int digit = ch - zero;
        if (digit >= 0 && digit <= 9) {
            return digit;
        }
        return Character.digit(ch, 10);
    }

    // ---- Patterns ----

    public void applyPattern(String pattern) {
        applyPattern(pattern, false);
    }

    public void applyLocalizedPattern(String pattern) {
        applyPattern(pattern, true);
    }

    public String toPattern() {
        return toPattern(false);
    }

    public String toLocalizedPattern() {
        return toPattern(true);
    }

    private static final class PatternChars {
        final char zero;
        final char digit;
        final char grouping;
        final char decimal;
        final char percent;
        final char perMill;
        final char separator;
        final char minus;
        final String exponent;

        PatternChars(DecimalFormatSymbols s, boolean localized) {
            zero = localized ? s.getZeroDigit() : '0';
            digit = localized ? s.getDigit() : '#';
            grouping = localized ? s.getGroupingSeparator() : ',';
            decimal = localized ? s.getDecimalSeparator() : '.';
            percent = localized ? s.getPercent() : '%';
            perMill = localized ? s.getPerMill() : '\u2030';
            separator = localized ? s.getPatternSeparator() : ';';
            minus = localized ? s.getMinusSign() : '-';
            exponent = localized ? s.getExponentSeparator() : "E";
        }

        boolean isNumberChar(char c) {
            return c == zero || c == digit || c == grouping || c == decimal;
        }
    }

    private void applyPattern(String pattern, boolean localized) {
        PatternChars pc = new PatternChars(symbols, localized);
        boolean gotNegative = false;
        useExponentialNotation = false;
        isCurrencyFormat = false;
        int start = 0;
        for (int part = 1; part >= 0 && (part == 1 || start < pattern.length()); part--) {
            boolean sawSeparator = false;
            boolean inQuote = false;
            StringBuilder prefix = new StringBuilder();
            StringBuilder suffix = new StringBuilder();
            int decimalPos = -1;
            int mult = 1;
            int digitLeftCount = 0;
            int zeroDigitCount = 0;
            int digitRightCount = 0;
            int groupingCount = -1;
            int phase = 0;   // 0 prefix, 1 number, 2 suffix
            StringBuilder affix = prefix;
            int pos = start;
            for (; pos < pattern.length(); pos++) {
                char ch = pattern.charAt(pos);
                if (phase == 1 && part == 0) {
                    // The negative subpattern takes only its affixes: its digits, separators and
                    // exponents are skipped unchecked (the positive subpattern's number serves both).
                    if (pc.isNumberChar(ch)) {
                        continue;
                    }
                    if (pattern.regionMatches(pos, pc.exponent, 0, pc.exponent.length())) {
                        pos += pc.exponent.length() - 1;
                        continue;
                    }
                    phase = 2;
                    affix = suffix;
                    pos--;
                    continue;
                }
                if (phase == 1) {
                    if (ch == pc.digit) {
                        if (zeroDigitCount > 0) {
                            digitRightCount++;
                        } else {
                            digitLeftCount++;
                        }
                        if (groupingCount >= 0 && decimalPos < 0) {
                            groupingCount++;
                        }
                    } else if (ch == pc.zero) {
                        if (digitRightCount > 0) {
                            throw new IllegalArgumentException("Unexpected '0' in pattern \"" + pattern + '"');
                        }
                        zeroDigitCount++;
                        if (groupingCount >= 0 && decimalPos < 0) {
                            groupingCount++;
                        }
                    } else if (ch == pc.grouping) {
                        groupingCount = 0;
                    } else if (ch == pc.decimal) {
                        if (decimalPos >= 0) {
                            throw new IllegalArgumentException("Multiple decimal separators in pattern \"" + pattern + '"');
                        }
                        decimalPos = digitLeftCount + zeroDigitCount + digitRightCount;
                    } else if (pattern.regionMatches(pos, pc.exponent, 0, pc.exponent.length())) {
                        if (useExponentialNotation) {
                            throw new IllegalArgumentException("Multiple exponential symbols in pattern \"" + pattern + '"');
                        }
                        useExponentialNotation = true;
                        minExponentDigits = 0;
                        pos += pc.exponent.length();
                        while (pos < pattern.length() && pattern.charAt(pos) == pc.zero) {
                            minExponentDigits++;
                            pos++;
                        }
                        if (digitLeftCount + zeroDigitCount < 1 || minExponentDigits < 1) {
                            throw new IllegalArgumentException("Malformed exponential pattern \"" + pattern + '"');
                        }
                        phase = 2;
                        affix = suffix;
                        pos--;
                    } else {
                        phase = 2;
                        affix = suffix;
                        pos--;
                    }
                    continue;
                }
                // In a prefix or suffix.
                if (ch == pc.digit || ch == pc.zero || ch == pc.grouping || ch == pc.decimal) {
                    if (inQuote) {
                        affix.append(ch);
                        continue;
                    }
                    if (phase == 0) {
                        phase = 1;
                        pos--;
                        continue;
                    }
                    throw new IllegalArgumentException("Unquoted special character '" + ch + "' in pattern \"" + pattern + '"');
                }
                if (ch == CURRENCY_SIGN) {
                    boolean doubled = pos + 1 < pattern.length() && pattern.charAt(pos + 1) == CURRENCY_SIGN;
                    if (doubled) {
                        pos++;
                    }
                    isCurrencyFormat = true;
                    affix.append(QUOTE).append(doubled ? INTL_CURRENCY : CURRENCY_SIGN);
                    continue;
                }
                if (ch == QUOTE) {
                    if (pos + 1 < pattern.length() && pattern.charAt(pos + 1) == QUOTE) {
                        pos++;
                        affix.append(QUOTE).append(QUOTE);
                    } else {
                        inQuote = !inQuote;
                    }
                    continue;
                }
                if (inQuote) {
                    affix.append(ch);
                    continue;
                }
                if (ch == pc.separator) {
                    if (phase == 0 || part == 0) {
                        throw new IllegalArgumentException("Unquoted special character '" + ch + "' in pattern \"" + pattern + '"');
                    }
                    start = pos + 1;
                    sawSeparator = true;
                    break;
                } else if (ch == pc.percent || ch == pc.perMill) {
                    if (mult != 1) {
                        throw new IllegalArgumentException("Too many percent/per mille characters in pattern \"" + pattern + '"');
                    }
                    mult = ch == pc.percent ? 100 : 1000;
                    affix.append(QUOTE).append(ch == pc.percent ? '%' : '\u2030');
                } else if (ch == pc.minus) {
                    affix.append(QUOTE).append('-');
                } else {
                    affix.append(ch);
                }
            }
            if (!sawSeparator) {
                start = pattern.length();
            }
            if (zeroDigitCount == 0 && digitLeftCount > 0 && decimalPos >= 0) {
                // "#.#": one digit before the point becomes a zero so that a value shows a digit.
                int n = decimalPos;
                if (n == 0) {
                    n++;
                }
                digitRightCount = digitLeftCount - n;
                digitLeftCount = n - 1;
                zeroDigitCount = 1;
            }
            if ((decimalPos < 0 && digitRightCount > 0)
                || (decimalPos >= 0 && (decimalPos < digitLeftCount || decimalPos > digitLeftCount + zeroDigitCount))
                || groupingCount == 0 || inQuote) {
                throw new IllegalArgumentException("Malformed pattern \"" + pattern + '"');
            }
            if (part == 1) {
                posPrefixPattern = prefix.toString();
                posSuffixPattern = suffix.toString();
                negPrefixPattern = posPrefixPattern;
                negSuffixPattern = posSuffixPattern;
                int digitTotal = digitLeftCount + zeroDigitCount + digitRightCount;
                int effectiveDecimalPos = decimalPos >= 0 ? decimalPos : digitTotal;
                setMinimumIntegerDigits(effectiveDecimalPos - digitLeftCount);
                setMaximumIntegerDigits(useExponentialNotation ? digitLeftCount + getMinimumIntegerDigits() : MAXIMUM_DIGITS);
                setMaximumFractionDigits(decimalPos >= 0 ? digitTotal - decimalPos : 0);
                setMinimumFractionDigits(decimalPos >= 0 ? digitLeftCount + zeroDigitCount - decimalPos : 0);
                setGroupingUsed(groupingCount > 0);
                groupingSize = (byte) (groupingCount > 0 ? groupingCount : 0);
                multiplier = mult;
                decimalSeparatorAlwaysShown = decimalPos == 0 || decimalPos == digitTotal;
            } else {
                negPrefixPattern = prefix.toString();
                negSuffixPattern = suffix.toString();
                gotNegative = true;
            }
        }
        if (pattern.isEmpty()) {
            posPrefixPattern = "";
            posSuffixPattern = "";
            setMinimumIntegerDigits(0);
            setMaximumIntegerDigits(MAXIMUM_DIGITS);
            setMinimumFractionDigits(0);
            setMaximumFractionDigits(MAXIMUM_DIGITS);
        }
        if (!gotNegative || (negPrefixPattern.equals(posPrefixPattern) && negSuffixPattern.equals(posSuffixPattern))) {
            negSuffixPattern = posSuffixPattern;
            negPrefixPattern = "'-" + posPrefixPattern;
        }
        expandAffixes();
    }

    private void expandAffixes() {
        positivePrefix = expandAffix(posPrefixPattern);
        positiveSuffix = expandAffix(posSuffixPattern);
        negativePrefix = expandAffix(negPrefixPattern);
        negativeSuffix = expandAffix(negSuffixPattern);
    }

    private String expandAffix(String affix) {
        return expandAffix(affix, new StringBuffer(), null).toString();
    }

    // Expands an affix pattern into b; fp (when given) hears of each symbol as its field.
    private StringBuffer expandAffix(String affix, StringBuffer b, FieldPosition fp) {
        for (int i = 0; i < affix.length(); i++) {
            char c = affix.charAt(i);
            if (c == QUOTE && i + 1 < affix.length()) {
                c = affix.charAt(++i);
                String symbol;
                NumberFormat.Field field;
                switch (c) {
                    case '%':
                        symbol = String.valueOf(symbols.getPercent());
                        field = NumberFormat.Field.PERCENT;
                        break;
                    case '\u2030':
                        symbol = String.valueOf(symbols.getPerMill());
                        field = NumberFormat.Field.PERMILLE;
                        break;
                    case '-':
                        symbol = String.valueOf(symbols.getMinusSign());
                        field = NumberFormat.Field.SIGN;
                        break;
                    case CURRENCY_SIGN:
                        symbol = symbols.getCurrencySymbol();
                        field = NumberFormat.Field.CURRENCY;
                        break;
                    case INTL_CURRENCY:
                        symbol = symbols.getInternationalCurrencySymbol();
                        field = NumberFormat.Field.CURRENCY;
                        break;
                    default:
                        symbol = null;
                        field = null;
                        break;
                }
                if (symbol != null) {
                    int start = b.length();
                    b.append(symbol);
                    if (fp != null) {
                        fp.record(field, -1, start, b.length());
                    }
                    continue;
                }
            }
            b.append(c);
        }
        return b;
    }

    // An affix as pattern text: symbols by their pattern characters, literal text quoted where it
    // holds a pattern character.
    private void appendAffix(StringBuilder out, String affix, PatternChars pc) {
        StringBuilder literal = new StringBuilder();
        boolean needsQuote = false;
        for (int i = 0; i < affix.length(); i++) {
            char c = affix.charAt(i);
            if (c == QUOTE && i + 1 < affix.length()) {
                char t = affix.charAt(++i);
                if (t == QUOTE) {
                    literal.append("''");
                    continue;
                }
                flushLiteral(out, literal, needsQuote);
                needsQuote = false;
                switch (t) {
                    case '%':
                        out.append(pc.percent);
                        break;
                    case '\u2030':
                        out.append(pc.perMill);
                        break;
                    case '-':
                        out.append(pc.minus);
                        break;
                    case CURRENCY_SIGN:
                        out.append(CURRENCY_SIGN);
                        break;
                    default:
                        out.append(CURRENCY_SIGN).append(CURRENCY_SIGN);
                        break;
                }
                continue;
            }
            if (pc.isNumberChar(c) || c == pc.percent || c == pc.perMill || c == pc.minus || c == pc.separator
                || c == CURRENCY_SIGN) {
                needsQuote = true;
            }
            literal.append(c);
        }
        flushLiteral(out, literal, needsQuote);
    }

    private static void flushLiteral(StringBuilder out, StringBuilder literal, boolean quote) {
        if (literal.length() == 0) {
            return;
        }
        if (quote) {
            out.append(QUOTE).append(literal).append(QUOTE);
        } else {
            out.append(literal);
        }
        literal.setLength(0);
    }

    private String toPattern(boolean localized) {
        PatternChars pc = new PatternChars(symbols, localized);
        StringBuilder b = new StringBuilder();
        for (int part = 1; part >= 0; part--) {
            appendAffix(b, part == 1 ? posPrefixPattern : negPrefixPattern, pc);
            int minInt = getMinimumIntegerDigits();
            int i = useExponentialNotation ? getMaximumIntegerDigits() : Math.max(groupingSize, minInt) + 1;
            int digitCount = i;
            for (; i > 0; i--) {
                if (i != digitCount && isGroupingUsed() && groupingSize != 0 && i % groupingSize == 0) {
                    b.append(pc.grouping);
                }
                b.append(i <= minInt ? pc.zero : pc.digit);
            }
            if (getMaximumFractionDigits() > 0 || decimalSeparatorAlwaysShown) {
                b.append(pc.decimal);
            }
            for (i = 0; i < getMaximumFractionDigits(); i++) {
                b.append(i < getMinimumFractionDigits() ? pc.zero : pc.digit);
            }
            if (useExponentialNotation) {
                b.append(pc.exponent);
                for (i = 0; i < minExponentDigits; i++) {
                    b.append(pc.zero);
                }
            }
            appendAffix(b, part == 1 ? posSuffixPattern : negSuffixPattern, pc);
            if (part == 1) {
                if (negSuffixPattern.equals(posSuffixPattern) && negPrefixPattern.equals("'-" + posPrefixPattern)) {
                    break;
                }
                b.append(pc.separator);
            }
        }
        return b.toString();
    }

    // ---- Properties ----

    public DecimalFormatSymbols getDecimalFormatSymbols() {
        return (DecimalFormatSymbols) symbols.clone();
    }

    public void setDecimalFormatSymbols(DecimalFormatSymbols newSymbols) {
        symbols = (DecimalFormatSymbols) newSymbols.clone();
        expandAffixes();
    }

    public String getPositivePrefix() {
        return positivePrefix;
    }

    public void setPositivePrefix(String newValue) {
        positivePrefix = newValue;
        posPrefixPattern = literalAffix(newValue);
    }

    public String getNegativePrefix() {
        return negativePrefix;
    }

    public void setNegativePrefix(String newValue) {
        negativePrefix = newValue;
        negPrefixPattern = literalAffix(newValue);
    }

    public String getPositiveSuffix() {
        return positiveSuffix;
    }

    public void setPositiveSuffix(String newValue) {
        positiveSuffix = newValue;
        posSuffixPattern = literalAffix(newValue);
    }

    public String getNegativeSuffix() {
        return negativeSuffix;
    }

    public void setNegativeSuffix(String newValue) {
        negativeSuffix = newValue;
        negSuffixPattern = literalAffix(newValue);
    }

    private static String literalAffix(String s) {
        return s.replace("'", "''");
    }

    public int getMultiplier() {
        return multiplier;
    }

    public void setMultiplier(int newValue) {
        multiplier = newValue;
    }

    public int getGroupingSize() {
        return groupingSize;
    }

    public void setGroupingSize(int newValue) {
        groupingSize = (byte) newValue;
    }

    public boolean isDecimalSeparatorAlwaysShown() {
        return decimalSeparatorAlwaysShown;
    }

    public void setDecimalSeparatorAlwaysShown(boolean newValue) {
        decimalSeparatorAlwaysShown = newValue;
    }

    public boolean isParseBigDecimal() {
        return parseBigDecimal;
    }

    public void setParseBigDecimal(boolean newValue) {
        parseBigDecimal = newValue;
    }

    @Override
    public void setMaximumIntegerDigits(int newValue) {
        maximumIntegerDigits = Math.max(0, newValue);
        super.setMaximumIntegerDigits(Math.min(maximumIntegerDigits, DOUBLE_INTEGER_DIGITS));
        if (minimumIntegerDigits > maximumIntegerDigits) {
            minimumIntegerDigits = maximumIntegerDigits;
            super.setMinimumIntegerDigits(Math.min(minimumIntegerDigits, DOUBLE_INTEGER_DIGITS));
        }
    }

    @Override
    public void setMinimumIntegerDigits(int newValue) {
        minimumIntegerDigits = Math.max(0, newValue);
        super.setMinimumIntegerDigits(Math.min(minimumIntegerDigits, DOUBLE_INTEGER_DIGITS));
        if (minimumIntegerDigits > maximumIntegerDigits) {
            maximumIntegerDigits = minimumIntegerDigits;
            super.setMaximumIntegerDigits(Math.min(maximumIntegerDigits, DOUBLE_INTEGER_DIGITS));
        }
    }

    @Override
    public void setMaximumFractionDigits(int newValue) {
        maximumFractionDigits = Math.max(0, newValue);
        super.setMaximumFractionDigits(Math.min(maximumFractionDigits, DOUBLE_FRACTION_DIGITS));
        if (minimumFractionDigits > maximumFractionDigits) {
            minimumFractionDigits = maximumFractionDigits;
            super.setMinimumFractionDigits(Math.min(minimumFractionDigits, DOUBLE_FRACTION_DIGITS));
        }
    }

    @Override
    public void setMinimumFractionDigits(int newValue) {
        minimumFractionDigits = Math.max(0, newValue);
        super.setMinimumFractionDigits(Math.min(minimumFractionDigits, DOUBLE_FRACTION_DIGITS));
        if (minimumFractionDigits > maximumFractionDigits) {
            maximumFractionDigits = minimumFractionDigits;
            super.setMaximumFractionDigits(Math.min(maximumFractionDigits, DOUBLE_FRACTION_DIGITS));
        }
    }

    @Override
    public int getMaximumIntegerDigits() {
        return maximumIntegerDigits;
    }

    @Override
    public int getMinimumIntegerDigits() {
        return minimumIntegerDigits;
    }

    @Override
    public int getMaximumFractionDigits() {
        return maximumFractionDigits;
    }

    @Override
    public int getMinimumFractionDigits() {
        return minimumFractionDigits;
    }

    @Override
    public Currency getCurrency() {
        return symbols.getCurrency();
    }

    @Override
    public void setCurrency(Currency currency) {
        if (currency != symbols.getCurrency()) {
            symbols.setCurrency(currency);
            if (isCurrencyFormat) {
                expandAffixes();
            }
        }
    }

    @Override
    public RoundingMode getRoundingMode() {
        return roundingMode;
    }

    @Override
    public void setRoundingMode(RoundingMode roundingMode) {
        if (roundingMode == null) {
            throw new NullPointerException();
        }
        this.roundingMode = roundingMode;
    }

    @Override
    public Object clone() {
        DecimalFormat other = (DecimalFormat) super.clone();
        other.symbols = (DecimalFormatSymbols) symbols.clone();
        other.digitList = new DecimalDigits();
        return other;
    }

    @Override
    public boolean equals(Object obj) {
        if (!super.equals(obj)) {
            return false;
        }
        DecimalFormat o = (DecimalFormat) obj;
        return positivePrefix.equals(o.positivePrefix) && positiveSuffix.equals(o.positiveSuffix)
            && negativePrefix.equals(o.negativePrefix) && negativeSuffix.equals(o.negativeSuffix)
            && multiplier == o.multiplier && groupingSize == o.groupingSize
            && decimalSeparatorAlwaysShown == o.decimalSeparatorAlwaysShown && parseBigDecimal == o.parseBigDecimal
            && useExponentialNotation == o.useExponentialNotation
            && (!useExponentialNotation || minExponentDigits == o.minExponentDigits)
            && maximumIntegerDigits == o.maximumIntegerDigits && minimumIntegerDigits == o.minimumIntegerDigits
            && maximumFractionDigits == o.maximumFractionDigits && minimumFractionDigits == o.minimumFractionDigits
            && roundingMode == o.roundingMode && symbols.equals(o.symbols);
    }

    @Override
    public int hashCode() {
        return super.hashCode() * 37 + positivePrefix.hashCode();
    }
}
