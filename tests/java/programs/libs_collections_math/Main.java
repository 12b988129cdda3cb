import java.util.Arrays;
import java.util.List;
import org.apache.commons.collections4.Bag;
import org.apache.commons.collections4.BidiMap;
import org.apache.commons.collections4.CollectionUtils;
import org.apache.commons.collections4.ListUtils;
import org.apache.commons.collections4.MultiValuedMap;
import org.apache.commons.collections4.bag.HashBag;
import org.apache.commons.collections4.bidimap.DualTreeBidiMap;
import org.apache.commons.collections4.map.LRUMap;
import org.apache.commons.collections4.multimap.ArrayListValuedHashMap;
import org.apache.commons.collections4.trie.PatriciaTrie;
import org.apache.commons.math3.fraction.Fraction;
import org.apache.commons.math3.linear.Array2DRowRealMatrix;
import org.apache.commons.math3.linear.LUDecomposition;
import org.apache.commons.math3.linear.RealMatrix;
import org.apache.commons.math3.linear.RealVector;
import org.apache.commons.math3.linear.ArrayRealVector;
import org.apache.commons.math3.stat.descriptive.DescriptiveStatistics;
import org.apache.commons.math3.stat.regression.SimpleRegression;
import org.apache.commons.math3.util.ArithmeticUtils;
import org.apache.commons.math3.util.CombinatoricsUtils;
import org.apache.commons.math3.primes.Primes;
import org.apache.commons.math3.complex.Complex;
import org.apache.commons.math3.analysis.solvers.BrentSolver;
import org.apache.commons.math3.analysis.UnivariateFunction;

// Debian's Commons Collections 4 and Commons Math 3 through the parts a program uses: bags,
// bidirectional and multi-valued maps, an LRU map, a trie, list algebra; fractions, matrices,
// statistics, regression, exact arithmetic, primes, complex numbers and a root solver.
public class Main {
    public static void main(String[] args) {
        Bag<String> bag = new HashBag<>(Arrays.asList("a", "b", "a", "c", "a", "b"));
        bag.add("d", 3);
        bag.remove("a", 1);
        System.out.println("bag: a=" + bag.getCount("a") + " b=" + bag.getCount("b") + " d=" + bag.getCount("d") + " size=" + bag.size() + " unique=" + new java.util.TreeSet<>(bag.uniqueSet()));

        BidiMap<String, Integer> bidi = new DualTreeBidiMap<>();
        bidi.put("one", 1);
        bidi.put("two", 2);
        bidi.put("uno", 1);
        System.out.println("bidi: " + bidi + " key of 1=" + bidi.getKey(1) + " inverse=" + bidi.inverseBidiMap());

        MultiValuedMap<String, Integer> multi = new ArrayListValuedHashMap<>();
        for (int i = 0; i < 10; i++) multi.put(i % 2 == 0 ? "even" : "odd", i);
        System.out.println("multi: even=" + multi.get("even") + " odd=" + multi.get("odd") + " size=" + multi.size());

        LRUMap<String, Integer> lru = new LRUMap<>(3);
        for (String k : new String[] {"a", "b", "c"}) lru.put(k, k.charAt(0) - 'a');
        lru.get("a");
        lru.put("d", 3);
        System.out.println("lru: " + lru.keySet() + " full=" + lru.isFull());

        PatriciaTrie<Integer> trie = new PatriciaTrie<>();
        for (String w : new String[] {"car", "cart", "carbon", "dog", "do", "care"}) trie.put(w, w.length());
        System.out.println("trie: car*=" + trie.prefixMap("car") + " do*=" + trie.prefixMap("do").keySet() + " first=" + trie.firstKey() + " select(cas)=" + trie.selectKey("cas"));

        List<Integer> x = Arrays.asList(1, 2, 3, 4, 5), y = Arrays.asList(4, 5, 6);
        System.out.println("lists: union=" + ListUtils.union(x, y) + " intersection=" + ListUtils.intersection(x, y) + " subtract=" + ListUtils.subtract(x, y)
                + " partition=" + ListUtils.partition(x, 2) + " disjunction=" + new java.util.TreeSet<>(CollectionUtils.disjunction(x, y))
                + " cardinality=" + CollectionUtils.cardinality(2, Arrays.asList(2, 2, 3)));

        Fraction f = new Fraction(3, 4).add(new Fraction(5, 6)).multiply(new Fraction(2, 3));
        System.out.println("fraction: " + f + " = " + f.doubleValue() + " reciprocal " + f.reciprocal() + " from 0.375 " + new Fraction(0.375));

        RealMatrix m = new Array2DRowRealMatrix(new double[][] {{4, -2, 1}, {-2, 4, -2}, {1, -2, 4}});
        LUDecomposition lu = new LUDecomposition(m);
        RealVector b = new ArrayRealVector(new double[] {11, -16, 17});
        RealVector solution = lu.getSolver().solve(b);
        System.out.printf("matrix: det=%.6f solution=[%.6f, %.6f, %.6f] trace=%.1f%n", lu.getDeterminant(), solution.getEntry(0), solution.getEntry(1), solution.getEntry(2), m.getTrace());
        RealMatrix product = m.multiply(m.transpose());
        System.out.println("product row0: " + Arrays.toString(product.getRow(0)) + " norm=" + m.getNorm());

        DescriptiveStatistics stats = new DescriptiveStatistics();
        for (double v : new double[] {2, 4, 4, 4, 5, 5, 7, 9}) stats.addValue(v);
        System.out.printf("stats: n=%d mean=%.4f sd=%.4f skewness=%.4f kurtosis=%.4f min=%.1f max=%.1f%n", stats.getN(), stats.getMean(), stats.getStandardDeviation(), stats.getSkewness(), stats.getKurtosis(), stats.getMin(), stats.getMax());

        SimpleRegression reg = new SimpleRegression();
        for (int i = 0; i < 10; i++) reg.addData(i, 3 * i + 2 + ((i % 3) - 1) * 0.5);
        System.out.printf("regression: slope=%.6f intercept=%.6f r2=%.6f predict(20)=%.4f%n", reg.getSlope(), reg.getIntercept(), reg.getRSquare(), reg.predict(20));

        System.out.println("arith: gcd=" + ArithmeticUtils.gcd(1071, 462) + " lcm=" + ArithmeticUtils.lcm(21, 6) + " binom(30,15)=" + CombinatoricsUtils.binomialCoefficient(30, 15)
                + " 20!=" + CombinatoricsUtils.factorial(20) + " pow=" + ArithmeticUtils.pow(3L, 30));
        try {
            ArithmeticUtils.mulAndCheck(Integer.MAX_VALUE, 2);
        } catch (org.apache.commons.math3.exception.MathArithmeticException e) {
            System.out.println("overflow: " + e.getClass().getSimpleName());
        }
        System.out.println("primes: next(1000)=" + Primes.nextPrime(1000) + " isPrime(7919)=" + Primes.isPrime(7919) + " factors(360)=" + Primes.primeFactors(360));

        Complex c = new Complex(1, 2).multiply(new Complex(3, -1)).add(Complex.I);
        System.out.println("complex: " + c + " abs=" + c.abs() + " conj=" + c.conjugate() + " roots of -1: " + new Complex(-1, 0).nthRoot(2).size());

        UnivariateFunction fn = v -> v * v * v - 2 * v - 5;
        double root = new BrentSolver(1e-12).solve(100, fn, 2, 3);
        System.out.printf("brent root: %.10f%n", root);
    }
}
