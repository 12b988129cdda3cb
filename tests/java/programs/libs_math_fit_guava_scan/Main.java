import com.google.common.reflect.ClassPath;
import com.google.common.util.concurrent.FutureCallback;
import com.google.common.util.concurrent.Futures;
import com.google.common.util.concurrent.ListenableFuture;
import com.google.common.util.concurrent.ListeningExecutorService;
import com.google.common.util.concurrent.MoreExecutors;
import com.google.common.util.concurrent.SettableFuture;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Calendar;
import java.util.Date;
import java.util.List;
import java.util.Locale;
import java.util.TimeZone;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import org.apache.commons.lang3.time.DateUtils;
import org.apache.commons.math3.analysis.ParametricUnivariateFunction;
import org.apache.commons.math3.analysis.function.Gaussian;
import org.apache.commons.math3.complex.Complex;
import org.apache.commons.math3.fitting.GaussianCurveFitter;
import org.apache.commons.math3.fitting.PolynomialCurveFitter;
import org.apache.commons.math3.fitting.SimpleCurveFitter;
import org.apache.commons.math3.fitting.WeightedObservedPoints;
import org.apache.commons.math3.ode.FirstOrderDifferentialEquations;
import org.apache.commons.math3.ode.nonstiff.ClassicalRungeKuttaIntegrator;
import org.apache.commons.math3.ode.nonstiff.DormandPrince853Integrator;
import org.apache.commons.math3.optim.InitialGuess;
import org.apache.commons.math3.optim.MaxEval;
import org.apache.commons.math3.optim.MaxIter;
import org.apache.commons.math3.optim.PointValuePair;
import org.apache.commons.math3.optim.SimpleBounds;
import org.apache.commons.math3.optim.nonlinear.scalar.GoalType;
import org.apache.commons.math3.optim.nonlinear.scalar.ObjectiveFunction;
import org.apache.commons.math3.optim.nonlinear.scalar.noderiv.CMAESOptimizer;
import org.apache.commons.math3.optim.nonlinear.scalar.noderiv.NelderMeadSimplex;
import org.apache.commons.math3.optim.nonlinear.scalar.noderiv.SimplexOptimizer;
import org.apache.commons.math3.random.MersenneTwister;
import org.apache.commons.math3.stat.descriptive.DescriptiveStatistics;
import org.apache.commons.math3.stat.descriptive.rank.Percentile;
import org.apache.commons.math3.stat.inference.TestUtils;
import org.apache.commons.math3.transform.DftNormalization;
import org.apache.commons.math3.transform.FastFourierTransformer;
import org.apache.commons.math3.transform.TransformType;

/** A lab's data pipeline: curve fits, an ODE model, spectra, statistics; a plugin scan and async steps. */
public class Main {
    static void p(String s) { System.out.println(s); }

    static String f(double d) { return String.format(Locale.ROOT, "%.5f", d); }

    static String fa(double[] a) {
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < a.length; i++) {
            b.append(i == 0 ? "" : ", ").append(f(a[i]));
        }
        return b.append(']').toString();
    }

    static void fits() {
        MersenneTwister rng = new MersenneTwister(20261215L);
        WeightedObservedPoints poly = new WeightedObservedPoints();
        WeightedObservedPoints gauss = new WeightedObservedPoints();
        WeightedObservedPoints decay = new WeightedObservedPoints();
        Gaussian g = new Gaussian(12.0, 3.5, 1.25);
        for (int i = 0; i <= 40; i++) {
            double x = i * 0.175;
            double noise = (rng.nextDouble() - 0.5) * 0.02;
            poly.add(x, 1.5 - 2.0 * x + 0.25 * x * x + noise);
            gauss.add(x, g.value(x) + noise);
            decay.add(x, 4.0 * Math.exp(-0.8 * x) + 0.5 + noise);
        }
        p("  quadratic: " + fa(PolynomialCurveFitter.create(2).fit(poly.toList())));
        p("  gaussian: " + fa(GaussianCurveFitter.create().fit(gauss.toList())));
        ParametricUnivariateFunction expDecay = new ParametricUnivariateFunction() {
            @Override public double value(double x, double... q) { return q[0] * Math.exp(-q[1] * x) + q[2]; }
            @Override public double[] gradient(double x, double... q) {
                double e = Math.exp(-q[1] * x);
                return new double[] {e, -q[0] * x * e, 1.0};
            }
        };
        double[] fitted = SimpleCurveFitter.create(expDecay, new double[] {1, 1, 0}).withMaxIterations(200).fit(decay.toList());
        p("  exponential decay: " + fa(fitted));
        try {
            PolynomialCurveFitter.create(3).withMaxIterations(0).fit(poly.toList());
            p("  zero iterations fitted");
        } catch (RuntimeException e) {
            p("  zero iterations: " + e.getClass().getSimpleName() + ": " + e.getMessage());
        }
    }

    static void optimise() {
        // Rosenbrock from a fixed start: the simplex and the evolution strategy with a seeded generator
        ObjectiveFunction rosen = new ObjectiveFunction(x -> 100 * Math.pow(x[1] - x[0] * x[0], 2) + Math.pow(1 - x[0], 2));
        SimplexOptimizer simplex = new SimplexOptimizer(1e-12, 1e-14);
        PointValuePair s = simplex.optimize(new MaxEval(5000), rosen, GoalType.MINIMIZE,
                new InitialGuess(new double[] {-1.2, 1.0}), new NelderMeadSimplex(2));
        p("  simplex: " + fa(s.getPoint()) + " value<1e-8 " + (s.getValue() < 1e-8));
        CMAESOptimizer cmaes = new CMAESOptimizer(20000, 1e-13, true, 0, 0, new MersenneTwister(7L), false, null);
        PointValuePair c = cmaes.optimize(new MaxEval(20000), rosen, GoalType.MINIMIZE,
                new InitialGuess(new double[] {-1.2, 1.0}), new SimpleBounds(new double[] {-5, -5}, new double[] {5, 5}),
                new CMAESOptimizer.Sigma(new double[] {0.5, 0.5}), new CMAESOptimizer.PopulationSize(8), new MaxIter(20000));
        p("  cmaes: " + fa(c.getPoint()) + " evaluations>0 " + (cmaes.getEvaluations() > 0));
        try {
            simplex.optimize(new MaxEval(10), rosen, GoalType.MINIMIZE, new InitialGuess(new double[] {-1.2, 1.0}),
                    new NelderMeadSimplex(2));
        } catch (RuntimeException e) {
            p("  too few evaluations: " + e.getClass().getSimpleName() + ": " + e.getMessage());
        }
    }

    static void ode() {
        // damped oscillator y'' + 0.3 y' + 4 y = 0, y(0)=1, y'(0)=0
        FirstOrderDifferentialEquations osc = new FirstOrderDifferentialEquations() {
            @Override public int getDimension() { return 2; }
            @Override public void computeDerivatives(double t, double[] y, double[] yDot) {
                yDot[0] = y[1];
                yDot[1] = -0.3 * y[1] - 4 * y[0];
            }
        };
        double[] y = {1, 0};
        DormandPrince853Integrator dp = new DormandPrince853Integrator(1e-8, 1, 1e-10, 1e-10);
        List<String> events = new ArrayList<>();
        dp.addEventHandler(new org.apache.commons.math3.ode.events.EventHandler() {
            @Override public void init(double t0, double[] y0, double t) { }
            @Override public double g(double t, double[] yy) { return yy[0]; }
            @Override public Action eventOccurred(double t, double[] yy, boolean increasing) {
                events.add(f(t) + (increasing ? "+" : "-"));
                return Action.CONTINUE;
            }
            @Override public void resetState(double t, double[] yy) { }
        }, 0.1, 1e-9, 100);
        dp.integrate(osc, 0, y, 5, y);
        p("  dormand-prince y(5)=" + fa(y) + " zero crossings " + events);
        double[] r = {1, 0};
        new ClassicalRungeKuttaIntegrator(0.001).integrate(osc, 0, r, 5, r);
        p("  runge-kutta agrees: " + (Math.abs(r[0] - y[0]) < 1e-6 && Math.abs(r[1] - y[1]) < 1e-6));
        try {
            new DormandPrince853Integrator(1e-3, 1, 1e-14, 1e-14).integrate(osc, 0, new double[] {1, 0}, 5, new double[2]);
            p("  tiny tolerances integrated");
        } catch (RuntimeException e) {
            p("  tiny tolerances: " + e.getClass().getSimpleName());
        }
    }

    static void spectra() {
        int n = 64;
        double[] signal = new double[n];
        for (int i = 0; i < n; i++) {
            signal[i] = Math.sin(2 * Math.PI * 5 * i / n) + 0.5 * Math.cos(2 * Math.PI * 12 * i / n);
        }
        Complex[] spec = new FastFourierTransformer(DftNormalization.STANDARD).transform(signal, TransformType.FORWARD);
        List<String> peaks = new ArrayList<>();
        for (int k = 0; k <= n / 2; k++) {
            if (spec[k].abs() > 1) {
                peaks.add(k + ":" + f(spec[k].abs()));
            }
        }
        p("  peaks " + peaks);
        Complex[] back = new FastFourierTransformer(DftNormalization.STANDARD).transform(spec, TransformType.INVERSE);
        double err = 0;
        for (int i = 0; i < n; i++) {
            err = Math.max(err, Math.abs(back[i].getReal() - signal[i]));
        }
        p("  round trip error < 1e-12: " + (err < 1e-12));
        try {
            new FastFourierTransformer(DftNormalization.UNITARY).transform(new double[6], TransformType.FORWARD);
        } catch (IllegalArgumentException e) {
            p("  length 6: " + e.getMessage());
        }
    }

    static void statistics() {
        MersenneTwister rng = new MersenneTwister(99L);
        DescriptiveStatistics a = new DescriptiveStatistics();
        DescriptiveStatistics b = new DescriptiveStatistics();
        for (int i = 0; i < 200; i++) {
            a.addValue(10 + rng.nextGaussian());
            b.addValue(10.4 + rng.nextGaussian() * 1.5);
        }
        p("  a: n=" + a.getN() + " mean=" + f(a.getMean()) + " sd=" + f(a.getStandardDeviation())
                + " median=" + f(a.getPercentile(50)) + " kurtosis=" + f(a.getKurtosis()));
        p("  b: skewness=" + f(b.getSkewness()) + " p90=" + f(b.getPercentile(90)));
        p("  t-test p=" + f(TestUtils.tTest(a.getValues(), b.getValues())) + " ks p=" + f(TestUtils.kolmogorovSmirnovTest(a.getValues(), b.getValues())));
        double[] small = {3, 1, 4, 1, 5, 9, 2, 6};
        for (Percentile.EstimationType t : new Percentile.EstimationType[] {Percentile.EstimationType.LEGACY,
                Percentile.EstimationType.R_7, Percentile.EstimationType.R_1}) {
            p("  p25 " + t + " = " + f(new Percentile().withEstimationType(t).evaluate(small, 25)));
        }
        DescriptiveStatistics window = new DescriptiveStatistics(3);
        for (double d : small) {
            window.addValue(d);
        }
        p("  rolling window " + Arrays.toString(window.getValues()) + " max=" + window.getMax());
        p("  summary first line: " + a.toString().split("\n")[0]);
    }

    static void pluginScan() throws Exception {
        ClassPath cp = ClassPath.from(Main.class.getClassLoader());
        List<String> escapers = new ArrayList<>();
        for (ClassPath.ClassInfo ci : cp.getTopLevelClasses("com.google.common.escape")) {
            escapers.add(ci.getSimpleName());
        }
        escapers.sort(null);
        p("  escape package: " + escapers);
        int recursive = cp.getTopLevelClassesRecursive("org.apache.commons.math3.fitting").size();
        p("  fitting classes (recursive) > 10: " + (recursive > 10));
        ClassPath.ClassInfo info = cp.getTopLevelClasses("com.google.common.escape").stream()
                .filter(ci -> ci.getSimpleName().equals("Escapers")).findFirst().get();
        Class<?> loaded = info.load();
        p("  loaded " + loaded.getName() + " by our loader: " + (loaded.getClassLoader() == Main.class.getClassLoader())
                + " resource " + info.getResourceName());
        p("  main in scan: " + cp.getTopLevelClasses("").stream().anyMatch(ci -> ci.getName().equals("Main")));
        boolean manifest = cp.getResources().stream().anyMatch(r -> r.getResourceName().equals("META-INF/MANIFEST.MF"));
        p("  manifest resource seen: " + manifest);
    }

    static void asyncSteps() throws Exception {
        ListeningExecutorService ex = MoreExecutors.listeningDecorator(Executors.newFixedThreadPool(2));
        ListenableFuture<Integer> parse = ex.submit(() -> Integer.parseInt("1234"));
        ListenableFuture<String> shown = Futures.transform(parse, i -> "#" + (i * 2), MoreExecutors.directExecutor());
        ListenableFuture<Integer> bad = ex.submit(() -> Integer.parseInt("12x"));
        ListenableFuture<Integer> recovered = Futures.catching(bad, NumberFormatException.class, e -> -1,
                MoreExecutors.directExecutor());
        p("  transformed " + shown.get() + " recovered " + recovered.get());
        ListenableFuture<List<Integer>> all = Futures.allAsList(parse, recovered);
        p("  all " + all.get());
        ListenableFuture<List<Integer>> some = Futures.successfulAsList(parse, bad);
        p("  successful " + some.get());
        try {
            Futures.allAsList(parse, bad).get();
        } catch (ExecutionException e) {
            p("  all failed: " + e.getCause());
        }
        SettableFuture<String> settable = SettableFuture.create();
        CountDownLatch called = new CountDownLatch(1);
        List<String> seen = new ArrayList<>();
        Futures.addCallback(settable, new FutureCallback<String>() {
            @Override public void onSuccess(String r) { seen.add("ok " + r); called.countDown(); }
            @Override public void onFailure(Throwable t) { seen.add("failed " + t); called.countDown(); }
        }, ex);
        settable.setException(new IllegalStateException("upstream down"));
        called.await();
        p("  callback " + seen + " set again " + settable.set("late"));
        ListenableFuture<Integer> slow = Futures.withTimeout(SettableFuture.<Integer>create(), 10, TimeUnit.MILLISECONDS,
                Executors.newSingleThreadScheduledExecutor(r -> {
                    Thread t = new Thread(r, "timeouts");
                    t.setDaemon(true);
                    return t;
                }));
        try {
            slow.get();
        } catch (ExecutionException e) {
            p("  timeout cause " + e.getCause().getClass().getSimpleName());
        }
        ex.shutdown();
        p("  shut down " + ex.awaitTermination(10, TimeUnit.SECONDS));
    }

    static void dates() {
        TimeZone utc = TimeZone.getTimeZone("UTC");
        Calendar c = Calendar.getInstance(utc, Locale.ROOT);
        c.clear();
        c.set(2024, Calendar.FEBRUARY, 29, 13, 47, 31);
        c.set(Calendar.MILLISECOND, 512);
        Date d = c.getTime();
        int[] fields = {Calendar.YEAR, Calendar.MONTH, Calendar.DATE, Calendar.HOUR_OF_DAY, Calendar.MINUTE, Calendar.SECOND};
        for (int field : fields) {
            p("  field " + field + ": trunc " + DateUtils.truncate(d, field).getTime() + " round " + DateUtils.round(d, field).getTime()
                    + " ceil " + DateUtils.ceiling(d, field).getTime());
        }
        p("  add months " + DateUtils.addMonths(d, 12).getTime() + " fragment minutes in day "
                + DateUtils.getFragmentInMinutes(d, Calendar.DATE));
        p("  same day " + DateUtils.isSameDay(d, DateUtils.addHours(d, 10)) + " " + DateUtils.isSameDay(d, DateUtils.addHours(d, 11)));
        try {
            p("  parsed " + DateUtils.parseDateStrictly("2024-02-30", "yyyy-MM-dd"));
        } catch (java.text.ParseException e) {
            p("  strict parse: " + e.getMessage() + " at " + e.getErrorOffset());
        }
    }

    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        p("== fits");
        fits();
        p("== optimise");
        optimise();
        p("== ode");
        ode();
        p("== spectra");
        spectra();
        p("== statistics");
        statistics();
        p("== plugin scan");
        pluginScan();
        p("== async steps");
        asyncSteps();
        p("== dates");
        dates();
    }
}
