package java.text;

/**
 * The rules of the root ordering: format and control characters ignored; spaces, combining marks
 * and dashes differing only at the secondary level; punctuation, then symbols and currency
 * signs, then digits and fractions; then the Latin letters, each lowercase before its uppercase
 * (a tertiary difference), the ligatures and sharp s expanding to their letters. Accented
 * letters are not listed: the table orders them by their canonical decompositions, so an accent
 * is a secondary difference. Other scripts are unmapped and follow in code point order.
 */
final class CollationRules {
    private CollationRules() {
    }

    /** Ignored altogether. */
    private static final String IGNORED = "\u0000-\u0008\u000e-\u001f\u007f-\u009f\u200b-\u200f";

    /** Secondary differences only, in this order; a "-" between two characters names a range. */
    private static final String SPACES = " \u00a0\u2002\u2003\u2004-\u200a\u3000\ufeff\r\t\n\u000c\u000b";
    private static final String MARKS = "\u0301\u0300\u0306\u0302\u030c\u030a\u030d\u0308\u030b\u0303\u0307\u0304"
            + "\u0337\u0327\u0328\u0323\u0332\u0305\u0309\u030e-\u0322\u0324-\u0326\u0329-\u0331\u0333-\u0336"
            + "\u0338-\u033f\u0342\u0344\u0345\u0360\u0361\u0483-\u0486\u20d0-\u20e1";
    private static final String DASHES = "\u00ad\u2010-\u2015\u2212";

    /** Primary differences, in this order. */
    private static final String SYMBOLS = "_\u00af,;:!\u00a1?\u00bf/.\u00b4`^\u00a8~\u00b7\u00b8'\"\u00ab\u00bb()[]{}"
            + "\u00a7\u00b6\u00a9\u00ae@\u00a4\u0e3f\u00a2\u20a1\u20a2$\u20ab\u20ac\u20a3-\u20a7\u00a3\u20a8\u20aa\u20a9"
            + "\u00a5*\\&#%+\u00b1\u00f7\u00d7<=>\u00ac|\u00a6\u00b0\u00b5" + "0123456789\u00bc\u00bd\u00be";

    /** The letters: each group a primary step, its members tertiary steps, "x/y" expanding x with y. */
    private static final String[] LETTERS = {
        "a A \u00e6/E \u00c6/E", "b B", "c C", "d D", "\u00f0 \u00d0", "e E", "f F", "g G", "h H", "i I", "j J",
        "k K", "l L", "m M", "n N", "o O \u0153/E \u0152/E", "p P", "q Q", "r R", "s S \u00df/S",
        "t T \u00fe/H \u00de/H", "u U", "v V", "w W", "x X", "y Y", "z Z",
    };

    static String rootRules() {
        StringBuilder b = new StringBuilder();
        relate(b, '=', IGNORED);
        relate(b, ';', SPACES);
        relate(b, ';', MARKS);
        b.append(",'-'");   // the hyphen-minus as a tertiary variant of the last mark
        relate(b, ';', DASHES);
        relate(b, '<', SYMBOLS);
        for (String group : LETTERS) {
            char rel = '<';
            for (String member : group.split(" ")) {
                b.append(rel).append(member);
                rel = ',';
            }
        }
        return b.toString();
    }

    /** Appends each character of set (ranges expanded), quoted, with the relation before it. */
    private static void relate(StringBuilder b, char relation, String set) {
        for (int i = 0; i < set.length(); i++) {
            char c = set.charAt(i);
            char last = c;
            if (i + 2 < set.length() && set.charAt(i + 1) == '-') {
                last = set.charAt(i + 2);
                i += 2;
            }
            for (char x = c; x <= last; x++) {
                b.append(relation);
                if (x == '\'') {
                    b.append("''");
                } else {
                    b.append('\'').append(x).append('\'');
                }
            }
        }
    }
}
