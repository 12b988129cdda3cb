package java.nio.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.util.Collections;
import java.util.HashSet;
import java.util.Locale;
import java.util.Set;
import java.util.SortedMap;
import java.util.TreeMap;
import sun.nio.cs.StandardCharsetTable;

/** A named mapping between sequences of characters and sequences of bytes. */
public abstract class Charset implements Comparable<Charset> {
    private static volatile Charset defaultCharset;

    private final String name;
    private final String[] aliases;
    private Set<String> aliasSet;

    protected Charset(String canonicalName, String[] aliases) {
        checkName(canonicalName);
        String[] as = aliases == null ? new String[0] : aliases.clone();
        for (String a : as) {
            checkName(a);
        }
        this.name = canonicalName;
        this.aliases = as;
    }

    /** Letters, digits, '-', '+', ':', '_' and '.', starting with a letter or digit. */
    private static void checkName(String s) {
        int n = s.length();
        if (n == 0) {
            throw new IllegalCharsetNameException(s);
        }
        for (int i = 0; i < n; i++) {
            char c = s.charAt(i);
            boolean alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            if (alnum || (i > 0 && (c == '-' || c == '+' || c == ':' || c == '_' || c == '.'))) {
                continue;
            }
            throw new IllegalCharsetNameException(s);
        }
    }

    private static Charset lookup(String charsetName) {
        if (charsetName == null) {
            throw new IllegalArgumentException("Null charset name");
        }
        Charset cs = StandardCharsetTable.find(charsetName);
        if (cs == null) {
            checkName(charsetName);
        }
        return cs;
    }

    public static boolean isSupported(String charsetName) {
        return lookup(charsetName) != null;
    }

    public static Charset forName(String charsetName) {
        Charset cs = lookup(charsetName);
        if (cs == null) {
            throw new UnsupportedCharsetException(charsetName);
        }
        return cs;
    }

    public static SortedMap<String, Charset> availableCharsets() {
        TreeMap<String, Charset> m = new TreeMap<String, Charset>(String.CASE_INSENSITIVE_ORDER);
        for (Charset cs : StandardCharsetTable.all()) {
            m.put(cs.name(), cs);
        }
        return Collections.unmodifiableSortedMap(m);
    }

    /** The charset the property file.encoding names, UTF-8 when it names none this VM has. */
    public static Charset defaultCharset() {
        Charset cs = defaultCharset;
        if (cs == null) {
            String name = System.getProperty("file.encoding");
            try {
                cs = name == null ? null : lookup(name);
            } catch (IllegalCharsetNameException e) {
                cs = null;
            }
            if (cs == null) {
                cs = StandardCharsets.UTF_8;
            }
            defaultCharset = cs;
        }
        return cs;
    }

    public final String name() {
        return name;
    }

    public final Set<String> aliases() {
        if (aliasSet == null) {
            HashSet<String> s = new HashSet<String>();
            Collections.addAll(s, aliases);
            aliasSet = Collections.unmodifiableSet(s);
        }
        return aliasSet;
    }

    public String displayName() {
        return name;
    }

    /** The canonical name: charsets have no localized names here. */
    public String displayName(Locale locale) {
        return name;
    }

    public final boolean isRegistered() {
        return !name.startsWith("X-") && !name.startsWith("x-");
    }

    public abstract boolean contains(Charset cs);

    public abstract CharsetDecoder newDecoder();

    public abstract CharsetEncoder newEncoder();

    public boolean canEncode() {
        return true;
    }

    /** Decodes with malformed and unmappable input replaced. */
    public final CharBuffer decode(ByteBuffer bb) {
        try {
            return newDecoder().onMalformedInput(CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(CodingErrorAction.REPLACE).decode(bb);
        } catch (CharacterCodingException x) {
            throw new Error(x);
        }
    }

    /** Encodes with malformed and unmappable input replaced. */
    public final ByteBuffer encode(CharBuffer cb) {
        try {
            return newEncoder().onMalformedInput(CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(CodingErrorAction.REPLACE).encode(cb);
        } catch (CharacterCodingException x) {
            throw new Error(x);
        }
    }

    public final ByteBuffer encode(String str) {
        return encode(CharBuffer.wrap(str));
    }

    public final int compareTo(Charset that) {
        return name().compareToIgnoreCase(that.name());
    }

    public final int hashCode() {
        return name().hashCode();
    }

    public final boolean equals(Object ob) {
        if (this == ob) {
            return true;
        }
        return ob instanceof Charset && name.equals(((Charset) ob).name());
    }

    public final String toString() {
        return name();
    }
}
