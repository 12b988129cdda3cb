/** switch on strings, enums (with bodies and fields) and integers (dense and sparse tables). */
public class Main {
    enum Color { RED, GREEN, BLUE }

    enum Planet {
        MERCURY(3.303e+23, 2.4397e6), EARTH(5.976e+24, 6.37814e6), JUPITER(1.9e+27, 7.1492e7);

        private final double mass;
        private final double radius;

        Planet(double mass, double radius) {
            this.mass = mass;
            this.radius = radius;
        }

        double surfaceGravity() {
            return 6.67300E-11 * mass / (radius * radius);
        }
    }

    enum Op {
        ADD("+") {
            int apply(int a, int b) {
                return a + b;
            }
        },
        MUL("*") {
            int apply(int a, int b) {
                return a * b;
            }
        };

        final String symbol;

        Op(String symbol) {
            this.symbol = symbol;
        }

        abstract int apply(int a, int b);
    }

    static String ofString(String s) {
        switch (s) {
            case "apple":
                return "fruit";
            case "carrot":
            case "potato":
                return "vegetable";
            case "Aa":
                return "Aa";
            case "BB":                    // same hash code as "Aa"
                return "BB";
            case "":
                return "empty";
            default:
                return "unknown";
        }
    }

    static String ofColor(Color c) {
        switch (c) {
            case RED:
                return "warm";
            case BLUE:
                return "cold";
            default:
                return "neutral";
        }
    }

    static String dense(int i) {
        switch (i) {
            case 0: return "zero";
            case 1: return "one";
            case 2: return "two";
            case 3: return "three";
            case 4: return "four";
            case 5: return "five";
            default: return "many";
        }
    }

    static String sparse(int i) {
        switch (i) {
            case -1000000: return "minus million";
            case -1: return "minus one";
            case 10: return "ten";
            case 1000: return "thousand";
            case Integer.MAX_VALUE: return "max";
            case Integer.MIN_VALUE: return "min";
            default: return "other";
        }
    }

    static int fallThrough(int i) {
        int r = 0;
        switch (i) {
            case 1:
                r += 1;
            case 2:
                r += 10;
                break;
            case 3:
                r += 100;
            default:
                r += 1000;
        }
        return r;
    }

    static String ofChar(char c) {
        switch (c) {
            case 'a': case 'e': case 'i': case 'o': case 'u':
                return "vowel";
            case '\u00e9':
                return "e-acute";
            default:
                return Character.isLetter(c) ? "consonant" : "other";
        }
    }

    public static void main(String[] args) {
        String[] words = { "apple", "carrot", "potato", "Aa", "BB", "", "pear" };
        StringBuilder sb = new StringBuilder("string switch:");
        for (String w : words) {
            sb.append(' ').append(w).append('=').append(ofString(w));
        }
        System.out.println(sb);
        try {
            ofString(null);
            System.out.println("string switch on null: no exception");
        } catch (NullPointerException e) {
            System.out.println("string switch on null: NullPointerException");
        }
        sb = new StringBuilder("enum switch:");
        for (Color c : Color.values()) {
            sb.append(' ').append(c).append('=').append(ofColor(c)).append('/').append(c.ordinal()).append('/').append(c.name());
        }
        System.out.println(sb);
        System.out.println("enum valueOf: " + Color.valueOf("GREEN") + " " + (Color.valueOf("BLUE") == Color.BLUE) + " compareTo " + Color.RED.compareTo(Color.BLUE) + " declaring " + Color.RED.getDeclaringClass().getSimpleName());
        try {
            Color.valueOf("PURPLE");
            System.out.println("enum valueOf unknown: no exception");
        } catch (IllegalArgumentException e) {
            System.out.println("enum valueOf unknown: " + e.getMessage());
        }
        for (Planet p : Planet.values()) {
            System.out.println("planet " + p + " gravity " + (Math.round(p.surfaceGravity() * 100) / 100.0));
        }
        for (Op op : Op.values()) {
            System.out.println("op " + op + " " + op.symbol + " " + op.apply(6, 7) + " class is enum body " + (op.getClass() != Op.class) + " declaring " + op.getDeclaringClass().getSimpleName());
        }
        Color[] values = Color.values();
        values[0] = null;                          // values() hands out a copy
        System.out.println("values copy: " + Color.values()[0] + " " + Color.values().length);
        sb = new StringBuilder("int switch:");
        for (int i = -1; i <= 6; i++) {
            sb.append(' ').append(dense(i));
        }
        int[] probes = { -1000000, -1, 10, 1000, Integer.MAX_VALUE, Integer.MIN_VALUE, 0, 11 };
        for (int p : probes) {
            sb.append(" | ").append(sparse(p));
        }
        System.out.println(sb);
        System.out.println("fall through: " + fallThrough(1) + " " + fallThrough(2) + " " + fallThrough(3) + " " + fallThrough(4));
        System.out.println("char switch: " + ofChar('a') + " " + ofChar('z') + " " + ofChar('\u00e9') + " " + ofChar('7'));
        java.util.Map<Color, Integer> counts = new java.util.HashMap<Color, Integer>();
        for (Color c : Color.values()) {
            counts.put(c, c.name().length());
        }
        System.out.println("enum keys: " + counts.get(Color.GREEN) + " " + counts.size());
    }
}
