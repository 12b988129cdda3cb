package java.util;

/**
 * Language tags read strictly (for Locale.Builder) and language ranges matched against tags (for
 * Locale.filter and Locale.lookup). Subtags are ASCII; case never matters when comparing them.
 */
final class LocaleTags {
    private LocaleTags() {
    }

    // Whole tags that predate the subtag grammar, with the tags that replace them.
    private static final String[][] GRANDFATHERED = {
        {"art-lojban", "jbo"}, {"cel-gaulish", "xtg-x-cel-gaulish"}, {"en-gb-oed", "en-GB-x-oed"},
        {"i-ami", "ami"}, {"i-bnn", "bnn"}, {"i-default", "en-x-i-default"}, {"i-enochian", "und-x-i-enochian"},
        {"i-hak", "hak"}, {"i-klingon", "tlh"}, {"i-lux", "lb"}, {"i-mingo", "see-x-i-mingo"},
        {"i-navajo", "nv"}, {"i-pwn", "pwn"}, {"i-tao", "tao"}, {"i-tay", "tay"}, {"i-tsu", "tsu"},
        {"no-bok", "nb"}, {"no-nyn", "nn"}, {"sgn-be-fr", "sfb"}, {"sgn-be-nl", "vgt"}, {"sgn-ch-de", "sgg"},
        {"zh-guoyu", "cmn"}, {"zh-hakka", "hak"}, {"zh-min", "nan-x-zh-min"}, {"zh-min-nan", "nan"},
        {"zh-xiang", "hsn"},
    };

    // Ranges that name the same languages: each row's members are equivalent to one another.
    private static final String[][] EQUIVALENT_RANGES = {
        {"he", "iw"}, {"yi", "ji"}, {"id", "in"}, {"i-klingon", "tlh"}, {"no-bok", "nb"}, {"no-nyn", "nn"},
        {"art-lojban", "jbo"}, {"i-ami", "ami"}, {"i-bnn", "bnn"}, {"i-hak", "hak", "zh-hakka"},
        {"i-lux", "lb"}, {"i-navajo", "nv"}, {"i-pwn", "pwn"}, {"i-tao", "tao"}, {"i-tay", "tay"},
        {"i-tsu", "tsu"}, {"zh-guoyu", "cmn", "zh-cmn"}, {"zh-min-nan", "nan", "zh-nan"},
        {"zh-xiang", "hsn", "zh-hsn"}, {"yue", "zh-yue"}, {"sgn-be-fr", "sfb"}, {"sgn-be-nl", "vgt"},
        {"sgn-ch-de", "sgg"},
    };

    /** The parts of a well-formed tag. */
    static final class Tag {
        String language = "";
        String script = "";
        String region = "";
        final StringBuilder variant = new StringBuilder();
        final Extensions extensions = new Extensions();
    }

    /**
     * A locale's extensions: the singletons other than 'u' with their values, and the Unicode
     * extension as attributes and keywords. Everything is kept in lower case and in canonical order
     * (singletons sorted, private use last; attributes sorted, keywords sorted by key).
     */
    static final class Extensions {
        final TreeMap<Character, String> others = new TreeMap<>();
        final TreeSet<String> attributes = new TreeSet<>();
        final TreeMap<String, String> keywords = new TreeMap<>();

        boolean isEmpty() {
            return others.isEmpty() && attributes.isEmpty() && keywords.isEmpty();
        }

        void clear() {
            others.clear();
            attributes.clear();
            keywords.clear();
        }

        void copy(Extensions from) {
            clear();
            others.putAll(from.others);
            attributes.addAll(from.attributes);
            keywords.putAll(from.keywords);
        }

        /** The Unicode extension's value ("attr-key-type-key"), or null without one. */
        String unicode() {
            if (attributes.isEmpty() && keywords.isEmpty()) {
                return null;
            }
            StringBuilder b = new StringBuilder();
            for (String a : attributes) {
                b.append(b.length() == 0 ? "" : "-").append(a);
            }
            for (Map.Entry<String, String> k : keywords.entrySet()) {
                b.append(b.length() == 0 ? "" : "-").append(k.getKey());
                if (!k.getValue().isEmpty()) {
                    b.append('-').append(k.getValue());
                }
            }
            return b.toString();
        }

        /** An extension's value; private use is shown without a variant it carries ("a-lvariant-b" gives "a"). */
        String get(char key) {
            if (key == 'u') {
                return unicode();
            }
            String value = others.get(key);
            if (key == 'x' && value != null) {
                String[] subs = value.split("-");
                for (int k = 0; k + 1 < subs.length; k++) {
                    if (subs[k].equals("lvariant")) {
                        return k == 0 ? null : String.join("-", Arrays.asList(subs).subList(0, k));
                    }
                }
            }
            return value;
        }

        Set<Character> keys() {
            TreeSet<Character> keys = new TreeSet<>(others.keySet());
            if (unicode() != null) {
                keys.add('u');
            }
            return Collections.unmodifiableSet(keys);
        }

        /** The canonical text, as a locale keeps it and a tag shows it ("a-bbb-u-ca-japanese-x-priv"). */
        String text() {
            StringBuilder b = new StringBuilder();
            for (char key : keys()) {
                if (key != 'x') {
                    b.append(b.length() == 0 ? "" : "-").append(key).append('-').append(key == 'u' ? unicode() : others.get(key));
                }
            }
            if (others.containsKey('x')) {
                b.append(b.length() == 0 ? "" : "-").append("x-").append(others.get('x'));   // private use last
            }
            return b.toString();
        }

        /** Reads a Unicode extension's subtags (already checked): attributes first, then keywords. */
        void putUnicode(String[] subtags, int from, int to) {
            int i = from;
            while (i < to && subtags[i].length() != 2) {
                attributes.add(lower(subtags[i++]));
            }
            while (i < to) {
                String key = lower(subtags[i++]);
                StringBuilder type = new StringBuilder();
                while (i < to && subtags[i].length() != 2) {
                    type.append(type.length() == 0 ? "" : "-").append(lower(subtags[i++]));
                }
                if (!keywords.containsKey(key)) {
                    keywords.put(key, type.toString());   // a repeated key keeps its first type
                }
            }
        }

        /** Reads the canonical text back. */
        static Extensions parse(String text) {
            Extensions e = new Extensions();
            if (text.isEmpty()) {
                return e;
            }
            String[] subs = text.split("-");
            int i = 0;
            while (i < subs.length) {
                char key = subs[i++].charAt(0);
                int from = i;
                while (i < subs.length && (key == 'x' || subs[i].length() > 1)) {
                    i++;
                }
                if (key == 'u') {
                    e.putUnicode(subs, from, i);
                } else {
                    e.others.put(key, String.join("-", Arrays.asList(subs).subList(from, i)));
                }
            }
            return e;
        }
    }

    /** Whether c can key an extension: a letter. */
    static boolean isSingleton(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    /** Whether a subtag fits an extension of the given singleton (private use takes 1-8 characters). */
    static boolean isExtensionSubtag(char key, String s) {
        int min = key == 'x' ? 1 : 2;
        return s.length() >= min && s.length() <= 8 && isAlphaNumeric(s);
    }

    static Tag parseStrict(String languageTag) {
        return parse(languageTag, false);
    }

    /**
     * Reads a tag. Strictly, an ill-formed subtag throws IllformedLocaleException with its offset;
     * leniently, it and everything after it are left out (an extension left without subtags too).
     */
    static Tag parse(String languageTag, boolean lenient) {
        String tag = languageTag;
        for (String[] row : GRANDFATHERED) {
            if (row[0].equalsIgnoreCase(languageTag)) {
                tag = row[1];
                break;
            }
        }
        String[] subs = tag.split("-", -1);
        int[] starts = new int[subs.length];
        for (int k = 1; k < subs.length; k++) {
            starts[k] = starts[k - 1] + subs[k - 1].length() + 1;
        }
        Tag t = new Tag();
        int n = subs.length;
        int i = 0;
        if (isAlpha(subs[0], 2, 8)) {
            t.language = lower(subs[i++]);
            int extlangs = 0;
            while (i < n && extlangs < 3 && t.language.length() <= 3 && isAlpha(subs[i], 3, 3)) {
                if (extlangs++ == 0) {
                    t.language = lower(subs[i]);   // the first extended language stands for the language
                }
                i++;
            }
            if (t.language.equals("und")) {
                t.language = "";
            }
            if (i < n && isAlpha(subs[i], 4, 4)) {
                t.script = title(subs[i++]);
            }
            if (i < n && (isAlpha(subs[i], 2, 2) || isDigits(subs[i], 3))) {
                t.region = upper(subs[i++]);
            }
            while (i < n && isVariant(subs[i])) {
                appendVariant(t, subs[i++]);
            }
            while (i < n && subs[i].length() == 1 && isSingleton(subs[i].charAt(0)) && !subs[i].equalsIgnoreCase("x")) {
                char key = lower(subs[i]).charAt(0);
                int start = starts[i++];
                int first = i;
                while (i < n && isExtensionSubtag(key, subs[i])) {
                    i++;
                }
                if (i == first) {
                    if (lenient) {
                        return t;
                    }
                    throw new IllformedLocaleException("Incomplete extension '" + key + "'", start);
                }
                if (t.extensions.others.containsKey(key) || (key == 'u' && t.extensions.unicode() != null)) {
                    return t;   // a repeated singleton ends the tag
                }
                if (key == 'u') {
                    t.extensions.putUnicode(subs, first, i);
                } else {
                    t.extensions.others.put(key, lower(String.join("-", Arrays.asList(subs).subList(first, i))));
                }
            }
        }
        if (i < n && subs[i].equalsIgnoreCase("x")) {
            int start = starts[i++];
            int first = i;
            while (i < n && isExtensionSubtag('x', subs[i])) {
                i++;
            }
            if (i == first) {
                if (lenient) {
                    return t;
                }
                throw new IllformedLocaleException("Incomplete privateuse", start);
            }
            int end = i;
            for (int k = first; k + 1 < i; k++) {
                if (subs[k].equalsIgnoreCase("lvariant")) {
                    for (int v = k + 1; v < i; v++) {
                        appendVariant(t, subs[v]);
                    }
                    end = k;
                    break;
                }
            }
            if (end > first) {
                t.extensions.others.put('x', lower(String.join("-", Arrays.asList(subs).subList(first, end))));
            }
        }
        if (i < n && !lenient) {
            throw new IllformedLocaleException(subs[i].isEmpty() ? "Empty subtag" : "Invalid subtag: " + subs[i], starts[i]);
        }
        return t;
    }

    private static void appendVariant(Tag t, String subtag) {
        if (t.variant.length() > 0) {
            t.variant.append('_');
        }
        t.variant.append(subtag);
    }

    /** Index of the first ill-formed subtag of a variant whose subtags are separated by '_', or -1. */
    static int variantError(String variant) {
        int start = 0;
        while (true) {
            int end = variant.indexOf('_', start);
            String sub = end < 0 ? variant.substring(start) : variant.substring(start, end);
            if (!isVariant(sub)) {
                return start;
            }
            if (end < 0) {
                return -1;
            }
            start = end + 1;
        }
    }

    static boolean isVariant(String s) {
        if (!isAlphaNumeric(s)) {
            return false;
        }
        return (s.length() >= 5 && s.length() <= 8) || (s.length() == 4 && s.charAt(0) >= '0' && s.charAt(0) <= '9');
    }

    static boolean isAlpha(String s, int min, int max) {
        if (s.length() < min || s.length() > max) {
            return false;
        }
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
                return false;
            }
        }
        return true;
    }

    static boolean isDigits(String s, int length) {
        if (s.length() != length) {
            return false;
        }
        for (int i = 0; i < s.length(); i++) {
            if (s.charAt(i) < '0' || s.charAt(i) > '9') {
                return false;
            }
        }
        return true;
    }

    static boolean isAlphaNumeric(String s) {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
                return false;
            }
        }
        return true;
    }

    // ASCII-only case mapping, as tags are ASCII.
    static String lower(String s) {
        char[] c = s.toCharArray();
        for (int i = 0; i < c.length; i++) {
            if (c[i] >= 'A' && c[i] <= 'Z') {
                c[i] += 'a' - 'A';
            }
        }
        return new String(c);
    }

    static String upper(String s) {
        char[] c = s.toCharArray();
        for (int i = 0; i < c.length; i++) {
            if (c[i] >= 'a' && c[i] <= 'z') {
                c[i] -= 'a' - 'A';
            }
        }
        return new String(c);
    }

    static String title(String s) {
        return s.isEmpty() ? s : upper(s.substring(0, 1)) + lower(s.substring(1));
    }

    // ---- language ranges ----

    /** Whether a lower-cased range has the range grammar: "*" or alphabetic first subtag, then alphanumerics or "*". */
    static boolean isRange(String range) {
        String[] subs = range.split("-", -1);
        for (int i = 0; i < subs.length; i++) {
            String s = subs[i];
            if (s.equals("*")) {
                continue;
            }
            if (s.isEmpty() || s.length() > 8 || !(i == 0 ? isAlpha(s, 1, 8) : isAlphaNumeric(s))) {
                return false;
            }
        }
        return true;
    }

    static boolean isExtendedRange(String range) {
        return !range.equals("*") && range.indexOf('*') >= 0;
    }

    /** The ranges equivalent to a lower-cased range, not including itself. */
    static List<String> equivalents(String range) {
        List<String> out = new ArrayList<>();
        for (String[] row : EQUIVALENT_RANGES) {
            for (String member : row) {
                String rest = null;
                if (range.equals(member)) {
                    rest = "";
                } else if (range.startsWith(member + "-")) {
                    rest = range.substring(member.length());
                }
                if (rest != null) {
                    for (String other : row) {
                        if (!other.equals(member)) {
                            out.add(other + rest);
                        }
                    }
                }
            }
        }
        return out;
    }

    static List<Locale.LanguageRange> parseRanges(String ranges) {
        String[] items = lower(ranges.replace(" ", "")).split(",");
        List<Locale.LanguageRange> list = new ArrayList<>();
        Set<String> seen = new HashSet<>();
        for (String item : items) {
            String range = item;
            double weight = Locale.LanguageRange.MAX_WEIGHT;
            int q = item.indexOf(";q=");
            if (q >= 0) {
                range = item.substring(0, q);
                String w = item.substring(q + 3);
                try {
                    weight = Double.parseDouble(w);
                } catch (NumberFormatException e) {
                    throw new IllegalArgumentException("weight=\"" + w + "\" for language range \"" + range + "\"");
                }
                if (weight < Locale.LanguageRange.MIN_WEIGHT || weight > Locale.LanguageRange.MAX_WEIGHT) {
                    throw new IllegalArgumentException("weight=" + weight + " for language range \"" + range
                            + "\". It must be between " + Locale.LanguageRange.MIN_WEIGHT + " and "
                            + Locale.LanguageRange.MAX_WEIGHT + ".");
                }
            }
            if (!isRange(range)) {
                throw new IllegalArgumentException("range=" + range);
            }
            if (seen.add(range)) {
                list.add(new Locale.LanguageRange(range, weight));
                for (String e : equivalents(range)) {
                    if (seen.add(e)) {
                        list.add(new Locale.LanguageRange(e, weight));
                    }
                }
            }
        }
        // Highest weight first; ranges of equal weight keep their order.
        List<Locale.LanguageRange> sorted = new ArrayList<>(list);
        Collections.sort(sorted, new Comparator<Locale.LanguageRange>() {
            public int compare(Locale.LanguageRange a, Locale.LanguageRange b) {
                return Double.compare(b.getWeight(), a.getWeight());
            }
        });
        return sorted;
    }

    static List<Locale.LanguageRange> mapEquivalents(List<Locale.LanguageRange> priorityList, Map<String, List<String>> map) {
        if (priorityList.isEmpty()) {
            return new ArrayList<>();
        }
        if (map == null || map.isEmpty()) {
            return new ArrayList<>(priorityList);
        }
        Map<String, String> keys = new HashMap<>();
        for (String key : map.keySet()) {
            keys.put(lower(key), key);
        }
        List<Locale.LanguageRange> out = new ArrayList<>();
        Set<String> seen = new HashSet<>();
        for (Locale.LanguageRange lr : priorityList) {
            String range = lr.getRange();
            String prefix = range;
            String key = null;
            while (true) {
                key = keys.get(prefix);
                if (key != null) {
                    break;
                }
                int dash = prefix.lastIndexOf('-');
                if (dash < 0) {
                    break;
                }
                prefix = prefix.substring(0, dash);
            }
            if (key == null) {
                if (seen.add(range)) {
                    out.add(lr);
                }
                continue;
            }
            List<String> values = map.get(key);
            if (values == null) {
                continue;
            }
            String rest = range.substring(prefix.length());
            for (String v : values) {
                String mapped = lower(v) + rest;
                if (seen.add(mapped)) {
                    out.add(new Locale.LanguageRange(mapped, lr.getWeight()));
                }
            }
        }
        return out;
    }

    private static boolean basicMatch(String range, String tag) {
        return range.equals("*") || tag.equals(range) || tag.startsWith(range + "-");
    }

    // Extended filtering: "*" matches any run of subtags, and other range subtags may skip tag subtags
    // up to a singleton.
    private static boolean extendedMatch(String range, String tag) {
        String[] r = range.split("-");
        String[] t = tag.split("-");
        if (!r[0].equals("*") && !r[0].equals(t[0])) {
            return false;
        }
        int i = 1;
        int j = 1;
        while (i < r.length) {
            if (r[i].equals("*")) {
                i++;
            } else if (j >= t.length) {
                return false;
            } else if (r[i].equals(t[j])) {
                i++;
                j++;
            } else if (t[j].length() == 1) {
                return false;
            } else {
                j++;
            }
        }
        return true;
    }

    private static String basicForm(String range) {
        if (range.startsWith("*")) {
            return "*";
        }
        return range.replace("-*", "");
    }

    static List<String> filterTags(List<Locale.LanguageRange> priorityList, Collection<String> tags,
                                   Locale.FilteringMode mode) {
        boolean extended = mode == Locale.FilteringMode.EXTENDED_FILTERING;
        if (mode == Locale.FilteringMode.AUTOSELECT_FILTERING) {
            for (Locale.LanguageRange lr : priorityList) {
                extended |= isExtendedRange(lr.getRange());
            }
        }
        List<String> ranges = new ArrayList<>();
        List<String> excluded = new ArrayList<>();
        for (Locale.LanguageRange lr : priorityList) {
            String range = lr.getRange();
            if (!extended && isExtendedRange(range)) {
                if (mode == Locale.FilteringMode.REJECT_EXTENDED_RANGES) {
                    throw new IllegalArgumentException("An extended range \"" + range
                            + "\" found in REJECT_EXTENDED_RANGES mode.");
                }
                if (mode == Locale.FilteringMode.IGNORE_EXTENDED_RANGES) {
                    continue;
                }
                range = basicForm(range);
            }
            (lr.getWeight() == 0 ? excluded : ranges).add(range);
        }
        List<String> out = new ArrayList<>();
        Set<String> taken = new HashSet<>();
        for (String range : ranges) {
            for (String tag : tags) {
                String lt = lower(tag);
                if (taken.contains(lt) || !matches(range, lt, extended)) {
                    continue;
                }
                boolean drop = false;
                for (String x : excluded) {
                    drop |= matches(x, lt, extended);
                }
                if (!drop) {
                    taken.add(lt);
                    out.add(tag);
                }
            }
        }
        return out;
    }

    private static boolean matches(String range, String tag, boolean extended) {
        return extended ? extendedMatch(range, tag) : basicMatch(range, tag);
    }

    // Lookup compares whole tags; a "*" subtag of the range stands for any one subtag.
    private static boolean lookupMatch(String range, String tag) {
        String[] r = range.split("-");
        String[] t = tag.split("-");
        if (r.length != t.length) {
            return false;
        }
        for (int i = 0; i < r.length; i++) {
            if (!r[i].equals("*") && !r[i].equals(t[i])) {
                return false;
            }
        }
        return true;
    }

    static String lookupTag(List<Locale.LanguageRange> priorityList, Collection<String> tags) {
        List<String> excluded = new ArrayList<>();
        for (Locale.LanguageRange lr : priorityList) {
            if (lr.getWeight() == 0) {
                excluded.add(lr.getRange());
            }
        }
        for (Locale.LanguageRange lr : priorityList) {
            String range = lr.getRange();
            if (lr.getWeight() == 0 || range.equals("*")) {
                continue;
            }
            while (!range.isEmpty()) {
                for (String tag : tags) {
                    String lt = lower(tag);
                    if (!lookupMatch(range, lt)) {
                        continue;
                    }
                    boolean drop = false;
                    for (String x : excluded) {
                        drop |= lookupMatch(x, lt);
                    }
                    if (!drop) {
                        return tag;
                    }
                }
                int dash = range.lastIndexOf('-');
                range = dash < 0 ? "" : range.substring(0, dash);
                if (range.length() >= 2 && range.charAt(range.length() - 2) == '-') {
                    range = range.substring(0, range.length() - 2);   // no tag ends in a singleton
                }
            }
        }
        return null;
    }
}
