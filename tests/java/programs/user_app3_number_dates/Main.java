import java.math.*;
import java.text.*;
import java.util.*;
public class Main {
    static void p(Object o) { System.out.println(o); }
    public static void main(String[] args) throws Exception {
        Locale.setDefault(Locale.US);
        DecimalFormat df = new DecimalFormat("#,##0.00");
        df.setMaximumFractionDigits(4); df.setMinimumIntegerDigits(3); df.setGroupingUsed(false);
        p(df.format(1.23456) + " " + df.toPattern() + " " + df.format(-0.0) + " " + df.format(1e15) + " " + df.format(123456789.125));
        DecimalFormat d2 = new DecimalFormat("0.00"); d2.setPositivePrefix("+"); d2.setNegativeSuffix("-"); d2.setMultiplier(100);
        p(d2.format(0.1234) + " " + d2.format(-0.5) + " " + d2.toPattern() + " " + d2.parse("+12.00"));
        DecimalFormat d3 = new DecimalFormat("0.0#"); d3.setDecimalSeparatorAlwaysShown(true);
        p(d3.format(5) + " " + d3.format(5.678) + " " + new DecimalFormat("#").format(0) + " " + new DecimalFormat(".##").format(0.5) + " " + new DecimalFormat("#.##").format(0.001) + " " + new DecimalFormat("0.0").format(-0.04) + " " + new DecimalFormat("00.###E0").format(12345) + " " + new DecimalFormat("0E00").format(1.5e-10) + " " + new DecimalFormat("#,##0.0#;-#").format(-1234.5));
        DecimalFormat d4 = new DecimalFormat("\u00a4\u00a4 #,##0.00"); p(d4.format(12.3) + " " + new DecimalFormat("'it''s' 0").format(3) + " " + new DecimalFormat("0.00 'pct'").format(0.5));
        for (double v : new double[]{0.125, 0.135, 2.675, 1.005, 0.0449999, 1234.5678, 99.995}) p(v + " " + new DecimalFormat("0.00").format(v) + " " + String.format("%.2f", v) + " " + new BigDecimal(v).setScale(2, RoundingMode.HALF_EVEN) + " " + Math.round(v * 100) / 100.0);
        NumberFormat nf = NumberFormat.getInstance(); nf.setMaximumFractionDigits(1);
        p(nf.format(0.05) + " " + nf.format(0.15) + " " + nf.format(0.25) + " " + nf.format(1.45) + " " + nf.parse("1,234.5x") + " " + nf.parse("-1e3") + " " + NumberFormat.getIntegerInstance().parse("12.7") + " " + nf.isParseIntegerOnly());
        NumberFormat pf = NumberFormat.getPercentInstance(); pf.setMinimumFractionDigits(1);
        p(pf.format(0.12345) + " " + pf.parse("50%") + " " + NumberFormat.getNumberInstance().format(Long.MAX_VALUE) + " " + NumberFormat.getNumberInstance().format(new BigDecimal("1.23456789")) + " " + NumberFormat.getNumberInstance().format(1e-10) + " " + NumberFormat.getInstance().format(-1234567.0));
        try { new DecimalFormat("0.0.0"); } catch (IllegalArgumentException e) { p("bad pattern: " + e.getClass().getSimpleName()); }
        try { new DecimalFormat("#").format("str"); } catch (IllegalArgumentException e) { p("bad arg: " + e.getMessage()); }
        p(new MessageFormat("{0,date,short} | {0,time,short} | {0,date,long}", Locale.US).format(new Object[]{new Date(0)}).length() > 0);
        MessageFormat m = new MessageFormat("{0}{1,number,#.#}{2}"); p(m.format(new Object[]{"a", 1.25, new StringBuilder("z")}) + " " + Arrays.toString(m.getFormats()).replaceAll("@[0-9a-f]+", "@"));
        p(MessageFormat.format("{0} {0,number,#} '{'literal'}' {1}", 1234.5, new Date(0).getClass().getSimpleName()) + " " + MessageFormat.format("{0,choice,0#zero|1#one|2#{0} items}", 5));
        try { MessageFormat.format("{0", 1); } catch (IllegalArgumentException e) { p("mf: " + e.getMessage()); }
        try { MessageFormat.format("{x}", 1); } catch (IllegalArgumentException e) { p("mf2: " + e.getMessage()); }
        ParsePosition pp = new ParsePosition(0); Object[] res = new MessageFormat("{1}-{0}").parse("b-a", pp); p(Arrays.toString(res) + " " + pp.getIndex());
        FieldPosition fp = new FieldPosition(NumberFormat.INTEGER_FIELD); StringBuffer sbuf = new DecimalFormat("#,##0.00").format(-12345.6, new StringBuffer(">"), fp); p(sbuf + " " + fp.getBeginIndex() + " " + fp.getEndIndex());
        AttributedCharacterIterator it = new DecimalFormat("#,##0.00").formatToCharacterIterator(-1234.5); StringBuilder attrs = new StringBuilder();
        for (char ch = it.first(); ch != CharacterIterator.DONE; ch = it.next()) attrs.append(it.getAttributes().size());
        p(attrs);
        SimpleDateFormat s = new SimpleDateFormat("yyyy-MM-dd HH:mm:ss z", Locale.US); s.setTimeZone(TimeZone.getTimeZone("PST"));
        p(s.format(new Date(1600000000000L)) + " " + s.parse("2020-01-01 00:00:00 GMT").getTime() + " " + s.parse("2020-06-01 00:00:00 PDT").getTime() + " " + s.parse("2020-06-01 00:00:00 -0130").getTime());
        SimpleDateFormat s2 = new SimpleDateFormat("MMMMM dd, yyyy EEEEE", Locale.US); s2.setTimeZone(TimeZone.getTimeZone("UTC"));
        p(s2.format(new Date(0)) + " " + s2.parse("march 05, 2001 monday").getTime() + " " + new SimpleDateFormat("yyyyMMddHHmmss").parse("20010305123456").getTime() / 1000 % 86400);
        SimpleDateFormat s3 = new SimpleDateFormat("y yy yyy yyyyy M MM MMM S SS SSSS a", Locale.US); s3.setTimeZone(TimeZone.getTimeZone("UTC")); p(s3.format(new Date(-62135769600000L + 5)) + " | " + s3.format(new Date(253402300799999L)));
        DateFormatSymbols dfs = DateFormatSymbols.getInstance(Locale.US);
        p(Arrays.toString(dfs.getShortWeekdays()) + " " + Arrays.toString(dfs.getAmPmStrings()) + " " + dfs.getMonths()[12].isEmpty() + " " + Arrays.toString(dfs.getEras()));
        BreakIterator bi = BreakIterator.getWordInstance(Locale.US); String txt = "Hello, world! It's 3.14 ok."; bi.setText(txt);
        List<String> ws = new ArrayList<>(); int st = bi.first(); for (int en = bi.next(); en != BreakIterator.DONE; st = en, en = bi.next()) ws.add(txt.substring(st, en)); p(ws);
        BreakIterator sb2 = BreakIterator.getSentenceInstance(Locale.US); String t2 = "First one. Second? Third! Mr. X is here."; sb2.setText(t2);
        List<String> ss = new ArrayList<>(); st = sb2.first(); for (int en = sb2.next(); en != BreakIterator.DONE; st = en, en = sb2.next()) ss.add(t2.substring(st, en)); p(ss);
        p(Normalizer.normalize("e\u0301", Normalizer.Form.NFC).length() + " " + Normalizer.normalize("\u00e9", Normalizer.Form.NFD).length() + " " + Normalizer.normalize("\ufb01", Normalizer.Form.NFKC) + " " + Normalizer.isNormalized("abc", Normalizer.Form.NFC));
        StringCharacterIterator sci = new StringCharacterIterator("abc", 1); p(sci.current() + "" + sci.next() + sci.next() + (sci.next() == CharacterIterator.DONE) + sci.getEndIndex());
    }
}
