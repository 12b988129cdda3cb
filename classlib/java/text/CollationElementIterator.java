package java.text;

/**
 * The collation elements of a text under a {@link RuleBasedCollator}, forward and backward. An
 * element is an int: the primary weight in the upper 16 bits, the secondary in the next 8, the
 * tertiary in the low 8. The text (decomposed as the collator's mode asks) is cut into units at
 * construction, each unit a character, a surrogate pair or a contraction with one element or more;
 * offsets are those of that text.
 */
public final class CollationElementIterator {
    public static final int NULLORDER = 0xffffffff;

    private final RuleBasedCollator owner;
    private String text;
    private int[] orders;
    private int[] unitStart;   // per element: where its unit starts
    private int[] unitEnd;     // per element: where its unit ends
    private int count;
    private int index;
    private int offset;

    CollationElementIterator(String source, RuleBasedCollator owner) {
        this.owner = owner;
        setText(source);
    }

    CollationElementIterator(CharacterIterator source, RuleBasedCollator owner) {
        this.owner = owner;
        setText(source);
    }

    public void reset() {
        index = 0;
        offset = 0;
    }

    public int next() {
        if (index >= count) {
            return NULLORDER;
        }
        offset = unitEnd[index];
        return orders[index++];
    }

    public int previous() {
        if (index <= 0) {
            return NULLORDER;
        }
        index--;
        offset = unitStart[index];
        return orders[index];
    }

    public static final int primaryOrder(int order) {
        return order >>> 16;
    }

    public static final short secondaryOrder(int order) {
        return (short) ((order >> 8) & 0xff);
    }

    public static final short tertiaryOrder(int order) {
        return (short) (order & 0xff);
    }

    /** Moves to the unit holding newOffset: to its start when newOffset falls inside a contraction. */
    public void setOffset(int newOffset) {
        int k = 0;
        while (k < count && unitEnd[k] <= newOffset) {
            k++;
        }
        index = k;
        offset = k < count ? unitStart[k] : text.length();
    }

    public int getOffset() {
        return offset;
    }

    public int getMaxExpansion(int order) {
        return owner.table().maxExpansion(order);
    }

    public void setText(String source) {
        text = owner.decompose(source);
        CollationTable table = owner.table();
        CollationTable.IntList out = new CollationTable.IntList();
        CollationTable.IntList starts = new CollationTable.IntList();
        CollationTable.IntList ends = new CollationTable.IntList();
        int i = 0;
        while (i < text.length()) {
            int before = out.size;
            int end = table.next(text, i, out);
            for (int k = before; k < out.size; k++) {
                starts.add(i);
                ends.add(end);
            }
            i = end;
        }
        orders = out.toArray();
        unitStart = starts.toArray();
        unitEnd = ends.toArray();
        count = orders.length;
        reset();
    }

    public void setText(CharacterIterator source) {
        StringBuilder b = new StringBuilder();
        for (char c = source.first(); c != CharacterIterator.DONE; c = source.next()) {
            b.append(c);
        }
        setText(b.toString());
    }
}
