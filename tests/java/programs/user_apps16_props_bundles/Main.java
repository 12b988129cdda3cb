import java.io.*;
import java.nio.charset.StandardCharsets;
import java.text.*;
import java.util.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    public static class Msgs extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][]{{"greet", "Hello, {0}!"}, {"files", "There {0,choice,0#are no files|1#is one file|1<are {0,number,integer} files}."},
                {"only.root", "root value"}, {"list", new String[]{"a", "b"}}};
        }
    }
    public static class Msgs_fr extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][]{{"greet", "Bonjour, {0} !"}, {"files", "{0,choice,0#Aucun fichier|1#Un fichier|1<{0} fichiers}"}};
        }
    }
    public static class Msgs_fr_CA extends ListResourceBundle {
        protected Object[][] getContents() { return new Object[][]{{"greet", "Allo, {0}!"}}; }
    }

    public static void main(String[] args) throws Exception {
        Properties pr = new Properties();
        pr.setProperty("simple", "value");
        pr.setProperty("key with spaces", "  leading and trailing  ");
        pr.setProperty("colon:equals=hash#bang!", "x=y:z#w!v");
        pr.setProperty("unicode\u00e9", "caf\u00e9 \u20ac \ud83d\ude00");
        pr.setProperty("tabs\t\n\r\f", "\\back\tslash\n");
        pr.setProperty("", "empty key");
        pr.setProperty("#start", "!start");
        StringWriter sw = new StringWriter();
        pr.store(sw, "Comment line 1\nline2 #already\r\n!bang\u00e9\u0100");
        String stored = sw.toString();
        String[] lines = stored.split("\n", -1);
        List<String> body = new ArrayList<>();
        for (int i = 0; i < lines.length; i++) {
            if (lines[i].startsWith("#") && lines[i].matches("#\\w{3} \\w{3} \\d{2} .*\\d{4}\\r?")) { p("date line ok"); continue; }
            if (i < 4) p("header: " + lines[i]);
            else body.add(lines[i]);
        }
        Collections.sort(body);
        for (String b : body) p("body: " + b);
        Properties back = new Properties();
        back.load(new StringReader(stored));
        p(new TreeMap<>(back).equals(new TreeMap<>(pr)) + " " + back.size());
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        Properties one = new Properties(); one.setProperty("k\u00e9", "\u00e9\u4e2d");
        one.store(bos, null);
        String s8859 = new String(bos.toByteArray(), StandardCharsets.ISO_8859_1);
        p(s8859.substring(s8859.indexOf('\n') + 1).trim());
        // load syntax
        String src = "# comment\n! other\n  a = 1\nb:2\nc 3\nd\\\n   continued\\\n   more\ne=\\u0041\\t\\z\nf\ng=line\\\\\nh = x \\\n\n   i=after blank\n" + "key\\ with\\:chars = v\n" + "  \\  = space key\n";
        Properties ld = new Properties();
        ld.load(new StringReader(src));
        for (String k : new TreeSet<>(ld.stringPropertyNames())) p("[" + k + "]=[" + ld.getProperty(k) + "]");
        try { new Properties().load(new StringReader("x=\\u12")); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        try { new Properties().load(new StringReader("x=\\uzzzz")); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        // defaults
        Properties defs = new Properties(); defs.setProperty("color", "blue"); defs.setProperty("size", "M");
        Properties user = new Properties(defs); user.setProperty("size", "L");
        p(user.getProperty("color") + " " + user.getProperty("size") + " " + user.get("color") + " " + user.getProperty("none", "dflt") + " " + new TreeSet<>(user.stringPropertyNames()) + " " + user.size());
        StringWriter lw = new StringWriter(); user.list(new PrintWriter(lw));
        List<String> ll = new ArrayList<>(Arrays.asList(lw.toString().split("\r?\n"))); p(ll.get(0)); ll.remove(0); Collections.sort(ll); p(ll);
        Properties longv = new Properties(); longv.setProperty("long", "0123456789012345678901234567890123456789xyz");
        lw = new StringWriter(); longv.list(new PrintWriter(lw)); p(lw.toString().trim());
        // XML
        Properties xp = new Properties();
        xp.setProperty("c", "<tag> & \"quoted\" 'apos'");
        xp.setProperty("b", "line1\nline2\ttab");
        bos.reset();
        xp.storeToXML(bos, "my <comment>", "UTF-8");
        String xml = bos.toString("UTF-8");
        p(xml.replace("\r", ""));
        Properties xb = new Properties();
        xb.loadFromXML(new ByteArrayInputStream(bos.toByteArray()));
        p(xb.equals(xp) + " " + xb.getProperty("b").replace("\n", "\\n"));
        String handXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE properties SYSTEM \"http://java.sun.com/dtd/properties.dtd\">\n<properties><comment>c</comment><entry key=\"x\">1</entry><entry key=\"y\"><![CDATA[<raw>]]></entry><entry key=\"z\"/><entry key=\"w\">&#65;&lt;</entry></properties>";
        Properties hx = new Properties(); hx.loadFromXML(new ByteArrayInputStream(handXml.getBytes("UTF-8")));
        p(new TreeMap<>(hx));
        try { new Properties().loadFromXML(new ByteArrayInputStream("<properties><entry>no key</entry></properties>".getBytes())); } catch (Exception e) { p(e.getClass().getName()); }
        try { new Properties().loadFromXML(new ByteArrayInputStream("not xml".getBytes())); } catch (Exception e) { p(e.getClass().getName()); }

        // Resource bundles with fallback chains
        Locale.setDefault(Locale.US);
        for (Locale l : new Locale[]{Locale.CANADA_FRENCH, Locale.FRANCE, Locale.FRENCH, Locale.GERMANY, Locale.ROOT}) {
            ResourceBundle rb = ResourceBundle.getBundle("Main$Msgs", l);
            p(l + " -> bundle locale [" + rb.getLocale() + "] " + MessageFormat.format(rb.getString("greet"), "Ana") + " | " + rb.getString("only.root") + " | " + new TreeSet<>(rb.keySet()) + " " + rb.containsKey("files") + " " + Arrays.toString(rb.getStringArray("list")));
            MessageFormat mf = new MessageFormat(rb.getString("files"), l);
            StringBuilder sb = new StringBuilder();
            for (int n : new int[]{0, 1, 2, 1234}) sb.append(mf.format(new Object[]{n})).append(" / ");
            p("  " + sb);
        }
        try { ResourceBundle.getBundle("Main$Msgs").getString("missing"); } catch (MissingResourceException e) { p(e.getMessage() + " | " + e.getClassName() + " | " + e.getKey()); }
        try { ResourceBundle.getBundle("NoSuchBundle", Locale.ITALY); } catch (MissingResourceException e) { p(e.getMessage() + " | " + e.getClassName() + " | " + e.getKey()); }
        try { ResourceBundle.getBundle("Main$Msgs").getObject("list").toString(); ResourceBundle.getBundle("Main$Msgs").getString("list"); } catch (ClassCastException e) { p("CCE"); }
        ResourceBundle.Control ctl = ResourceBundle.Control.getControl(ResourceBundle.Control.FORMAT_DEFAULT);
        p(ctl.getCandidateLocales("Main$Msgs", new Locale("zh", "TW")) + " " + ctl.getCandidateLocales("x", Locale.forLanguageTag("sr-Latn-RS")) + " " + ctl.getCandidateLocales("x", new Locale("no", "NO", "NY")) + " " + ctl.getFallbackLocale("x", Locale.GERMANY) + " " + ctl.toBundleName("a.b", new Locale("en", "", "POSIX")) + " " + ctl.toResourceName("a.b$C", "properties"));
        // MessageFormat details
        MessageFormat mf = new MessageFormat("{1,number,#.##} on {0,date,yyyy-MM-dd} at {0,time,HH:mm}; '{'quoted'}' it''s {2} {3,number,percent} {4}", Locale.US);
        Date d = new Date(1600000000000L);
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        mf = new MessageFormat(mf.toPattern(), Locale.US);
        p(mf.format(new Object[]{d, 3.14159, "str", 0.256, null}));
        p(mf.toPattern());
        p(MessageFormat.format("{0} {0,number} {1} {2}", 1234567, new BigHolder(), 1.5f));
        ChoiceFormat cf = new ChoiceFormat("-1#negative|0#zero|0<positive|1#one or more|2<many");
        StringBuilder sb = new StringBuilder();
        for (double x : new double[]{-5, -1, -0.5, 0, 0.5, 1, 1.5, 2, 2.0001, Double.NaN, Double.POSITIVE_INFINITY}) sb.append(x).append('=').append(cf.format(x)).append(' ');
        p(sb + "| " + cf.toPattern());
        p(cf.parse("one or more", new ParsePosition(0)) + " " + cf.parse("xyz", new ParsePosition(0)) + " " + ChoiceFormat.nextDouble(1.0) + " " + ChoiceFormat.previousDouble(0.0));
        Object[] parsed = new MessageFormat("{0} has {1,number} items").parse("Box has 12 items");
        p(Arrays.toString(parsed) + " " + parsed[1].getClass().getSimpleName());
        try { new MessageFormat("{0,foo}"); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        try { new MessageFormat("{0"); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        try { new MessageFormat("x").parse("y"); } catch (ParseException e) { p(e.getMessage() + " " + e.getErrorOffset()); }
        p(MessageFormat.format("{0,choice,0#none|1#one {0,number,integer}|1<{0,number,integer} items}", 3) + " " + MessageFormat.format("'{0}' {0} ''{0}''", "v") + " " + MessageFormat.format("{1}{0}", "a"));
    }
    static class BigHolder { public String toString() { return "holder"; } }
}
