// Whole programs of the kind small-language benchmark suites use: each computes a result that is
// folded into a checksum, so that two VMs running the same class files can be compared both for
// speed and for the answer. `java Programs` lists the programs; `java Programs NAME [SCALE]` runs
// one and prints "NAME checksum C time_ns T" (the same protocol as Bench).
public final class Programs {

    // ---- binary trees: allocation of many short-lived and a few long-lived trees ----

    static final class Node {
        final Node left, right;

        Node(Node left, Node right) {
            this.left = left;
            this.right = right;
        }

        int count() {
            return left == null ? 1 : 1 + left.count() + right.count();
        }
    }

    static Node tree(int depth) {
        return depth == 0 ? new Node(null, null) : new Node(tree(depth - 1), tree(depth - 1));
    }

    static long binaryTrees(int maxDepth) {
        long checksum = tree(maxDepth + 1).count();
        Node longLived = tree(maxDepth);
        for (int depth = 4; depth <= maxDepth; depth += 2) {
            int iterations = 1 << (maxDepth - depth + 4);
            long nodes = 0;
            for (int i = 0; i < iterations; i++) {
                nodes += tree(depth).count();
            }
            checksum = checksum * 31 + nodes;
        }
        return checksum * 31 + longLived.count();
    }

    // ---- fannkuch-redux: permutations and prefix reversals on small int arrays ----

    static long fannkuch(int n) {
        int[] perm = new int[n];
        int[] current = new int[n];
        int[] count = new int[n];
        for (int i = 0; i < n; i++) {
            current[i] = i;
        }
        int maxFlips = 0;
        long signedSum = 0;
        int permutation = 0;
        int r = n;
        while (true) {
            while (r != 1) {
                count[r - 1] = r;
                r--;
            }
            System.arraycopy(current, 0, perm, 0, n);
            int flips = 0;
            for (int first = perm[0]; first != 0; first = perm[0]) {
                for (int lo = 0, hi = first; lo < hi; lo++, hi--) {
                    int t = perm[lo];
                    perm[lo] = perm[hi];
                    perm[hi] = t;
                }
                flips++;
            }
            if (flips > maxFlips) {
                maxFlips = flips;
            }
            signedSum += (permutation & 1) == 0 ? flips : -flips;
            // The next permutation in the order of the rotation counters.
            while (true) {
                if (r == n) {
                    return signedSum * 1000 + maxFlips;
                }
                int first = current[0];
                for (int i = 0; i < r; i++) {
                    current[i] = current[i + 1];
                }
                current[r] = first;
                if (--count[r] > 0) {
                    break;
                }
                r++;
            }
            permutation++;
        }
    }

    // ---- n-body: double arithmetic on fields of a few objects ----

    static final class Body {
        double x, y, z, vx, vy, vz, mass;

        Body(double x, double y, double z, double vx, double vy, double vz, double mass) {
            this.x = x;
            this.y = y;
            this.z = z;
            this.vx = vx;
            this.vy = vy;
            this.vz = vz;
            this.mass = mass;
        }
    }

    static double energy(Body[] bodies) {
        double e = 0;
        for (int i = 0; i < bodies.length; i++) {
            Body a = bodies[i];
            e += 0.5 * a.mass * (a.vx * a.vx + a.vy * a.vy + a.vz * a.vz);
            for (int j = i + 1; j < bodies.length; j++) {
                Body b = bodies[j];
                double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
                e -= a.mass * b.mass / Math.sqrt(dx * dx + dy * dy + dz * dz);
            }
        }
        return e;
    }

    static long nbody(int steps) {
        final double pi = 3.141592653589793;
        final double solarMass = 4 * pi * pi;
        final double year = 365.24;
        Body[] bodies = {
            new Body(0, 0, 0, 0, 0, 0, solarMass),
            new Body(4.84143144246472090e+00, -1.16032004402742839e+00, -1.03622044471123109e-01,
                     1.66007664274403694e-03 * year, 7.69901118419740425e-03 * year,
                     -6.90460016972063023e-05 * year, 9.54791938424326609e-04 * solarMass),
            new Body(8.34336671824457987e+00, 4.12479856412430479e+00, -4.03523417114321381e-01,
                     -2.76742510726862411e-03 * year, 4.99852801234917238e-03 * year,
                     2.30417297573763929e-05 * year, 2.85885980666130812e-04 * solarMass),
            new Body(1.28943695621391310e+01, -1.51111514016986312e+01, -2.23307578892655734e-01,
                     2.96460137564761618e-03 * year, 2.37847173959480950e-03 * year,
                     -2.96589568540237556e-05 * year, 4.36624404335156298e-05 * solarMass),
            new Body(1.53796971148509165e+01, -2.59193146099879641e+01, 1.79258772950371181e-01,
                     2.68067772490389322e-03 * year, 1.62824170038242295e-03 * year,
                     -9.51592254519715870e-05 * year, 5.15138902046611451e-05 * solarMass),
        };
        double px = 0, py = 0, pz = 0;
        for (Body b : bodies) {
            px += b.vx * b.mass;
            py += b.vy * b.mass;
            pz += b.vz * b.mass;
        }
        bodies[0].vx = -px / solarMass;
        bodies[0].vy = -py / solarMass;
        bodies[0].vz = -pz / solarMass;
        double before = energy(bodies);
        final double dt = 0.01;
        for (int step = 0; step < steps; step++) {
            for (int i = 0; i < bodies.length; i++) {
                Body a = bodies[i];
                for (int j = i + 1; j < bodies.length; j++) {
                    Body b = bodies[j];
                    double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
                    double d2 = dx * dx + dy * dy + dz * dz;
                    double magnitude = dt / (d2 * Math.sqrt(d2));
                    a.vx -= dx * b.mass * magnitude;
                    a.vy -= dy * b.mass * magnitude;
                    a.vz -= dz * b.mass * magnitude;
                    b.vx += dx * a.mass * magnitude;
                    b.vy += dy * a.mass * magnitude;
                    b.vz += dz * a.mass * magnitude;
                }
            }
            for (Body b : bodies) {
                b.x += dt * b.vx;
                b.y += dt * b.vy;
                b.z += dt * b.vz;
            }
        }
        return Double.doubleToLongBits(before) * 31 + Double.doubleToLongBits(energy(bodies));
    }

    // ---- spectral norm: calls and double arithmetic over arrays ----

    static double a(int i, int j) {
        return 1.0 / ((i + j) * (i + j + 1) / 2 + i + 1);
    }

    static void times(double[] v, double[] out, boolean transposed) {
        for (int i = 0; i < out.length; i++) {
            double sum = 0;
            for (int j = 0; j < v.length; j++) {
                sum += (transposed ? a(j, i) : a(i, j)) * v[j];
            }
            out[i] = sum;
        }
    }

    static long spectralNorm(int n) {
        double[] u = new double[n];
        double[] v = new double[n];
        double[] tmp = new double[n];
        java.util.Arrays.fill(u, 1.0);
        for (int i = 0; i < 10; i++) {
            times(u, tmp, false);
            times(tmp, v, true);
            times(v, tmp, false);
            times(tmp, u, true);
        }
        double vbv = 0, vv = 0;
        for (int i = 0; i < n; i++) {
            vbv += u[i] * v[i];
            vv += v[i] * v[i];
        }
        return Double.doubleToLongBits(Math.sqrt(vbv / vv));
    }

    // ---- mandelbrot: a tight double loop writing a bitmap ----

    static long mandelbrot(int size) {
        long checksum = 0;
        int bits = 0, bitCount = 0;
        for (int y = 0; y < size; y++) {
            double ci = 2.0 * y / size - 1.0;
            for (int x = 0; x < size; x++) {
                double cr = 2.0 * x / size - 1.5;
                double zr = 0, zi = 0;
                int i = 0;
                while (i < 50 && zr * zr + zi * zi <= 4.0) {
                    double t = zr * zr - zi * zi + cr;
                    zi = 2.0 * zr * zi + ci;
                    zr = t;
                    i++;
                }
                bits = (bits << 1) | (i == 50 ? 1 : 0);
                if (++bitCount == 8 || x == size - 1) {
                    checksum = checksum * 31 + bits;
                    bits = 0;
                    bitCount = 0;
                }
            }
        }
        return checksum;
    }

    // ---- fasta: a linear congruential generator, cumulative tables and byte output ----

    static final int IM = 139968, IA = 3877, IC = 29573;
    static int last = 42;

    static double random(double max) {
        last = (last * IA + IC) % IM;
        return max * last / IM;
    }

    static final String ALU =
        "GGCCGGGCGCGGTGGCTCACGCCTGTAATCCCAGCACTTTGGGAGGCCGAGGCGGGCGGATCACCTGAGGTCAGGAGTTCGAGACCAGCCTGGCCAACATGGTGAAACCCCGTCTCTACTAAAAATACAAAAATTAGCCGGGCGTGGTGGCGCGCGCCTGTAATCCCAGCTACTCGGGAGGCTGAGGCAGGAGAATCGCTTGAACCCGGGAGGCGGAGGTTGCAGTGAGCCGAGATCGCGCCACTGCACTCCAGCCTGGGCGACAGAGCGAGACTCCGTCTCAAAAA";

    static long fasta(int n) {
        java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
        byte[] alu = ALU.getBytes();
        byte[] line = new byte[61];
        // A repeated sequence.
        int position = 0;
        for (int left = 2 * n; left > 0; left -= 60) {
            int length = Math.min(60, left);
            for (int i = 0; i < length; i++) {
                line[i] = alu[position];
                position = position + 1 == alu.length ? 0 : position + 1;
            }
            line[length] = '\n';
            out.write(line, 0, length + 1);
        }
        // Two random sequences from cumulative probability tables.
        byte[][] symbols = { "acgtBDHKMNRSVWY".getBytes(), "acgt".getBytes() };
        double[][] weights = {
            { 0.27, 0.12, 0.12, 0.27, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02 },
            { 0.3029549426680, 0.1979883004921, 0.1975473066391, 0.3015094502008 },
        };
        int[] counts = { 3 * n, 5 * n };
        for (int table = 0; table < 2; table++) {
            double[] cumulative = new double[weights[table].length];
            double sum = 0;
            for (int i = 0; i < cumulative.length; i++) {
                sum += weights[table][i];
                cumulative[i] = sum;
            }
            for (int left = counts[table]; left > 0; left -= 60) {
                int length = Math.min(60, left);
                for (int i = 0; i < length; i++) {
                    double r = random(1.0);
                    int k = 0;
                    while (k < cumulative.length - 1 && r >= cumulative[k]) {
                        k++;
                    }
                    line[i] = symbols[table][k];
                }
                line[length] = '\n';
                out.write(line, 0, length + 1);
            }
        }
        byte[] text = out.toByteArray();
        long checksum = text.length;
        for (byte b : text) {
            checksum = checksum * 31 + b;
        }
        return checksum;
    }

    static final String[] PROGRAMS = { "binaryTrees", "fannkuchRedux", "nbody", "spectralNorm", "mandelbrot", "fasta" };
    static final int[] BASE = { 14, 9, 200000, 300, 600, 250000 };

    static long run(String program, int n) {
        switch (program) {
            case "binaryTrees": return binaryTrees(n);
            case "fannkuchRedux": return fannkuch(n);
            case "nbody": return nbody(n);
            case "spectralNorm": return spectralNorm(n);
            case "mandelbrot": return mandelbrot(n);
            case "fasta": return fasta(n);
            default: throw new IllegalArgumentException("unknown program " + program);
        }
    }

    public static void main(String[] args) {
        if (args.length == 0) {
            for (String p : PROGRAMS) {
                System.out.println(p);
            }
            return;
        }
        double scale = args.length > 1 ? Double.parseDouble(args[1]) : 1.0;
        int base = 0;
        for (int i = 0; i < PROGRAMS.length; i++) {
            if (PROGRAMS[i].equals(args[0])) {
                base = BASE[i];
            }
        }
        // The size of a tree or a permutation grows exponentially: scale those by adding to the depth.
        int n = args[0].equals("binaryTrees") || args[0].equals("fannkuchRedux")
            ? base + (int) Math.round(Math.log(Math.max(scale, 1e-9)) / Math.log(2))
            : (int) Math.max(1, base * scale);
        long start = System.nanoTime();
        long checksum = run(args[0], Math.max(1, n));
        long elapsed = System.nanoTime() - start;
        System.out.println(args[0] + " checksum " + checksum + " time_ns " + elapsed);
    }
}
