package java.text;

import java.text.AttributedCharacterIterator.Attribute;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Set;

/**
 * Text with attributes. The attributes are kept in runs: each run starts at an index and holds the
 * attributes of every character up to the next run. Adding an attribute splits runs at the ends of its
 * range and never joins them again, so a run boundary is where some attribute may change; the
 * iterator's per-attribute run queries join neighbouring runs whose values are equal.
 */
public class AttributedString {
    private final String text;
    // Run i covers [runStarts.get(i), runStarts.get(i + 1)); empty until the first attribute is added.
    private final ArrayList<Integer> runStarts = new ArrayList<>();
    private final ArrayList<LinkedHashMap<Attribute, Object>> runAttributes = new ArrayList<>();

    public AttributedString(String text) {
        if (text == null) {
            throw new NullPointerException();
        }
        this.text = text;
    }

    public AttributedString(String text, Map<? extends Attribute, ?> attributes) {
        if (text == null || attributes == null) {
            throw new NullPointerException();
        }
        this.text = text;
        if (text.isEmpty()) {
            if (attributes.isEmpty()) {
                return;
            }
            throw new IllegalArgumentException("Can't add attribute to 0-length text");
        }
        if (!attributes.isEmpty()) {
            addAttributes(attributes, 0, text.length());
        }
    }

    public AttributedString(AttributedCharacterIterator text) {
        this(text, text.getBeginIndex(), text.getEndIndex(), null);
    }

    public AttributedString(AttributedCharacterIterator text, int beginIndex, int endIndex) {
        this(text, beginIndex, endIndex, null);
    }

    /**
     * Copies [beginIndex, endIndex) of the iterator's text with the given attributes (all of them when
     * null). An Annotation value is copied only where its whole run lies inside the range.
     */
    public AttributedString(AttributedCharacterIterator text, int beginIndex, int endIndex, Attribute[] attributes) {
        if (text == null) {
            throw new NullPointerException();
        }
        int textBegin = text.getBeginIndex();
        int textEnd = text.getEndIndex();
        if (beginIndex < textBegin || endIndex > textEnd || beginIndex > endIndex) {
            throw new IllegalArgumentException("Invalid substring range");
        }
        StringBuilder sb = new StringBuilder(endIndex - beginIndex);
        for (int i = beginIndex; i < endIndex; i++) {
            sb.append(text.setIndex(i));
        }
        this.text = sb.toString();
        if (beginIndex == endIndex) {
            return;
        }
        Set<Attribute> keys = new HashSet<>(text.getAllAttributeKeys());
        if (attributes != null) {
            Set<Attribute> wanted = new HashSet<>();
            Collections.addAll(wanted, attributes);
            keys.retainAll(wanted);
        }
        for (Attribute key : keys) {
            text.setIndex(textBegin);
            while (text.getIndex() < endIndex) {
                int start = text.getRunStart(key);
                int limit = text.getRunLimit(key);
                Object value = text.getAttribute(key);
                if (value != null && limit > beginIndex) {
                    if (value instanceof Annotation) {
                        if (start >= beginIndex && limit <= endIndex) {
                            addAttribute(key, value, start - beginIndex, limit - beginIndex);
                        }
                    } else {
                        int from = Math.max(start, beginIndex);
                        int to = Math.min(limit, endIndex);
                        if (from < to) {
                            addAttribute(key, value, from - beginIndex, to - beginIndex);
                        }
                    }
                }
                if (limit >= textEnd) {
                    break;
                }
                text.setIndex(limit);
            }
        }
    }

    public void addAttribute(Attribute attribute, Object value) {
        if (attribute == null) {
            throw new NullPointerException();
        }
        if (text.isEmpty()) {
            throw new IllegalArgumentException("Can't add attribute to 0-length text");
        }
        addRange(attribute, value, 0, text.length());
    }

    public void addAttribute(Attribute attribute, Object value, int beginIndex, int endIndex) {
        if (attribute == null) {
            throw new NullPointerException();
        }
        if (beginIndex < 0 || endIndex > text.length() || beginIndex >= endIndex) {
            throw new IllegalArgumentException("Invalid substring range");
        }
        addRange(attribute, value, beginIndex, endIndex);
    }

    public void addAttributes(Map<? extends Attribute, ?> attributes, int beginIndex, int endIndex) {
        if (attributes == null) {
            throw new NullPointerException();
        }
        if (beginIndex < 0 || endIndex > text.length() || beginIndex > endIndex) {
            throw new IllegalArgumentException("Invalid substring range");
        }
        if (beginIndex == endIndex) {
            if (attributes.isEmpty()) {
                return;
            }
            throw new IllegalArgumentException("Can't add attribute to 0-length text");
        }
        for (Map.Entry<? extends Attribute, ?> e : attributes.entrySet()) {
            addRange(e.getKey(), e.getValue(), beginIndex, endIndex);
        }
    }

    private synchronized void addRange(Attribute attribute, Object value, int beginIndex, int endIndex) {
        int first = splitAt(beginIndex);
        int end = splitAt(endIndex);
        for (int i = first; i < end; i++) {
            runAttributes.get(i).put(attribute, value);
        }
    }

    // Makes a run start at offset (when it is inside the text) and returns that run's number, or the
    // run count for the end of the text.
    private int splitAt(int offset) {
        if (runStarts.isEmpty()) {
            runStarts.add(0);
            runAttributes.add(new LinkedHashMap<>());
        }
        if (offset >= text.length()) {
            return runStarts.size();
        }
        int run = runAt(offset);
        if (runStarts.get(run) == offset) {
            return run;
        }
        runStarts.add(run + 1, offset);
        runAttributes.add(run + 1, new LinkedHashMap<>(runAttributes.get(run)));
        return run + 1;
    }

    // The run holding the character at offset (runs exist).
    private int runAt(int offset) {
        int lo = 0;
        int hi = runStarts.size() - 1;
        while (lo < hi) {
            int mid = (lo + hi + 1) >>> 1;
            if (runStarts.get(mid) <= offset) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        return lo;
    }

    private int runStart(int run) {
        return runStarts.get(run);
    }

    private int runLimit(int run) {
        return run + 1 < runStarts.size() ? runStarts.get(run + 1) : text.length();
    }

    private Object rawValue(Attribute attribute, int run) {
        return run < 0 || run >= runAttributes.size() ? null : runAttributes.get(run).get(attribute);
    }

    private static boolean same(Object a, Object b) {
        return a == null ? b == null : a.equals(b);
    }

    public AttributedCharacterIterator getIterator() {
        return getIterator(null, 0, text.length());
    }

    public AttributedCharacterIterator getIterator(Attribute[] attributes) {
        return getIterator(attributes, 0, text.length());
    }

    /**
     * An iterator over [beginIndex, endIndex). Every attribute stays visible whatever the list names
     * (the list only says which ones the caller needs).
     */
    public AttributedCharacterIterator getIterator(Attribute[] attributes, int beginIndex, int endIndex) {
        if (beginIndex < 0 || endIndex > text.length() || beginIndex > endIndex) {
            throw new IllegalArgumentException("Invalid substring range");
        }
        return new Iterator(beginIndex, endIndex);
    }

    private final class Iterator implements AttributedCharacterIterator, Cloneable {
        private final int beginIndex;
        private final int endIndex;
        private int index;

        Iterator(int beginIndex, int endIndex) {
            this.beginIndex = beginIndex;
            this.endIndex = endIndex;
            this.index = beginIndex;
        }

        private AttributedString owner() {
            return AttributedString.this;
        }

        @Override
        public char first() {
            return setIndex(beginIndex);
        }

        @Override
        public char last() {
            return setIndex(endIndex > beginIndex ? endIndex - 1 : endIndex);
        }

        @Override
        public char current() {
            return index < endIndex ? text.charAt(index) : DONE;
        }

        @Override
        public char next() {
            if (index < endIndex - 1) {
                return text.charAt(++index);
            }
            index = endIndex;
            return DONE;
        }

        @Override
        public char previous() {
            if (index > beginIndex) {
                return text.charAt(--index);
            }
            return DONE;
        }

        @Override
        public char setIndex(int position) {
            if (position < beginIndex || position > endIndex) {
                throw new IllegalArgumentException("Invalid index");
            }
            index = position;
            return current();
        }

        @Override
        public int getBeginIndex() {
            return beginIndex;
        }

        @Override
        public int getEndIndex() {
            return endIndex;
        }

        @Override
        public int getIndex() {
            return index;
        }

        // The run of the current character, or -1 at the end or when no attribute was ever added.
        private int currentRun() {
            synchronized (AttributedString.this) {
                return index >= endIndex || runStarts.isEmpty() ? -1 : runAt(index);
            }
        }

        @Override
        public int getRunStart() {
            synchronized (AttributedString.this) {
                int run = currentRun();
                return run < 0 ? (index >= endIndex ? endIndex : beginIndex) : Math.max(runStart(run), beginIndex);
            }
        }

        @Override
        public int getRunLimit() {
            synchronized (AttributedString.this) {
                int run = currentRun();
                return run < 0 ? endIndex : Math.min(runLimit(run), endIndex);
            }
        }

        @Override
        public int getRunStart(Attribute attribute) {
            synchronized (AttributedString.this) {
                int run = currentRun();
                if (run < 0) {
                    return getRunStart();
                }
                Object value = visibleValue(attribute, run);
                while (run > 0 && runStart(run) > beginIndex && same(value, rawValue(attribute, run - 1))) {
                    run--;
                }
                return Math.max(runStart(run), beginIndex);
            }
        }

        @Override
        public int getRunLimit(Attribute attribute) {
            synchronized (AttributedString.this) {
                int run = currentRun();
                if (run < 0) {
                    return endIndex;
                }
                Object value = visibleValue(attribute, run);
                while (runLimit(run) < endIndex && same(value, rawValue(attribute, run + 1))) {
                    run++;
                }
                return Math.min(runLimit(run), endIndex);
            }
        }

        @Override
        public int getRunStart(Set<? extends Attribute> attributes) {
            synchronized (AttributedString.this) {
                int run = currentRun();
                if (run < 0) {
                    return getRunStart();
                }
                while (run > 0 && runStart(run) > beginIndex && sameValues(attributes, run, run - 1)) {
                    run--;
                }
                return Math.max(runStart(run), beginIndex);
            }
        }

        @Override
        public int getRunLimit(Set<? extends Attribute> attributes) {
            synchronized (AttributedString.this) {
                int run = currentRun();
                if (run < 0) {
                    return endIndex;
                }
                while (runLimit(run) < endIndex && sameValues(attributes, run, run + 1)) {
                    run++;
                }
                return Math.min(runLimit(run), endIndex);
            }
        }

        private boolean sameValues(Set<? extends Attribute> attributes, int a, int b) {
            for (Attribute key : attributes) {
                if (!same(rawValue(key, a), rawValue(key, b))) {
                    return false;
                }
            }
            return true;
        }

        // The value of an attribute in a run as this iterator shows it: an Annotation whose extent
        // (the neighbouring runs holding the same value) reaches outside the iterator is hidden.
        private Object visibleValue(Attribute attribute, int run) {
            Object value = rawValue(attribute, run);
            if (value instanceof Annotation) {
                int first = run;
                while (first > 0 && same(value, rawValue(attribute, first - 1))) {
                    first--;
                }
                int last = run;
                while (last + 1 < runStarts.size() && same(value, rawValue(attribute, last + 1))) {
                    last++;
                }
                if (runStart(first) < beginIndex || runLimit(last) > endIndex) {
                    return null;
                }
            }
            return value;
        }

        @Override
        public Map<Attribute, Object> getAttributes() {
            synchronized (AttributedString.this) {
                int run = currentRun();
                LinkedHashMap<Attribute, Object> result = new LinkedHashMap<>();
                if (run >= 0) {
                    for (Attribute key : runAttributes.get(run).keySet()) {
                        Object value = visibleValue(key, run);
                        if (value != null || !(rawValue(key, run) instanceof Annotation)) {
                            result.put(key, value);
                        }
                    }
                }
                return Collections.unmodifiableMap(result);
            }
        }

        @Override
        public Object getAttribute(Attribute attribute) {
            synchronized (AttributedString.this) {
                int run = currentRun();
                return run < 0 ? null : visibleValue(attribute, run);
            }
        }

        @Override
        public Set<Attribute> getAllAttributeKeys() {
            synchronized (AttributedString.this) {
                Set<Attribute> keys = new HashSet<>();
                // The runs that start before the end and end after the beginning (for an empty range,
                // the run holding its index).
                if (!runStarts.isEmpty()) {
                    for (int run = runAt(Math.min(beginIndex, text.length() - 1));
                         run < runStarts.size() && runStart(run) < endIndex; run++) {
                        if (runLimit(run) > beginIndex) {
                            keys.addAll(runAttributes.get(run).keySet());
                        }
                    }
                }
                return keys;
            }
        }

        @Override
        public boolean equals(Object obj) {
            if (this == obj) {
                return true;
            }
            if (!(obj instanceof Iterator)) {
                return false;
            }
            Iterator o = (Iterator) obj;
            return owner() == o.owner() && index == o.index && beginIndex == o.beginIndex && endIndex == o.endIndex;
        }

        @Override
        public int hashCode() {
            return text.hashCode() ^ index ^ beginIndex ^ endIndex;
        }

        @Override
        public Object clone() {
            try {
                return super.clone();
            } catch (CloneNotSupportedException e) {
                throw new InternalError(e);
            }
        }
    }
}
