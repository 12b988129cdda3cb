package java.text;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Date;
import java.util.List;
import java.util.Locale;

/**
 * Text with numbered arguments, each shown by its own format. The pattern is kept as its literal
 * text (quotes resolved) and, per argument, the offset in that text, the argument number and the
 * format (null for the default by the argument's type).
 */
public class MessageFormat extends Format {
    private static final long serialVersionUID = 6479157306784022952L;

    private Locale locale;
    private String pattern = "";
    private int[] offsets = new int[0];
    private int[] argumentNumbers = new int[0];
    private Format[] formats = new Format[0];

    public MessageFormat(String pattern) {
        this(pattern, Locale.getDefault(Locale.Category.FORMAT));
    }

    public MessageFormat(String pattern, Locale locale) {
        this.locale = locale;
        applyPattern(pattern);
    }

    public void setLocale(Locale locale) {
        this.locale = locale;
    }

    public Locale getLocale() {
        return locale;
    }

    public void applyPattern(String newPattern) {
        StringBuilder text = new StringBuilder();
        List<Integer> offsetList = new ArrayList<Integer>();
        List<Integer> numberList = new ArrayList<Integer>();
        List<Format> formatList = new ArrayList<Format>();
        StringBuilder[] segments = new StringBuilder[3];
        int part = -1;   // -1: literal text; 0, 1, 2: the argument's number, type and style
        boolean inQuote = false;
        int braces = 0;
        for (int i = 0; i < newPattern.length(); i++) {
            char ch = newPattern.charAt(i);
            if (part < 0) {
                if (ch == '\'') {
                    if (i + 1 < newPattern.length() && newPattern.charAt(i + 1) == '\'') {
                        text.append(ch);
                        i++;
                    } else {
                        inQuote = !inQuote;
                    }
                } else if (ch == '{' && !inQuote) {
                    part = 0;
                    for (int s = 0; s < 3; s++) {
                        segments[s] = new StringBuilder();
                    }
                } else {
                    text.append(ch);
                }
                continue;
            }
            if (inQuote) {
                segments[part].append(ch);
                if (ch == '\'') {
                    inQuote = false;
                }
                continue;
            }
            switch (ch) {
                case ',':
                    if (part < 2) {
                        part++;
                    } else {
                        segments[part].append(ch);
                    }
                    break;
                case '{':
                    braces++;
                    segments[part].append(ch);
                    break;
                case '}':
                    if (braces == 0) {
                        offsetList.add(text.length());
                        numberList.add(argumentNumber(segments[0].toString()));
                        formatList.add(makeFormat(segments[1].toString(), segments[2].toString()));
                        part = -1;
                    } else {
                        braces--;
                        segments[part].append(ch);
                    }
                    break;
                case ' ':
                    if (part != 1 || segments[1].length() > 0) {
                        segments[part].append(ch);   // spaces before a type are dropped
                    }
                    break;
                case '\'':
                    inQuote = true;
                    segments[part].append(ch);
                    break;
                default:
                    segments[part].append(ch);
                    break;
            }
        }
        if (part >= 0 || braces != 0) {
            throw new IllegalArgumentException("Unmatched braces in the pattern.");
        }
        pattern = text.toString();
        offsets = new int[offsetList.size()];
        argumentNumbers = new int[offsets.length];
        formats = formatList.toArray(new Format[0]);
        for (int i = 0; i < offsets.length; i++) {
            offsets[i] = offsetList.get(i);
            argumentNumbers[i] = numberList.get(i);
        }
    }

    private static int argumentNumber(String s) {
        int n;
        try {
            n = Integer.parseInt(s);
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("can't parse argument number: " + s, e);
        }
        if (n < 0) {
            throw new IllegalArgumentException("negative argument number: " + n);
        }
        return n;
    }

    // The DateFormat style of a date or time argument's style keyword, -1 for a pattern.
    private static int dateStyle(String keyword) {
        switch (keyword) {
            case "":
                return DateFormat.DEFAULT;
            case "short":
                return DateFormat.SHORT;
            case "medium":
                return DateFormat.MEDIUM;
            case "long":
                return DateFormat.LONG;
            case "full":
                return DateFormat.FULL;
            default:
                return -1;
        }
    }

    private Format makeFormat(String type, String style) {
        String t = type.trim().toLowerCase();
        String st = style.trim().toLowerCase();
        switch (t) {
            case "":
                return null;
            case "number":
                switch (st) {
                    case "":
                        return NumberFormat.getInstance(locale);
                    case "currency":
                        return NumberFormat.getCurrencyInstance(locale);
                    case "percent":
                        return NumberFormat.getPercentInstance(locale);
                    case "integer":
                        return NumberFormat.getIntegerInstance(locale);
                    default:
                        return new DecimalFormat(style, DecimalFormatSymbols.getInstance(locale));
                }
            case "choice":
                return new ChoiceFormat(style);
            case "date":
            case "time": {
                int s = dateStyle(st);
                if (s < 0) {
                    return new SimpleDateFormat(style, locale);
                }
                return t.equals("date") ? DateFormat.getDateInstance(s, locale) : DateFormat.getTimeInstance(s, locale);
            }
            default:
                throw new IllegalArgumentException("unknown format type: " + type);
        }
    }

    public String toPattern() {
        StringBuilder b = new StringBuilder();
        int last = 0;
        for (int i = 0; i < offsets.length; i++) {
            quoteLiteral(b, pattern.substring(last, offsets[i]));
            last = offsets[i];
            b.append('{').append(argumentNumbers[i]);
            Format f = formats[i];
            if (f == null) {
                // nothing: the argument's own type decides
            } else if (f instanceof ChoiceFormat) {
                b.append(",choice,").append(((ChoiceFormat) f).toPattern());
            } else if (f instanceof NumberFormat) {
                if (f.equals(NumberFormat.getInstance(locale))) {
                    b.append(",number");
                } else if (f.equals(NumberFormat.getCurrencyInstance(locale))) {
                    b.append(",number,currency");
                } else if (f.equals(NumberFormat.getPercentInstance(locale))) {
                    b.append(",number,percent");
                } else if (f.equals(NumberFormat.getIntegerInstance(locale))) {
                    b.append(",number,integer");
                } else if (f instanceof DecimalFormat) {
                    b.append(",number,").append(((DecimalFormat) f).toPattern());
                }
            } else if (f instanceof DateFormat) {
                b.append(dateFormatPattern((DateFormat) f));
            }
            b.append('}');
        }
        quoteLiteral(b, pattern.substring(last));
        return b.toString();
    }

    // ",date,short" and the like for a format of the locale's styles, ",date,pattern" otherwise.
    private String dateFormatPattern(DateFormat f) {
        String[] keywords = {"", ",short", ",medium", ",long", ",full"};
        int[] styles = {DateFormat.DEFAULT, DateFormat.SHORT, DateFormat.MEDIUM, DateFormat.LONG, DateFormat.FULL};
        for (String kind : new String[] {",date", ",time"}) {
            for (int k = 0; k < styles.length; k++) {
                DateFormat standard = kind.equals(",date") ? DateFormat.getDateInstance(styles[k], locale)
                    : DateFormat.getTimeInstance(styles[k], locale);
                if (f.equals(standard)) {
                    return kind + keywords[k];
                }
            }
        }
        return f instanceof SimpleDateFormat ? ",date," + ((SimpleDateFormat) f).toPattern() : "";
    }

    // Literal text in pattern form: opening braces quoted, quotes doubled.
    private static void quoteLiteral(StringBuilder b, String s) {
        boolean quoted = false;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c == '{') {
                if (!quoted) {
                    b.append('\'');
                    quoted = true;
                }
                b.append(c);
            } else {
                if (quoted) {
                    b.append('\'');
                    quoted = false;
                }
                b.append(c);
                if (c == '\'') {
                    b.append(c);
                }
            }
        }
        if (quoted) {
            b.append('\'');
        }
    }

    public void setFormatsByArgumentIndex(Format[] newFormats) {
        for (int i = 0; i < formats.length; i++) {
            int j = argumentNumbers[i];
            if (j < newFormats.length) {
                formats[i] = newFormats[j];
            }
        }
    }

    public void setFormats(Format[] newFormats) {
        int n = Math.min(newFormats.length, formats.length);
        System.arraycopy(newFormats, 0, formats, 0, n);
    }

    public void setFormatByArgumentIndex(int argumentIndex, Format newFormat) {
        for (int i = 0; i < formats.length; i++) {
            if (argumentNumbers[i] == argumentIndex) {
                formats[i] = newFormat;
            }
        }
    }

    public void setFormat(int formatElementIndex, Format newFormat) {
        formats[formatElementIndex] = newFormat;
    }

    public Format[] getFormatsByArgumentIndex() {
        int max = -1;
        for (int n : argumentNumbers) {
            max = Math.max(max, n);
        }
        Format[] result = new Format[max + 1];
        for (int i = 0; i < formats.length; i++) {
            result[argumentNumbers[i]] = formats[i];
        }
        return result;
    }

    public Format[] getFormats() {
        return formats.clone();
    }

    /**
     * Formats the arguments into result. A position for {@link Field#ARGUMENT} gets the span of the
     * first argument of the pattern; a field collector gets every argument's span (its number as the
     * value) and the fields of the formats that show them.
     */
    public final StringBuffer format(Object[] arguments, StringBuffer result, FieldPosition pos) {
        FieldCollector fields = pos instanceof FieldCollector ? (FieldCollector) pos : null;
        int last = 0;
        for (int i = 0; i < offsets.length; i++) {
            result.append(pattern, last, offsets[i]);
            last = offsets[i];
            int n = argumentNumbers[i];
            if (arguments == null || n >= arguments.length) {
                result.append('{').append(n).append('}');
                continue;
            }
            int start = result.length();
            Object obj = arguments[n];
            Format f = formats[i];
            if (obj == null) {
                result.append("null");
            } else if (f instanceof ChoiceFormat) {
                String s = f.format(obj);
                if (s.indexOf('{') >= 0) {
                    new MessageFormat(s, locale).format(arguments, result, fields);
                } else {
                    result.append(s);
                }
            } else {
                if (f == null) {
                    if (obj instanceof Number) {
                        f = NumberFormat.getInstance(locale);
                    } else if (obj instanceof Date) {
                        f = DateFormat.getDateTimeInstance(DateFormat.SHORT, DateFormat.SHORT, locale);
                    }
                }
                if (f == null) {
                    result.append(obj instanceof String ? (String) obj : String.valueOf(obj.toString()));
                } else if (fields != null) {
                    fields.append(f.formatToCharacterIterator(obj), result);
                } else {
                    result.append(f.format(obj));
                }
            }
            if (fields != null) {
                fields.add(Field.ARGUMENT, Integer.valueOf(n), start, result.length());
            } else if (i == 0 && pos != null && Field.ARGUMENT.equals(pos.getFieldAttribute())) {
                pos.setBeginIndex(start);
                pos.setEndIndex(result.length());
            }
        }
        result.append(pattern, last, pattern.length());
        return result;
    }

    @Override
    public AttributedCharacterIterator formatToCharacterIterator(Object arguments) {
        return formatWithFields(arguments);
    }

    /** The attribute of an argument's text in a formatted message; its value is the argument number. */
    public static class Field extends Format.Field {
        private static final long serialVersionUID = 7899943957617360810L;

        public static final Field ARGUMENT = new Field("message argument field");

        protected Field(String name) {
            super(name);
            if (getClass() == MessageFormat.Field.class) {
                registerConstant();
            }
        }

        @Override
        protected Object readResolve() throws java.io.InvalidObjectException {
            return resolveConstant(MessageFormat.Field.class);
        }
    }

    public static String format(String pattern, Object... arguments) {
        return new MessageFormat(pattern).format(arguments);
    }

    @Override
    public final StringBuffer format(Object arguments, StringBuffer result, FieldPosition pos) {
        return format((Object[]) arguments, result, pos);
    }

    public Object[] parse(String source, ParsePosition pos) {
        if (source == null) {
            return new Object[0];
        }
        int max = -1;
        for (int n : argumentNumbers) {
            max = Math.max(max, n);
        }
        Object[] result = new Object[max + 1];
        int patternOffset = 0;
        int sourceOffset = pos.index;
        ParsePosition temp = new ParsePosition(0);
        for (int i = 0; i < offsets.length; i++) {
            int len = offsets[i] - patternOffset;
            if (len == 0 || pattern.regionMatches(patternOffset, source, sourceOffset, len)) {
                sourceOffset += len;
                patternOffset += len;
            } else {
                pos.errorIndex = sourceOffset;
                return null;
            }
            if (formats[i] == null) {
                // A string argument runs to the following literal text, or to the end.
                int tempLength = i + 1 < offsets.length ? offsets[i + 1] : pattern.length();
                int next;
                if (patternOffset >= tempLength) {
                    next = source.length();
                } else {
                    next = source.indexOf(pattern.substring(patternOffset, tempLength), sourceOffset);
                }
                if (next < 0) {
                    pos.errorIndex = sourceOffset;
                    return null;
                }
                String s = source.substring(sourceOffset, next);
                if (!s.equals("{" + argumentNumbers[i] + "}")) {
                    result[argumentNumbers[i]] = s;
                }
                sourceOffset = next;
            } else {
                temp.index = sourceOffset;
                temp.errorIndex = -1;
                result[argumentNumbers[i]] = formats[i].parseObject(source, temp);
                if (temp.index == sourceOffset) {
                    pos.errorIndex = sourceOffset;
                    return null;
                }
                sourceOffset = temp.index;
            }
        }
        int len = pattern.length() - patternOffset;
        if (len == 0 || pattern.regionMatches(patternOffset, source, sourceOffset, len)) {
            pos.index = sourceOffset + len;
        } else {
            pos.errorIndex = sourceOffset;
            return null;
        }
        return result;
    }

    public Object[] parse(String source) throws ParseException {
        ParsePosition pos = new ParsePosition(0);
        Object[] result = parse(source, pos);
        if (pos.index == 0) {
            throw new ParseException("MessageFormat parse error!", pos.errorIndex);
        }
        return result;
    }

    @Override
    public Object parseObject(String source, ParsePosition pos) {
        return parse(source, pos);
    }

    @Override
    public Object clone() {
        MessageFormat other = (MessageFormat) super.clone();
        other.formats = formats.clone();
        for (int i = 0; i < formats.length; i++) {
            if (formats[i] != null) {
                other.formats[i] = (Format) formats[i].clone();
            }
        }
        other.offsets = offsets.clone();
        other.argumentNumbers = argumentNumbers.clone();
        return other;
    }

    @Override
    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (obj == null || getClass() != obj.getClass()) {
            return false;
        }
        MessageFormat o = (MessageFormat) obj;
        return pattern.equals(o.pattern) && java.util.Objects.equals(locale, o.locale)
            && Arrays.equals(offsets, o.offsets) && Arrays.equals(argumentNumbers, o.argumentNumbers)
            && Arrays.equals(formats, o.formats);
    }

    @Override
    public int hashCode() {
        return pattern.hashCode();
    }
}
