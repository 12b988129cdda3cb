import java.io.*;
import java.util.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    public static class Msgs extends ListResourceBundle {
        protected Object[][] getContents() { return new Object[][]{{"greet", "Hello {0}"}, {"count", 3}, {"only.base", "base"}}; }
    }
    public static class Msgs_fr extends ListResourceBundle {
        protected Object[][] getContents() { return new Object[][]{{"greet", "Bonjour {0}"}}; }
    }

    public static void main(String[] args) throws Exception {
        // Scanner
        Scanner sc = new Scanner("name=Ann age: 42 score 3.5 true\nline two here\n  -17 0x1F 1,234 end");
        sc.useLocale(Locale.US);
        p(sc.next() + " " + sc.hasNextInt() + " " + sc.next() + " " + sc.nextInt() + " " + sc.next() + " " + sc.nextDouble() + " " + sc.nextBoolean() + " [" + sc.nextLine() + "] [" + sc.nextLine() + "] " + sc.nextInt() + " " + sc.hasNextInt() + " " + sc.hasNextInt(16) + " " + sc.next() + " " + sc.nextInt() + " " + sc.hasNext() + " " + sc.next() + " " + sc.hasNext());
        try { sc.next(); } catch (NoSuchElementException e) { p(e.getClass().getName() + " " + e.getMessage()); }
        Scanner cs = new Scanner("a, b,,c ;d").useDelimiter("\\s*[,;]\\s*");
        List<String> toks = new ArrayList<>(); while (cs.hasNext()) toks.add("<" + cs.next() + ">"); p(toks + " " + cs.delimiter());
        Scanner fs = new Scanner("x 12 y");
        try { fs.nextInt(); } catch (InputMismatchException e) { p("mismatch " + e.getMessage() + " then " + fs.next() + " " + fs.nextInt()); }
        Scanner ls = new Scanner("a\r\nb\n\nc");
        while (ls.hasNextLine()) p("line[" + ls.nextLine() + "]");
        Scanner fz = new Scanner("key: value123 rest");
        p(fz.findInLine("(\\w+): (\\w+?)(\\d+)") + " " + fz.match().group(3) + " " + fz.next());
        p(new Scanner("3,5 1.234,5").useLocale(Locale.GERMANY).nextDouble() + " " + new Scanner("12 34").skip("\\d+").next() + " " + new Scanner("9999999999").hasNextInt() + " " + new Scanner("9999999999").nextLong() + " " + new Scanner("123456789012345678901234").nextBigInteger() + " " + new Scanner("-1.5e3").useLocale(Locale.US).nextBigDecimal() + " " + new Scanner("ff").nextInt(16) + " " + new Scanner(" ").hasNext() + " " + new Scanner("NaN Infinity").useLocale(Locale.US).nextDouble());

        // Properties
        Properties props = new Properties();
        String src = "# comment\n! another\nkey1 = value one\nkey2:value2\nkey3 value3\n  spaced\\ key = v\\\n    continued\nunicode=\\u00e9t\\u00E9\nempty=\ntabs\\t=\\tx\\n\ncolon\\:key=a=b\nbackslash=c:\\\\dir\\\\file\nlast";
        props.load(new StringReader(src));
        p(new TreeMap<>(props));
        Properties ip = new Properties();
        ip.load(new ByteArrayInputStream("latin=caf\u00e9\nesc=\\u0041\\z\n".getBytes("ISO-8859-1")));
        p(new TreeMap<>(ip));
        Properties out = new Properties();
        out.setProperty("a key", "x=y:z");
        out.setProperty("#hash", "!bang");
        out.setProperty("uni", "é\u4e2d\t\n");
        out.setProperty("lead", "  two leading");
        out.setProperty("trail", "trail  ");
        StringWriter sw = new StringWriter();
        out.store(sw, "My comment\nsecond line é");
        String[] storedLines = sw.toString().split("\r?\n");
        List<String> body = new ArrayList<>();
        for (String l : storedLines) if (!l.startsWith("#") || l.startsWith("#My") || l.startsWith("#second")) body.add(l); else body.add(l.startsWith("#\\#") ? l : "#<date>");
        Collections.sort(body.subList(3, body.size()));
        p(body);
        ByteArrayOutputStream pb = new ByteArrayOutputStream();
        out.store(pb, null);
        String[] sl = new String(pb.toByteArray(), "ISO-8859-1").split("\n");
        List<String> sorted = new ArrayList<>(Arrays.asList(sl).subList(1, sl.length)); Collections.sort(sorted);
        p(sorted + " first=" + sl[0].startsWith("#"));
        Properties back = new Properties(); back.load(new StringReader(sw.toString())); p(back.equals(out));
        Properties defs = new Properties(); defs.setProperty("color", "blue"); defs.setProperty("size", "M");
        Properties user = new Properties(defs); user.setProperty("size", "L");
        p(user.getProperty("color") + " " + user.getProperty("size") + " " + user.getProperty("none", "dflt") + " " + user.get("color") + " " + new TreeSet<>(user.stringPropertyNames()) + " " + user.size());
        StringWriter lw = new StringWriter(); user.list(new PrintWriter(lw)); p(Arrays.asList(lw.toString().split("\n")).size() + " " + lw.toString().split("\n")[0]);
        ByteArrayOutputStream xb = new ByteArrayOutputStream();
        Properties xp = new Properties(); xp.setProperty("k", "<v&>");
        xp.storeToXML(xb, "c");
        Properties xr = new Properties(); xr.loadFromXML(new ByteArrayInputStream(xb.toByteArray()));
        p(xr);

        // ResourceBundle
        ResourceBundle rb = ResourceBundle.getBundle("Main$Msgs", Locale.ROOT);
        ResourceBundle rbf = ResourceBundle.getBundle("Main$Msgs", Locale.FRANCE);
        p(rb.getString("greet") + " | " + rbf.getString("greet") + " | " + rbf.getString("only.base") + " | " + rbf.getObject("count") + " | " + rbf.getLocale() + " | " + new TreeSet<>(rbf.keySet()) + " | " + rbf.containsKey("count"));
        try { rb.getString("nope"); } catch (MissingResourceException e) { p(e.getMessage() + " / " + e.getClassName() + " / " + e.getKey()); }
        try { ResourceBundle.getBundle("NoSuchBundle"); } catch (MissingResourceException e) { p(e.getMessage()); }

        // String / StringBuilder / Character
        StringBuilder sb = new StringBuilder("hello");
        sb.insert(0, 1.5f).insert(3, true).append((char[]) null == null ? "N" : "").append('c').append(2L).append((Object) null).reverse();
        p(sb + " " + sb.length() + " " + sb.indexOf("l") + " " + sb.lastIndexOf("l"));
        StringBuilder e = new StringBuilder();
        e.append("abcdef").delete(1, 3).deleteCharAt(0).replace(1, 100, "XYZ").setLength(6);
        p("[" + e.toString().replace('\0', '0') + "] " + new StringBuilder("ab").appendCodePoint(0x1F600).reverse().codePointAt(0) + " " + new StringBuilder("x").insert(1, new char[]{'a', 'b', 'c'}, 1, 2) + " " + " " + new StringBuilder(0).capacity() + " " + new StringBuilder("abc").capacity());
        for (int i = 0; i < 5; i++) {
            try {
                if (i == 0) new StringBuilder("abc").insert(4, "x");
                else if (i == 1) new StringBuilder("abc").delete(2, 1);
                else if (i == 2) new StringBuilder("abc").setLength(-1);
                else if (i == 3) "abc".substring(2, 1);
                else "abc".substring(-1);
                p("no error " + i);
            } catch (StringIndexOutOfBoundsException ex) { p("case " + i + ": " + ex.getClass().getSimpleName()); }
        }
        p(String.join("/", "a", "b", "c") + " " + String.join(",", new ArrayList<String>()) + " " + String.join("-", Arrays.asList("x", null)) + " " + "a,b".concat("!") + " " + "  trim\t ".trim() + "|" + " ".isEmpty() + " " + "Hello".regionMatches(true, 1, "XELLX", 1, 3) + " " + "Hello".regionMatches(1, "ELL", 0, 3) + " " + "abc".compareToIgnoreCase("ABD") + " " + "b".compareTo("abc") + " " + "ß".equalsIgnoreCase("SS") + " " + "ǅ".equalsIgnoreCase("ǆ") + " " + (new String("in").intern() == "in") + " " + Character.isLetter(0x1D400) + Character.isDigit(0x0663) + Character.isJavaIdentifierStart(0x24) + Character.isUpperCase(0x01C5) + Character.isTitleCase(0x01C5) + Character.isSpaceChar(0xA0) + Character.isWhitespace(0x1C) + Character.isIdeographic(0x4E2D) + Character.isISOControl(0x85) + " " + Character.getType(0x20AC) + " " + Character.getType(0x2028) + " " + Character.toChars(0x1F600).length + " " + Character.getName(65) + " " + Character.UnicodeBlock.of(0x3042) + " " + Character.UnicodeScript.of(0x0627) + " " + Character.digit(0xFF19, 10) + " " + Character.forDigit(11, 16) + " " + Character.toTitleCase(0x01C6) + " " + Character.reverseBytes((char) 0x1234) + " " + Character.isSurrogatePair((char) 0xD83D, (char) 0xDE00) + " " + Character.codePointCount("a\uD83D\uDE00b", 0, 4) + " " + "a\uD83D\uDE00b".offsetByCodePoints(0, 2) + " " + Character.isMirrored(0x28) + " " + Character.getDirectionality(0x05D0) + " " + Character.toUpperCase(0x00FF) + " " + Character.isLowerCase(0x00AA) + Character.isAlphabetic(0x2160) + Character.isLetterOrDigit(0x5F) + Character.isDefined(0x0378) + Character.isUnicodeIdentifierPart(0x00AD));
    }
}
