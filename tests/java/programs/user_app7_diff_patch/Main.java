import java.io.BufferedReader;
import java.io.IOException;
import java.io.StringReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.ListIterator;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * A diff and patch utility: the longest common subsequence of two files' lines, a unified diff
 * with three lines of context (hunk headers "@@ -a,b +c,d @@", "\ No newline at end of file"),
 * then the patch parsed back with a regular expression and applied to the old file, which must
 * give the new one; files read and written through java.nio.file in UTF-8.
 */
public class Main {
    static final class Edit {
        final char op;          // ' ', '-', '+'
        final String line;
        final int oldLine;
        final int newLine;

        Edit(char op, String line, int oldLine, int newLine) {
            this.op = op;
            this.line = line;
            this.oldLine = oldLine;
            this.newLine = newLine;
        }
    }

    static List<Edit> diff(List<String> a, List<String> b) {
        int n = a.size();
        int m = b.size();
        int[][] lcs = new int[n + 1][m + 1];
        for (int i = n - 1; i >= 0; i--) {
            for (int j = m - 1; j >= 0; j--) {
                lcs[i][j] = a.get(i).equals(b.get(j)) ? lcs[i + 1][j + 1] + 1 : Math.max(lcs[i + 1][j], lcs[i][j + 1]);
            }
        }
        List<Edit> edits = new ArrayList<Edit>();
        int i = 0;
        int j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && a.get(i).equals(b.get(j))) {
                edits.add(new Edit(' ', a.get(i), i++, j++));
            } else if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
                edits.add(new Edit('+', b.get(j), i, j++));
            } else {
                edits.add(new Edit('-', a.get(i), i++, j));
            }
        }
        return edits;
    }

    static String range(int start, int count) {
        if (count == 1) {
            return String.valueOf(start + 1);
        }
        return (count == 0 ? start : start + 1) + "," + count;
    }

    static String unified(String oldName, String newName, List<String> a, List<String> b, boolean aEndsNl, boolean bEndsNl) {
        List<Edit> edits = diff(a, b);
        StringBuilder out = new StringBuilder();
        out.append("--- ").append(oldName).append('\n').append("+++ ").append(newName).append('\n');
        int k = 0;
        while (k < edits.size()) {
            while (k < edits.size() && edits.get(k).op == ' ') {
                k++;
            }
            if (k == edits.size()) {
                break;
            }
            int start = Math.max(0, k - 3);
            int end = k;
            int quiet = 0;
            for (int x = k; x < edits.size(); x++) {
                if (edits.get(x).op == ' ') {
                    quiet++;
                    if (quiet > 6) {
                        break;
                    }
                } else {
                    quiet = 0;
                    end = x;
                }
            }
            end = Math.min(edits.size() - 1, end + 3);
            int oldCount = 0;
            int newCount = 0;
            for (int x = start; x <= end; x++) {
                if (edits.get(x).op != '+') {
                    oldCount++;
                }
                if (edits.get(x).op != '-') {
                    newCount++;
                }
            }
            Edit first = edits.get(start);
            out.append(String.format("@@ -%s +%s @@%n", range(first.oldLine, oldCount), range(first.newLine, newCount)));
            for (int x = start; x <= end; x++) {
                Edit e = edits.get(x);
                out.append(e.op).append(e.line).append('\n');
                boolean lastOld = e.op != '+' && e.oldLine == a.size() - 1;
                boolean lastNew = e.op != '-' && e.newLine == b.size() - 1;
                if ((lastOld && !aEndsNl && (e.op == '-' || (lastNew && !bEndsNl) || e.op == ' ' && bEndsNl))
                        || (lastNew && !bEndsNl && e.op == '+')) {
                    out.append("\\ No newline at end of file\n");
                }
            }
            k = end + 1;
        }
        return out.toString();
    }

    static final Pattern HUNK = Pattern.compile("^@@ -(\\d+)(?:,(\\d+))? \\+(\\d+)(?:,(\\d+))? @@$");

    static List<String> apply(List<String> old, String patch) throws IOException {
        List<String> result = new ArrayList<String>(old);
        BufferedReader r = new BufferedReader(new StringReader(patch));
        String line;
        int offset = 0;
        while ((line = r.readLine()) != null) {
            Matcher m = HUNK.matcher(line);
            if (!m.matches()) {
                continue;
            }
            int oldStart = Integer.parseInt(m.group(1));
            int oldCount = m.group(2) == null ? 1 : Integer.parseInt(m.group(2));
            int newCount = m.group(4) == null ? 1 : Integer.parseInt(m.group(4));
            int at = (oldCount == 0 ? oldStart : oldStart - 1) + offset;
            ListIterator<String> it = result.listIterator(at);
            int seenOld = 0;
            int seenNew = 0;
            while (seenOld < oldCount || seenNew < newCount) {
                String body = r.readLine();
                if (body.startsWith("\\")) {
                    continue;
                }
                char op = body.charAt(0);
                String text = body.substring(1);
                if (op == ' ') {
                    String have = it.next();
                    if (!have.equals(text)) {
                        throw new IllegalStateException("context mismatch: " + have + " vs " + text);
                    }
                    seenOld++;
                    seenNew++;
                } else if (op == '-') {
                    String have = it.next();
                    if (!have.equals(text)) {
                        throw new IllegalStateException("delete mismatch: " + have + " vs " + text);
                    }
                    it.remove();
                    seenOld++;
                } else {
                    it.add(text);
                    seenNew++;
                }
            }
            offset += newCount - oldCount;
        }
        return result;
    }

    static List<String> lines(String s) {
        if (s.isEmpty()) {
            return new ArrayList<String>();
        }
        List<String> l = new ArrayList<String>(Arrays.asList(s.split("\n", -1)));
        if (s.endsWith("\n")) {
            l.remove(l.size() - 1);
        }
        return l;
    }

    public static void main(String[] args) throws Exception {
        String[][] pairs = {
            {"a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\n", "a\nb\nC\nd\ne\nf\ng\nh\ni\nj\nk\nl\n"},
            {"one\ntwo\nthree\n", "zero\none\ntwo\nthree\n"},
            {"same\n", "same\n"},
            {"", "new file\nwith lines\n"},
            {"x\ny\nz", "x\ny\nz\n"},
            {"alpha\nbeta\ngamma\ndelta\n", "alpha\ngamma\nbeta\ndelta"},
            {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n",
             "1\n2\nthree\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\neighteen\n19\n20\n"},
            {"gr\u00fc\u00dfe\nstra\u00dfe\n\u20ac 5\n", "gr\u00fc\u00dfe\nStra\u00dfe\n\u20ac 5\n\ud83d\ude00\n"},
        };
        Path dir = Files.createTempDirectory("apps7diff");
        int n = 0;
        for (String[] p : pairs) {
            Path oldFile = dir.resolve("old" + n + ".txt");
            Path newFile = dir.resolve("new" + n + ".txt");
            Files.write(oldFile, p[0].getBytes(StandardCharsets.UTF_8));
            Files.write(newFile, p[1].getBytes(StandardCharsets.UTF_8));
            String a = new String(Files.readAllBytes(oldFile), StandardCharsets.UTF_8);
            String b = new String(Files.readAllBytes(newFile), StandardCharsets.UTF_8);
            List<String> la = Files.readAllLines(oldFile, StandardCharsets.UTF_8);
            if (!la.equals(lines(a))) {
                System.out.println("readAllLines differs: " + la + " vs " + lines(a));
            }
            String patch = unified("a/old" + n, "b/new" + n, lines(a), lines(b), a.isEmpty() || a.endsWith("\n"),
                    b.isEmpty() || b.endsWith("\n"));
            System.out.print(patch);
            Path patchFile = dir.resolve("p" + n + ".diff");
            Files.write(patchFile, Arrays.asList(patch.split("\n")), StandardCharsets.UTF_8);
            String readBack = new String(Files.readAllBytes(patchFile), StandardCharsets.UTF_8);
            List<String> patched = apply(lines(a), readBack);
            System.out.println("== patch " + n + ": " + patch.length() + " chars, applies " + patched.equals(lines(b))
                    + ", lcs " + (diff(lines(a), lines(b)).size()));
            for (Path f : new Path[] {oldFile, newFile, patchFile}) {
                Files.delete(f);
            }
            n++;
        }
        Files.delete(dir);
    }
}
