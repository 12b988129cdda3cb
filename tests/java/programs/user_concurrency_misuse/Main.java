import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;
import java.util.Set;
import java.util.concurrent.BrokenBarrierException;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.Exchanger;
import java.util.concurrent.Phaser;
import java.util.concurrent.Semaphore;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicIntegerArray;
import java.util.concurrent.atomic.AtomicIntegerFieldUpdater;
import java.util.concurrent.atomic.AtomicLong;
import java.util.concurrent.atomic.AtomicLongFieldUpdater;
import java.util.concurrent.atomic.AtomicMarkableReference;
import java.util.concurrent.atomic.AtomicReferenceArray;
import java.util.concurrent.atomic.AtomicReferenceFieldUpdater;
import java.util.concurrent.atomic.AtomicStampedReference;
import java.util.concurrent.atomic.DoubleAccumulator;
import java.util.concurrent.atomic.DoubleAdder;
import java.util.concurrent.atomic.LongAccumulator;
import java.util.concurrent.atomic.LongAdder;
import java.util.concurrent.locks.Lock;
import java.util.concurrent.locks.ReentrantReadWriteLock;
import java.util.concurrent.locks.StampedLock;

/** Mistakes people make with the concurrency utilities, and what each one answers. */
public class Main {
    static void p(String s) { System.out.println(s); }
    volatile int vi; int plain; volatile long vl; volatile Integer boxed; volatile String vs; static volatile int st; private volatile int priv;
    volatile Object obj;
    interface Call { Object run() throws Exception; }
    static void t(String label, Call c) {
        try {
            p(label + ": " + c.run());
        } catch (Throwable e) {
            p(label + ": " + (e + (e.getCause() != null ? " cause " + e.getCause() : "")).replaceAll("@[0-9a-f]+", "@H"));
        }
    }
    public static void main(String[] a) throws Exception {
        t("int ok", () -> AtomicIntegerFieldUpdater.newUpdater(Main.class, "vi").incrementAndGet(new Main()));
        t("int non-volatile", () -> AtomicIntegerFieldUpdater.newUpdater(Main.class, "plain"));
        t("int wrong type", () -> AtomicIntegerFieldUpdater.newUpdater(Main.class, "vl"));
        t("int boxed", () -> AtomicIntegerFieldUpdater.newUpdater(Main.class, "boxed"));
        t("int missing", () -> AtomicIntegerFieldUpdater.newUpdater(Main.class, "nope"));
        t("int static", () -> AtomicIntegerFieldUpdater.newUpdater(Main.class, "st"));
        t("long non-volatile", () -> AtomicLongFieldUpdater.newUpdater(Main.class, "plain"));
        t("long wrong", () -> AtomicLongFieldUpdater.newUpdater(Main.class, "vi"));
        t("ref wrong type", () -> AtomicReferenceFieldUpdater.newUpdater(Main.class, String.class, "obj"));
        t("ref primitive", () -> AtomicReferenceFieldUpdater.newUpdater(Main.class, Integer.class, "vi"));
        t("ref ok", () -> { AtomicReferenceFieldUpdater<Main,Object> u = AtomicReferenceFieldUpdater.newUpdater(Main.class, Object.class, "obj"); Main m = new Main(); u.set(m, "x"); return u.getAndUpdate(m, o -> o + "y") + " " + m.obj; });
        t("ref super type", () -> AtomicReferenceFieldUpdater.newUpdater(Main.class, CharSequence.class, "vs"));
        t("ref wrong obj", () -> { AtomicReferenceFieldUpdater u = AtomicReferenceFieldUpdater.newUpdater(Main.class, Object.class, "obj"); return u.get(new Object()); });
        t("int wrong obj", () -> { AtomicIntegerFieldUpdater u = AtomicIntegerFieldUpdater.newUpdater(Main.class, "vi"); return u.get(new Object()); });
        t("ref set wrong value", () -> { AtomicReferenceFieldUpdater u = AtomicReferenceFieldUpdater.newUpdater(Main.class, String.class, "vs"); u.set(new Main(), 5); return "set"; });
        t("null obj", () -> AtomicIntegerFieldUpdater.newUpdater(Main.class, "vi").get(null));
        LongAccumulator max = new LongAccumulator(Long::max, Long.MIN_VALUE);
        t("accum", () -> { max.accumulate(3); max.accumulate(-9); return max + " " + max.getThenReset() + " " + max.get() + " " + max.intValue(); });
        DoubleAdder da = new DoubleAdder(); da.add(0.1); da.add(0.2);
        t("dadder", () -> da + " " + da.sumThenReset() + " " + da.sum());
        DoubleAccumulator dacc = new DoubleAccumulator(Double::sum, 1.5);
        t("dacc", () -> { dacc.accumulate(2); return dacc + " " + dacc.floatValue() + " " + dacc.longValue(); });
        t("aia", () -> { AtomicIntegerArray x = new AtomicIntegerArray(new int[]{1,2,3}); x.accumulateAndGet(1, 5, Math::max); return x; });
        t("ara", () -> { AtomicReferenceArray<String> x = new AtomicReferenceArray<>(new String[]{"a", null}); return x + " " + x.length(); });
        t("stamped", () -> { AtomicStampedReference<String> r = new AtomicStampedReference<>("a", 1); int[] h = new int[1]; return r.compareAndSet("a", "b", 1, 2) + " " + r.get(h) + h[0] + " " + r.attemptStamp("b", 9) + r.getStamp(); });
        t("markable", () -> { AtomicMarkableReference<String> r = new AtomicMarkableReference<>("a", false); boolean[] h = new boolean[1]; return r.attemptMark("a", true) + " " + r.get(h) + h[0]; });
        t("abool", () -> { AtomicBoolean b = new AtomicBoolean(); return b.getAndSet(true) + " " + b + " " + b.weakCompareAndSet(true, false) ; });
        t("along", () -> { AtomicLong l = new AtomicLong(Long.MAX_VALUE); return l.incrementAndGet() + " " + l.updateAndGet(x -> x / 2) + " " + l.floatValue(); });
        ConcurrentHashMap<String,Integer> m = new ConcurrentHashMap<>();
        for (int i = 0; i < 50; i++) m.put("k" + i, i);
        t("reduceKeys", () -> m.reduceKeys(1, (x, y) -> x.compareTo(y) < 0 ? x : y));
        t("reduceToLong", () -> m.reduceValuesToLong(1, Integer::longValue, 0L, Long::sum));
        t("reduceEntries", () -> m.reduceEntries(2, (e1, e2) -> e1.getValue() > e2.getValue() ? e1 : e2));
        t("searchKeys", () -> m.searchKeys(1, k -> k.equals("k33") ? k.toUpperCase() : null));
        t("searchNone", () -> m.search(1, (k, v) -> v > 100 ? k : null));
        t("reduce null", () -> m.reduce(1, (k, v) -> null, (x, y) -> x));
        t("mapping", () -> m.mappingCount());
        t("keySet(V)", () -> { ConcurrentHashMap.KeySetView<String,Integer> ks = m.keySet(-1); ks.add("new"); return ks.add("new") + " " + m.get("new") + " " + ks.getMappedValue(); });
        t("keySet add", () -> m.keySet().add("x"));
        t("keySet(null)", () -> m.keySet(null));
        t("newKeySet", () -> { Set<Integer> s = ConcurrentHashMap.newKeySet(4); s.add(3); s.add(1); return s + " " + s.getClass().getSimpleName(); });
        t("forEachTransform", () -> { List<String> out = Collections.synchronizedList(new ArrayList<>()); m.forEach(Long.MAX_VALUE, (k, v) -> v > 45 ? k + "=" + v : null, out::add); Collections.sort(out); return out; });
        t("forEachValue", () -> { LongAdder s = new LongAdder(); m.forEachValue(1, v -> s.add(v)); return s; });
        t("chm toString small", () -> { ConcurrentHashMap<Integer,String> c = new ConcurrentHashMap<>(); c.put(2,"b"); c.put(1,"a"); return c + " " + c.keySet() + " " + c.values() + " " + c.entrySet(); });
        t("chm null", () -> m.put("z", null));
        t("chm compute null", () -> m.compute("k1", (k, v) -> null) + " " + m.containsKey("k1"));
        t("chm merge", () -> m.merge("k2", 10, Integer::sum) + " " + m.merge("zz", 7, Integer::sum));
        t("chm getOrDefault", () -> m.getOrDefault("none", -5));
        t("chm elements", () -> { Enumeration<Integer> e = new ConcurrentHashMap<>(Collections.singletonMap("a", 1)).elements(); return e.nextElement() + " " + e.hasMoreElements(); });
        t("chm contains", () -> m.contains(7));
        StampedLock sl = new StampedLock();
        t("stamped lock", () -> { long s = sl.tryOptimisticRead(); boolean v = sl.validate(s); long w = sl.tryConvertToWriteLock(s); boolean wl = sl.isWriteLocked(); long r = sl.tryConvertToReadLock(w); return v + " " + (w != 0) + " " + wl + " " + sl.isReadLocked() + sl.getReadLockCount() + " " + (r != 0) + " " + (sl.tryConvertToOptimisticRead(r) != 0); });
        t("stamped bad unlock", () -> { sl.unlockWrite(12345L); return "ok"; });
        t("stamped toString", () -> sl.toString().replaceAll("@[0-9a-f]+", "@H"));
        t("stamped views", () -> { Lock rl = sl.asReadLock(); rl.lock(); String s = sl.toString().replaceAll("@[0-9a-f]+", "@H"); rl.unlock(); return s + " " + sl.asWriteLock().tryLock(); });
        t("stamped newCondition", () -> sl.asReadLock().newCondition());
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock(true);
        t("rw", () -> { rw.readLock().lock(); rw.readLock().lock(); String s = rw.toString().replaceAll("@[0-9a-f]+", "@H") + " | " + rw.readLock().toString().replaceAll("@[0-9a-f]+", "@H") + " " + rw.getReadHoldCount(); boolean up = rw.writeLock().tryLock(); rw.readLock().unlock(); rw.readLock().unlock(); return s + " upgrade " + up; });
        t("rw write", () -> { rw.writeLock().lock(); rw.readLock().lock(); String s = rw.writeLock().toString().replaceAll("@[0-9a-f]+", "@H").replace(Thread.currentThread().getName(), "T") + " " + rw.getWriteHoldCount() + rw.isWriteLockedByCurrentThread(); rw.writeLock().unlock(); rw.readLock().unlock(); return s + " " + rw.isWriteLocked(); });
        t("rw unlock not held", () -> { rw.readLock().unlock(); return "ok"; });
        t("rw cond on read", () -> rw.readLock().newCondition());
        Semaphore sem = new Semaphore(2, true);
        t("sem", () -> sem.tryAcquire(3) + " " + sem.tryAcquire(2, 0, TimeUnit.SECONDS) + " " + sem.availablePermits() + " " + sem.drainPermits() + " " + sem.toString().replaceAll("@[0-9a-f]+", "@H") + " " + sem.isFair());
        t("sem neg", () -> { sem.release(-1); return "ok"; });
        t("sem overflow", () -> { Semaphore s = new Semaphore(Integer.MAX_VALUE); s.release(); return s.availablePermits(); });
        t("sem reduce", () -> { Semaphore s = new Semaphore(1); s.release(5); return s.availablePermits() + " " + s.tryAcquire(-1); });
        CountDownLatch l = new CountDownLatch(2);
        t("latch", () -> l.await(1, TimeUnit.MILLISECONDS) + " " + l.toString().replaceAll("@[0-9a-f]+", "@H"));
        t("latch neg", () -> new CountDownLatch(-1));
        t("barrier", () -> { CyclicBarrier b = new CyclicBarrier(1, () -> p("  action")); return b.await() + " " + b.getParties() + " " + b.isBroken(); });
        t("barrier 0", () -> new CyclicBarrier(0));
        t("barrier timeout", () -> { CyclicBarrier b = new CyclicBarrier(2); try { b.await(1, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("  timeout " + e.getMessage() + " broken " + b.isBroken()); } try { b.await(); } catch (BrokenBarrierException e) { p("  then " + e); } b.reset(); return b.isBroken() + " " + b.getNumberWaiting(); });
        t("phaser", () -> { Phaser ph = new Phaser(1) { protected boolean onAdvance(int phase, int n) { p("  advance " + phase + " " + n); return phase >= 1; } }; Phaser child = new Phaser(ph, 2); int a1 = ph.arrive(); child.arrive(); int a2 = child.arriveAndDeregister(); return a1 + " " + a2 + " " + ph.getPhase() + " " + child.getPhase() + " " + ph.toString().replaceAll("@[0-9a-f]+", "@H") + " | " + child.toString().replaceAll("@[0-9a-f]+", "@H"); });
        t("phaser term", () -> { Phaser ph = new Phaser(1); ph.forceTermination(); return ph.arrive() + " " + ph.isTerminated() + " " + ph.getPhase() + " " + ph.register() + " " + ph.awaitAdvance(0); });
        t("phaser unregistered", () -> new Phaser().arrive());
        t("phaser too many", () -> new Phaser(65536));
        t("exchanger timeout", () -> new Exchanger<String>().exchange("x", 1, TimeUnit.MILLISECONDS));
        t("tl withInitial", () -> { ThreadLocal<StringBuilder> tl = ThreadLocal.withInitial(() -> new StringBuilder("i")); tl.get().append('x'); String s = tl.get().toString(); tl.remove(); return s + " " + tl.get(); });
        t("tl null supplier", () -> ThreadLocal.withInitial(null));
        t("itl", () -> { InheritableThreadLocal<String> itl = new InheritableThreadLocal<String>() { protected String childValue(String v) { return v + "-child"; } }; itl.set("p"); String[] got = new String[1]; Thread th = new Thread(() -> got[0] = itl.get()); th.start(); th.join(); return got[0]; });
        t("states", () -> { Thread th = new Thread(() -> {}); String s = th.getState() + ""; th.start(); th.join(); return s + " " + th.getState() + " " + th.isAlive(); });
        t("join neg", () -> { Thread.currentThread().join(-1); return "ok"; });
        t("join self timed", () -> { Thread.currentThread().join(5); return "ok"; });
        t("thread toString", () -> new Thread(new ThreadGroup("grp"), () -> {}, "nm").toString());
        t("start twice", () -> { Thread th = new Thread(() -> {}); th.start(); th.join(); th.start(); return "ok"; });
        t("priority bad", () -> { new Thread(() -> {}).setPriority(11); return "ok"; });
        t("group destroyed", () -> { ThreadGroup g = new ThreadGroup("gone"); g.destroy(); return g.isDestroyed() + " " + g; });
        t("group destroyed new thread", () -> { ThreadGroup g = new ThreadGroup("gone2"); g.destroy(); new Thread(g, () -> {}); return "ok"; });
        t("sleep neg", () -> { Thread.sleep(-1); return "ok"; });
        t("sleep nanos bad", () -> { Thread.sleep(0, 1000000); return "ok"; });
    }
}
