import java.util.function.DoubleBinaryOperator;
import java.util.function.Function;

// Constant loads and interface calls give the same results on their first execution and on every
// later one (an interpreter may rewrite or shortcut an instruction once it has run it).
public class Main {
    static long bits(float f) {
        return Float.floatToRawIntBits(f) & 0xffffffffL;
    }

    static long bits(double d) {
        return Double.doubleToRawLongBits(d);
    }

    // One load of each kind of constant javac gives ldc or ldc2_w.
    static long constants() {
        long h = 17;
        int[] ints = { 65535, -40000, 2147483647, -2147483648, 123456789 };
        for (int v : ints) h = h * 31 + v;
        float[] floats = { 1.1f, -0.0f, Float.NaN, Float.MIN_VALUE, 3.4028235e38f, Float.NEGATIVE_INFINITY };
        for (float v : floats) h = h * 31 + bits(v);
        long[] longs = { 6364136223846793005L, Long.MIN_VALUE, 1442695040888963407L, -2L };
        for (long v : longs) h = h * 31 + v;
        double[] doubles = { 0.1, -0.0, Double.NaN, Double.MIN_VALUE, 1e300, Double.POSITIVE_INFINITY };
        for (double v : doubles) h = h * 31 + bits(v);
        h = h * 31 + "constant".hashCode();
        h = h * 31 + Main.class.getName().hashCode();
        return h;
    }

    // Enough constants that the later ones are loaded by ldc_w.
    static int manyInts() {
        int s = 0;
        s = s * 31 + 100000;
        s = s * 31 + 107919;
        s = s * 31 + 115838;
        s = s * 31 + 123757;
        s = s * 31 + 131676;
        s = s * 31 + 139595;
        s = s * 31 + 147514;
        s = s * 31 + 155433;
        s = s * 31 + 163352;
        s = s * 31 + 171271;
        s = s * 31 + 179190;
        s = s * 31 + 187109;
        s = s * 31 + 195028;
        s = s * 31 + 202947;
        s = s * 31 + 210866;
        s = s * 31 + 218785;
        s = s * 31 + 226704;
        s = s * 31 + 234623;
        s = s * 31 + 242542;
        s = s * 31 + 250461;
        s = s * 31 + 258380;
        s = s * 31 + 266299;
        s = s * 31 + 274218;
        s = s * 31 + 282137;
        s = s * 31 + 290056;
        s = s * 31 + 297975;
        s = s * 31 + 305894;
        s = s * 31 + 313813;
        s = s * 31 + 321732;
        s = s * 31 + 329651;
        s = s * 31 + 337570;
        s = s * 31 + 345489;
        s = s * 31 + 353408;
        s = s * 31 + 361327;
        s = s * 31 + 369246;
        s = s * 31 + 377165;
        s = s * 31 + 385084;
        s = s * 31 + 393003;
        s = s * 31 + 400922;
        s = s * 31 + 408841;
        s = s * 31 + 416760;
        s = s * 31 + 424679;
        s = s * 31 + 432598;
        s = s * 31 + 440517;
        s = s * 31 + 448436;
        s = s * 31 + 456355;
        s = s * 31 + 464274;
        s = s * 31 + 472193;
        s = s * 31 + 480112;
        s = s * 31 + 488031;
        s = s * 31 + 495950;
        s = s * 31 + 503869;
        s = s * 31 + 511788;
        s = s * 31 + 519707;
        s = s * 31 + 527626;
        s = s * 31 + 535545;
        s = s * 31 + 543464;
        s = s * 31 + 551383;
        s = s * 31 + 559302;
        s = s * 31 + 567221;
        s = s * 31 + 575140;
        s = s * 31 + 583059;
        s = s * 31 + 590978;
        s = s * 31 + 598897;
        s = s * 31 + 606816;
        s = s * 31 + 614735;
        s = s * 31 + 622654;
        s = s * 31 + 630573;
        s = s * 31 + 638492;
        s = s * 31 + 646411;
        s = s * 31 + 654330;
        s = s * 31 + 662249;
        s = s * 31 + 670168;
        s = s * 31 + 678087;
        s = s * 31 + 686006;
        s = s * 31 + 693925;
        s = s * 31 + 701844;
        s = s * 31 + 709763;
        s = s * 31 + 717682;
        s = s * 31 + 725601;
        s = s * 31 + 733520;
        s = s * 31 + 741439;
        s = s * 31 + 749358;
        s = s * 31 + 757277;
        s = s * 31 + 765196;
        s = s * 31 + 773115;
        s = s * 31 + 781034;
        s = s * 31 + 788953;
        s = s * 31 + 796872;
        s = s * 31 + 804791;
        s = s * 31 + 812710;
        s = s * 31 + 820629;
        s = s * 31 + 828548;
        s = s * 31 + 836467;
        s = s * 31 + 844386;
        s = s * 31 + 852305;
        s = s * 31 + 860224;
        s = s * 31 + 868143;
        s = s * 31 + 876062;
        s = s * 31 + 883981;
        s = s * 31 + 891900;
        s = s * 31 + 899819;
        s = s * 31 + 907738;
        s = s * 31 + 915657;
        s = s * 31 + 923576;
        s = s * 31 + 931495;
        s = s * 31 + 939414;
        s = s * 31 + 947333;
        s = s * 31 + 955252;
        s = s * 31 + 963171;
        s = s * 31 + 971090;
        s = s * 31 + 979009;
        s = s * 31 + 986928;
        s = s * 31 + 994847;
        s = s * 31 + 1002766;
        s = s * 31 + 1010685;
        s = s * 31 + 1018604;
        s = s * 31 + 1026523;
        s = s * 31 + 1034442;
        s = s * 31 + 1042361;
        s = s * 31 + 1050280;
        s = s * 31 + 1058199;
        s = s * 31 + 1066118;
        s = s * 31 + 1074037;
        s = s * 31 + 1081956;
        s = s * 31 + 1089875;
        s = s * 31 + 1097794;
        s = s * 31 + 1105713;
        s = s * 31 + 1113632;
        s = s * 31 + 1121551;
        s = s * 31 + 1129470;
        s = s * 31 + 1137389;
        s = s * 31 + 1145308;
        s = s * 31 + 1153227;
        s = s * 31 + 1161146;
        s = s * 31 + 1169065;
        s = s * 31 + 1176984;
        s = s * 31 + 1184903;
        s = s * 31 + 1192822;
        s = s * 31 + 1200741;
        s = s * 31 + 1208660;
        s = s * 31 + 1216579;
        s = s * 31 + 1224498;
        s = s * 31 + 1232417;
        s = s * 31 + 1240336;
        s = s * 31 + 1248255;
        s = s * 31 + 1256174;
        s = s * 31 + 1264093;
        s = s * 31 + 1272012;
        s = s * 31 + 1279931;
        return s;
    }

    static float manyFloats() {
        float f = 0;
        f = f * 0.5f + 40000.25f;
        f = f * 0.5f + 40003.25f;
        f = f * 0.5f + 40006.25f;
        f = f * 0.5f + 40009.25f;
        f = f * 0.5f + 40012.25f;
        f = f * 0.5f + 40015.25f;
        f = f * 0.5f + 40018.25f;
        f = f * 0.5f + 40021.25f;
        f = f * 0.5f + 40024.25f;
        f = f * 0.5f + 40027.25f;
        f = f * 0.5f + 40030.25f;
        f = f * 0.5f + 40033.25f;
        f = f * 0.5f + 40036.25f;
        f = f * 0.5f + 40039.25f;
        f = f * 0.5f + 40042.25f;
        f = f * 0.5f + 40045.25f;
        f = f * 0.5f + 40048.25f;
        f = f * 0.5f + 40051.25f;
        f = f * 0.5f + 40054.25f;
        f = f * 0.5f + 40057.25f;
        f = f * 0.5f + 40060.25f;
        f = f * 0.5f + 40063.25f;
        f = f * 0.5f + 40066.25f;
        f = f * 0.5f + 40069.25f;
        f = f * 0.5f + 40072.25f;
        f = f * 0.5f + 40075.25f;
        f = f * 0.5f + 40078.25f;
        f = f * 0.5f + 40081.25f;
        f = f * 0.5f + 40084.25f;
        f = f * 0.5f + 40087.25f;
        f = f * 0.5f + 40090.25f;
        f = f * 0.5f + 40093.25f;
        f = f * 0.5f + 40096.25f;
        f = f * 0.5f + 40099.25f;
        f = f * 0.5f + 40102.25f;
        f = f * 0.5f + 40105.25f;
        f = f * 0.5f + 40108.25f;
        f = f * 0.5f + 40111.25f;
        f = f * 0.5f + 40114.25f;
        f = f * 0.5f + 40117.25f;
        f = f * 0.5f + 40120.25f;
        f = f * 0.5f + 40123.25f;
        f = f * 0.5f + 40126.25f;
        f = f * 0.5f + 40129.25f;
        f = f * 0.5f + 40132.25f;
        f = f * 0.5f + 40135.25f;
        f = f * 0.5f + 40138.25f;
        f = f * 0.5f + 40141.25f;
        f = f * 0.5f + 40144.25f;
        f = f * 0.5f + 40147.25f;
        f = f * 0.5f + 40150.25f;
        f = f * 0.5f + 40153.25f;
        f = f * 0.5f + 40156.25f;
        f = f * 0.5f + 40159.25f;
        f = f * 0.5f + 40162.25f;
        f = f * 0.5f + 40165.25f;
        f = f * 0.5f + 40168.25f;
        f = f * 0.5f + 40171.25f;
        f = f * 0.5f + 40174.25f;
        f = f * 0.5f + 40177.25f;
        f = f * 0.5f + 40180.25f;
        f = f * 0.5f + 40183.25f;
        f = f * 0.5f + 40186.25f;
        f = f * 0.5f + 40189.25f;
        f = f * 0.5f + 40192.25f;
        f = f * 0.5f + 40195.25f;
        f = f * 0.5f + 40198.25f;
        f = f * 0.5f + 40201.25f;
        f = f * 0.5f + 40204.25f;
        f = f * 0.5f + 40207.25f;
        f = f * 0.5f + 40210.25f;
        f = f * 0.5f + 40213.25f;
        f = f * 0.5f + 40216.25f;
        f = f * 0.5f + 40219.25f;
        f = f * 0.5f + 40222.25f;
        f = f * 0.5f + 40225.25f;
        f = f * 0.5f + 40228.25f;
        f = f * 0.5f + 40231.25f;
        f = f * 0.5f + 40234.25f;
        f = f * 0.5f + 40237.25f;
        f = f * 0.5f + 40240.25f;
        f = f * 0.5f + 40243.25f;
        f = f * 0.5f + 40246.25f;
        f = f * 0.5f + 40249.25f;
        f = f * 0.5f + 40252.25f;
        f = f * 0.5f + 40255.25f;
        f = f * 0.5f + 40258.25f;
        f = f * 0.5f + 40261.25f;
        f = f * 0.5f + 40264.25f;
        f = f * 0.5f + 40267.25f;
        f = f * 0.5f + 40270.25f;
        f = f * 0.5f + 40273.25f;
        f = f * 0.5f + 40276.25f;
        f = f * 0.5f + 40279.25f;
        f = f * 0.5f + 40282.25f;
        f = f * 0.5f + 40285.25f;
        f = f * 0.5f + 40288.25f;
        f = f * 0.5f + 40291.25f;
        f = f * 0.5f + 40294.25f;
        f = f * 0.5f + 40297.25f;
        f = f * 0.5f + 40300.25f;
        f = f * 0.5f + 40303.25f;
        f = f * 0.5f + 40306.25f;
        f = f * 0.5f + 40309.25f;
        f = f * 0.5f + 40312.25f;
        f = f * 0.5f + 40315.25f;
        f = f * 0.5f + 40318.25f;
        f = f * 0.5f + 40321.25f;
        f = f * 0.5f + 40324.25f;
        f = f * 0.5f + 40327.25f;
        f = f * 0.5f + 40330.25f;
        f = f * 0.5f + 40333.25f;
        f = f * 0.5f + 40336.25f;
        f = f * 0.5f + 40339.25f;
        f = f * 0.5f + 40342.25f;
        f = f * 0.5f + 40345.25f;
        f = f * 0.5f + 40348.25f;
        f = f * 0.5f + 40351.25f;
        f = f * 0.5f + 40354.25f;
        f = f * 0.5f + 40357.25f;
        return f;
    }

    static String lateString() {
        return "after many constants";
    }

    interface Mixed {
        long combine(int a, long b, double c, Object d, float e);
    }

    static final class Plain implements Mixed {
        public long combine(int a, long b, double c, Object d, float e) {
            return a - b + (long) c - String.valueOf(d).length() - (long) e;
        }
    }

    static final class Late {
        static final String PREFIX = String.valueOf(new StringBuilder("late").append(':'));

        static String describe(Object o) {
            return PREFIX + o;
        }
    }

    interface Pick {
        Object pick(Object a, Object b, int which);
    }

    static void forwarded() {
        Mixed lambda = (a, b, c, d, e) -> a * 1000000L + b * 1000L + (long) c * 10 + d.hashCode() + (long) e;
        Mixed[] sites = { lambda, new Plain() };
        long sum = 0;
        for (int i = 0; i < 3000; i++) {
            Mixed m = sites[(i / 7) & 1];
            sum = sum * 31 + m.combine(i, -3L * i, i * 0.75, (i & 1) == 0 ? "ab" : Integer.valueOf(i), i * 0.5f);
        }
        System.out.println("mixed widths, lambda and class at one site: " + sum);

        DoubleBinaryOperator hyp = (x, y) -> Math.sqrt(x * x + y * y);
        double total = 0;
        for (int i = 0; i < 2000; i++) total += hyp.applyAsDouble(i, i + 1.5);
        System.out.println("double results: " + bits(total));

        Pick pick = (a, b, which) -> which == 0 ? a : which == 1 ? b : null;
        StringBuilder picked = new StringBuilder();
        for (int i = 0; i < 9; i++) picked.append(pick.pick("a" + i, null, i % 3)).append(' ');
        System.out.println("references: " + picked);

        Function<Object, String> late = Late::describe;
        for (int i = 0; i < 3; i++) System.out.println(late.apply(i));

        Pick thrower = (a, b, which) -> a.toString() + b.toString().length() / which;
        int caught = 0;
        for (int i = 0; i < 200; i++) {
            try {
                thrower.pick("x", i % 5 == 0 ? null : "yy", i % 3);
            } catch (NullPointerException e) {
                caught += 1;
            } catch (ArithmeticException e) {
                caught += 1000;
            }
        }
        System.out.println("exceptions from forwarded calls: " + caught);
    }

    static class Empty {
        final long stamp;

        Empty() {
            stamp = 0;
        }

        Empty(long a, Object b, double c) {
            super();
            stamp = a + (long) c;
        }

        void nothing(long a, Object b) {
        }

        static void nothingStatic(int a, long b, Object c, double d) {
        }
    }

    // Calls of methods that do nothing (Object's constructor, empty bodies) keep the operands below
    // their arguments, and a null receiver still throws.
    static void emptyCalls() {
        long sum = 0;
        Object[] kept = new Object[64];
        for (int i = 0; i < 5000; i++) {
            Empty e = new Empty(i, kept, i * 0.5);
            kept[i & 63] = e;
            Empty.nothingStatic(i, -i, e, 1.5);
            e.nothing(i, null);
            sum = sum * 7 + e.stamp + new Empty().stamp + ((Empty) kept[(i + 1) & 63 & (i < 63 ? 0 : 63)]).stamp;
        }
        System.out.println("empty calls: " + sum);
        Empty none = null;
        int thrown = 0;
        for (int i = 0; i < 100; i++) {
            try {
                none.nothing(i, "x");
            } catch (NullPointerException e) {
                thrown++;
            }
            if (i == 50) none = new Empty();
        }
        System.out.println("null receivers: " + thrown);
    }

    public static void main(String[] args) {
        for (int round = 0; round < 4; round++) {
            System.out.println("round " + round + ": " + constants() + " " + manyInts() + " " + bits(manyFloats())
                               + " " + lateString());
        }
        forwarded();
        emptyCalls();
    }
}
