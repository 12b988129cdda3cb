import java.text.ChoiceFormat;
import java.text.FieldPosition;
import java.text.Format;
import java.text.MessageFormat;
import java.text.NumberFormat;
import java.text.ParseException;
import java.text.ParsePosition;
import java.text.StringCharacterIterator;
import java.text.CharacterIterator;
import java.util.Arrays;
import java.util.Locale;

// Messages, choices and character iteration: patterns with their arguments in several locales, the
// pattern round trip, parsing, and the errors of malformed patterns.
public class Main {
    static String esc(Object o) {
        String s = String.valueOf(o);
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            b.append(c < 32 || c > 126 ? String.format("\\u%04x", (int) c) : String.valueOf(c));
        }
        return b.toString();
    }

    static void messages() {
        Object[] args = {1234.5, "text", null, 3, -0.256, 7L};
        String[] patterns = {
            "{0} and {1}", "{0,number} {0,number,integer} {0,number,currency} {4,number,percent}",
            "{0,number,#.#} {0,number,000.000} {3,number,'#'0}", "It''s '{'quoted'}' {1}", "'{0}' ''{0}''",
            "{2} {7} {1}{1}", "{3,choice,0#none|1#one|1<{3,number,integer} items}", "{5,choice,-1#neg|0#zero|5<big}",
            "{ 0 }", "{1,  number}", "a}b", "{0,number,#,##0.00;(#,##0.00)}", "{1} {0,choice,0#a|1000<b|2000#c}",
        };
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN};
        for (String p : patterns) {
            StringBuilder b = new StringBuilder(esc(p)).append(" ->");
            for (Locale l : locales) {
                try {
                    MessageFormat f = new MessageFormat(p, l);
                    b.append(" [").append(esc(f.format(args))).append("]");
                    if (l == Locale.US) {
                        b.append(" pattern ").append(esc(f.toPattern()));
                    }
                } catch (IllegalArgumentException e) {
                    b.append(" ").append(e.getClass().getSimpleName()).append(": ").append(e.getMessage());
                    break;
                }
            }
            System.out.println(b);
        }
        System.out.println(MessageFormat.format("{0}/{1}/{2}", 1, "b") + " " + new MessageFormat("{0}{1}").format(null));
        for (String bad : new String[] {"{", "{0", "{x}", "{-1}", "{0,foo}", "{0,number,#.#.#}", "{0,choice,}", "ok}"}) {
            try {
                System.out.println(bad + " -> " + new MessageFormat(bad, Locale.US).toPattern());
            } catch (IllegalArgumentException e) {
                System.out.println(bad + " -> " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
    }

    static void parsing() throws ParseException {
        MessageFormat f = new MessageFormat("{1} has {0,number} items, {2}.", Locale.US);
        System.out.println(Arrays.toString(f.parse("Box has 1,234.5 items, done.")));
        ParsePosition pos = new ParsePosition(0);
        System.out.println(Arrays.toString(f.parse("Box has many items", pos)) + " " + pos);
        try {
            f.parse("nothing");
        } catch (ParseException e) {
            System.out.println("ParseException " + e.getMessage() + " " + e.getErrorOffset());
        }
        f.setFormatByArgumentIndex(0, NumberFormat.getPercentInstance(Locale.US));
        System.out.println(f.format(new Object[] {0.5, "Bag", "ok"}) + " " + f.getFormats().length + " "
                           + f.getFormatsByArgumentIndex().length + " " + f.toPattern());
    }

    static void choices() {
        String[] patterns = {"0#zero|1#one|1<many", "-\u221e<neg|0#zero|0<pos", "1#a|2#'|'b''|3<c", "0#x|1.5#y"};
        double[] values = {Double.NEGATIVE_INFINITY, -1, 0, 0.5, 1, 1.2, 1.5, 2, 3, 3.5, Double.NaN};
        for (String p : patterns) {
            ChoiceFormat c = new ChoiceFormat(p);
            StringBuilder b = new StringBuilder(esc(p)).append(" -> ").append(esc(c.toPattern())).append(':');
            for (double v : values) {
                b.append(' ').append(esc(c.format(v)));
            }
            b.append(' ').append(Arrays.toString(c.getLimits()));
            ParsePosition pos = new ParsePosition(0);
            b.append(" parse ").append(c.parse("many things", pos)).append(' ').append(pos.getIndex())
             .append(' ').append(c.parse("zz", new ParsePosition(0)));
            System.out.println(b);
        }
        ChoiceFormat a = new ChoiceFormat(new double[] {1, 2, 3}, new String[] {"one", "two", "three"});
        System.out.println(a.toPattern() + " " + a.format(2L) + " " + a.equals(new ChoiceFormat(a.toPattern())) + " "
                           + ChoiceFormat.nextDouble(1.0) + " " + ChoiceFormat.previousDouble(1.0) + " "
                           + ChoiceFormat.nextDouble(0.0, false));
        for (String bad : new String[] {"x#a", "2#a|1#b", "#a"}) {
            try {
                new ChoiceFormat(bad);
                System.out.println(bad + " accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(bad + " -> IllegalArgumentException");
            }
        }
    }

    static void iterators() {
        StringCharacterIterator it = new StringCharacterIterator("hello world", 2, 7, 3);
        StringBuilder b = new StringBuilder();
        for (char c = it.first(); c != CharacterIterator.DONE; c = it.next()) {
            b.append(c);
        }
        b.append('|').append(it.getIndex()).append('|');
        for (char c = it.last(); c != CharacterIterator.DONE; c = it.previous()) {
            b.append(c);
        }
        b.append('|').append(it.getIndex()).append(' ').append(it.setIndex(7) == CharacterIterator.DONE);
        StringCharacterIterator copy = (StringCharacterIterator) it.clone();
        b.append(' ').append(copy.equals(it)).append(' ').append(copy.current() == CharacterIterator.DONE);
        copy.setText("ab");
        b.append(' ').append(copy.getEndIndex()).append(copy.last()).append(new StringCharacterIterator("").last() == CharacterIterator.DONE);
        System.out.println(b);
        for (int[] bad : new int[][] {{-1, 3, 0}, {2, 1, 2}, {0, 3, 4}}) {
            try {
                new StringCharacterIterator("abc", bad[0], bad[1], bad[2]);
            } catch (IllegalArgumentException e) {
                System.out.println(e.getMessage());
            }
        }
        try {
            it.setIndex(99);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        Locale.setDefault(Locale.US);
        messages();
        parsing();
        choices();
        iterators();
        Format f = NumberFormat.getInstance(Locale.US);
        try {
            f.parseObject("x");
        } catch (ParseException e) {
            System.out.println(e.getMessage() + " " + e.getErrorOffset());
        }
        System.out.println(new FieldPosition(NumberFormat.Field.SIGN).getFieldAttribute());
    }
}
