import java.math.BigInteger;

/** Digits of pi by the unbounded spigot on BigInteger: ten digits a line with their count (argument: how many digits). */
public class Main {
    static BigInteger q = BigInteger.ONE;
    static BigInteger r = BigInteger.ZERO;
    static BigInteger t = BigInteger.ONE;

    static int extract(int nth) {
        return q.multiply(BigInteger.valueOf(nth)).add(r).divide(t).intValue();
    }

    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 200;
        StringBuilder line = new StringBuilder();
        int k = 0;
        int i = 0;
        while (i < n) {
            k++;
            BigInteger k2 = BigInteger.valueOf(2L * k + 1);
            r = q.shiftLeft(1).add(r).multiply(k2);
            t = t.multiply(k2);
            q = q.multiply(BigInteger.valueOf(k));
            if (q.compareTo(r) > 0) {
                continue;
            }
            int d = extract(3);
            if (d != extract(4)) {
                continue;
            }
            line.append((char) ('0' + d));
            i++;
            if (i % 10 == 0 || i == n) {
                while (line.length() < 10) {
                    line.append(' ');
                }
                System.out.println(line + "\t:" + i);
                line.setLength(0);
            }
            BigInteger bd = BigInteger.valueOf(d);
            r = r.subtract(t.multiply(bd)).multiply(BigInteger.TEN);
            q = q.multiply(BigInteger.TEN);
        }
    }
}
