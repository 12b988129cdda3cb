package java.time.format;

public final class DecimalStyle {
    public static final DecimalStyle STANDARD = new DecimalStyle('0', '+', '-', '.');

    private static final java.util.concurrent.ConcurrentHashMap<java.util.Locale, DecimalStyle> CACHE =
            new java.util.concurrent.ConcurrentHashMap<java.util.Locale, DecimalStyle>(16, 0.75f, 2);

    private final char zeroDigit;
    private final char positiveSign;
    private final char negativeSign;
    private final char decimalSeparator;

    private DecimalStyle(char zeroChar, char positiveSignChar, char negativeSignChar, char decimalPointChar) {
        this.zeroDigit = zeroChar;
        this.positiveSign = positiveSignChar;
        this.negativeSign = negativeSignChar;
        this.decimalSeparator = decimalPointChar;
    }

    public static java.util.Set<java.util.Locale> getAvailableLocales() {
        java.util.Set<java.util.Locale> locales = new java.util.HashSet<java.util.Locale>();
        for (java.util.Locale locale : java.text.DecimalFormatSymbols.getAvailableLocales()) {
            locales.add(locale);
        }
        return locales;
    }

    public static DecimalStyle ofDefaultLocale() {
        return of(java.util.Locale.getDefault(java.util.Locale.Category.FORMAT));
    }

    public static DecimalStyle of(java.util.Locale locale) {
        if (locale == null) {
            throw new NullPointerException("locale");
        }
        DecimalStyle style = CACHE.get(locale);
        if (style == null) {
            java.text.DecimalFormatSymbols symbols = java.text.DecimalFormatSymbols.getInstance(locale);
            style = new DecimalStyle(symbols.getZeroDigit(), '+', symbols.getMinusSign(),
                    symbols.getDecimalSeparator());
            DecimalStyle old = CACHE.putIfAbsent(locale, style);
            if (old != null) {
                style = old;
            }
        }
        return style;
    }

    public char getZeroDigit() {
        return zeroDigit;
    }

    public DecimalStyle withZeroDigit(char zeroDigit) {
        return zeroDigit == this.zeroDigit ? this
                : new DecimalStyle(zeroDigit, positiveSign, negativeSign, decimalSeparator);
    }

    public char getPositiveSign() {
        return positiveSign;
    }

    public DecimalStyle withPositiveSign(char positiveSign) {
        return positiveSign == this.positiveSign ? this
                : new DecimalStyle(zeroDigit, positiveSign, negativeSign, decimalSeparator);
    }

    public char getNegativeSign() {
        return negativeSign;
    }

    public DecimalStyle withNegativeSign(char negativeSign) {
        return negativeSign == this.negativeSign ? this
                : new DecimalStyle(zeroDigit, positiveSign, negativeSign, decimalSeparator);
    }

    public char getDecimalSeparator() {
        return decimalSeparator;
    }

    public DecimalStyle withDecimalSeparator(char decimalSeparator) {
        return decimalSeparator == this.decimalSeparator ? this
                : new DecimalStyle(zeroDigit, positiveSign, negativeSign, decimalSeparator);
    }

    // The digit value of the character in this style, or -1.
    int convertToDigit(char ch) {
        int val = ch - zeroDigit;
        return (val >= 0 && val <= 9) ? val : -1;
    }

    // The ASCII digits of the text in this style's digits.
    String convertNumberToI18N(String numericText) {
        if (zeroDigit == '0') {
            return numericText;
        }
        int diff = zeroDigit - '0';
        char[] array = numericText.toCharArray();
        for (int i = 0; i < array.length; i++) {
            array[i] = (char) (array[i] + diff);
        }
        return new String(array);
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (obj instanceof DecimalStyle) {
            DecimalStyle other = (DecimalStyle) obj;
            return zeroDigit == other.zeroDigit && positiveSign == other.positiveSign
                    && negativeSign == other.negativeSign && decimalSeparator == other.decimalSeparator;
        }
        return false;
    }

    public int hashCode() {
        return zeroDigit + positiveSign + negativeSign + decimalSeparator;
    }

    public String toString() {
        return "DecimalStyle[" + zeroDigit + positiveSign + negativeSign + decimalSeparator + "]";
    }
}
