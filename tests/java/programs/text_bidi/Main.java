import java.awt.font.TextAttribute;
import java.text.AttributedString;
import java.text.Bidi;
import java.util.Arrays;

// The bidirectional levels and runs of mixed Hebrew, Arabic, Latin and digit texts under every base
// direction, with explicit embeddings from the text, from an array and from attributes, lines,
// visual reordering and the argument checks.
public class Main {
    static final int[] FLAGS = {Bidi.DIRECTION_LEFT_TO_RIGHT, Bidi.DIRECTION_RIGHT_TO_LEFT,
        Bidi.DIRECTION_DEFAULT_LEFT_TO_RIGHT, Bidi.DIRECTION_DEFAULT_RIGHT_TO_LEFT};

    static String visible(String s) {
        StringBuilder sb = new StringBuilder();
        for (char c : s.toCharArray()) {
            if (c >= 0x20 && c < 0x7f) {
                sb.append(c);
            } else {
                sb.append(String.format("<%04x>", (int) c));
            }
        }
        return sb.toString();
    }

    static String describe(Bidi b) {
        return describe(b, true);
    }

    // A line's printed state may show the paragraph's levels before the line's end was settled, so
    // it is left out for lines.
    static String describe(Bidi b, boolean state) {
        StringBuilder sb = new StringBuilder();
        sb.append("base=").append(b.getBaseLevel()).append(b.baseIsLeftToRight() ? "L" : "R")
          .append(" len=").append(b.getLength())
          .append(b.isLeftToRight() ? " ltr" : "").append(b.isRightToLeft() ? " rtl" : "").append(b.isMixed() ? " mixed" : "")
          .append(" levels=");
        for (int i = 0; i < b.getLength(); i++) {
            sb.append(b.getLevelAt(i));
        }
        sb.append(" runs=");
        for (int r = 0; r < b.getRunCount(); r++) {
            sb.append('(').append(b.getRunStart(r)).append(',').append(b.getRunLimit(r)).append(':')
              .append(b.getRunLevel(r)).append(')');
        }
        sb.append(" outside=").append(b.getLevelAt(-1)).append(',').append(b.getLevelAt(b.getLength()));
        if (state && b.isMixed()) {
            // The class named in front differs between implementations; the rest is the state.
            String s = b.toString();
            sb.append(' ').append(s.substring(s.indexOf('[')));
        }
        // Characters in visual order by the levels.
        Integer[] order = new Integer[b.getLength()];
        byte[] levels = new byte[b.getLength()];
        for (int i = 0; i < order.length; i++) {
            order[i] = i;
            levels[i] = (byte) b.getLevelAt(i);
        }
        if (order.length > 0) {
            Bidi.reorderVisually(levels, 0, order, 0, order.length);
        }
        sb.append(" visual=").append(Arrays.toString(order));
        return sb.toString();
    }

    interface Action {
        Object run() throws Exception;
    }

    static void attempt(String label, Action a) {
        try {
            System.out.println(label + ": " + a.run());
        } catch (Exception e) {
            System.out.println(label + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) {
        String[] texts = {
            "", "abc", "123", " ", "\u05d0\u05d1\u05d2", "\u05d0 ",
            "\u05e9\u05dc\u05d5\u05dd world 123!",
            "hello \u05e2\u05d5\u05dc\u05dd 2024, ok",
            "\u0627\u0644\u0639\u0631\u0628\u064a\u0629 12.5% \u0661\u0662\u0663",
            "\u0627 1.5", "\u0661\u060c\u0662", "\u05d0 1,2 -3% $4 +5",
            "a\u202bb\u202cc", "a\u202e\u05d0b\u202cc", "a\u202db\u05d0\u202c", "\u202b\u202a\u05d0\u202c\u202c x",
            "\u05d0\u202c\u05d1", "a\u00ad\u05d0", "\u05d0\u00ada", "\u05d0\u0300b", "\u05d0\u00ad\u0300b",
            "ab\t\u05d0 c", "a\nb\u05d0\n\u05d1c", "\u05d0\u2029b", "(\u05d0[b]) \"\u05d1\"", "1.2\u05d0",
            "\ud802\udd00x", "x\u202e\u202e\u202e\u202eab\u202c\u202c\u202c\u202c\u202cy",
        };
        for (String t : texts) {
            for (int f : FLAGS) {
                System.out.println(visible(t) + " /" + f + ": " + describe(new Bidi(t, f)));
            }
            System.out.println("  requiresBidi=" + Bidi.requiresBidi(t.toCharArray(), 0, t.length()));
        }

        System.out.println("-- embedding arrays");
        char[] c = "xabc\u05d0\u05d1\u202adef1".toCharArray();
        byte[][] embeddings = {
            {9, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 9}, {9, -1, -1, 0, -2, 0, 0, 0, 0, 0, 0, 9},
            {9, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 9}, {9, 1, 0, 0, 0, 0, 0, 0, 0, -4, -4, 9},
            {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9},
        };
        for (byte[] e : embeddings) {
            for (int f : new int[] {0, 1, -2}) {
                System.out.println(Arrays.toString(Arrays.copyOfRange(e, 1, 11)) + " /" + f + ": "
                    + describe(new Bidi(c, 1, e, 1, 10, f)));
            }
        }

        System.out.println("-- attributes");
        Object[][] attributed = {
            {null, null}, {TextAttribute.RUN_DIRECTION_RTL, null}, {TextAttribute.RUN_DIRECTION_LTR, null},
            {null, 2}, {TextAttribute.RUN_DIRECTION_RTL, -2}, {TextAttribute.RUN_DIRECTION_LTR, 0},
        };
        for (Object[] a : attributed) {
            AttributedString s = new AttributedString("abc \u05d0\u05d1\u05d2 def");
            if (a[0] != null) {
                s.addAttribute(TextAttribute.RUN_DIRECTION, a[0]);
            }
            if (a[1] != null) {
                s.addAttribute(TextAttribute.BIDI_EMBEDDING, a[1], 4, 9);
            }
            System.out.println(Arrays.toString(a) + ": " + describe(new Bidi(s.getIterator())));
        }
        AttributedString controls = new AttributedString("a\u202bb\u202cc");
        System.out.println("controls: " + describe(new Bidi(controls.getIterator())));
        controls.addAttribute(TextAttribute.BIDI_EMBEDDING, 2, 4, 5);
        System.out.println("controls with an embedding attribute: " + describe(new Bidi(controls.getIterator())));
        AttributedString partial = new AttributedString("\u05d0\u05d1 abc");
        System.out.println("view 1-5: " + describe(new Bidi(partial.getIterator(null, 1, 5))));
        AttributedString wrong = new AttributedString("abc");
        wrong.addAttribute(TextAttribute.RUN_DIRECTION, "rtl");
        attempt("direction not a Boolean", () -> new Bidi(wrong.getIterator()));

        System.out.println("-- lines");
        Bidi para = new Bidi("abc \u05d0\u05d1 12 \u05d2 def ", Bidi.DIRECTION_LEFT_TO_RIGHT);
        Bidi rtl = new Bidi("\u05d0\u05d1 abc 12 ", Bidi.DIRECTION_DEFAULT_LEFT_TO_RIGHT);
        int[][] lines = {{0, 4}, {4, 10}, {4, 12}, {0, 16}, {9, 16}, {15, 16}};
        for (int[] l : lines) {
            System.out.println(l[0] + "-" + l[1] + ": " + describe(para.createLineBidi(l[0], l[1]), false));
        }
        System.out.println("rtl 0-7: " + describe(rtl.createLineBidi(0, 7), false));
        System.out.println("rtl 3-10: " + describe(rtl.createLineBidi(3, 10), false));
        attempt("line of a line", () -> para.createLineBidi(4, 12).createLineBidi(1, 5));

        System.out.println("-- reordering");
        byte[][] levelSets = {{0, 1, 1, 2, 0}, {1, 1, 1}, {2, 3, 4, 4, 3, 2, 1}, {0, 0}, {5, 0, 5, 0, 5}};
        for (byte[] lv : levelSets) {
            String[] objs = new String[lv.length + 2];
            for (int i = 0; i < objs.length; i++) {
                objs[i] = String.valueOf((char) ('a' + i));
            }
            Bidi.reorderVisually(lv, 0, objs, 1, lv.length);
            System.out.println(Arrays.toString(lv) + " -> " + Arrays.toString(objs));
        }

        System.out.println("-- checks");
        attempt("null string", () -> new Bidi((String) null, 0));
        attempt("text too short", () -> new Bidi(c, 0, null, 0, 20, 0));
        attempt("negative start", () -> new Bidi(c, -1, null, 0, 2, 0));
        attempt("embeddings too short", () -> new Bidi(c, 0, new byte[2], 0, 5, 0));
        attempt("line reversed", () -> para.createLineBidi(3, 2));
        attempt("line empty", () -> para.createLineBidi(3, 3));
        attempt("line past end", () -> para.createLineBidi(0, 20));
        attempt("line negative", () -> para.createLineBidi(-1, 2));
        attempt("reorder short levels", () -> { Bidi.reorderVisually(new byte[] {0}, 0, new Object[5], 0, 5); return "ok"; });
        attempt("reorder bad object start", () -> { Bidi.reorderVisually(new byte[5], 0, new Object[5], 5, 0); return "ok"; });
        attempt("requiresBidi reversed", () -> Bidi.requiresBidi("abc".toCharArray(), 2, 1));
        attempt("requiresBidi past end", () -> Bidi.requiresBidi("abc".toCharArray(), 0, 4));
        attempt("requiresBidi part", () -> Bidi.requiresBidi("a\u05d0b".toCharArray(), 2, 3) + " "
            + Bidi.requiresBidi("a\u05d0b".toCharArray(), 1, 2));
    }
}
