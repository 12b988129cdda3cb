package java.text;

import java.util.Arrays;

public class ChoiceFormat extends NumberFormat {
    private static final long serialVersionUID = 1795184449645032964L;

    private double[] choiceLimits;
    private String[] choiceFormats;

    public ChoiceFormat(String newPattern) {
        applyPattern(newPattern);
    }

    public ChoiceFormat(double[] limits, String[] formats) {
        setChoices(limits, formats);
    }

    public void applyPattern(String newPattern) {
        double[] limits = new double[30];
        String[] formats = new String[30];
        int count = 0;
        StringBuilder limit = new StringBuilder();
        StringBuilder text = new StringBuilder();
        StringBuilder segment = limit;
        boolean inQuote = false;
        double oldLimit = Double.NaN;
        for (int i = 0; i < newPattern.length(); i++) {
            char ch = newPattern.charAt(i);
            if (ch == '\'') {
                if (i + 1 < newPattern.length() && newPattern.charAt(i + 1) == '\'') {
                    segment.append(ch);
                    i++;
                } else {
                    inQuote = !inQuote;
                }
            } else if (inQuote) {
                segment.append(ch);
            } else if (segment == limit && (ch == '<' || ch == '#' || ch == '\u2264')) {
                String s = limit.toString().trim();
                double value;
                if (s.equals("\u221e")) {
                    value = Double.POSITIVE_INFINITY;
                } else if (s.equals("-\u221e")) {
                    value = Double.NEGATIVE_INFINITY;
                } else {
                    try {
                        value = Double.parseDouble(s);
                    } catch (NumberFormatException e) {
                        throw new IllegalArgumentException("Each interval must contain a number before a format");
                    }
                }
                if (ch == '<' && value != Double.POSITIVE_INFINITY && value != Double.NEGATIVE_INFINITY) {
                    value = nextDouble(value);
                }
                if (value <= oldLimit) {
                    throw new IllegalArgumentException("Incorrect order of intervals, must be in ascending order");
                }
                if (count == limits.length) {
                    limits = Arrays.copyOf(limits, count * 2);
                    formats = Arrays.copyOf(formats, count * 2);
                }
                limits[count] = value;
                oldLimit = value;
                segment = text;
            } else if (ch == '|') {
                if (segment == limit) {
                    throw new IllegalArgumentException("Each interval must contain a number before a format");
                }
                formats[count++] = text.toString();
                text.setLength(0);
                limit.setLength(0);
                segment = limit;
            } else {
                segment.append(ch);
            }
        }
        if (segment == text) {
            if (count == limits.length) {
                limits = Arrays.copyOf(limits, count + 1);
                formats = Arrays.copyOf(formats, count + 1);
            }
            formats[count++] = text.toString();
        } else if (limit.toString().trim().length() > 0) {
            throw new IllegalArgumentException("Each interval must contain a number before a format");
        }
        choiceLimits = Arrays.copyOf(limits, count);
        choiceFormats = Arrays.copyOf(formats, count);
    }

    public String toPattern() {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < choiceLimits.length; i++) {
            if (i != 0) {
                b.append('|');
            }
            double less = previousDouble(choiceLimits[i]);
            // The form whose number is nearer to an integer: "n#" or "m<" with m just below n.
            double tryLessOrEqual = Math.abs(choiceLimits[i] - Math.rint(choiceLimits[i]));
            double tryLess = Math.abs(less - Math.rint(less));
            if (tryLessOrEqual < tryLess) {
                b.append(choiceLimits[i]).append('#');
            } else if (Double.isInfinite(choiceLimits[i])) {
                b.append(limitText(choiceLimits[i])).append('<');
            } else {
                b.append(less).append('<');
            }
            String text = choiceFormats[i];
            boolean quote = text.indexOf('<') >= 0 || text.indexOf('#') >= 0 || text.indexOf('\u2264') >= 0
                || text.indexOf('|') >= 0;
            if (quote) {
                b.append('\'');
            }
            if (text.indexOf('\'') < 0) {
                b.append(text);
            } else {
                for (int j = 0; j < text.length(); j++) {
                    char c = text.charAt(j);
                    b.append(c);
                    if (c == '\'') {
                        b.append(c);
                    }
                }
            }
            if (quote) {
                b.append('\'');
            }
        }
        return b.toString();
    }

    private static String limitText(double d) {
        if (d == Double.POSITIVE_INFINITY) {
            return "\u221e";
        }
        if (d == Double.NEGATIVE_INFINITY) {
            return "-\u221e";
        }
        return String.valueOf(d);
    }

    public void setChoices(double[] limits, String[] formats) {
        if (limits.length != formats.length) {
            throw new IllegalArgumentException("Array and limit arrays must be of the same length.");
        }
        choiceLimits = Arrays.copyOf(limits, limits.length);
        choiceFormats = Arrays.copyOf(formats, formats.length);
    }

    public double[] getLimits() {
        return Arrays.copyOf(choiceLimits, choiceLimits.length);
    }

    public Object[] getFormats() {
        return Arrays.copyOf(choiceFormats, choiceFormats.length);
    }

    @Override
    public StringBuffer format(long number, StringBuffer toAppendTo, FieldPosition status) {
        return format((double) number, toAppendTo, status);
    }

    @Override
    public StringBuffer format(double number, StringBuffer toAppendTo, FieldPosition status) {
        int i;
        for (i = 0; i < choiceLimits.length; i++) {
            if (!(number >= choiceLimits[i])) {
                break;
            }
        }
        i--;
        if (i < 0) {
            i = 0;
        }
        return toAppendTo.append(choiceFormats[i]);
    }

    @Override
    public Number parse(String text, ParsePosition status) {
        int start = status.index;
        int furthest = start;
        double bestNumber = Double.NaN;
        for (int i = 0; i < choiceFormats.length; i++) {
            String s = choiceFormats[i];
            if (text.regionMatches(start, s, 0, s.length())) {
                int end = start + s.length();
                if (end > furthest) {
                    furthest = end;
                    bestNumber = choiceLimits[i];
                }
            }
        }
        status.index = furthest;
        if (furthest == start) {
            status.errorIndex = furthest;
        }
        return Double.valueOf(bestNumber);
    }

    public static final double nextDouble(double d) {
        return Math.nextUp(d);
    }

    public static double nextDouble(double d, boolean positive) {
        return positive ? Math.nextUp(d) : previousDouble(d);
    }

    public static final double previousDouble(double d) {
        return -Math.nextUp(-d);
    }

    @Override
    public Object clone() {
        ChoiceFormat other = (ChoiceFormat) super.clone();
        other.choiceLimits = choiceLimits.clone();
        other.choiceFormats = choiceFormats.clone();
        return other;
    }

    @Override
    public int hashCode() {
        int result = choiceLimits.length;
        if (choiceFormats.length > 0) {
            result ^= choiceFormats[choiceFormats.length - 1].hashCode();
        }
        return result;
    }

    @Override
    public boolean equals(Object obj) {
        if (obj == null || getClass() != obj.getClass()) {
            return false;
        }
        ChoiceFormat o = (ChoiceFormat) obj;
        return Arrays.equals(choiceLimits, o.choiceLimits) && Arrays.equals(choiceFormats, o.choiceFormats);
    }
}
