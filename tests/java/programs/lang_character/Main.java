import java.util.Locale;

/** String case mapping with special casing, and the named lookups of Character (blocks, scripts, names). */
public class Main {
    static String hex(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            sb.append(i == 0 ? "" : " ").append(Integer.toHexString(s.charAt(i)));
        }
        return sb.toString();
    }

    public static void main(String[] args) {
        String[] texts = {
            "stra\u00dfe", "\ufb00\ufb01\ufb02\ufb03\ufb04\ufb05\ufb06", "\u0149", "\u01f0", "\u0390\u03b0",
            "\u1f80\u1fb3\u1fbc\u1ff3", "\u0587", "\u1e96\u1e97\u1e98\u1e99\u1e9a",
            "\u039f\u0394\u03a5\u03a3\u03a3\u0395\u03a5\u03a3", "\u03a3", "A\u03a3", "A\u03a3B", "A\u03a3 B",
            "A\u0301\u03a3", "A\u03a3\u0301", "A\u03a3\u0301b", "A'\u03a3", "A.\u03a3", "\u03a3A", "A\u03a3.",
            "I", "i", "\u0130", "\u0131", "I\u0307", "I\u0316\u0307", "I\u0301\u0307", "\u0130\u0307",
            "iI\u00cc\u00cd\u0128J\u012e", "I\u0300", "J\u0301", "\u012e\u0303", "I\u0316\u0301",
            "i\u0307", "j\u0316\u0307", "i\u0301\u0307", "\u00ec\u0307",
            "\ud801\udc00\ud801\udc28", "\ud835\udc00", "Hello World", "\u01c4\u01c5\u01c6\u01c7",
            "\u00b5\u00ff\u017f\u1e9e", "\u0345\u03c2\u03d0\u03f5",
        };
        Locale[] locales = {Locale.ROOT, Locale.ENGLISH, new Locale("tr"), new Locale("az"), new Locale("lt"),
                            new Locale("el")};
        for (String t : texts) {
            for (Locale l : locales) {
                System.out.println("[" + l + "] " + hex(t) + " -> lower " + hex(t.toLowerCase(l))
                                   + " | upper " + hex(t.toUpperCase(l)));
            }
        }
        // Digit values around the Latin range and of other scripts' digits, in every radix class.
        int[] radixes = {-1, 0, 1, 2, 8, 10, 11, 16, 35, 36, 37};
        int[] others = {0x660, 0x669, 0x6f4, 0x966, 0xff10, 0xff19, 0xff21, 0xff3a, 0xff41, 0xff5a, 0x1d7ce,
                        0x1d7ff, 0x2160, 0xb2, 0xbd, 0x10ffff, 0x110000, Integer.MIN_VALUE};
        for (int radix : radixes) {
            StringBuilder sb = new StringBuilder("digit radix " + radix + ":");
            for (int cp = -2; cp < 130; cp++) {
                sb.append(' ').append(Character.digit(cp, radix));
                if (cp >= 0 && cp <= 0xffff) {
                    sb.append(Character.digit((char) cp, radix) == Character.digit(cp, radix) ? "" : "!");
                }
            }
            for (int cp : others) {
                sb.append(' ').append(Integer.toHexString(cp)).append('=').append(Character.digit(cp, radix));
            }
            System.out.println(sb);
        }
        Locale saved = Locale.getDefault();
        Locale.setDefault(new Locale("tr", "TR"));
        System.out.println("default tr: " + "TITLE".toLowerCase() + " " + "title".toUpperCase());
        Locale.setDefault(saved);
        String plain = "already lower";
        System.out.println("unchanged is same: " + (plain.toLowerCase(Locale.ROOT) == plain) + " "
                           + ("UP".toUpperCase(Locale.ROOT) == "UP"));

        String[] blockNames = {
            "Basic Latin", "BasicLatin", "BASIC_LATIN", "basic_latin", "Latin-1 Supplement", "Latin-1Supplement",
            "Latin 1 Supplement", "Greek", "Greek and Coptic", "GreekandCoptic", "Cyrillic Supplement",
            "CyrillicSupplementary", "Combining Marks for Symbols", "CombiningDiacriticalMarksforSymbols",
            "SURROGATES_AREA", "High Surrogates", "Miscellaneous Mathematical Symbols-A",
            "MISCELLANEOUS_MATHEMATICAL_SYMBOLS_A", "Phags-pa", "NKo", "Supplementary Private Use Area-B",
            "Miao", "Sharada", "Arabic Extended-A", "Sundanese Supplement", "Mahjong Tiles", "Nonexistent",
            "",
        };
        for (String n : blockNames) {
            try {
                System.out.println("block " + n + " -> " + Character.UnicodeBlock.forName(n));
            } catch (IllegalArgumentException e) {
                System.out.println("block " + n + " -> IllegalArgumentException");
            }
        }
        try {
            Character.UnicodeBlock.forName(null);
        } catch (NullPointerException e) {
            System.out.println("block null -> NullPointerException");
        }
        int[] cps = {0, 0x41, 0x3c0, 0x4e00, 0xac00, 0xd800, 0xdc00, 0xe000, 0xfffd, 0xffff, 0x1f600, 0x1d11e,
                     0x20000, 0xe0001, 0xf0000, 0x10ffff};
        for (int cp : cps) {
            System.out.println(Integer.toHexString(cp) + " block " + Character.UnicodeBlock.of(cp)
                               + " script " + Character.UnicodeScript.of(cp) + " name " + Character.getName(cp));
        }
        for (int bad : new int[] {-1, 0x110000}) {
            try {
                Character.UnicodeBlock.of(bad);
            } catch (IllegalArgumentException e) {
                System.out.println("of " + bad + " -> IllegalArgumentException");
            }
            try {
                Character.getName(bad);
            } catch (IllegalArgumentException e) {
                System.out.println("getName " + bad + " -> IllegalArgumentException");
            }
            System.out.println("properties of " + bad + ": " + Character.getType(bad) + " "
                               + Character.getDirectionality(bad) + " " + Character.toUpperCase(bad) + " "
                               + Character.digit(bad, 10) + " " + Character.getNumericValue(bad) + " "
                               + Character.isLetter(bad) + " " + Character.isDefined(bad));
        }
        String[] scriptNames = {"Latin", "latn", "LATN", "Zyyy", "Zinh", "Hrkt", "Zzzz", "OLD_ITALIC", "Ital",
                                "Old Italic", "Qaai", "Nko", "Nkoo", "unknown"};
        for (String n : scriptNames) {
            try {
                System.out.println("script " + n + " -> " + Character.UnicodeScript.forName(n));
            } catch (IllegalArgumentException e) {
                System.out.println("script " + n + " -> " + e.getMessage());
            }
        }
        System.out.println("first scripts " + Character.UnicodeScript.values()[0] + " "
                           + Character.UnicodeScript.values()[1] + " " + Character.UnicodeScript.HAN.ordinal()
                           + " " + Character.UnicodeScript.INHERITED.ordinal());
        System.out.println("block equality " + (Character.UnicodeBlock.of('a') == Character.UnicodeBlock.BASIC_LATIN)
                           + " " + Character.UnicodeBlock.GREEK.equals(Character.UnicodeBlock.forName("Greek and Coptic")));
        char[] pair = Character.toChars(0x1f600);
        System.out.println("code points " + Character.codePointCount("a\ud83d\ude00b", 0, 4) + " "
                           + Character.offsetByCodePoints("a\ud83d\ude00b", 0, 2) + " "
                           + Integer.toHexString(Character.codePointBefore(pair, 2)) + " "
                           + Character.toChars(0x10400, new char[3], 1) + " "
                           + Character.offsetByCodePoints(new char[] {'a', pair[0], pair[1], 'b'}, 0, 4, 4, -2));
    }
}
