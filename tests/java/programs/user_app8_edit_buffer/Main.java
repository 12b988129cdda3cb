/**
 * A line editor's buffer on StringBuilder and StringBuffer: a script of edits, some with ranges
 * out of bounds, each rejected with Java 8's exception and text and leaving the buffer as it was.
 */
public class Main {
    interface Edit {
        Object apply(StringBuilder b);
    }

    static final Object[][] SCRIPT = {
        {"take 1..3", (Edit) b -> b.substring(1, 3)},
        {"take 4..2 (reversed)", (Edit) b -> b.substring(4, 2)},
        {"take -1..2", (Edit) b -> b.substring(-1, 2)},
        {"take 2..99", (Edit) b -> b.substring(2, 99)},
        {"take from 9", (Edit) b -> b.substring(9)},
        {"view 5..3", (Edit) b -> b.subSequence(5, 3)},
        {"overwrite 1..3", (Edit) b -> b.replace(1, 3, "EL")},
        {"overwrite 2..99", (Edit) b -> b.replace(2, 99, "y")},
        {"overwrite past end", (Edit) b -> b.replace(9, 10, "x")},
        {"overwrite reversed", (Edit) b -> b.replace(3, 2, "x")},
        {"overwrite -2..1", (Edit) b -> b.replace(-2, 1, "x")},
        {"copy out 0..3", (Edit) b -> {
            char[] out = new char[3];
            b.getChars(0, 3, out, 0);
            return new String(out);
        }},
        {"copy out reversed", (Edit) b -> {
            b.getChars(3, 1, new char[8], 0);
            return b;
        }},
        {"copy out -1..2", (Edit) b -> {
            b.getChars(-1, 2, new char[8], 0);
            return b;
        }},
        {"copy out 0..9", (Edit) b -> {
            b.getChars(0, 9, new char[9], 0);
            return b;
        }},
        {"paste part of clip", (Edit) b -> b.append("clipboard", 0, 4)},
        {"paste reversed part", (Edit) b -> b.append("clip", 3, 1)},
        {"paste past clip", (Edit) b -> b.append("clip", 1, 5)},
        {"paste null part", (Edit) b -> b.append((CharSequence) null, 0, 2)},
        {"insert part of clip", (Edit) b -> b.insert(0, "clip", 4, 2)},
        {"delete reversed", (Edit) b -> b.delete(3, 1)},
        {"delete to 99", (Edit) b -> b.delete(3, 99)},
    };

    public static void main(String[] args) {
        StringBuilder builder = new StringBuilder("hello");
        for (Object[] step : SCRIPT) {
            String before = builder.toString();
            try {
                Object result = ((Edit) step[1]).apply(builder);
                System.out.println(step[0] + ": " + result + " (buffer " + builder + ")");
            } catch (IndexOutOfBoundsException e) {
                System.out.println(step[0] + ": " + e + (builder.toString().equals(before) ? "" : " CHANGED " + builder));
            }
        }
        // the synchronized buffer shares the checks
        StringBuffer shared = new StringBuffer("abc");
        Runnable[] edits = {
            () -> shared.substring(2, 1),
            () -> shared.replace(5, 6, "x"),
            () -> shared.getChars(2, 0, new char[3], 0),
            () -> shared.append("xy", 2, 3),
        };
        for (Runnable r : edits) {
            try {
                r.run();
                System.out.println("buffer edit passed: " + shared);
            } catch (IndexOutOfBoundsException e) {
                System.out.println("buffer edit: " + e);
            }
        }
    }
}
