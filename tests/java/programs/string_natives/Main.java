// String natives and the String methods built on them: equality, order and hash codes with
// characters above U+7FFF, search, interning, and the methods that make new strings.
public class Main {
    static String show(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x20 || c > 0x7e) {
                b.append("\\u").append(Integer.toHexString(c));
            } else {
                b.append(c);
            }
        }
        return b.toString();
    }

    public static void main(String[] args) throws Exception {
        String[] samples = {"", "a", "Aa", "BB", "hello", "\uffff", "\u8000\uffff", "odd length!",
                            "The quick brown fox jumps over the lazy dog", "0123456789abcdefghij"};
        for (String s : samples) {
            System.out.println("hash [" + show(s) + "] " + s.hashCode() + " " + s.hashCode() + " length " + s.length());
        }
        String built = new String(new char[] {'h', 'e', 'l', 'l', 'o'});
        System.out.println("equals: " + "hello".equals(built) + " " + "hello".equals("hellO") + " "
                + "hello".equals("hell") + " " + "hello".equals(null) + " " + "hello".equals(new StringBuilder("hello"))
                + " " + "".equals(new String()));
        String[][] pairs = {{"a", "ab"}, {"b", "a"}, {"\uffff", "a"}, {"abc", "abc"}, {"", "xyz"}, {"\u8000", "\u7fff"}};
        for (String[] p : pairs) {
            System.out.println("compareTo [" + show(p[0]) + "] [" + show(p[1]) + "] " + p[0].compareTo(p[1]));
        }
        try {
            "abc".compareTo(null);
        } catch (NullPointerException e) {
            System.out.println("compareTo null: NullPointerException");
        }
        String hay = "abracadabra";
        System.out.println("indexOf: " + hay.indexOf("abra") + " " + hay.indexOf("abra", 1) + " " + hay.indexOf("")
                + " " + hay.indexOf("", -5) + " " + hay.indexOf("", 20) + " " + hay.indexOf("abracadabrax") + " "
                + hay.indexOf('c') + " " + hay.indexOf("ra", 10) + " " + hay.lastIndexOf("abra") + " "
                + hay.lastIndexOf('a', 5) + " " + hay.contains("cad"));
        try {
            hay.charAt(11);
        } catch (StringIndexOutOfBoundsException e) {
            System.out.println("charAt(11): StringIndexOutOfBoundsException");
        }
        try {
            hay.charAt(-1);
        } catch (StringIndexOutOfBoundsException e) {
            System.out.println("charAt(-1): StringIndexOutOfBoundsException");
        }
        String made = new StringBuilder("inter").append("ned").toString();
        System.out.println("intern: " + (made != "interned") + " " + (made.intern() == "interned"));
        String fresh = new StringBuilder("never").append("-seen").toString();
        System.out.println("intern new: " + (fresh.intern() == fresh) + " " + (new String(fresh).intern() == fresh));
        System.out.println("substring: " + hay.substring(4) + " " + hay.substring(4, 7) + " "
                + (hay.substring(0) == hay) + " [" + hay.substring(5, 5) + "]");
        System.out.println("concat: " + "abc".concat("def") + " " + "x".concat("") + " " + "".concat("y"));
        System.out.println("replace: " + hay.replace('a', 'o') + " " + hay.replace("abra", "X"));
        System.out.println("case: " + "Hello World 123".toUpperCase() + " " + "Hello World 123".toLowerCase() + " "
                + show("\u00c0\u00e9".toUpperCase()) + " " + show("\u00c0\u00e9".toLowerCase()));
        System.out.println("trim: [" + "  \t padded \n ".trim() + "] [" + "   ".trim() + "]");
        System.out.println("starts/ends: " + hay.startsWith("abr") + " " + hay.startsWith("bra", 1) + " "
                + hay.endsWith("abra") + " " + hay.endsWith("x") + " " + hay.startsWith(""));
        String[] parts = "a,b,,c,,".split(",");
        System.out.println("split: " + parts.length + " " + String.join("|", parts));
        System.out.println("valueOf: " + String.valueOf(42) + " " + String.valueOf(-7L) + " " + String.valueOf(true)
                + " " + String.valueOf('c') + " " + String.valueOf((Object) null) + " "
                + String.valueOf(new char[] {'o', 'k'}));
        char[] chars = "chars".toCharArray();
        chars[0] = 'C';
        System.out.println("toCharArray: " + new String(chars) + " " + chars.length);
        byte[] utf8 = "\u00e9\u20ac\ud83d\ude00a".getBytes("UTF-8");
        StringBuilder hex = new StringBuilder();
        for (byte b : utf8) {
            hex.append(Integer.toHexString(b & 0xff)).append(' ');
        }
        System.out.println("utf-8: " + hex.toString().trim());
        String decoded = new String(utf8, "UTF-8");
        System.out.println("decoded: " + show(decoded) + " " + decoded.length());
        byte[] ascii = "ascii \u00e9".getBytes("US-ASCII");
        System.out.println("ascii: " + new String(ascii, "US-ASCII"));
        System.out.println("equalsIgnoreCase: " + "HeLLo".equalsIgnoreCase("hello") + " "
                + "abc".compareToIgnoreCase("ABD"));
    }
}
