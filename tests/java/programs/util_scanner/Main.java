import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.Reader;
import java.io.StringReader;
import java.math.BigInteger;
import java.nio.CharBuffer;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.Scanner;
import java.util.regex.MatchResult;

// Scanner: tokens and delimiters, typed tokens with locales and radixes, lines, finds and skips,
// input in small pieces across the buffer's size, sources and the errors with their texts.
public class Main {
    interface Action {
        Object run() throws Exception;
    }

    static void check(String label, Action a) {
        try {
            System.out.println(label + " = " + a.run());
        } catch (Exception e) {
            System.out.println(label + " -> " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static String tokens(Scanner s) {
        List<String> out = new ArrayList<String>();
        while (s.hasNext()) {
            out.add("<" + s.next() + ">");
        }
        return out.toString();
    }

    /** Hands out its text a few characters at a time, as a Reader. */
    static final class Trickle extends Reader {
        private final String text;
        private final int step;
        private int at;

        Trickle(String text, int step) {
            this.text = text;
            this.step = step;
        }

        public int read(char[] cbuf, int off, int len) {
            if (at == text.length()) {
                return -1;
            }
            int n = Math.min(Math.min(len, step), text.length() - at);
            text.getChars(at, at + n, cbuf, off);
            at += n;
            return n;
        }

        public void close() {
        }
    }

    /** A Readable that is not a Reader, failing after its text when asked to. */
    static final class Source implements Readable {
        private final String text;
        private final boolean fail;
        private int at;

        Source(String text, boolean fail) {
            this.text = text;
            this.fail = fail;
        }

        public int read(CharBuffer cb) throws IOException {
            if (at == text.length()) {
                if (fail) {
                    throw new IOException("device gone");
                }
                return -1;
            }
            int n = Math.min(Math.min(cb.remaining(), 5), text.length() - at);
            cb.put(text, at, at + n);
            at += n;
            return n;
        }
    }

    static void delimiters() {
        String[][] table = {
            {"  a b\tc\n d  ", null},
            {"a, b ,c,,d", "\\s*,\\s*"},
            {"abc", ""},
            {"1x2xx3", "x"},
            {"key=value;k2=v2", "[=;]"},
            {"", null},
            {"   ", null},
            {"one|two|", "\\|"},
            {"AxBxC", "(?=x)"},
        };
        for (String[] row : table) {
            Scanner s = new Scanner(row[0]);
            if (row[1] != null) {
                s.useDelimiter(row[1]);
            }
            System.out.println("tokens of '" + row[0].replace("\n", "\\n").replace("\t", "\\t") + "' by "
                + s.delimiter() + ": " + tokens(s));
        }
    }

    static void typed(Locale locale, String input) {
        Scanner s = new Scanner(input).useLocale(locale);
        System.out.println("typed in " + locale + ":");
        while (s.hasNext()) {
            StringBuilder sb = new StringBuilder();
            sb.append(s.hasNextBoolean() ? "Z" : "-").append(s.hasNextByte() ? "B" : "-")
                .append(s.hasNextShort() ? "S" : "-").append(s.hasNextInt() ? "I" : "-")
                .append(s.hasNextLong() ? "J" : "-").append(s.hasNextBigInteger() ? "N" : "-")
                .append(s.hasNextFloat() ? "F" : "-").append(s.hasNextDouble() ? "D" : "-")
                .append(s.hasNextBigDecimal() ? "M" : "-");
            String value;
            if (s.hasNextLong()) {
                value = "long " + s.nextLong();
            } else if (s.hasNextBigInteger()) {
                value = "big " + s.nextBigInteger();
            } else if (s.hasNextBigDecimal()) {
                value = "decimal " + s.nextBigDecimal();
            } else if (s.hasNextDouble()) {
                value = "double " + s.nextDouble();
            } else if (s.hasNextBoolean()) {
                value = "boolean " + s.nextBoolean();
            } else {
                value = "string " + s.next();
            }
            System.out.println("  " + sb + " " + value);
        }
    }

    static void numbers() {
        typed(Locale.US, "12 -7 +3 1,234 12,34 0x1F 3.5 -1e3 1.5E-3 .5 5. true FALSE yes 127 128 -32769 "
            + "99999999999 123456789012345678901234567890 NaN -Infinity 0x1.8p1 1,234.5 \u0661\u0662 007");
        typed(Locale.GERMANY, "1.234 1.234,5 -2,5 3.5 1,5e2 12.34");
        typed(Locale.FRANCE, "1\u00a0234 1\u00a0234,75 -0,5 1 234");
        typed(new Locale("de", "CH"), "1'234 1'234.5");
        Scanner hex = new Scanner("ff -1A 7fffffff 80000000 z 10").useRadix(16);
        System.out.println("radix " + hex.radix() + ":");
        while (hex.hasNext()) {
            System.out.println("  " + (hex.hasNextInt() ? "int " + hex.nextInt() : hex.hasNextLong()
                ? "long " + hex.nextLong() : "string " + hex.next()));
        }
        Scanner mixed = new Scanner("1010 777 zz 12");
        check("nextInt(2)", () -> mixed.nextInt(2));
        check("nextInt(8)", () -> mixed.nextInt(8));
        check("nextInt(36)", () -> mixed.nextInt(36));
        check("hasNextInt(2) of 12", () -> mixed.hasNextInt(2));
        check("nextInt() of 12", () -> mixed.nextInt());
        check("useRadix(1)", () -> mixed.useRadix(1));
        check("useRadix(37)", () -> mixed.useRadix(37));
        Scanner bad = new Scanner("abc 99999999999 300 1.5");
        check("nextInt of abc", () -> bad.nextInt());
        check("then next", () -> bad.next());
        check("nextInt of 99999999999", () -> bad.nextInt());
        check("then nextLong", () -> bad.nextLong());
        check("nextByte of 300", () -> bad.nextByte());
        check("then nextShort", () -> bad.nextShort());
        check("nextBoolean of 1.5", () -> bad.nextBoolean());
        check("nextBigInteger of 1.5", () -> bad.nextBigInteger());
        check("nextFloat", () -> bad.nextFloat());
        check("at the end", () -> bad.nextInt());
        check("next at the end", () -> bad.next());
    }

    static void lines() {
        String[] inputs = {"one\ntwo\r\nthree\rfour\u2028five", "a\n", "\n\n", "", "no newline", "x\r\n\r\ny"};
        for (String in : inputs) {
            Scanner s = new Scanner(in);
            List<String> out = new ArrayList<String>();
            while (s.hasNextLine()) {
                out.add("<" + s.nextLine() + ">");
            }
            System.out.println("lines of '" + in.replace("\n", "\\n").replace("\r", "\\r").replace("\u2028", "\\u2028")
                + "': " + out);
        }
        Scanner s = new Scanner("5 apples\nrest of it\n42\n");
        check("nextInt", () -> s.nextInt());
        check("nextLine after it", () -> "<" + s.nextLine() + ">");
        check("next", () -> s.next());
        check("hasNextInt", () -> s.hasNextInt());
        check("nextLine", () -> "<" + s.nextLine() + ">");
        check("nextInt", () -> s.nextInt());
        check("nextLine", () -> "<" + s.nextLine() + ">");
        check("nextLine at the end", () -> s.nextLine());
    }

    static void finds() {
        Scanner s = new Scanner("name=John age=42 x\nsecond line 7 9\nthird");
        check("findInLine", () -> s.findInLine("(\\w+)=(\\d+)"));
        check("match groups", () -> {
            MatchResult m = s.match();
            return m.group(1) + "," + m.group(2) + " at " + m.start() + "-" + m.end() + " of " + m.groupCount();
        });
        check("next", () -> s.next());
        check("findInLine absent", () -> s.findInLine("\\d+"));
        check("match after a miss", () -> s.match());
        check("nextLine", () -> "<" + s.nextLine() + ">");
        check("findWithinHorizon 5", () -> s.findWithinHorizon("\\d+", 5));
        check("findWithinHorizon 20", () -> s.findWithinHorizon("\\d+", 20));
        check("findWithinHorizon 0", () -> s.findWithinHorizon("th\\w+", 0));
        check("findWithinHorizon -1", () -> s.findWithinHorizon("x", -1));
        Scanner k = new Scanner("  header: 1 2 3");
        check("skip", () -> k.skip("\\s*header:").next());
        check("skip no match", () -> k.skip("[a-z]+"));
        check("skip empty match", () -> k.skip("[a-z]*").nextInt());
        check("match after skip", () -> k.match().group());
        Scanner p = new Scanner("cat dog 12 bird");
        check("hasNext pattern", () -> p.hasNext("[a-z]+") + " " + p.next("[a-z]+"));
        check("next pattern mismatch", () -> p.next("c.t"));
        check("next", () -> p.next());
        check("next pattern", () -> p.next("\\d+"));
        check("hasNext pattern", () -> p.hasNext("\\d+"));
        check("findInLine on empty", () -> new Scanner("").findInLine("x"));
        check("match without one", () -> new Scanner("a").match());
    }

    static void pieces() {
        StringBuilder sb = new StringBuilder();
        long sum = 0;
        for (int i = 0; i < 3000; i++) {
            sb.append(i * 7919 % 100003).append(i % 13 == 0 ? "\n" : "  ");
            sum += i * 7919 % 100003;
        }
        String text = sb.toString();
        for (int step : new int[] {1, 7, 1000, 5000}) {
            Scanner s = new Scanner(new Trickle(text, step));
            long total = 0;
            int count = 0;
            while (s.hasNextInt()) {
                total += s.nextInt();
                count++;
            }
            System.out.println("trickle " + step + ": " + count + " numbers, sum " + total + " (expected " + sum + ")");
        }
        StringBuilder longWord = new StringBuilder();
        for (int i = 0; i < 5000; i++) {
            longWord.append((char) ('a' + i % 26));
        }
        Scanner w = new Scanner(new Trickle("x " + longWord + " y", 300));
        check("a token longer than the buffer", () -> w.next() + " " + w.next().length() + " " + w.next());
        Scanner lines = new Scanner(new Trickle(text, 11));
        int n = 0;
        String last = null;
        while (lines.hasNextLine()) {
            last = lines.nextLine();
            n++;
        }
        System.out.println("trickled lines: " + n + ", last has " + last.length() + " characters");
        Scanner src = new Scanner(new Source("10 20 30 forty", false));
        check("readable source", () -> src.nextInt() + src.nextInt() + src.nextInt() + " " + src.next());
        Scanner failing = new Scanner(new Source("1 2 3", true));
        check("failing source", () -> tokens(failing) + " ioException " + failing.ioException());
        Scanner ok = new Scanner("1");
        check("no ioException", () -> ok.ioException());
    }

    static void sources() throws IOException {
        File f = File.createTempFile("scanner", ".txt");
        f.deleteOnExit();
        try (FileOutputStream out = new FileOutputStream(f)) {
            out.write("caf\u00e9 12\nline two\n".getBytes("UTF-8"));
        }
        Scanner fs = new Scanner(f, "UTF-8");
        check("file", () -> (int) fs.next().charAt(3) + " " + fs.nextInt() + " <" + fs.nextLine() + "> <"
            + fs.nextLine() + ">");
        fs.close();
        Path path = f.toPath();
        Scanner ps = new Scanner(path, "ISO-8859-1");
        check("path in Latin-1", () -> ps.next().length());
        Scanner ps2 = new Scanner(path);
        check("path", () -> ps2.findWithinHorizon("\\d+", 0));
        Scanner is = new Scanner(new java.io.ByteArrayInputStream("7 8".getBytes("US-ASCII")), "US-ASCII");
        check("input stream", () -> is.nextInt() * is.nextInt());
        check("bad charset", () -> new Scanner(new java.io.ByteArrayInputStream(new byte[0]), "no-such-charset"));
        try {
            new Scanner(new File(f.getPath() + ".missing"));
        } catch (java.io.FileNotFoundException e) {
            System.out.println("missing file -> FileNotFoundException");
        }
        check("null source", () -> new Scanner((Readable) null));
        Scanner c = new Scanner(new StringReader("a b"));
        c.close();
        c.close();
        check("closed next", () -> c.next());
        check("closed hasNext", () -> c.hasNext());
        check("closed findInLine", () -> c.findInLine("a"));
        check("closed ioException", () -> c.ioException());
        check("remove", () -> {
            new Scanner("a").remove();
            return "";
        });
    }

    static void settings() {
        Scanner s = new Scanner("1,5 2,5").useLocale(Locale.GERMANY);
        check("locale", () -> s.locale());
        check("nextDouble in de_DE", () -> s.nextDouble());
        s.reset();
        check("after reset", () -> s.locale() + " " + s.delimiter() + " " + s.radix() + " " + s.hasNextDouble());
    }

    public static void main(String[] args) throws IOException {
        Locale.setDefault(Locale.US);
        delimiters();
        numbers();
        lines();
        finds();
        pieces();
        sources();
        settings();
    }
}
