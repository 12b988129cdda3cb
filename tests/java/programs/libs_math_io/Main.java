import org.apache.commons.math3.analysis.UnivariateFunction;
import org.apache.commons.math3.analysis.integration.SimpsonIntegrator;
import org.apache.commons.math3.analysis.interpolation.SplineInterpolator;
import org.apache.commons.math3.analysis.polynomials.PolynomialFunction;
import org.apache.commons.math3.analysis.polynomials.PolynomialSplineFunction;
import org.apache.commons.math3.complex.Complex;
import org.apache.commons.math3.distribution.BinomialDistribution;
import org.apache.commons.math3.distribution.TDistribution;
import org.apache.commons.math3.fitting.PolynomialCurveFitter;
import org.apache.commons.math3.fitting.WeightedObservedPoints;
import org.apache.commons.math3.linear.*;
import org.apache.commons.math3.optim.PointValuePair;
import org.apache.commons.math3.optim.linear.*;
import org.apache.commons.math3.optim.nonlinear.scalar.GoalType;
import org.apache.commons.math3.random.RandomDataGenerator;
import org.apache.commons.math3.random.Well19937c;
import org.apache.commons.math3.stat.Frequency;
import org.apache.commons.math3.stat.StatUtils;
import org.apache.commons.math3.stat.descriptive.rank.Percentile;
import org.apache.commons.math3.stat.inference.TestUtils;
import org.apache.commons.math3.transform.DftNormalization;
import org.apache.commons.math3.transform.FastFourierTransformer;
import org.apache.commons.math3.transform.TransformType;
import org.apache.commons.math3.util.FastMath;
import org.apache.commons.math3.util.MathArrays;
import org.apache.commons.io.*;
import org.apache.commons.io.comparator.NameFileComparator;
import org.apache.commons.io.comparator.SizeFileComparator;
import org.apache.commons.io.filefilter.*;
import org.apache.commons.io.input.CountingInputStream;
import org.apache.commons.io.input.ReversedLinesFileReader;
import org.apache.commons.io.output.ByteArrayOutputStream;
import org.apache.commons.io.output.CountingOutputStream;
import java.io.*;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.*;
import java.util.stream.Collectors;

public class Main {
    static String fmt(double d) { return String.format("%.6f", d); }
    static String fmt(double[] ds) { return Arrays.stream(ds).mapToObj(Main::fmt).collect(Collectors.joining(", ", "[", "]")); }

    public static void main(String[] args) throws Exception {
        RealMatrix a = MatrixUtils.createRealMatrix(new double[][] {{4, 1, 2}, {1, 3, 0}, {2, 0, 5}});
        RealVector b = new ArrayRealVector(new double[] {1, 2, 3});
        System.out.println("qr solve " + fmt(new QRDecomposition(a).getSolver().solve(b).toArray()));
        System.out.println("cholesky det " + fmt(new CholeskyDecomposition(a).getDeterminant()) + " L00 " + fmt(new CholeskyDecomposition(a).getL().getEntry(0, 0)));
        SingularValueDecomposition svd = new SingularValueDecomposition(MatrixUtils.createRealMatrix(new double[][] {{1, 2}, {3, 4}, {5, 6}}));
        System.out.println("svd " + fmt(svd.getSingularValues()) + " rank " + svd.getRank() + " cond " + fmt(svd.getConditionNumber()));
        RealMatrix inv = new LUDecomposition(a).getSolver().getInverse();
        System.out.println("inverse row0 " + fmt(inv.getRow(0)) + " trace " + fmt(a.getTrace()) + " norm " + fmt(a.getFrobeniusNorm()) + " power " + fmt(a.power(3).getEntry(2, 2)));
        System.out.println("transpose multiply " + a.transpose().multiply(a).getRowVector(1) + " outer " + b.outerProduct(b).getEntry(2, 1) + " cosine " + fmt(b.cosine(new ArrayRealVector(new double[] {3, 2, 1}))));
        try {
            new LUDecomposition(MatrixUtils.createRealMatrix(new double[][] {{1, 2}, {2, 4}})).getSolver().getInverse();
        } catch (SingularMatrixException e) {
            System.out.println("singular: " + e.getMessage());
        }
        OpenMapRealMatrix sparse = new OpenMapRealMatrix(1000, 1000);
        sparse.setEntry(3, 7, 2.5);
        System.out.println("sparse " + sparse.getEntry(3, 7) + " " + sparse.getEntry(7, 3) + " " + new BlockRealMatrix(70, 70).scalarAdd(1).multiply(new BlockRealMatrix(70, 70).scalarAdd(2)).getEntry(69, 0));

        // linear programming: maximise 3x + 5y with x <= 4, 2y <= 12, 3x + 2y <= 18
        LinearObjectiveFunction f = new LinearObjectiveFunction(new double[] {3, 5}, 0);
        List<LinearConstraint> cs = Arrays.asList(new LinearConstraint(new double[] {1, 0}, Relationship.LEQ, 4),
            new LinearConstraint(new double[] {0, 2}, Relationship.LEQ, 12), new LinearConstraint(new double[] {3, 2}, Relationship.LEQ, 18));
        PointValuePair opt = new SimplexSolver().optimize(f, new LinearConstraintSet(cs), GoalType.MAXIMIZE, new NonNegativeConstraint(true));
        System.out.println("simplex " + fmt(opt.getPoint()) + " value " + fmt(opt.getValue()));

        // fitting, integration, interpolation, polynomials
        WeightedObservedPoints pts = new WeightedObservedPoints();
        for (int i = 0; i <= 10; i++) pts.add(i, 2 + 3 * i - 0.5 * i * i);
        System.out.println("fit " + fmt(PolynomialCurveFitter.create(2).fit(pts.toList())));
        UnivariateFunction sin = FastMath::sin;
        System.out.println("simpson " + fmt(new SimpsonIntegrator().integrate(1000, sin, 0, Math.PI)));
        PolynomialSplineFunction spline = new SplineInterpolator().interpolate(new double[] {0, 1, 2, 3}, new double[] {0, 1, 8, 27});
        PolynomialFunction poly = new PolynomialFunction(new double[] {1, -3, 2});
        System.out.println("spline " + fmt(spline.value(1.5)) + " poly " + poly + " derivative " + poly.polynomialDerivative() + " at 2 " + poly.value(2));

        // FFT and complex numbers
        Complex[] spectrum = new FastFourierTransformer(DftNormalization.STANDARD).transform(new double[] {1, 0, -1, 0, 1, 0, -1, 0}, TransformType.FORWARD);
        System.out.println("fft " + Arrays.stream(spectrum).map(c -> String.format("(%.3f,%.3f)", c.getReal(), c.getImaginary())).collect(Collectors.joining(" ")));
        Complex z = new Complex(1, 1);
        System.out.println("complex " + z.multiply(z) + " " + z.exp().abs() + " roots " + z.nthRoot(3).size() + " " + z.sqrt().getArgument());

        // statistics and seeded random numbers
        double[] data = {2.5, 3.1, 4.7, 1.2, 9.9, 5.5, 3.3, 7.0, 6.1, 2.2};
        System.out.println("stats mean " + fmt(StatUtils.mean(data)) + " var " + fmt(StatUtils.variance(data)) + " p90 " + fmt(new Percentile().evaluate(data, 90))
            + " median " + fmt(StatUtils.percentile(data, 50)) + " geo " + fmt(StatUtils.geometricMean(data)) + " mode " + Arrays.toString(StatUtils.mode(new double[] {1, 2, 2, 3, 3})));
        System.out.println("t-test p " + fmt(TestUtils.tTest(4.0, data)) + " t " + fmt(TestUtils.t(4.0, data)) + " chi " + fmt(TestUtils.chiSquare(new double[] {10, 20, 30}, new long[] {12, 18, 30}))
            + " tdist " + fmt(new TDistribution(5).inverseCumulativeProbability(0.975)) + " binom " + fmt(new BinomialDistribution(10, 0.3).probability(3)));
        Frequency freq = new Frequency();
        for (String s : "b a c a b a".split(" ")) freq.addValue(s);
        System.out.println("frequency count(a)=" + freq.getCount("a") + " pct " + fmt(freq.getPct("b")) + " cum " + freq.getCumFreq("b") + " mode " + freq.getMode());
        Well19937c rng = new Well19937c(12345);
        RandomDataGenerator gen = new RandomDataGenerator(new Well19937c(99));
        System.out.println("random " + rng.nextInt(1000) + " " + rng.nextLong() + " " + fmt(rng.nextGaussian()) + " " + gen.nextHexString(8) + " " + gen.nextPoisson(4) + " "
            + Arrays.toString(gen.nextPermutation(6, 3)) + " " + fmt(gen.nextUniform(1, 2)));
        System.out.println("mathArrays " + fmt(MathArrays.convolve(new double[] {1, 2}, new double[] {1, 3, 1})) + " " + fmt(MathArrays.ebeMultiply(new double[] {1, 2}, new double[] {3, 4}))
            + " fastmath " + FastMath.cbrt(27.0) + " " + FastMath.log10(1000) + " " + fmt(FastMath.atan2(1, 1)) + " " + FastMath.pow(2, 0.5) + " " + FastMath.floorDiv(-7, 2));

        // commons-io on a temporary tree
        File root = Files.createTempDirectory("io-tree").toFile();
        try {
            File src = new File(root, "src");
            FileUtils.writeStringToFile(new File(src, "a/one.txt"), "first line\nsecond line\nthird line\n", StandardCharsets.UTF_8);
            FileUtils.writeLines(new File(src, "a/b/two.log"), "UTF-8", Arrays.asList("x", "yy", "zzz"));
            FileUtils.writeByteArrayToFile(new File(src, "three.bin"), new byte[] {0, 1, 2, (byte) 0xFF, 'A', 'B'});
            File dst = new File(root, "dst");
            FileUtils.copyDirectory(src, dst, FileFilterUtils.or(DirectoryFileFilter.DIRECTORY, new SuffixFileFilter(".txt", ".bin")));
            List<String> copied = FileUtils.listFiles(dst, TrueFileFilter.INSTANCE, TrueFileFilter.INSTANCE).stream()
                .map(x -> dst.toPath().relativize(x.toPath()).toString()).sorted().collect(Collectors.toList());
            System.out.println("copied " + copied + " size " + FileUtils.sizeOfDirectory(src) + " display " + FileUtils.byteCountToDisplaySize(5_000_000L));
            File[] files = new File(src, "a").listFiles();
            Arrays.sort(files, SizeFileComparator.SIZE_REVERSE);
            System.out.println("by size " + Arrays.stream(files).map(File::getName).collect(Collectors.toList()) + " by name "
                + Arrays.stream(new NameFileComparator().sort(src.listFiles())).map(File::getName).collect(Collectors.toList()));
            try (ReversedLinesFileReader rev = new ReversedLinesFileReader(new File(src, "a/one.txt"), StandardCharsets.UTF_8)) {
                System.out.println("last line " + rev.readLine() + " / " + rev.readLine());
            }
            try (CountingInputStream in = new CountingInputStream(new FileInputStream(new File(src, "three.bin")))) {
                byte[] all = IOUtils.toByteArray(in);
                StringWriter hex = new StringWriter();
                ByteArrayOutputStream hexOut = new ByteArrayOutputStream();
                HexDump.dump(all, 0, hexOut, 0);
                System.out.println("counted " + in.getByteCount() + " hexdump " + hexOut.toString(StandardCharsets.UTF_8.name()).trim());
            }
            CountingOutputStream counting = new CountingOutputStream(new ByteArrayOutputStream());
            IOUtils.copy(new StringReader("héllo wörld"), counting, StandardCharsets.UTF_8);
            System.out.println("counting out " + counting.getByteCount() + " lines " + IOUtils.readLines(new StringReader("a\r\nb\nc"))
                + " contentEquals " + FileUtils.contentEquals(new File(src, "a/one.txt"), new File(dst, "a/one.txt")) + " checksum " + FileUtils.checksumCRC32(new File(src, "three.bin")));
            System.out.println("filenames " + FilenameUtils.wildcardMatch("report-2024.csv", "report-*.c?v") + " " + FilenameUtils.normalize("/a/b/../c/./d.txt") + " "
                + FilenameUtils.getBaseName("x/y/archive.tar.gz") + " " + FilenameUtils.removeExtension("n.e.txt") + " " + FilenameUtils.concat("/base", "../other/f") + " "
                + FilenameUtils.separatorsToUnix("a\\b\\c") + " " + FilenameUtils.getPrefix("/abs/path") + " " + FilenameUtils.isExtension("f.JAVA", "java"));
            FileUtils.moveFile(new File(dst, "three.bin"), new File(dst, "moved.bin"));
            FileUtils.touch(new File(dst, "empty"));
            FileUtils.deleteDirectory(new File(dst, "a"));
            System.out.println("after move " + new TreeSet<>(Arrays.asList(dst.list())) + " " + FileUtils.readFileToString(new File(src, "a/b/two.log"), StandardCharsets.UTF_8).replace(System.lineSeparator(), "|"));
            try {
                FileUtils.readFileToString(new File(root, "missing.txt"), StandardCharsets.UTF_8);
            } catch (FileNotFoundException e) {
                System.out.println("missing file: " + e.getClass().getSimpleName());
            }
        } finally {
            FileUtils.deleteDirectory(root);
            System.out.println("cleaned " + !root.exists());
        }
    }
}
