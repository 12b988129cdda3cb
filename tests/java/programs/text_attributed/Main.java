import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.math.BigDecimal;
import java.text.AttributedCharacterIterator;
import java.text.AttributedCharacterIterator.Attribute;
import java.text.AttributedString;
import java.text.Annotation;
import java.text.CharacterIterator;
import java.text.ChoiceFormat;
import java.text.DateFormat;
import java.text.DecimalFormat;
import java.text.FieldPosition;
import java.text.Format;
import java.text.MessageFormat;
import java.text.NumberFormat;
import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Date;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;
import java.util.TimeZone;
import java.util.TreeMap;

// Attributed text and its runs, and the fields formats report as attributed text, checked against
// the spans their FieldPosition gives.
public class Main {
    static final Attribute LANG = Attribute.LANGUAGE;
    static final Attribute READ = Attribute.READING;
    static final Attribute SEG = Attribute.INPUT_METHOD_SEGMENT;

    interface Action {
        Object run() throws Exception;
    }

    static void attempt(String label, Action a) {
        try {
            System.out.println(label + ": " + a.run());
        } catch (ClassCastException e) {
            // the message names the classes as each VM does
            System.out.println(label + ": " + e.getClass().getName());
        } catch (Exception e) {
            System.out.println(label + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static String name(Attribute a) {
        String s = a.toString();
        return s.substring(s.indexOf('(') + 1, s.length() - 1);
    }

    static String attrs(Map<Attribute, Object> m) {
        TreeMap<String, Object> sorted = new TreeMap<>();
        for (Map.Entry<Attribute, Object> e : m.entrySet()) {
            Object v = e.getValue();
            sorted.put(name(e.getKey()), v == e.getKey() ? "*" : v);
        }
        return sorted.toString();
    }

    static String text(AttributedCharacterIterator it) {
        StringBuilder sb = new StringBuilder();
        for (char c = it.first(); c != CharacterIterator.DONE; c = it.next()) {
            sb.append(c);
        }
        return sb.toString();
    }

    // Every character with its run under each query and what it shows.
    static String perChar(AttributedCharacterIterator it) {
        Set<Attribute> both = new HashSet<>(Arrays.asList(LANG, READ));
        StringBuilder sb = new StringBuilder();
        for (char c = it.first(); c != CharacterIterator.DONE; c = it.next()) {
            sb.append(' ').append(it.getIndex()).append(c).append('[').append(it.getRunStart()).append(',')
              .append(it.getRunLimit()).append(" L").append(it.getRunStart(LANG)).append(',')
              .append(it.getRunLimit(LANG)).append(" LR").append(it.getRunStart(both)).append(',')
              .append(it.getRunLimit(both)).append(' ').append(attrs(it.getAttributes())).append(']');
        }
        List<String> keys = new ArrayList<>();
        for (Attribute a : it.getAllAttributeKeys()) {
            keys.add(name(a));
        }
        Collections.sort(keys);
        return text(it) + sb + " keys=" + keys;
    }

    // The runs as the no-argument queries split them.
    static String runs(AttributedCharacterIterator it) {
        StringBuilder sb = new StringBuilder('"' + text(it) + '"');
        for (char c = it.first(); c != CharacterIterator.DONE; c = it.setIndex(it.getRunLimit())) {
            sb.append(" [").append(it.getRunStart()).append(',').append(it.getRunLimit()).append(')')
              .append(attrs(it.getAttributes()));
        }
        return sb.toString();
    }

    static void attributedStrings() {
        System.out.println("-- attributed strings");
        AttributedString s = new AttributedString("abcdefghij");
        s.addAttribute(LANG, "en", 0, 5);
        s.addAttribute(LANG, "en", 5, 10);
        s.addAttribute(READ, "r", 3, 7);
        s.addAttribute(SEG, null, 8, 9);
        System.out.println("whole:" + perChar(s.getIterator()));
        System.out.println("named:" + perChar(s.getIterator(new Attribute[] {READ})));
        System.out.println("range 2-6:" + perChar(s.getIterator(null, 2, 6)));
        System.out.println("empty range:" + perChar(s.getIterator(null, 4, 4)));

        Map<Attribute, Object> m = new HashMap<>();
        m.put(LANG, Locale.FRENCH);
        m.put(READ, "yomi");
        AttributedString whole = new AttributedString("xyz", m);
        whole.addAttributes(Collections.singletonMap(READ, "other"), 1, 2);
        whole.addAttribute(LANG, Locale.GERMAN);
        System.out.println("map ctor:" + perChar(whole.getIterator()));

        // Annotations: one value added over two ranges joins; a view or copy cutting it hides it.
        Annotation an = new Annotation("note");
        AttributedString t = new AttributedString("abcdef");
        t.addAttribute(LANG, an, 0, 3);
        t.addAttribute(LANG, an, 3, 6);
        t.addAttribute(READ, new Annotation("a"), 1, 3);
        t.addAttribute(READ, new Annotation("b"), 3, 5);
        System.out.println("annotations:" + perChar(t.getIterator()));
        System.out.println("annotations 1-6:" + perChar(t.getIterator(null, 1, 6)));
        System.out.println("annotations 0-3:" + perChar(t.getIterator(null, 0, 3)));
        System.out.println("annotations 3-5:" + perChar(t.getIterator(null, 3, 5)));
        System.out.println("copy 1-5:" + perChar(new AttributedString(t.getIterator(), 1, 5).getIterator()));
        System.out.println("copy all:" + perChar(new AttributedString(t.getIterator()).getIterator()));
        System.out.println("copy reading 2-8:"
            + perChar(new AttributedString(s.getIterator(), 2, 8, new Attribute[] {READ}).getIterator()));
        System.out.println("copy of view 2-6:" + perChar(new AttributedString(s.getIterator(null, 2, 6)).getIterator()));
        System.out.println(an + " " + an.getValue() + " " + new Annotation(null));

        AttributedCharacterIterator it = s.getIterator(null, 2, 6);
        System.out.println("bounds " + it.getBeginIndex() + " " + it.getEndIndex() + " " + (int) it.setIndex(6) + " "
            + it.getRunStart() + " " + it.getRunLimit() + " " + it.getAttributes() + " " + it.getAttribute(LANG)
            + " " + (int) it.next() + " " + it.getIndex() + " " + it.previous() + " " + it.last() + " "
            + it.getIndex() + " " + it.current());
        AttributedCharacterIterator copy = (AttributedCharacterIterator) it.clone();
        System.out.println("clone equal " + copy.equals(it) + " after move " + (copy.first() == 'c') + " "
            + copy.equals(it) + " other string " + it.equals(new AttributedString("abcdefghij").getIterator(null, 2, 6)));
        AttributedCharacterIterator none = new AttributedString("").getIterator();
        System.out.println("empty " + (int) none.first() + " " + (int) none.last() + " " + none.getRunStart() + " "
            + none.getRunLimit() + " " + none.getAllAttributeKeys());

        attempt("null text", () -> new AttributedString((String) null));
        attempt("empty text with attributes", () -> new AttributedString("", Collections.singletonMap(LANG, "x")));
        attempt("empty text, empty map", () -> text(new AttributedString("", new HashMap<Attribute, Object>()).getIterator()));
        attempt("add to empty", () -> { new AttributedString("").addAttribute(LANG, "x"); return "ok"; });
        attempt("add empty range", () -> { s.addAttribute(LANG, "x", 3, 3); return "ok"; });
        attempt("add reversed", () -> { s.addAttribute(LANG, "x", 4, 3); return "ok"; });
        attempt("add past end", () -> { s.addAttribute(LANG, "x", 5, 11); return "ok"; });
        attempt("add negative", () -> { s.addAttribute(LANG, "x", -1, 2); return "ok"; });
        attempt("add null key", () -> { s.addAttribute(null, "x"); return "ok"; });
        attempt("add map empty range, empty map", () -> { s.addAttributes(new HashMap<Attribute, Object>(), 3, 3); return "ok"; });
        attempt("add map empty range", () -> { s.addAttributes(Collections.singletonMap(LANG, "x"), 3, 3); return "ok"; });
        attempt("add map reversed", () -> { s.addAttributes(new HashMap<Attribute, Object>(), 4, 3); return "ok"; });
        attempt("add null map", () -> { s.addAttributes(null, 1, 2); return "ok"; });
        attempt("iterator reversed", () -> s.getIterator(null, 5, 4));
        attempt("iterator past end", () -> s.getIterator(null, 0, 11));
        attempt("iterator index", () -> s.getIterator(null, 2, 6).setIndex(7));
        attempt("copy past end", () -> new AttributedString(s.getIterator(), 5, 11));
        attempt("copy outside view", () -> new AttributedString(s.getIterator(null, 2, 6), 1, 4));
        attempt("copy reversed", () -> new AttributedString(s.getIterator(), 5, 4, null));
        attempt("copy empty", () -> perChar(new AttributedString(s.getIterator(), 4, 4).getIterator()));
    }

    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
    }

    static class Custom extends NumberFormat.Field {
        Custom() {
            super("integer");
        }
    }

    static void serialisation() {
        System.out.println("-- constants through serialisation");
        Object[] constants = {Attribute.LANGUAGE, Attribute.INPUT_METHOD_SEGMENT, NumberFormat.Field.INTEGER,
            NumberFormat.Field.EXPONENT_SIGN, DateFormat.Field.TIME_ZONE, DateFormat.Field.HOUR_OF_DAY1,
            MessageFormat.Field.ARGUMENT, java.awt.font.TextAttribute.RUN_DIRECTION};
        for (Object c : constants) {
            attempt(c.toString(), () -> roundTrip(c) == c);
        }
        attempt("subclass", () -> roundTrip(new Custom()));
    }

    // A field's span from format(value, buffer, new FieldPosition(field)) against its first run.
    static String agreement(Format f, Object value, AttributedCharacterIterator it) {
        Map<Attribute, int[]> first = new HashMap<>();
        for (char c = it.first(); c != CharacterIterator.DONE; c = it.next()) {
            for (Attribute a : it.getAttributes().keySet()) {
                if (!first.containsKey(a)) {
                    first.put(a, new int[] {it.getRunStart(a), it.getRunLimit(a)});
                }
            }
        }
        StringBuilder bad = new StringBuilder();
        for (Map.Entry<Attribute, int[]> e : first.entrySet()) {
            if (!(e.getKey() instanceof Format.Field) || e.getKey() == MessageFormat.Field.ARGUMENT) {
                continue;
            }
            FieldPosition p = new FieldPosition((Format.Field) e.getKey());
            f.format(value, new StringBuffer(), p);
            if (p.getBeginIndex() != e.getValue()[0] || p.getEndIndex() != e.getValue()[1]) {
                bad.append(' ').append(name(e.getKey())).append(' ').append(p.getBeginIndex()).append(',')
                   .append(p.getEndIndex()).append(" vs ").append(e.getValue()[0]).append(',').append(e.getValue()[1]);
            }
        }
        return bad.length() == 0 ? "" : " DISAGREES:" + bad;
    }

    static void show(String label, Format f, Object value) {
        attempt(label, () -> {
            AttributedCharacterIterator it = f.formatToCharacterIterator(value);
            // A message reports only its first argument to a field position, not the nested fields.
            return runs(it) + (f instanceof MessageFormat ? "" : agreement(f, value, it));
        });
    }

    static void numbers() {
        System.out.println("-- number fields");
        DecimalFormatSymbolsHolder h = new DecimalFormatSymbolsHolder();
        Object[][] cases = {
            {"#,##0.###", -1234567.891}, {"0.00E00", -0.000123}, {"##0.##E0", 12345}, {"#,##0%", -0.256},
            {"\u2030 #", 3}, {"\u00a4#,##0.00;(\u00a4#,##0.00)", -1234.5}, {"'-'#-", 5}, {"#.#", 0.04},
            {"0", Double.NaN}, {"#,##0", Double.NEGATIVE_INFINITY}, {"00.00-", 1}, {"#,##0.00 \u00a4\u00a4", 9876543L},
            {"#,###", new BigDecimal("-12345678901234567890.5")}, {"0.###E0", 0}, {"#.", 7}, {"x#'%'y%", 0.5},
        };
        for (Object[] c : cases) {
            DecimalFormat df = new DecimalFormat((String) c[0], h.symbols);
            show(c[0] + " " + c[1], df, c[1]);
        }
        show("percent instance", NumberFormat.getPercentInstance(Locale.US), 0.125);
        show("currency instance", NumberFormat.getCurrencyInstance(Locale.US), -3.5);
        show("integer instance", NumberFormat.getIntegerInstance(Locale.US), 1234567.5);
        show("choice", new ChoiceFormat("0#none|1#one|1<many"), 2);
        show("default of a format with no fields", new Plain(), "text");
        for (Object bad : new Object[] {null, "x", new Date(0)}) {
            show("number of " + bad, new DecimalFormat("#", h.symbols), bad);
            show("choice of " + bad, new ChoiceFormat("0#a"), bad);
        }
    }

    static class DecimalFormatSymbolsHolder {
        final java.text.DecimalFormatSymbols symbols = java.text.DecimalFormatSymbols.getInstance(Locale.US);
    }

    // A format of its own: no fields, so the default gives plain text.
    static class Plain extends Format {
        @Override
        public StringBuffer format(Object obj, StringBuffer toAppendTo, FieldPosition pos) {
            return toAppendTo.append('<').append(obj).append('>');
        }

        @Override
        public Object parseObject(String source, ParsePosition pos) {
            return null;
        }
    }

    static void dates() {
        System.out.println("-- date fields");
        TimeZone utc = TimeZone.getTimeZone("UTC");
        String[] patterns = {"yyyy-MM-dd'T'HH:mm:ss.SSS zzz", "EEE, d MMM yy G", "a k K h w W D F u Y X Z",
            "'literal' yyyy''MM", "EEEE MMMM dd hh 'o''clock' a"};
        for (String p : patterns) {
            SimpleDateFormat f = new SimpleDateFormat(p, Locale.US);
            f.setTimeZone(utc);
            show(p, f, new Date(1234567890123L));
        }
        SimpleDateFormat f = new SimpleDateFormat("yyyy HH", Locale.US);
        f.setTimeZone(utc);
        show("from a number", f, 86400000L * 400);
        show("from null", f, null);
        show("from text", f, "2009");
        DateFormat d = DateFormat.getDateTimeInstance(DateFormat.LONG, DateFormat.SHORT, Locale.US);
        d.setTimeZone(utc);
        show("long date, short time", d, new Date(0));
    }

    static void messages() {
        System.out.println("-- message fields");
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Object[][] cases = {
            {"a {1} b {0,number,#,##0.0} c {2,date,yyyy} {3} {4,choice,0#none|1#one {5}|2#many} {6}",
             new Object[] {12345.67, "str", new Date(0), null, 1, 77}},
            {"{0}{1}", new Object[] {"ab", "cd"}},
            {"{0}", new Object[] {""}},
            {"{0,number,percent} and {0,number,integer}", new Object[] {-0.5}},
            {"{1,choice,0#x{0}y|1#{0,number,0.0}}", new Object[] {"in", 0}},
            {"{1,choice,0#x{0}y|1#{0,number,0.0}}", new Object[] {3.25, 1}},
            {"{0} {0,number}", new Object[] {new BigDecimal("1234.5")}},
            {"no arguments", new Object[0]},
            {"{0,time,HH:mm}", new Object[] {new Date(3600000L * 5)}},
        };
        for (Object[] c : cases) {
            MessageFormat mf = new MessageFormat((String) c[0], Locale.US);
            show(c[0].toString(), mf, c[1]);
            FieldPosition p = new FieldPosition(MessageFormat.Field.ARGUMENT);
            String s = mf.format(c[1], new StringBuffer(), p).toString();
            System.out.println("  first argument of " + s + ": " + p.getBeginIndex() + "," + p.getEndIndex());
        }
        MessageFormat custom = new MessageFormat("[{0}] [{1}]", Locale.US);
        custom.setFormatByArgumentIndex(0, new Plain());
        show("format of its own", custom, new Object[] {"v", 1234});
        show("null arguments", new MessageFormat("{0}"), null);
        show("not an array", new MessageFormat("{0}"), "x");
        FieldPosition p = new FieldPosition(MessageFormat.Field.ARGUMENT);
        System.out.println("missing first: " + new MessageFormat("x{3}{0}").format(new Object[] {"aa"}, new StringBuffer(), p)
            + " " + p.getBeginIndex() + "," + p.getEndIndex());
        p = new FieldPosition(NumberFormat.Field.INTEGER);
        System.out.println("nested field: " + new MessageFormat("x{0,number}").format(new Object[] {12}, new StringBuffer(), p)
            + " " + p.getBeginIndex() + "," + p.getEndIndex());
    }

    public static void main(String[] args) {
        Locale.setDefault(Locale.US);
        attributedStrings();
        serialisation();
        numbers();
        dates();
        messages();
    }
}
