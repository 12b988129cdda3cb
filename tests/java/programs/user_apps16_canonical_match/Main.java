import java.util.*;
import java.util.regex.*;

public class Main {
    public static void main(String[] args) {
        String[][] cases = {
            {"\u00c5", "A\u030a"}, {"A\u030a", "\u00c5"}, {"\u00c5", "\u00c5"}, {"A\u030a", "A\u030a"},
            {"caf\u00e9", "cafe\u0301"}, {"cafe\u0301", "caf\u00e9"}, {"caf\u00e9s?", "cafe\u0301s"},
            {"\u1ec7", "e\u0323\u0302"}, {"\u1ec7", "e\u0302\u0323"}, {"\u1ec7", "\u1eb9\u0302"}, {"\u1ec7", "\u00ea\u0323"}, {"e\u0302\u0323", "\u1ec7"},
            {"[\u00c5]", "\u00c5"}, {"[\u00c5]", "A\u030a"}, {"[x\u00c5]+", "A\u030ax\u00c5"}, {"[^\u00c5]", "b"}, {"[a-c\u00e9]+", "abe\u0301"}, {"[\\]\u00c5]+", "]A\u030a"}, {"(\u00c5)+x", "A\u030a\u00c5x"}, {"\u00c5|b", "b"}, {"a\u030a", "A\u030a"},
            {"\u00c5", "A"}, {"A", "\u00c5"}, {"\uac00", "\u1100\u1161"}, {"\u212b", "\u00c5"}, {"x.y", "x\u00e9y"},
            {"x\u0301+", "x\u0301\u0301"}, {"[\u00e9-\u00ea]", "e\u0302"}, {"(?i)\u00c9", "e\u0301"}, {".\u0301", "a\u0301"}, {"\u00e9{2}", "e\u0301\u00e9"},
            {"\u00e9", "\u00e9\u0301"}, {"e", "e\u0301"}, {"(?<n>\u00e9)\\k<n>", "\u00e9e\u0301"},
        };
        for (String[] c : cases) {
            Matcher m = Pattern.compile(c[0], Pattern.CANON_EQ).matcher(c[1]);
            boolean all = m.matches();
            boolean found = m.reset().find();
            System.out.println(String.format("%-20s %-24s canon matches=%b find=%b plain=%b", esc(c[0]), esc(c[1]), all, found, Pattern.compile(c[0]).matcher(c[1]).matches()));
        }
        Matcher m = Pattern.compile("\u00e9", Pattern.CANON_EQ).matcher("re\u0301sume\u0301 caf\u00e9");
        StringBuilder sb = new StringBuilder();
        while (m.find()) sb.append(m.start()).append('-').append(m.end()).append(' ');
        System.out.println(sb + " " + Pattern.compile("\u00e9", Pattern.CANON_EQ).flags() + " " + Pattern.compile("\u00e9", Pattern.CANON_EQ).pattern().length());
        System.out.println(Arrays.toString(Pattern.compile("\u00e9", Pattern.CANON_EQ).split("xe\u0301y\u00e9z")));
    }
    static String esc(String s) {
        StringBuilder b = new StringBuilder();
        for (char ch : s.toCharArray()) b.append(ch < 128 ? String.valueOf(ch) : String.format("\\u%04x", (int) ch));
        return b.toString();
    }
}
