package java.text;

import java.text.AttributedCharacterIterator.Attribute;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Map;

/**
 * A field position that keeps every field a formatter reports, in the order reported, so that the
 * walk that formats a value also gives its attributed text. A later span of an attribute overrides an
 * earlier one where they overlap.
 */
final class FieldCollector extends FieldPosition {
    private final ArrayList<Attribute> attributes = new ArrayList<>();
    private final ArrayList<Object> values = new ArrayList<>();
    private final ArrayList<int[]> spans = new ArrayList<>();

    FieldCollector() {
        super(-1);
    }

    @Override
    void record(Format.Field f, int fieldId, int begin, int end) {
        add(f, f, begin, end);
    }

    void add(Attribute attribute, Object value, int begin, int end) {
        if (begin < end) {
            attributes.add(attribute);
            values.add(value);
            spans.add(new int[] {begin, end});
        }
    }

    // Appends the text of a formatted iterator to out and keeps its attributes, shifted to where the
    // text lands.
    void append(AttributedCharacterIterator it, StringBuffer out) {
        int offset = out.length() - it.getBeginIndex();
        for (char c = it.first(); c != CharacterIterator.DONE; c = it.next()) {
            out.append(c);
        }
        for (Attribute key : it.getAllAttributeKeys()) {
            int at = it.getBeginIndex();
            while (at < it.getEndIndex()) {
                it.setIndex(at);
                int limit = it.getRunLimit(key);
                Object value = it.getAttribute(key);
                if (value != null) {
                    add(key, value, offset + at, offset + limit);
                }
                at = limit;
            }
        }
    }

    // The text with the kept fields; neighbouring runs with equal attributes are one run.
    AttributedCharacterIterator iterator(String text) {
        AttributedString s = new AttributedString(text);
        for (int i = 0; i < spans.size(); i++) {
            int[] span = spans.get(i);
            s.addAttribute(attributes.get(i), values.get(i), span[0], span[1]);
        }
        AttributedCharacterIterator it = s.getIterator();
        AttributedString joined = new AttributedString(text);
        Map<Attribute, Object> group = Collections.emptyMap();
        int groupStart = 0;
        for (int index = 0; index < text.length(); ) {
            it.setIndex(index);
            Map<Attribute, Object> attrs = it.getAttributes();
            if (!attrs.equals(group)) {
                joined.addAttributes(group, groupStart, index);
                group = attrs;
                groupStart = index;
            }
            index = it.getRunLimit();
        }
        joined.addAttributes(group, groupStart, text.length());
        return joined.getIterator();
    }
}
