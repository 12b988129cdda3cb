// Text as streams: Pattern.splitAsStream beside String.split over a table of patterns and inputs
// (zero-width matches, empty input, trailing separators), BufferedReader.lines sharing the reader
// with readLine, failing and closed readers, line ends, chars, String.join and StringJoiner.
import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.regex.Pattern;
import java.util.stream.*;

public class Main {
    static String run(Supplier<Object> s) { try { return String.valueOf(s.get()); } catch (RuntimeException e) { return e.getClass().getName() + ": " + e.getMessage() + (e.getCause() == null ? "" : " cause=" + e.getCause()); } }
    public static void main(String[] args) throws Exception {
        String[] inputs = {"", "a", ",", ",,", "a,b", ",a", "a,", "a,,b,,", "::a::b::", "abc", " a  b "};
        String[] regexes = {",", ",+", "", "(?=b)", "\\s*", ":", "b"};
        for (String re : regexes) {
            StringBuilder sb = new StringBuilder(re).append(" ->");
            for (String in : inputs) sb.append(' ').append(Pattern.compile(re).splitAsStream(in).collect(Collectors.toList())).append(Arrays.asList(in.split(re)));
            System.out.println(sb);
        }
        BufferedReader br = new BufferedReader(new StringReader("one\ntwo\nthree\nfour\n"));
        Iterator<String> it = br.lines().iterator();
        System.out.println(it.next() + " then readLine=" + br.readLine() + " then " + it.next() + " " + it.hasNext());
        Reader failing = new Reader() {
            int calls;
            public int read(char[] b, int off, int len) throws IOException {
                if (calls++ == 0) { "x\ny\n".getChars(0, 4, b, off); return 4; }
                throw new IOException("disk gone");
            }
            public void close() { }
        };
        BufferedReader fr = new BufferedReader(failing);
        List<String> got = new ArrayList<>();
        System.out.println(run(() -> { fr.lines().forEach(got::add); return got; }) + " " + got);
        BufferedReader closed = new BufferedReader(new StringReader("z"));
        closed.close();
        System.out.println(run(() -> closed.lines().count()));
        System.out.println(run(() -> new BufferedReader(new StringReader("a\r\n\r\nb\n\n")).lines().map(s -> "[" + s + "]").collect(Collectors.joining())));
        System.out.println(run(() -> new BufferedReader(new StringReader("")).lines().count()));
        StringWriter sw = new StringWriter();
        try (PrintWriter pw = new PrintWriter(sw)) { Stream.of("p", "q").forEach(pw::println); }
        System.out.println(sw.toString().replace(System.lineSeparator(), "|"));
        System.out.println("a1b22c333".chars().filter(Character::isDigit).map(c -> c - '0').sum() + " " + "Hello".chars().mapToObj(c -> String.valueOf((char) c)).collect(Collectors.joining("-")));
        System.out.println(String.join("+", Stream.of("x", "y").collect(Collectors.toList())) + " " + String.join("", new ArrayList<String>()) + " " + run(() -> String.join(",", (Iterable<String>) null)));
        System.out.println(run(() -> String.join(",", "a", null)) + " " + new StringJoiner(",", "{", "}").setEmptyValue("EMPTY") + " " + new StringJoiner(",", "{", "}").add("").toString() + " " + new StringJoiner("-").add("a").merge(new StringJoiner("+", "<", ">").add("b").add("c")));
        StringJoiner sj = new StringJoiner(", ", "[", "]");
        sj.setEmptyValue("none");
        System.out.println(sj + " " + sj.length() + " " + sj.add("z").length() + " " + sj);
    }
}
