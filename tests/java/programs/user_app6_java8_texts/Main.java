/**
 * Texts that changed after Java 8, pinned with Java 8's: the messages of parsing a number that is not
 * one in a radix other than 10 name no radix.
 */
public class Main {
    interface Parse {
        Object run(String s, int radix);
    }

    static void show(String what, Parse p, String s, int radix) {
        try {
            System.out.println(what + "(\"" + s + "\", " + radix + ") = " + p.run(s, radix));
        } catch (NumberFormatException e) {
            System.out.println(what + "(\"" + s + "\", " + radix + ") " + e.getMessage());
        }
    }

    public static void main(String[] args) {
        Parse parseInt = new Parse() {
            public Object run(String s, int radix) {
                return Integer.parseInt(s, radix);
            }
        };
        Parse parseLong = new Parse() {
            public Object run(String s, int radix) {
                return Long.parseLong(s, radix);
            }
        };
        Parse valueOf = new Parse() {
            public Object run(String s, int radix) {
                return Integer.valueOf(s, radix);
            }
        };
        Parse unsigned = new Parse() {
            public Object run(String s, int radix) {
                return Integer.parseUnsignedInt(s, radix);
            }
        };
        Parse unsignedLong = new Parse() {
            public Object run(String s, int radix) {
                return Long.parseUnsignedLong(s, radix);
            }
        };
        String[][] cases = {{"zz", "16"}, {"", "16"}, {"-", "2"}, {"+", "8"}, {"80000000", "16"}, {"12", "2"}, {"-80000000", "16"},
            {"9", "8"}, {"1z", "36"}, {"x", "10"}};
        for (String[] c : cases) {
            int radix = Integer.parseInt(c[1]);
            show("parseInt", parseInt, c[0], radix);
            show("parseLong", parseLong, c[0], radix);
            show("valueOf", valueOf, c[0], radix);
            show("parseUnsignedInt", unsigned, c[0], radix);
            show("parseUnsignedLong", unsignedLong, c[0], radix);
        }
    }
}
