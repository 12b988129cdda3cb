// Calls and returns of every kind: virtual selection through several levels, private, super and
// static calls (a class initialised by its first static call), results of every type, exceptions
// thrown through frames without handlers, synchronized methods, a frame with a deep operand stack,
// and recursion to StackOverflowError with calls working again afterwards.
public class Main {
    static StringBuilder log = new StringBuilder();

    static class A {
        int id(int x) { return x + 1; }
        long wide(long x) { return x * 3; }
        double real(double x) { return x / 2; }
        Object ref(Object o) { return o; }
        float small(float f) { return f + 0.5f; }
        void touch() { log.append('A'); }
        private int secret() { return 100; }
        int callSecret() { return secret(); }
    }

    static class B extends A {
        int id(int x) { return x + 2; }
        long wide(long x) { return super.wide(x) + 1; }
        void touch() { log.append('B'); super.touch(); }
        private int secret() { return 200; }
    }

    static final class C extends B {
        int id(int x) { return super.id(x) * 10; }
        double real(double x) { return -x; }
        Object ref(Object o) { return "C:" + o; }
    }

    static class Late {
        static { log.append("[Late init]"); }
        static int twice(int x) { return 2 * x; }
    }

    static int deep(int v) {
        return (v ^ 299) + ((v ^ 298) + ((v ^ 297) + ((v ^ 296) + ((v ^ 295) + ((v ^ 294) + ((v ^ 293) + ((v ^ 292) + ((v ^ 291) + ((v ^ 290) + ((v ^ 289) + ((v ^ 288) + ((v ^ 287) + ((v ^ 286) + ((v ^ 285) + ((v ^ 284) + ((v ^ 283) + ((v ^ 282) + ((v ^ 281) + ((v ^ 280) + ((v ^ 279) + ((v ^ 278) + ((v ^ 277) + ((v ^ 276) + ((v ^ 275) + ((v ^ 274) + ((v ^ 273) + ((v ^ 272) + ((v ^ 271) + ((v ^ 270) + ((v ^ 269) + ((v ^ 268) + ((v ^ 267) + ((v ^ 266) + ((v ^ 265) + ((v ^ 264) + ((v ^ 263) + ((v ^ 262) + ((v ^ 261) + ((v ^ 260) + ((v ^ 259) + ((v ^ 258) + ((v ^ 257) + ((v ^ 256) + ((v ^ 255) + ((v ^ 254) + ((v ^ 253) + ((v ^ 252) + ((v ^ 251) + ((v ^ 250) + ((v ^ 249) + ((v ^ 248) + ((v ^ 247) + ((v ^ 246) + ((v ^ 245) + ((v ^ 244) + ((v ^ 243) + ((v ^ 242) + ((v ^ 241) + ((v ^ 240) + ((v ^ 239) + ((v ^ 238) + ((v ^ 237) + ((v ^ 236) + ((v ^ 235) + ((v ^ 234) + ((v ^ 233) + ((v ^ 232) + ((v ^ 231) + ((v ^ 230) + ((v ^ 229) + ((v ^ 228) + ((v ^ 227) + ((v ^ 226) + ((v ^ 225) + ((v ^ 224) + ((v ^ 223) + ((v ^ 222) + ((v ^ 221) + ((v ^ 220) + ((v ^ 219) + ((v ^ 218) + ((v ^ 217) + ((v ^ 216) + ((v ^ 215) + ((v ^ 214) + ((v ^ 213) + ((v ^ 212) + ((v ^ 211) + ((v ^ 210) + ((v ^ 209) + ((v ^ 208) + ((v ^ 207) + ((v ^ 206) + ((v ^ 205) + ((v ^ 204) + ((v ^ 203) + ((v ^ 202) + ((v ^ 201) + ((v ^ 200) + ((v ^ 199) + ((v ^ 198) + ((v ^ 197) + ((v ^ 196) + ((v ^ 195) + ((v ^ 194) + ((v ^ 193) + ((v ^ 192) + ((v ^ 191) + ((v ^ 190) + ((v ^ 189) + ((v ^ 188) + ((v ^ 187) + ((v ^ 186) + ((v ^ 185) + ((v ^ 184) + ((v ^ 183) + ((v ^ 182) + ((v ^ 181) + ((v ^ 180) + ((v ^ 179) + ((v ^ 178) + ((v ^ 177) + ((v ^ 176) + ((v ^ 175) + ((v ^ 174) + ((v ^ 173) + ((v ^ 172) + ((v ^ 171) + ((v ^ 170) + ((v ^ 169) + ((v ^ 168) + ((v ^ 167) + ((v ^ 166) + ((v ^ 165) + ((v ^ 164) + ((v ^ 163) + ((v ^ 162) + ((v ^ 161) + ((v ^ 160) + ((v ^ 159) + ((v ^ 158) + ((v ^ 157) + ((v ^ 156) + ((v ^ 155) + ((v ^ 154) + ((v ^ 153) + ((v ^ 152) + ((v ^ 151) + ((v ^ 150) + ((v ^ 149) + ((v ^ 148) + ((v ^ 147) + ((v ^ 146) + ((v ^ 145) + ((v ^ 144) + ((v ^ 143) + ((v ^ 142) + ((v ^ 141) + ((v ^ 140) + ((v ^ 139) + ((v ^ 138) + ((v ^ 137) + ((v ^ 136) + ((v ^ 135) + ((v ^ 134) + ((v ^ 133) + ((v ^ 132) + ((v ^ 131) + ((v ^ 130) + ((v ^ 129) + ((v ^ 128) + ((v ^ 127) + ((v ^ 126) + ((v ^ 125) + ((v ^ 124) + ((v ^ 123) + ((v ^ 122) + ((v ^ 121) + ((v ^ 120) + ((v ^ 119) + ((v ^ 118) + ((v ^ 117) + ((v ^ 116) + ((v ^ 115) + ((v ^ 114) + ((v ^ 113) + ((v ^ 112) + ((v ^ 111) + ((v ^ 110) + ((v ^ 109) + ((v ^ 108) + ((v ^ 107) + ((v ^ 106) + ((v ^ 105) + ((v ^ 104) + ((v ^ 103) + ((v ^ 102) + ((v ^ 101) + ((v ^ 100) + ((v ^ 99) + ((v ^ 98) + ((v ^ 97) + ((v ^ 96) + ((v ^ 95) + ((v ^ 94) + ((v ^ 93) + ((v ^ 92) + ((v ^ 91) + ((v ^ 90) + ((v ^ 89) + ((v ^ 88) + ((v ^ 87) + ((v ^ 86) + ((v ^ 85) + ((v ^ 84) + ((v ^ 83) + ((v ^ 82) + ((v ^ 81) + ((v ^ 80) + ((v ^ 79) + ((v ^ 78) + ((v ^ 77) + ((v ^ 76) + ((v ^ 75) + ((v ^ 74) + ((v ^ 73) + ((v ^ 72) + ((v ^ 71) + ((v ^ 70) + ((v ^ 69) + ((v ^ 68) + ((v ^ 67) + ((v ^ 66) + ((v ^ 65) + ((v ^ 64) + ((v ^ 63) + ((v ^ 62) + ((v ^ 61) + ((v ^ 60) + ((v ^ 59) + ((v ^ 58) + ((v ^ 57) + ((v ^ 56) + ((v ^ 55) + ((v ^ 54) + ((v ^ 53) + ((v ^ 52) + ((v ^ 51) + ((v ^ 50) + ((v ^ 49) + ((v ^ 48) + ((v ^ 47) + ((v ^ 46) + ((v ^ 45) + ((v ^ 44) + ((v ^ 43) + ((v ^ 42) + ((v ^ 41) + ((v ^ 40) + ((v ^ 39) + ((v ^ 38) + ((v ^ 37) + ((v ^ 36) + ((v ^ 35) + ((v ^ 34) + ((v ^ 33) + ((v ^ 32) + ((v ^ 31) + ((v ^ 30) + ((v ^ 29) + ((v ^ 28) + ((v ^ 27) + ((v ^ 26) + ((v ^ 25) + ((v ^ 24) + ((v ^ 23) + ((v ^ 22) + ((v ^ 21) + ((v ^ 20) + ((v ^ 19) + ((v ^ 18) + ((v ^ 17) + ((v ^ 16) + ((v ^ 15) + ((v ^ 14) + ((v ^ 13) + ((v ^ 12) + ((v ^ 11) + ((v ^ 10) + ((v ^ 9) + ((v ^ 8) + ((v ^ 7) + ((v ^ 6) + ((v ^ 5) + ((v ^ 4) + ((v ^ 3) + ((v ^ 2) + ((v ^ 1) + ((v ^ 0) + (v))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))));
    }

    static int depth;

    static int recurse(int n) {
        depth = n;
        return recurse(n + 1) + 1;
    }

    static int thrower(int n) {
        if (n == 0) throw new IllegalStateException("bottom");
        return thrower(n - 1) + 1;
    }

    static int catcher(int n) {
        try {
            return thrower(n);
        } catch (IllegalStateException e) {
            return -n;
        }
    }

    static synchronized long locked(long x) { return x + 7; }

    synchronized String lockedRef(String s) { return s + "!"; }

    static long mix(int a, long b, double c, float d, Object e) {
        return a + b + (long) c + (long) d + (e == null ? 0 : e.hashCode() % 7);
    }

    public static void main(String[] args) {
        A[] objects = { new A(), new B(), new C() };
        long sum = 0;
        for (int i = 0; i < 3000; i++) {
            A a = objects[i % 3];
            sum += a.id(i) + a.wide(i) + (long) a.real(i) + (long) a.small(i) + a.callSecret();
            if (a.ref("x") instanceof String && ((String) a.ref("x")).startsWith("C")) sum++;
        }
        System.out.println("virtual " + sum);
        for (A a : objects) a.touch();
        System.out.println("super " + log);
        log.setLength(0);
        log.append("[before]");
        int t = Late.twice(21);
        System.out.println("static " + t + " " + log);
        System.out.println("mix " + mix(1, 2L, 3.5, 4.5f, "e") + " " + mix(-1, Long.MIN_VALUE, -0.0, Float.NaN, null));
        long d = 0;
        for (int v = 0; v < 100; v++) d += deep(v);
        System.out.println("deep " + d);
        int caught = 0;
        for (int n = 0; n < 50; n++) caught += catcher(n);
        System.out.println("thrown " + caught);
        System.out.println("synchronized " + locked(5) + " " + new Main().lockedRef("s"));
        for (int round = 0; round < 3; round++) {
            try {
                recurse(0);
            } catch (StackOverflowError e) {
                System.out.println("overflow " + round + " deep " + (depth > 50));
            }
            System.out.println("after " + objects[2].id(round) + " " + catcher(3) + " " + deep(round));
        }
    }
}
