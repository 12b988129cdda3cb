import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

// A text filter whose rules name character classes: the POSIX names with and without
// UNICODE_CHARACTER_CLASS (where they stand for Unicode properties), the binary properties of \p{IsX}
// by their names and aliases, and the rule-driven cleanup of a multilingual input.
public class Main {
    // One character of each kind: Latin letters (ASCII and not), a title-case letter, a letter
    // number, a modifier letter, spaces and line ends, punctuation, digits of other scripts,
    // controls outside ASCII, an ideograph, an unassigned code point, a format character, symbols.
    static final String SAMPLE = "aZ\u00e9\u00c9\u01c5\u2160\u02b0 \t\u00a0\u2028\n\u000b\u0085!,\u00bf\u0663"
            + "\uff11\uff21f\u0001\u009f\u4e00\u0378\u00ad~\u00a7$_";

    static String members(String regex, int flags) {
        StringBuilder sb = new StringBuilder();
        try {
            Pattern p = Pattern.compile(regex, flags);
            for (int i = 0; i < SAMPLE.length(); i++) {
                sb.append(p.matcher(SAMPLE.substring(i, i + 1)).matches() ? '1' : '.');
            }
        } catch (PatternSyntaxException e) {
            sb.append(e.getDescription());
        }
        return sb.toString();
    }

    public static void main(String[] args) {
        String[] posix = {"Lower", "Upper", "ASCII", "Alpha", "Digit", "Alnum", "Punct", "Graph", "Print", "Blank",
            "Cntrl", "XDigit", "Space", "alpha", "LOWER", "xdigit", "Alphabetic"};
        String[] binary = {"IsAlphabetic", "IsIdeographic", "IsLetter", "IsLowercase", "IsUppercase", "IsTitlecase",
            "IsPunctuation", "IsControl", "IsWhite_Space", "IsWhiteSpace", "IsWHITE_SPACE", "IsDigit", "IsHex_Digit",
            "IsHexDigit", "IsJoin_Control", "IsNoncharacter_Code_Point", "IsAssigned", "IsAlnum", "IsBlank", "IsGraph",
            "IsPrint", "IsWord", "Isalphabetic", "IsLatin", "IsGreek"};
        for (int flags : new int[] {0, Pattern.UNICODE_CHARACTER_CLASS}) {
            String mode = flags == 0 ? "ascii  " : "unicode";
            for (String name : posix) {
                System.out.printf("%s %-28s %s%n", mode, "\\p{" + name + "}", members("\\p{" + name + "}", flags));
            }
            for (String name : binary) {
                System.out.printf("%s %-28s %s%n", mode, "\\p{" + name + "}", members("\\p{" + name + "}", flags));
            }
            for (String cls : new String[] {"\\w", "\\d", "\\s", "\\W", "[\\p{Alpha}&&[^\\p{Lower}]]", "[^\\p{Graph}]",
                "\\P{Print}", "(?U)\\p{Alpha}"}) {
                System.out.printf("%s %-28s %s%n", mode, cls, members(cls, flags));
            }
        }

        // Cleanup rules of a text filter: keep words, drop control characters, fold runs of spaces.
        String input = "Caf\u00e9\u0001 \u00bfQu\u00e9?\u00a0\u00a0 na\u00efve\u009f \u4e00\u4e8c \uff21\uff11 x\u00b2";
        String[][] rules = {
            {"\\p{Cntrl}", ""},
            {"\\p{Space}+", " "},
            {"\\p{Punct}", "_"},
            {"[^\\p{Alnum} ]", "#"},
            {"\\p{Graph}+", "<$0>"},
        };
        for (int flags : new int[] {0, Pattern.UNICODE_CHARACTER_CLASS}) {
            String text = input;
            List<String> steps = new ArrayList<>();
            for (String[] rule : rules) {
                text = Pattern.compile(rule[0], flags).matcher(text).replaceAll(rule[1]);
                steps.add(escape(text));
            }
            System.out.println((flags == 0 ? "ascii:   " : "unicode: ") + String.join(" | ", steps));
        }
        Matcher words = Pattern.compile("\\p{Alpha}+", Pattern.UNICODE_CHARACTER_CLASS).matcher("na\u00efve r\u00e9sum\u00e9 \u0391\u03b8\u03ae\u03bd\u03b1 42");
        List<String> found = new ArrayList<>();
        while (words.find()) {
            found.add(escape(words.group()));
        }
        System.out.println("words " + found);
    }

    static String escape(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c >= 0x20 && c < 0x7f) {
                sb.append(c);
            } else {
                sb.append(String.format("\\u%04x", (int) c));
            }
        }
        return sb.toString();
    }
}
