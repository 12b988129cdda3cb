import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * A text tool that breaks messages with characters outside the basic plane (emoji, mathematical
 * letters) into pieces with regular expressions. A pattern of basic-plane characters only is tried
 * at every char index, also between the two halves of a surrogate pair; a pattern that holds a
 * supplementary character or a surrogate (literally or as an escape) steps over whole code points
 * after its first try.
 */
public class Main {
    static final String[] TEXTS = {
        "x\uD83D\uDE00y",                       // x, grinning face, y
        "\uD835\uDD18\uD835\uDD2B!",            // two fraktur letters and a mark
        "ab",
        "\uD83D\uDE00",
        "",
    };

    static final String[] PATTERNS = {
        "", "(?!^)", "(?=.)", "a*", "\\b", ".", "\\uDE00", "[\\uDE00]", "\\uD83D", "(?<=\\uD83D)",
        "\uD83D\uDE00", "\\x{1F600}", "(?:\uD83D\uDE00)?", "\\p{So}|", "[\uD835\uDD18-\uD835\uDD2B]?",
        "\\Q\uD83D\uDE00\\E|",
    };

    static String show(String s) {
        StringBuilder sb = new StringBuilder();
        for (char c : s.toCharArray()) {
            if (c < 0x20 || c > 0x7e) {
                sb.append(String.format("\\u%04X", (int) c));
            } else {
                sb.append(c);
            }
        }
        return sb.toString();
    }

    static String showAll(String[] parts) {
        List<String> shown = new ArrayList<>();
        for (String p : parts) {
            shown.add(show(p));
        }
        return shown.toString();
    }

    public static void main(String[] args) {
        for (String p : PATTERNS) {
            Pattern pattern = Pattern.compile(p);
            for (String text : TEXTS) {
                Matcher m = pattern.matcher(text);
                StringBuilder spans = new StringBuilder();
                while (m.find()) {
                    spans.append(m.start()).append('-').append(m.end()).append(' ');
                }
                System.out.println("/" + show(p) + "/ on \"" + show(text) + "\": finds " + spans
                    + "| split " + showAll(pattern.split(text)) + " | split -1 " + showAll(pattern.split(text, -1))
                    + " | replaced " + show(m.replaceAll("|")));
            }
        }
        // a search started inside a pair tries that position first, whatever the pattern holds
        String face = "x\uD83D\uDE00y";
        for (String p : new String[] {"\\uDE00", "\uD83D\uDE00|\\uDE00", ""}) {
            Matcher m = Pattern.compile(p).matcher(face);
            StringBuilder sb = new StringBuilder();
            for (int from = 0; from <= face.length(); from++) {
                sb.append(m.find(from) ? m.start() + "-" + m.end() : "none").append(' ');
            }
            System.out.println("find(from) /" + show(p) + "/: " + sb);
        }
        // the idiom that breaks a word into chars
        System.out.println(showAll("\uD83D\uDE00ok".split("")) + " " + showAll("\uD83D\uDE00ok".split("(?!^)"))
            + " " + Arrays.toString("a,\uD83D\uDE00,b".split(",")));
    }
}
