import java.io.*;
import java.util.*;
import java.util.regex.*;
public class Main {
    static void p(Object o) { System.out.println(o); }
    public static void main(String[] args) throws Exception {
        Scanner s = new Scanner("10 20\n30 abc\n 0x1F 077 -0 +5 1_000");
        p(s.nextInt() + " " + s.nextLine() + "|" + s.nextInt() + " " + s.hasNext("[a-z]+") + " " + s.hasNext(Pattern.compile("\\d+")) + " " + s.next() + " " + s.hasNextInt());
        s.next(); p(s.nextInt(8) + " " + s.nextInt() + " " + s.nextInt() + " " + s.hasNextInt() + " " + s.next());
        Scanner h = new Scanner("abc 123 def 456");
        p(h.findWithinHorizon("\\d+", 0) + " " + h.findWithinHorizon("\\d+", 3) + " " + h.next() + " " + h.findInLine("\\d") + " " + h.nextInt());
        Scanner r = new Scanner("1010 ff 11").useRadix(2); p(r.nextInt() + " " + r.radix() + " " + r.hasNextInt() + " " + r.nextInt(16) + " " + r.nextInt());
        Scanner g = new Scanner("1,234,567 1.234.567 (42) 3.000,5").useLocale(Locale.US);
        p(g.nextInt() + " " + g.hasNextInt() + " " + g.next() + " " + g.hasNextInt() + " " + g.next());
        Scanner gd = new Scanner("1.234.567 3.000,5").useLocale(Locale.GERMANY); p(gd.nextInt() + " " + gd.nextDouble());
        Scanner big = new Scanner("12345678901234567890 1e400 0.1 -Infinity"); big.useLocale(Locale.US);
        p(big.hasNextLong() + " " + big.nextBigInteger() + " " + big.hasNextDouble() + " " + big.nextDouble() + " " + big.nextFloat() + " " + big.nextDouble());
        Scanner em = new Scanner(""); p(em.hasNext() + " " + em.hasNextLine());
        Scanner nl = new Scanner("x\n"); nl.next(); p(nl.hasNextLine() + " [" + nl.nextLine() + "] " + nl.hasNextLine());
        Scanner t = new Scanner("a b"); t.close(); try { t.next(); } catch (IllegalStateException e) { p(e.getMessage()); }
        Scanner rd = new Scanner(new StringReader("word1 word2\nline2")); rd.useDelimiter("\n"); p(rd.next() + "|" + rd.next() + "|" + rd.hasNext());
        Scanner ws = new Scanner("  lead"); p(ws.nextLine() + "|");
        Scanner bl = new Scanner("true FALSE yes"); p(bl.nextBoolean() + " " + bl.nextBoolean() + " " + bl.hasNextBoolean());
        Scanner ms = new Scanner("id=7;name=x"); ms.findInLine("id=(\\d+);name=(\\w)"); MatchResult mr = ms.match(); p(mr.groupCount() + " " + mr.group(1) + mr.group(2) + " " + mr.start(2));
        Scanner lines = new Scanner("a\nb\n"); int c = 0; while (lines.hasNextLine()) { lines.nextLine(); c++; } p(c);
        Scanner tk = new Scanner("3 + 4 * (2 - 1)"); List<String> toks = new ArrayList<>(); while (tk.hasNext()) toks.add(tk.hasNextInt() ? "#" + tk.nextInt() : tk.next()); p(toks);
        Properties pr = new Properties();
        try { pr.load(new StringReader("bad=\\u00zz")); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        pr.load(new StringReader("a=1\\\n\\\n  b\nc\\=d\\ e=f\\\\\ng=\\\nh = x\\\r\n   y\n   \n\t\f\n= empty key\n:colonkey\n\\#notcomment=1\n\\!bang"));
        p(new TreeMap<>(pr));
        StringWriter sw = new StringWriter(); Properties one = new Properties(); one.setProperty("k\u00e9y", "v\u0001\u00ff\u0100"); one.setProperty("", "emptykey"); one.setProperty("sp", " ");
        one.store(sw, "\u00e9\u4e2d\u0001 comment\r\n!bang\n#hash"); String[] ls = sw.toString().split(System.lineSeparator());
        List<String> keep = new ArrayList<>(); for (String l : ls) if (!l.matches("#[A-Z][a-z]{2} [A-Z][a-z]{2} .*")) keep.add(l); Collections.sort(keep.subList(3, keep.size())); p(keep);
        ByteArrayOutputStream bo = new ByteArrayOutputStream(); one.store(bo, "\u00e9"); String bs = new String(bo.toByteArray(), "ISO-8859-1"); p(bs.substring(0, bs.indexOf('\n')) + " " + bs.contains("k\\u00E9y") + " " + bs.contains("v\\u0001\\u00FF\\u0100"));
    }
}
