import java.math.*;
import java.text.*;
import java.util.*;

// An invoicing tool: amounts in five countries' formats, custom patterns, parsing what clerks type,
// messages with choices and dates, sorting customer names, splitting notes into words and sentences.
public class Main {
    static void p(Object o) { System.out.println(o); }

    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Locale.setDefault(Locale.US);
        Locale[] locs = {Locale.US, Locale.UK, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN, new Locale("de", "CH"), new Locale("en", "IN")};
        double[] vals = {0, -0.0, 1234567.891, -1234.5, 0.125, 0.135, 1e-7, 2.5, -2.5, 1e15, Double.NaN, Double.NEGATIVE_INFINITY};
        for (Locale l : locs) {
            NumberFormat[] fs = {NumberFormat.getInstance(l), NumberFormat.getCurrencyInstance(l), NumberFormat.getPercentInstance(l), NumberFormat.getIntegerInstance(l)};
            for (NumberFormat f : fs) {
                StringBuilder sb = new StringBuilder(l + " " + ((DecimalFormat) f).toPattern() + " |");
                for (double v : vals) sb.append(f.format(v)).append('|');
                sb.append(f.format(new BigDecimal("12345678901234567890.125"))).append('|').append(f.format(Long.MIN_VALUE)).append('|');
                p(sb);
            }
        }
        String[] pats = {"#,##0.00;(#,##0.00)", "0.###E0", "##0.##E0", "00.###E0", "0.0##E00", "#%", "#\u2030", "\u00a4#,##0.00", "\u00a4\u00a4 #,##0.00",
                         "'#'#", "#,##,###", "0000.00", "#.#", ".00", "#,##0.0#;-#", "000E0", "##,##0.###", "'it''s' 0", "0.00 'K'", "#,##0;#,##0-"};
        double[] pv = {0, 1234.5678, -1234.5678, 0.000123, 123456789, -0.5, 1.005, 99.995};
        for (String pat : pats) {
            Attempt.attempt("pattern " + pat, () -> {
                DecimalFormat df = new DecimalFormat(pat, DecimalFormatSymbols.getInstance(Locale.US));
                StringBuilder sb = new StringBuilder(df.toPattern() + " / " + df.toLocalizedPattern() + " |");
                for (double v : pv) sb.append(df.format(v)).append('|');
                return sb;
            });
        }
        for (String bad : new String[] {"#.#.#", "0#", "#,", "E0", "0.#0", "#'", ";", "0;;0", "#,##0.0%%", "0E", "\u00a4\u00a4\u00a4 0"})
            Attempt.attempt("bad pattern " + bad, () -> new DecimalFormat(bad).toPattern());
        DecimalFormat rm = new DecimalFormat("0.0");
        double[] rv = {0.05, 0.15, 0.25, 0.35, -0.05, -0.15, 1.45, 2.55, 0.95};
        for (RoundingMode mode : RoundingMode.values()) {
            rm.setRoundingMode(mode);
            StringBuilder sb = new StringBuilder(mode + ":");
            for (double v : rv) {
                try { sb.append(' ').append(rm.format(v)); } catch (ArithmeticException e) { sb.append(" AE:" + e.getMessage()); }
            }
            p(sb);
        }
        DecimalFormat g = new DecimalFormat();
        g.setGroupingSize(4); g.setMinimumFractionDigits(3); g.setMaximumIntegerDigits(5); g.setPositivePrefix("+"); g.setNegativeSuffix(" CR");
        g.setMultiplier(10);
        p(g.toPattern() + " " + g.format(123456789.1) + " " + g.format(-42) + " " + g.getNegativePrefix() + "|" + g.getPositiveSuffix());
        DecimalFormat bd = new DecimalFormat("#,##0.###");
        bd.setParseBigDecimal(true);
        String[] inputs = {"1,234.5678", "-0.0", "12abc", "abc", "1,2,3", "1.2.3", "\u221e", "-1E5", "1E5", "  5", "+5", "(5)", "0x10", "9223372036854775808", "1,234,"};
        for (String in : inputs) {
            ParsePosition pp = new ParsePosition(0);
            Object r1 = bd.parse(in, pp);
            ParsePosition pp2 = new ParsePosition(0);
            Object r2 = NumberFormat.getInstance(Locale.US).parse(in, pp2);
            p("parse '" + in + "' -> " + r1 + (r1 == null ? "" : " " + r1.getClass().getSimpleName()) + " idx=" + pp.getIndex() + " err=" + pp.getErrorIndex()
              + " | " + r2 + (r2 == null ? "" : " " + r2.getClass().getSimpleName()) + " idx=" + pp2.getIndex() + " err=" + pp2.getErrorIndex());
        }
        Attempt.attempt("parse exc", () -> { try { return NumberFormat.getInstance().parse("x1"); } catch (ParseException e) { return "PE " + e.getMessage() + " @" + e.getErrorOffset(); } });
        Attempt.attempt("parse FR", () -> { try { return NumberFormat.getInstance(Locale.FRANCE).parse("1 234,56") + " " + NumberFormat.getInstance(Locale.FRANCE).parse("1\u00a0234,56"); } catch (ParseException e) { return "PE " + e.getMessage() + " @" + e.getErrorOffset(); } });
        Attempt.attempt("parse DE cur", () -> { try { return NumberFormat.getCurrencyInstance(Locale.GERMANY).parse("1.234,56 \u20ac"); } catch (ParseException e) { return "PE " + e.getMessage() + " @" + e.getErrorOffset(); } });
        Attempt.attempt("parse pct", () -> { try { return NumberFormat.getPercentInstance().parse("12.5%") + " " + NumberFormat.getPercentInstance().parse("12.5"); } catch (ParseException e) { return "PE " + e.getMessage() + " @" + e.getErrorOffset(); } });
        Attempt.attempt("intonly", () -> { NumberFormat f = NumberFormat.getInstance(); f.setParseIntegerOnly(true); try { return f.parse("12.99") + " " + NumberFormat.getIntegerInstance().parse("12.99") + " " + NumberFormat.getIntegerInstance().format(12.5) + " " + NumberFormat.getIntegerInstance().format(13.5); } catch (ParseException e) { return e.toString(); } });

        Object[][] msgs = {
            {"There {0,choice,0#are no files|1#is one file|1<are {0,number,integer} files} on {1}.", new Object[] {0, "disk"}},
            {"There {0,choice,0#are no files|1#is one file|1<are {0,number,integer} files} on {1}.", new Object[] {1, "disk"}},
            {"There {0,choice,0#are no files|1#is one file|1<are {0,number,integer} files} on {1}.", new Object[] {1273, "disk"}},
            {"At {1,time} on {1,date}, {2} paid {0,number,currency} ({3,number,percent}).", new Object[] {1234.5, new Date(1456789012345L), "Ann", 0.256}},
            {"{1,date,short} {1,date,long} {1,date,full} {1,time,short} {1,date,yyyy-MM-dd'T'HH:mm}", new Object[] {null, new Date(1456789012345L)}},
            {"It''s '{0}' and '{'{0}'}' and {0}", new Object[] {"x"}},
            {"{0} {1} {2}", new Object[] {"a"}},
            {"{0,number,#.##} {0,number} {0}", new Object[] {3.14159}},
            {"{0}", new Object[] {new Date(0)}},
            {"{0} {0,number}", new Object[] {12345678}},
            {"{0,choice,-1#neg|0#zero|0<pos}", new Object[] {-5}},
            {"{0,choice,-1#neg|0#zero|0<pos}", new Object[] {Double.NaN}},
        };
        for (Object[] m : msgs) Attempt.attempt("msg " + m[0], () -> new MessageFormat((String) m[0], Locale.US).format((Object[]) m[1]));
        Attempt.attempt("msg FR", () -> new MessageFormat("{0,number} le {1,date,long} {2,number,currency}", Locale.FRANCE).format(new Object[] {1234.5, new Date(0), 9.99}));
        Attempt.attempt("msg DE", () -> new MessageFormat("{0,number} am {1,date,full}", Locale.GERMANY).format(new Object[] {1234.5, new Date(0)}));
        for (String bad : new String[] {"{0", "{x}", "{0,foo}", "{0,number,#.#.#}", "{-1}", "'{0}"})
            Attempt.attempt("bad msg " + bad, () -> new MessageFormat(bad).toPattern());
        Attempt.attempt("msg toPattern", () -> new MessageFormat("{0,number,#,##0.0} {1,date,short} {2,choice,0#none|1#one} it''s {3,time} {0,number,percent}").toPattern());
        Attempt.attempt("msg parse", () -> { try { return Arrays.toString(new MessageFormat("{0} has {1,number} items").parse("box has 42 items")); } catch (ParseException e) { return e.toString(); } });
        Attempt.attempt("msg static", () -> MessageFormat.format("{0} is {1}", "x", 1.5) + " " + MessageFormat.format("'{0}' {0}", 7));
        ChoiceFormat cf = new ChoiceFormat("0#none|1#one|1<many|10<lots");
        p(cf.toPattern() + " " + cf.format(0) + cf.format(1) + cf.format(1.5) + cf.format(10) + cf.format(10.01) + cf.format(-3) + " " + Arrays.toString(cf.getLimits()));
        p(ChoiceFormat.nextDouble(1.0) + " " + ChoiceFormat.previousDouble(1.0) + " " + new ChoiceFormat(new double[] {1, 2}, new String[] {"a", "b"}).toPattern()
          + " " + cf.parse("many", new ParsePosition(0)) + " " + new ChoiceFormat("1\u2264a|2#b").toPattern());

        String[] names = {"peach", "Péché", "péché", "pêche", "Pêche", "PEACH", "apple", "Äpfel", "zebra", "Zürich", "co-op", "coop", "c\u00f4te", "cote", "côté", "coté", "a b", "ab", "", "ß", "ss", "résumé", "resume"};
        for (Locale l : new Locale[] {Locale.US, Locale.FRANCE, Locale.GERMANY}) {
            for (int str : new int[] {Collator.PRIMARY, Collator.SECONDARY, Collator.TERTIARY, Collator.IDENTICAL}) {
                Collator c = Collator.getInstance(l);
                c.setStrength(str);
                List<String> s = new ArrayList<>(Arrays.asList(names));
                s.sort(c);
                p(l + " " + str + " " + s + " " + c.compare("peach", "PEACH") + c.compare("cote", "côte") + c.compare("a", "A") + c.equals("ß", "ss"));
            }
        }
        BreakIterator wi = BreakIterator.getWordInstance(Locale.US);
        String txt = "Mr. Smith paid $3.50 for 2,000 e-mails; he's \"happy\"! Isn't it? Yes... 3.14 is pi. Dr. No left. New line\nhere.";
        wi.setText(txt);
        StringBuilder w = new StringBuilder();
        for (int s = wi.first(), e = wi.next(); e != BreakIterator.DONE; s = e, e = wi.next()) w.append('[').append(txt, s, e).append(']');
        p(w);
        BreakIterator si = BreakIterator.getSentenceInstance(Locale.US);
        si.setText(txt);
        for (int s = si.first(), e = si.next(); e != BreakIterator.DONE; s = e, e = si.next()) p("S[" + txt.substring(s, e) + "]");
        BreakIterator li = BreakIterator.getLineInstance();
        li.setText(txt);
        w.setLength(0);
        for (int s = li.first(), e = li.next(); e != BreakIterator.DONE; s = e, e = li.next()) w.append('[').append(txt, s, e).append(']');
        p(w + " " + li.following(10) + " " + li.preceding(10) + " " + li.isBoundary(4));
        String[] norm = {"e\u0301", "\u00e9", "\ufb01", "\u2460", "\u1e9b\u0323", "A\u030a\u0327", "\uac00", "\u1100\u1161", "x\u0307\u0323", "Ω"};
        for (String s : norm) {
            StringBuilder sb = new StringBuilder();
            for (Normalizer.Form f : Normalizer.Form.values()) {
                String r = Normalizer.normalize(s, f);
                sb.append(f).append('=');
                for (char ch : r.toCharArray()) sb.append(String.format("%04x ", (int) ch));
                sb.append(Normalizer.isNormalized(s, f)).append(" | ");
            }
            p(sb);
        }
        StringCharacterIterator it = new StringCharacterIterator("abcdef", 1, 5, 3);
        StringBuilder sb = new StringBuilder();
        for (char c = it.current(); c != CharacterIterator.DONE; c = it.next()) sb.append(c);
        sb.append(' ').append(it.getIndex()).append(' ').append((int) it.previous()).append(' ').append(it.first()).append(it.last()).append(it.getBeginIndex()).append(it.getEndIndex());
        p(sb);
        Attempt.attempt("sci setIndex", () -> { it.setIndex(6); return "x"; });
        Attempt.attempt("sci bad", () -> new StringCharacterIterator("abc", 2, 1, 1));
    }
}
