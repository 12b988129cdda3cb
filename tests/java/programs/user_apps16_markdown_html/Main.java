import java.util.*;
import java.util.regex.*;

public class Main {
    static final Pattern HEADING = Pattern.compile("^(?<hashes>#{1,6})\\s+(?<text>.+?)\\s*#*$");
    static final Pattern BOLD = Pattern.compile("(?<!\\\\)\\*\\*(?<inner>[^*]+)\\*\\*");
    static final Pattern ITALIC = Pattern.compile("(?<![\\\\*])\\*(?<inner>[^*]+)\\*(?!\\*)");
    static final Pattern CODE = Pattern.compile("`([^`]*)`");
    static final Pattern LINK = Pattern.compile("\\[(?<label>[^\\]]+)\\]\\((?<url>[^)\\s]+)(?:\\s+\"(?<title>[^\"]*)\")?\\)");
    static final Pattern LIST = Pattern.compile("^\\s*(?:[-*+]|(?<num>\\d+)\\.)\\s+(.*)$");

    static String escape(String s) {
        StringBuilder b = new StringBuilder();
        for (char c : s.toCharArray()) {
            switch (c) {
                case '<': b.append("&lt;"); break;
                case '>': b.append("&gt;"); break;
                case '&': b.append("&amp;"); break;
                default: b.append(c);
            }
        }
        return b.toString();
    }

    static String inline(String s) {
        Matcher m = CODE.matcher(s);
        StringBuffer sb = new StringBuffer();
        while (m.find()) {
            m.appendReplacement(sb, Matcher.quoteReplacement("<code>" + escape(m.group(1)) + "</code>"));
        }
        m.appendTail(sb);
        s = sb.toString();
        s = BOLD.matcher(s).replaceAll("<strong>${inner}</strong>");
        s = ITALIC.matcher(s).replaceAll("<em>$1</em>");
        m = LINK.matcher(s);
        sb = new StringBuffer();
        while (m.find()) {
            String title = m.group("title");
            String rep = "<a href=\"${url}\"" + (title == null ? "" : " title=\"" + Matcher.quoteReplacement(title) + "\"") + ">${label}</a>";
            m.appendReplacement(sb, rep);
        }
        m.appendTail(sb);
        return sb.toString().replace("\\*", "*");
    }

    static String convert(String md) {
        StringBuilder out = new StringBuilder();
        String[] lines = md.split("\\r?\\n", -1);
        boolean inList = false; boolean ordered = false;
        for (String line : lines) {
            Matcher h = HEADING.matcher(line);
            Matcher l = LIST.matcher(line);
            if (l.matches()) {
                boolean o = l.group("num") != null;
                if (!inList) { out.append(o ? "<ol>\n" : "<ul>\n"); inList = true; ordered = o; }
                out.append(String.format("  <li>%s</li>%n", inline(l.group(2))));
                continue;
            }
            if (inList) { out.append(ordered ? "</ol>\n" : "</ul>\n"); inList = false; }
            if (h.matches()) {
                int level = h.group("hashes").length();
                out.append(String.format("<h%d>%s</h%1$d>%n", level, inline(h.group("text"))));
            } else if (!line.trim().isEmpty()) {
                out.append("<p>").append(inline(line)).append("</p>\n");
            }
        }
        if (inList) out.append(ordered ? "</ol>\n" : "</ul>\n");
        return out.toString();
    }

    public static void main(String[] args) {
        String doc = "# Title here ##\n\nSome **bold** and *italic* and \\*not\\* text with `a<b` code.\n"
            + "## Links\nSee [the site](http://example.com \"Ex $1 site\") and [bare](/x).\n"
            + "- one\n- two **2**\n* three\n\n1. first\n2. second\n\n###### deep\n####### not heading\n";
        System.out.print(convert(doc));

        // split with limits
        String csv = "a,b,,c,,";
        Pattern comma = Pattern.compile(",");
        for (int lim : new int[]{-1, 0, 1, 2, 3, 10}) {
            System.out.println(lim + " -> " + Arrays.toString(comma.split(csv, lim)) + " " + comma.split(csv, lim).length);
        }
        System.out.println(Arrays.toString(Pattern.compile("").split("abc")));
        System.out.println(Arrays.toString("abc".split("")));
        System.out.println(Arrays.toString(Pattern.compile("(?=[A-Z])").split("helloWorldFooBar")));
        System.out.println(Arrays.toString(Pattern.compile("\\s*").split(" a b ")));
        System.out.println(Arrays.toString(" x  y ".split(" ", -1)));
        System.out.println(Arrays.toString(Pattern.compile("x").split("")));
        System.out.println(Arrays.toString("".split(",")));

        // lookbehind variants
        String[][] cases = {
            {"(?<=\\$)\\d+", "cost $45 and $7 or 8"},
            {"(?<!\\d)\\d{3}(?!\\d)", "12 345 6789 012"},
            {"(?<=ab|xyz)c", "abc xyzc qc"},
            {"(?<=a{1,3})b", "aab b ab"},
            {"\\b(?<word>\\w)(\\w*)\\k<word>\\b", "abca dad xyz noon"},
            {"(?i)(?<=the )cat", "The Cat THE CAT thecat"},
            {"(?<=\\G..)", "abcdefg"},
        };
        for (String[] c : cases) {
            Matcher m = Pattern.compile(c[0]).matcher(c[1]);
            List<String> found = new ArrayList<>();
            while (m.find()) found.add(m.start() + ":" + m.group());
            System.out.println(c[0] + " => " + found);
        }
        System.out.println(Arrays.toString("abcdefg".split("(?<=\\G..)")));
        // replacement errors
        String[] badReps = {"$2", "${nope}", "\\", "$", "${", "$a"};
        for (String r : badReps) {
            try {
                System.out.println(Pattern.compile("(x)").matcher("axb").replaceAll(r));
            } catch (Exception e) {
                System.out.println(r + " : " + e.getClass().getName() + ": " + e.getMessage());
            }
        }
        // String.format widths
        Object[][] rows = {{"apple", 3, 1.5}, {"banana split", 120, 22.125}, {"kiwi", -7, -0.005}};
        for (Object[] r : rows) {
            System.out.println(String.format("|%-10.8s|%5d|%-6d|%08.2f|%+,.1f|%10.3e|", r[0], r[1], r[1], r[2], ((Double) r[2]) * 1000, r[2]));
        }
        System.out.println(String.format("|%10s|%-10s|%.2s|%S|", null, true, "xyz", "mixed"));
        System.out.println(String.format("%05x %#o %#X %(d %(,.2f", 255, 8, 255, -42, -12345.678));
        try { String.format("%-5d %0s", 1, "a"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { String.format("%-d", 1); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { String.format("%q", 1); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { String.format("%d"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { String.format("%.2d", 5); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { String.format("%#s", "x"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { String.format("%d", "x"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { String.format("%<s", "x"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        System.out.println(String.format("%2$s %1$s %<s %s %s", "a", "b"));
        // named group errors
        try { Pattern.compile("(?<a>x)(?<a>y)"); } catch (PatternSyntaxException e) { System.out.println(e.getDescription() + " @" + e.getIndex()); }
        try { Pattern.compile("x").matcher("x").group("g"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        Matcher mm = Pattern.compile("(?<a>x)").matcher("x"); mm.find();
        try { mm.group("b"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        System.out.println(Pattern.compile("a(?<x>b)?c").matcher("ac").replaceAll("[${x}]"));
    }
}
