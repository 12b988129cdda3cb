import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

/**
 * Regular expressions where Java 8 answers differently from later JDKs (so the output is golden):
 * '^' of a class with nested classes, look-behind without a bound, messages, \R.
 */
public class Main {
    static void syntax(String regex) {
        try {
            Pattern.compile(regex);
            System.out.println(regex + ": compiles");
        } catch (PatternSyntaxException e) {
            System.out.println(regex + ": " + e.getMessage().replace(System.lineSeparator(), "|"));
        }
    }

    public static void main(String[] args) {
        // '^' takes out only the members that follow it directly; a nested class is added as it is.
        String[] classes = {"[^a[b]]", "[^a-c[b-d]]", "[^ab]", "[^a&&[ab]]"};
        for (String c : classes) {
            StringBuilder sb = new StringBuilder(c + ":");
            for (char ch = 'a'; ch <= 'e'; ch++) {
                sb.append(' ').append(ch).append('=').append(Pattern.matches(c, String.valueOf(ch)));
            }
            System.out.println(sb);
        }
        syntax("(?<=a+)b");
        syntax("(?<=a{1,3})b");
        syntax("\\p{InNope}");
        syntax("\\p{IsNope}");
        syntax("(?<1x>a)");
        syntax("ab(c");
        syntax("[&&]");
        // \R takes \r\n whole and does not give it back
        Matcher m = Pattern.compile("\\R\\n").matcher("\r\n");
        System.out.println("\\R\\n on CRLF: " + m.matches());
        System.out.println("\\R on CRLF: " + Pattern.matches("\\R", "\r\n"));
    }
}
