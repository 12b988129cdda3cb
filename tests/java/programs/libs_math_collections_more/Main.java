import java.util.*;
import org.apache.commons.collections4.*;
import org.apache.commons.collections4.iterators.PermutationIterator;
import org.apache.commons.collections4.map.*;
import org.apache.commons.collections4.list.*;
import org.apache.commons.collections4.queue.CircularFifoQueue;
import org.apache.commons.collections4.set.ListOrderedSet;
import org.apache.commons.math3.analysis.function.Gaussian;
import org.apache.commons.math3.geometry.euclidean.threed.Rotation;
import org.apache.commons.math3.geometry.euclidean.threed.RotationConvention;
import org.apache.commons.math3.geometry.euclidean.threed.Vector3D;
import org.apache.commons.math3.linear.*;
import org.apache.commons.math3.ml.clustering.*;
import org.apache.commons.math3.ode.FirstOrderDifferentialEquations;
import org.apache.commons.math3.ode.nonstiff.ClassicalRungeKuttaIntegrator;
import org.apache.commons.math3.ode.nonstiff.DormandPrince853Integrator;
import org.apache.commons.math3.optim.*;
import org.apache.commons.math3.optim.linear.*;
import org.apache.commons.math3.optim.nonlinear.scalar.GoalType;
import org.apache.commons.math3.optim.nonlinear.scalar.ObjectiveFunction;
import org.apache.commons.math3.optim.nonlinear.scalar.noderiv.NelderMeadSimplex;
import org.apache.commons.math3.optim.nonlinear.scalar.noderiv.SimplexOptimizer;
import org.apache.commons.math3.random.MersenneTwister;
import org.apache.commons.math3.random.RandomDataGenerator;
import org.apache.commons.math3.special.Beta;
import org.apache.commons.math3.special.Erf;
import org.apache.commons.math3.special.Gamma;
import org.apache.commons.math3.stat.ranking.NaturalRanking;
import org.apache.commons.math3.util.FastMath;

/** Numerical work and collection utilities beyond the basics: decompositions, ODEs, optimisation, clustering, geometry; maps, lists and iterators of commons-collections4. */
public class Main {
    static String f(double d) {
        return String.format(Locale.US, "%.6f", d);
    }

    static String m(RealMatrix x) {
        StringBuilder sb = new StringBuilder("[");
        for (int i = 0; i < x.getRowDimension(); i++) {
            sb.append(i == 0 ? "" : "; ");
            for (int j = 0; j < x.getColumnDimension(); j++) {
                sb.append(j == 0 ? "" : " ").append(f(x.getEntry(i, j)));
            }
        }
        return sb.append(']').toString();
    }

    static void linear() {
        RealMatrix a = MatrixUtils.createRealMatrix(new double[][] {{4, 12, -16}, {12, 37, -43}, {-16, -43, 98}});
        CholeskyDecomposition ch = new CholeskyDecomposition(a);
        System.out.println("cholesky L " + m(ch.getL()) + " det " + f(ch.getDeterminant()));
        RealMatrix b = MatrixUtils.createRealMatrix(new double[][] {{1, 2}, {3, 4}, {5, 6}});
        QRDecomposition qr = new QRDecomposition(b);
        RealVector sol = qr.getSolver().solve(new ArrayRealVector(new double[] {1, 2, 3}));
        System.out.println("least squares " + f(sol.getEntry(0)) + " " + f(sol.getEntry(1)) + " R " + m(qr.getR()));
        System.out.println("power " + m(MatrixUtils.createRealMatrix(new double[][] {{1, 1}, {1, 0}}).power(10)) + " trace " + f(a.getTrace()));
    }

    static void ode() {
        FirstOrderDifferentialEquations oscillator = new FirstOrderDifferentialEquations() {
            public int getDimension() {
                return 2;
            }

            public void computeDerivatives(double t, double[] y, double[] yDot) {
                yDot[0] = y[1];
                yDot[1] = -y[0];
            }
        };
        double[] y = {0, 1};
        new ClassicalRungeKuttaIntegrator(0.01).integrate(oscillator, 0, y, Math.PI / 2, y);
        double[] z = {0, 1};
        DormandPrince853Integrator dp = new DormandPrince853Integrator(1e-8, 100, 1e-10, 1e-10);
        dp.integrate(oscillator, 0, z, Math.PI, z);
        System.out.println("rk4 sin(pi/2) " + f(y[0]) + " cos " + f(y[1]) + " dp853 at pi " + f(z[0]) + " " + f(z[1]) + " evaluations " + (dp.getEvaluations() > 0));
    }

    static void optimisation() {
        SimplexOptimizer opt = new SimplexOptimizer(1e-10, 1e-10);
        PointValuePair p = opt.optimize(new MaxEval(5000), new ObjectiveFunction(x -> (x[0] - 1) * (x[0] - 1) + 100 * (x[1] - x[0] * x[0]) * (x[1] - x[0] * x[0])),
                GoalType.MINIMIZE, new InitialGuess(new double[] {-1, 2}), new NelderMeadSimplex(2));
        System.out.println("rosenbrock min " + String.format(Locale.US, "%.3f %.3f", p.getPoint()[0], p.getPoint()[1]) + " value below 1e-6 " + (p.getValue() < 1e-6));
        LinearObjectiveFunction fn = new LinearObjectiveFunction(new double[] {3, 5}, 0);
        List<LinearConstraint> cs = Arrays.asList(new LinearConstraint(new double[] {1, 0}, Relationship.LEQ, 4), new LinearConstraint(new double[] {0, 2}, Relationship.LEQ, 12),
                new LinearConstraint(new double[] {3, 2}, Relationship.LEQ, 18));
        PointValuePair lp = new SimplexSolver().optimize(fn, new LinearConstraintSet(cs), GoalType.MAXIMIZE, new NonNegativeConstraint(true));
        System.out.println("linear program " + Arrays.toString(lp.getPoint()) + " value " + lp.getValue());
    }

    static void clustering() {
        MersenneTwister rng = new MersenneTwister(12345);
        List<DoublePoint> pts = new ArrayList<>();
        double[][] centres = {{0, 0}, {10, 10}, {0, 10}};
        for (double[] c : centres) {
            for (int i = 0; i < 20; i++) {
                pts.add(new DoublePoint(new double[] {c[0] + rng.nextGaussian() * 0.5, c[1] + rng.nextGaussian() * 0.5}));
            }
        }
        KMeansPlusPlusClusterer<DoublePoint> km = new KMeansPlusPlusClusterer<>(3, 100, new org.apache.commons.math3.ml.distance.EuclideanDistance(), new MersenneTwister(7));
        List<String> found = new ArrayList<>();
        for (CentroidCluster<DoublePoint> c : km.cluster(pts)) {
            double[] ctr = c.getCenter().getPoint();
            found.add(Math.round(ctr[0]) + "," + Math.round(ctr[1]) + "x" + c.getPoints().size());
        }
        Collections.sort(found);
        List<Cluster<DoublePoint>> db = new DBSCANClusterer<DoublePoint>(2.0, 3).cluster(pts);
        System.out.println("kmeans " + found + " dbscan clusters " + db.size() + " mt ints " + rng.nextInt() + " " + rng.nextLong() + " " + f(rng.nextDouble()));
        RandomDataGenerator g = new RandomDataGenerator(new MersenneTwister(99));
        System.out.println("generator poisson " + g.nextPoisson(4) + " uniform " + f(g.nextUniform(1, 2)) + " hex " + g.nextHexString(8) + " permutation " + Arrays.toString(g.nextPermutation(6, 3))
                + " exponential " + f(g.nextExponential(2)));
    }

    static void special() {
        System.out.println("gamma " + f(Gamma.gamma(5.5)) + " logGamma " + f(Gamma.logGamma(100)) + " digamma " + f(Gamma.digamma(2)) + " regularized " + f(Gamma.regularizedGammaP(2, 3))
                + " beta " + f(Beta.regularizedBeta(0.3, 2, 5)) + " erf " + f(Erf.erf(0.5)) + " erfc " + f(Erf.erfc(2)) + " erfInv " + f(Erf.erfInv(0.3))
                + " gaussian " + f(new Gaussian(1, 2).value(0.5)) + " fast " + f(FastMath.cbrt(27.5)) + " " + f(FastMath.expm1(1e-3)) + " " + f(FastMath.atan2(-1, -1)) + " " + FastMath.log10(1e-300));
        Vector3D v = new Vector3D(1, 2, 3);
        Rotation r = new Rotation(Vector3D.PLUS_K, Math.PI / 2, RotationConvention.VECTOR_OPERATOR);
        Vector3D rv = r.applyTo(v);
        System.out.println("geometry cross " + v.crossProduct(Vector3D.PLUS_I) + " angle " + f(Vector3D.angle(v, Vector3D.PLUS_J)) + " rotated " + f(rv.getX()) + " " + f(rv.getY()) + " " + f(rv.getZ())
                + " norm " + f(v.getNorm()) + " normalized " + f(v.normalize().getZ()));
        System.out.println("ranking " + Arrays.toString(new NaturalRanking().rank(new double[] {20, 17, 30, 42.3, 17, 50, 17})));
    }

    static void collections() {
        LinkedMap<String, Integer> lm = new LinkedMap<>();
        lm.put("one", 1);
        lm.put("two", 2);
        lm.put("three", 3);
        MultiKeyMap<String, Integer> mk = new MultiKeyMap<>();
        mk.put("a", "b", 1);
        mk.put("a", "c", 2);
        PassiveExpiringMap<String, String> never = new PassiveExpiringMap<>(-1L);
        never.put("k", "v");
        CaseInsensitiveMap<String, Integer> ci = new CaseInsensitiveMap<>();
        ci.put("Content-Type", 1);
        Map<String, Integer> lazy = LazyMap.lazyMap(new TreeMap<String, Integer>(), String::length);
        lazy.get("hello");
        DefaultedMap<String, String> dflt = new DefaultedMap<>("none");
        System.out.println("linked map " + lm.firstKey() + " " + lm.nextKey("one") + " " + lm.get(2) + " index " + lm.indexOf("three") + " multikey " + mk.get("a", "c") + " " + mk.containsKey("a", "z")
                + " expiring " + never.get("k") + " case-insensitive " + ci.get("CONTENT-TYPE") + " lazy " + lazy + " defaulted " + dflt.get("x"));
        TreeList<Integer> tl = new TreeList<>(Arrays.asList(5, 1, 4));
        tl.add(1, 9);
        SetUniqueList<String> unique = SetUniqueList.setUniqueList(new ArrayList<>());
        unique.addAll(Arrays.asList("a", "b", "a", "c", "b"));
        FixedSizeList<String> fixed = FixedSizeList.fixedSizeList(new ArrayList<>(Arrays.asList("x", "y")));
        String fixedAdd;
        try {
            fixed.add("z");
            fixedAdd = "added";
        } catch (UnsupportedOperationException e) {
            fixedAdd = "UOE";
        }
        GrowthList<String> growth = new GrowthList<>();
        growth.set(3, "d");
        System.out.println("tree list " + tl + " unique " + unique + " fixed add " + fixedAdd + " growth " + growth + " cursorable " + new CursorableLinkedList<>(Arrays.asList(1, 2)).getFirst());
        CircularFifoQueue<Integer> ring = new CircularFifoQueue<>(3);
        for (int i = 1; i <= 5; i++) {
            ring.add(i);
        }
        List<String> perms = new ArrayList<>();
        PermutationIterator<String> pi = new PermutationIterator<>(Arrays.asList("a", "b", "c"));
        while (pi.hasNext()) {
            perms.add(String.join("", pi.next()));
        }
        ListOrderedSet<String> los = ListOrderedSet.listOrderedSet(new HashSet<>());
        los.add("z");
        los.add("a");
        los.add(0, "m");
        System.out.println("ring " + ring + " full " + ring.isAtFullCapacity() + " permutations " + perms + " ordered set " + los + " collate " + CollectionUtils.collate(Arrays.asList(1, 4, 7), Arrays.asList(2, 4, 8))
                + " permutations count " + CollectionUtils.permutations(Arrays.asList(1, 2, 3, 4)).size() + " cardinality " + new TreeMap<>(CollectionUtils.getCardinalityMap(Arrays.asList("x", "y", "x")))
                + " subtract " + CollectionUtils.subtract(Arrays.asList(1, 2, 2, 3), Arrays.asList(2)) + " isEqualCollection " + CollectionUtils.isEqualCollection(Arrays.asList(1, 2, 2), Arrays.asList(2, 1, 2)));
        System.out.println("iterables " + IterableUtils.toString(IterableUtils.chainedIterable(Arrays.asList(1, 2), Arrays.asList(3))) + " " + IterableUtils.frequency(Arrays.asList("a", "b", "a"), "a")
                + " " + IteratorUtils.toList(IteratorUtils.filteredIterator(Arrays.asList(1, 2, 3, 4, 5, 6).iterator(), x -> x % 2 == 0)) + " " + MapUtils.invertMap(lm)
                + " " + ListUtils.longestCommonSubsequence(Arrays.asList('a', 'b', 'c', 'b', 'd'), Arrays.asList('b', 'd', 'c', 'a', 'b')) + " " + SetUtils.union(new TreeSet<>(Arrays.asList(1, 3)), new TreeSet<>(Arrays.asList(2, 3))));
    }

    public static void main(String[] args) {
        linear();
        ode();
        optimisation();
        clustering();
        special();
        collections();
    }
}
