import java.text.Normalizer;

// Unicode normalization: the four forms of precomposed and combining sequences, singletons,
// excluded compositions, Hangul, compatibility characters, canonical ordering of marks, and
// isNormalized; written as code points so that the output is plain ASCII.
public class Main {
    static String hex(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length();) {
            int cp = s.codePointAt(i);
            i += Character.charCount(cp);
            sb.append(sb.length() == 0 ? "" : " ").append(Integer.toHexString(cp));
        }
        return "[" + sb + "]";
    }

    public static void main(String[] args) {
        String[] inputs = {
            "", "plain ASCII", "\u00e9", "e\u0301", "\u00c5", "\u212b", "A\u030a", "\ufb01", "\u2460",
            "d\u0307\u0323", "\u1e0b\u0323", "\u1e9b\u0323", "\ud55c\uad6d\uc5b4", "\u1100\u1161\u11a8",
            "\uac00\u11a8", "\u01c4", "x\u00b2", "\uff76", "\u0958", "\u0915\u093c", "a\u0328\u0301",
            "a\u0301\u0328", "\ud835\udc00", "\u0344", "\u0f73", "\u2126", "\u00f4\u0323", "o\u0323\u0302",
            "\u1e69", "s\u0307\u0323", "\u0041\u0300\u0300\u0323", "\u03d3", "\u2002", "\u3300", "\ufdfa",
            "\u0301abc", "\u00c7\u0301", "\u00e0\u0316", "\ud834\udd5e", "\u05b8\u05b9\u05b1\u0591\u05c3\u05b0",
        };
        for (String s : inputs) {
            StringBuilder sb = new StringBuilder(hex(s));
            for (Normalizer.Form f : Normalizer.Form.values()) {
                String n = Normalizer.normalize(s, f);
                sb.append(' ').append(f).append(hex(n)).append(Normalizer.isNormalized(s, f) ? "=" : "");
            }
            System.out.println(sb);
        }
        StringBuilder builder = new StringBuilder("Cafe\u0301 na\u0131\u0308ve");
        System.out.println("from a StringBuilder: " + hex(Normalizer.normalize(builder, Normalizer.Form.NFC)));
        System.out.println("forms: " + java.util.Arrays.toString(Normalizer.Form.values()) + " "
            + Normalizer.Form.valueOf("NFKC").ordinal());
        try {
            Normalizer.normalize(null, Normalizer.Form.NFC);
        } catch (NullPointerException e) {
            System.out.println("null text: NullPointerException");
        }
        try {
            Normalizer.isNormalized("a", null);
        } catch (NullPointerException e) {
            System.out.println("null form: NullPointerException");
        }
    }
}
