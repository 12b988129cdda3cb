import java.io.IOException;
import java.io.StreamTokenizer;
import java.io.StringReader;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.Scanner;
import java.util.StringTokenizer;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

/**
 * A log grep tool: it matches lines with patterns users type (flags, back-references, look-arounds,
 * Unicode classes), rewrites them with replacement templates, reports bad patterns, and tokenizes
 * its small query language with StreamTokenizer, StringTokenizer and Scanner.
 */
public class Main {
    static final String LOG = "2024-03-01 12:00:01 INFO  user=ann id=42 msg=\"Login ok\"\n"
            + "2024-03-01 12:00:05 WARN  user=Bob id=7 msg=\"Disk 91% full\"\n"
            + "2024-03-01 12:01:00 ERROR user=\u00e9lise id=1001 msg=\"Failed: \u00c9CHEC\"\n"
            + "  continued line with trailing spaces   \n"
            + "2024-03-02 00:00:00 info  user=cy id=0 msg=\"the the repeated word\"\n";

    static String show(String s) {
        return s == null ? "null" : "'" + s.replace("\n", "\\n") + "'";
    }

    static void find(String regex, int flags, String input) {
        Pattern p = Pattern.compile(regex, flags);
        Matcher m = p.matcher(input);
        StringBuilder b = new StringBuilder();
        while (m.find()) {
            b.append('[').append(m.start()).append(',').append(m.end()).append(' ').append(show(m.group()));
            for (int g = 1; g <= m.groupCount(); g++) {
                b.append(" g").append(g).append('=').append(show(m.group(g)));
            }
            b.append(']');
        }
        System.out.println("find " + show(regex) + " flags=" + flags + " -> " + b);
    }

    public static void main(String[] args) throws IOException {
        String[] lines = LOG.split("\n");
        find("^(\\d{4})-(\\d\\d)-(\\d\\d) .*?(?i:error|warn)", Pattern.MULTILINE, LOG);
        find("(?m)^\\s+(\\S.*?)\\s*$", 0, LOG);
        find("\\b(\\w+) \\1\\b", 0, LOG);
        find("(?i)user=(\\p{L}+)", 0, LOG);
        find("user=(\\p{Lu}\\p{Ll}*)", 0, LOG);
        find("\\p{IsAlphabetic}{5,}", 0, lines[2]);
        find("[\\p{javaLowerCase}&&[^a-m]]+", 0, lines[1]);
        find("\\p{InLatin-1 Supplement}", 0, LOG);
        find("id=(?<num>\\d+)(?=\\s)", 0, LOG);
        find("(?<=msg=\")[^\"]*", 0, LOG);
        find("(?<!\\d)\\d{2}(?!\\d)", 0, lines[1]);
        find("(?x) (\\d+) \\s* % # a percentage", 0, LOG);
        find("(?s)ok.{2}2024", 0, LOG);
        find("a*?|b", 0, "aab");
        find("(a|ab)(c|bcd)(d*)", 0, "abcd");
        find("x*", 0, "axxb");
        find("(a)?(b)?c", 0, "acbc");
        find("\\Qa.b\\E|[.]{2}", 0, "a.b..ab");
        find("(?u)\u00e9", Pattern.CASE_INSENSITIVE, "\u00c9\u00e9E");
        find("\u00e9", Pattern.CASE_INSENSITIVE, "\u00c9\u00e9E");
        find("[^\\s\\d]{3}\\b", 0, "ab1 cde fg 9hij");
        find("(\\d+)(?:px|em)?", 0, "10px 2em 7");
        find("\\G\\d", 0, "123a45");
        find("(?i)[a-c]+", 0, "xAbCdB");
        find("a{2,3}+a", 0, "aaaa aaa");
        find("(?>a+)b|a+c", 0, "aaac");

        Matcher named = Pattern.compile("user=(?<name>\\w+) id=(?<id>\\d+)").matcher(lines[0]);
        System.out.println("named " + named.find() + " " + named.group("name") + " " + named.start("id") + " " + named.end("id"));
        Matcher region = Pattern.compile("\\d+").matcher("abc123def456");
        region.region(4, 9);
        System.out.println("region " + region.lookingAt() + " " + region.group() + " " + region.find() + " "
                + region.regionStart() + " " + region.regionEnd() + " hitEnd=" + region.hitEnd());
        Matcher hits = Pattern.compile("abc|abcd").matcher("xab");
        System.out.println("hitEnd " + hits.find() + " " + hits.hitEnd());
        Matcher req = Pattern.compile("\\d+$").matcher("123");
        System.out.println("requireEnd " + req.find() + " " + req.requireEnd() + " " + req.hitEnd());
        Matcher whole = Pattern.compile("\\w+").matcher("abc def");
        System.out.println("matches/lookingAt " + whole.matches() + " " + whole.lookingAt() + " " + whole.group());
        whole.reset("x").usePattern(Pattern.compile("(x)(y)?"));
        System.out.println("usePattern " + whole.matches() + " " + whole.groupCount() + " " + whole.group(2));

        System.out.println(LOG.replaceAll("user=(\\w+) id=(\\d+)", "id=$2 user=\\$$1"));
        System.out.println("ab12cd".replaceAll("(?<d>\\d)", "<${d}>") + " " + "aaa".replaceAll("a*", "X") + " "
                + "a.b.c".replaceFirst("\\.", "\\\\") + " " + Matcher.quoteReplacement("$1\\x") + " " + Pattern.quote("a\\Eb"));
        Matcher builder = Pattern.compile("(\\d+)%").matcher("91% and 5% and x");
        StringBuffer sb = new StringBuffer();
        while (builder.find()) {
            builder.appendReplacement(sb, Integer.parseInt(builder.group(1)) > 50 ? "HIGH($1)" : "low");
        }
        builder.appendTail(sb);
        System.out.println("append " + sb);
        String[] replacementErrors = {"$2", "${nope}", "\\", "$"};
        for (String r : replacementErrors) {
            try {
                System.out.println("repl " + r + " " + "ab".replaceAll("(a)", r));
            } catch (RuntimeException e) {
                System.out.println("repl " + r + " " + e.getClass().getName() + ": " + e.getMessage());
            }
        }
        System.out.println(java.util.Arrays.toString("a1b22c333".split("\\d")) + " "
                + java.util.Arrays.toString("a1b22c333".split("\\d", -1)) + " " + java.util.Arrays.toString(",a,,b,".split(","))
                + " " + java.util.Arrays.toString("boo:and:foo".split("o", 2)) + " "
                + java.util.Arrays.toString(Pattern.compile("").split("abc")) + " " + Pattern.compile(":").splitAsStream("x:y").count());

        String[] badPatterns = {"(ab", "a{2,1}", "[z-a]", "*a", "a)", "[a", "(?z)", "x**", "(?<n>a)(?<n>b)"};
        for (String bad : badPatterns) {
            try {
                Pattern.compile(bad);
                System.out.println("compiled " + show(bad));
            } catch (PatternSyntaxException e) {
                System.out.println("bad " + show(bad) + " desc=" + e.getDescription() + " index=" + e.getIndex());
            }
        }

        // ---- the query language
        String query = "select name, 'it''s' , 42.5e1 from log -- comment\nwhere id >= 7 and msg = \"a \\\"b\\\"\" /* c */ or x.y";
        StreamTokenizer st = new StreamTokenizer(new StringReader(query));
        st.slashStarComments(true);
        st.ordinaryChar('-');
        st.wordChars('_', '_');
        st.eolIsSignificant(true);
        List<String> tokens = new ArrayList<>();
        while (st.nextToken() != StreamTokenizer.TT_EOF) {
            switch (st.ttype) {
                case StreamTokenizer.TT_WORD: tokens.add("W:" + st.sval); break;
                case StreamTokenizer.TT_NUMBER: tokens.add("N:" + st.nval); break;
                case StreamTokenizer.TT_EOL: tokens.add("EOL@" + st.lineno()); break;
                case '\'': case '"': tokens.add("Q" + (char) st.ttype + st.sval); break;
                default: tokens.add("C:" + (char) st.ttype);
            }
        }
        System.out.println(tokens);
        st = new StreamTokenizer(new StringReader("a-1 -.5 3. 1e5 @x"));
        st.parseNumbers();
        tokens.clear();
        while (st.nextToken() != StreamTokenizer.TT_EOF) {
            tokens.add(st.toString());
        }
        System.out.println(tokens);

        StringTokenizer t = new StringTokenizer("a=1;b = 2;;c", ";=", true);
        StringBuilder tb = new StringBuilder().append(t.countTokens()).append(':');
        while (t.hasMoreTokens()) {
            tb.append('<').append(t.nextToken()).append('>');
        }
        StringTokenizer t2 = new StringTokenizer("x,y;z", ",");
        tb.append(' ').append(t2.nextToken()).append(' ').append(t2.nextToken(";")).append(' ').append(t2.hasMoreElements());
        System.out.println(tb);

        Scanner sc = new Scanner("1.234,5 ; 7 ; true ; 0x1F ; word ; 3,5 ; 12 ; -9").useDelimiter("\\s*;\\s*").useLocale(Locale.GERMANY);
        StringBuilder sbs = new StringBuilder();
        sbs.append(sc.hasNextDouble()).append(' ').append(sc.nextDouble()).append(' ');
        sbs.append(sc.nextInt()).append(' ').append(sc.nextBoolean()).append(' ').append(sc.hasNextInt()).append(' ')
                .append(sc.hasNextInt(16)).append(' ').append(sc.next()).append(' ').append(sc.next()).append(' ');
        sbs.append(sc.nextBigDecimal()).append(' ').append(sc.nextByte(16)).append(' ').append(sc.nextLong()).append(' ')
                .append(sc.hasNext());
        System.out.println(sbs);
        Scanner lines2 = new Scanner("a b\n\nc 12 d\n");
        StringBuilder lb = new StringBuilder();
        lb.append(lines2.next()).append('|').append(lines2.nextLine()).append('|').append(lines2.nextLine()).append('|')
                .append(lines2.findInLine("\\d+")).append('|').append(lines2.match().start()).append('|').append(lines2.nextLine());
        System.out.println(lb);
        try {
            new Scanner("abc").nextInt();
        } catch (java.util.InputMismatchException e) {
            System.out.println("mismatch " + e.getMessage());
        }
        Scanner us = new Scanner("1,234 5.5").useLocale(Locale.US);
        System.out.println(us.nextInt() + " " + us.nextDouble() + " " + us.locale() + " " + us.delimiter());
    }
}
