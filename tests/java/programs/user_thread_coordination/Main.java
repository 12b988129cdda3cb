import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

/** Threads that wait, wake, interrupt and hand over: monitors, locks, synchronizers, thread locals, atomics. */
public class Main {
    static void p(Object o) { System.out.println(o); }
    interface Body { void run() throws Exception; }
    static void section(String name, Body b) {
        p("== " + name);
        try { b.run(); } catch (Throwable t) { p("  section threw " + t); }
    }

    static volatile int shared;
    static class Box { volatile int vi; volatile long vl; volatile String vs; int plain; volatile Integer boxed; long notInt; }

    public static void main(String[] args) throws Exception {
        section("wait/notify", () -> {
            final Object lock = new Object();
            final List<Integer> q = new ArrayList<>();
            final List<String> got = Collections.synchronizedList(new ArrayList<>());
            Thread[] cs = new Thread[3];
            for (int i = 0; i < 3; i++) {
                final int id = i;
                cs[i] = new Thread(() -> {
                    while (true) {
                        int v;
                        synchronized (lock) {
                            while (q.isEmpty()) {
                                try { lock.wait(); } catch (InterruptedException e) { return; }
                            }
                            v = q.remove(0);
                            lock.notifyAll();
                        }
                        if (v < 0) return;
                        got.add("v" + v);
                    }
                }, "consumer-" + i);
                cs[i].start();
            }
            for (int i = 0; i < 30; i++) synchronized (lock) { q.add(i); lock.notifyAll(); }
            for (int i = 0; i < 3; i++) synchronized (lock) { q.add(-1); lock.notifyAll(); }
            for (Thread t : cs) t.join();
            List<String> s = new ArrayList<>(got); Collections.sort(s);
            p("  consumed " + s.size() + " " + s.subList(0, 5));
            try { lock.wait(); } catch (IllegalMonitorStateException e) { p("  wait without monitor: IllegalMonitorStateException"); }
            try { lock.notify(); } catch (IllegalMonitorStateException e) { p("  notify without monitor: IllegalMonitorStateException"); }
            synchronized (lock) { try { lock.wait(-1); } catch (IllegalArgumentException e) { p("  wait(-1) IllegalArgumentException"); } }
            synchronized (lock) { try { lock.wait(1, 1000000); } catch (IllegalArgumentException e) { p("  wait(1, 1000000) IllegalArgumentException"); } }
        });
        section("interrupts", () -> {
            Thread.currentThread().interrupt();
            try { Thread.sleep(1000); } catch (InterruptedException e) { p("  sleep pre-interrupted: " + e.getMessage() + " flag=" + Thread.currentThread().isInterrupted()); }
            Thread.currentThread().interrupt();
            Object o = new Object();
            synchronized (o) { try { o.wait(); } catch (InterruptedException e) { p("  wait pre-interrupted: " + e.getMessage() + " flag=" + Thread.interrupted()); } }
            final Thread main = Thread.currentThread();
            Thread sleeper = new Thread(() -> { try { Thread.sleep(20000); p("  no"); } catch (InterruptedException e) { p("  sleeper interrupted flag=" + Thread.currentThread().isInterrupted()); } });
            sleeper.start(); while (sleeper.getState() != Thread.State.TIMED_WAITING) Thread.yield();
            sleeper.interrupt(); sleeper.join();
            // Joining a thread that has ended returns at once, even with an interrupt pending (whether one
            // that is still running has ended by the join depends on scheduling, so it is not asked here).
            Thread self = new Thread(() -> {});
            self.start(); while (self.isAlive()) Thread.yield();
            Thread.currentThread().interrupt();
            try { self.join(); p("  join of an ended thread while interrupted returns, flag=" + Thread.currentThread().isInterrupted()); }
            catch (InterruptedException e) { p("  join pre-interrupted: " + e.getMessage() + " flag=" + Thread.currentThread().isInterrupted()); }
            Thread.interrupted(); self.join();
            LinkedBlockingQueue<String> bq = new LinkedBlockingQueue<>();
            Thread taker = new Thread(() -> { try { bq.take(); } catch (InterruptedException e) { p("  take interrupted " + e.getMessage() + " flag=" + Thread.currentThread().isInterrupted()); } });
            taker.start(); while (taker.getState() != Thread.State.WAITING) Thread.yield();
            taker.interrupt(); taker.join();
            ReentrantLock rl = new ReentrantLock();
            rl.lock();
            Thread li = new Thread(() -> { try { rl.lockInterruptibly(); p("  no"); } catch (InterruptedException e) { p("  lockInterruptibly interrupted " + e.getMessage() + " flag=" + Thread.currentThread().isInterrupted()); } });
            li.start(); while (li.getState() != Thread.State.WAITING) Thread.yield();
            li.interrupt(); li.join(); rl.unlock();
            Thread.currentThread().interrupt();
            rl.lock(); p("  lock() while interrupted keeps flag=" + Thread.currentThread().isInterrupted()); rl.unlock();
            Thread.interrupted();
            Thread.currentThread().interrupt();
            try { rl.lockInterruptibly(); } catch (InterruptedException e) { p("  lockInterruptibly pre-interrupted " + e); }
            Thread.currentThread().interrupt();
            try { Thread.sleep(0); } catch (InterruptedException e) { p("  sleep(0) pre-interrupted: " + e.getMessage()); }
            Thread.currentThread().interrupt();
            try { Thread.sleep(5, 10); } catch (InterruptedException e) { p("  sleep(5, 10) pre-interrupted: " + e.getMessage()); }
        });
        section("thread states & names", () -> {
            Thread t = new Thread(() -> {});
            p("  " + t.getState() + " " + t.getName().startsWith("Thread-") + " " + t.isDaemon() + " " + t.getPriority() + " " + (t.getId() > Thread.currentThread().getId()));
            final Object m = new Object();
            Thread b = new Thread(() -> { synchronized (m) { } }, "blocker");
            synchronized (m) { b.start(); while (b.getState() != Thread.State.BLOCKED) Thread.yield(); p("  " + b.getState()); }
            b.join(); p("  " + b.getState() + " alive=" + b.isAlive());
            try { b.start(); } catch (IllegalThreadStateException e) { p("  restart " + e); }
            Thread w = new Thread(() -> { synchronized (m) { try { m.wait(); } catch (InterruptedException e) {} } });
            w.start(); while (w.getState() != Thread.State.WAITING) Thread.yield(); p("  " + w.getState());
            synchronized (m) { m.notify(); } w.join();
            p("  main " + Thread.currentThread().getName() + " " + Thread.currentThread().getThreadGroup().getName() + " " + Thread.currentThread());
            Thread named = new Thread(new ThreadGroup("grp"), () -> {}, "worker", 0);
            p("  " + named + " " + named.getThreadGroup().getParent().getName());
            try { named.setPriority(11); } catch (IllegalArgumentException e) { p("  " + e); }
            try { new Thread((Runnable) null, null); } catch (NullPointerException e) { p("  null name " + e.getMessage()); }
            Thread sl = new Thread(() -> { try { Thread.sleep(100000); } catch (InterruptedException e) {} }, "sleepy");
            sl.start(); while (sl.getState() != Thread.State.TIMED_WAITING) Thread.yield();
            long t0 = System.nanoTime(); sl.join(50); long ms = (System.nanoTime() - t0) / 1000000;
            p("  join(50) returned alive=" + sl.isAlive() + " waited>=45 " + (ms >= 45));
            StackTraceElement[] st = sl.getStackTrace();
            p("  sleepy trace ends in run " + st[st.length - 1].getMethodName());
            Map<Thread, StackTraceElement[]> all = Thread.getAllStackTraces();
            p("  all has main=" + all.containsKey(Thread.currentThread()) + " sleepy=" + all.containsKey(sl));
            sl.interrupt(); sl.join();
            p("  dead trace length " + sl.getStackTrace().length);
            try { sl.join(-1); } catch (IllegalArgumentException e) { p("  " + e); }
            StackTraceElement[] mine = Thread.currentThread().getStackTrace();
            p("  own top " + mine[0].getClassName() + "." + mine[0].getMethodName() + " / " + mine[1].getMethodName().startsWith("lambda$"));
        });
        section("uncaught handlers", () -> {
            Thread.UncaughtExceptionHandler old = Thread.getDefaultUncaughtExceptionHandler();
            p("  default initially " + old);
            Thread.setDefaultUncaughtExceptionHandler((t, e) -> p("  default got " + t.getName() + " " + e));
            Thread a = new Thread(() -> { throw new IllegalStateException("a"); }, "ta"); a.start(); a.join();
            Thread b = new Thread(() -> { throw new IllegalStateException("b"); }, "tb");
            b.setUncaughtExceptionHandler((t, e) -> p("  own got " + t.getName() + " " + e.getMessage()));
            b.start(); b.join();
            ThreadGroup g = new ThreadGroup("g") { public void uncaughtException(Thread t, Throwable e) { p("  group got " + t.getName() + " " + e.getMessage()); } };
            Thread c = new Thread(g, () -> { throw new Error("c"); }, "tc"); c.start(); c.join();
            p("  handler of live thread is group " + (new Thread(g, () -> {}).getUncaughtExceptionHandler() == g));
            Thread.setDefaultUncaughtExceptionHandler(null);
        });
        section("thread locals", () -> {
            ThreadLocal<Integer> tl = ThreadLocal.withInitial(() -> 7);
            InheritableThreadLocal<String> itl = new InheritableThreadLocal<String>() { protected String childValue(String v) { return v + "-child"; } };
            itl.set("parent"); tl.set(1);
            String[] seen = new String[1];
            Thread t = new Thread(() -> { seen[0] = tl.get() + " " + itl.get(); itl.set("changed"); });
            t.start(); t.join();
            p("  child saw " + seen[0] + " parent still " + itl.get() + " " + tl.get());
            tl.remove(); p("  after remove " + tl.get());
            ThreadLocal<String> plain = new ThreadLocal<>(); p("  plain " + plain.get());
            try { ThreadLocal.withInitial(null); } catch (NullPointerException e) { p("  withInitial(null) NPE"); }
        });
        section("rwlock", () -> {
            ReentrantReadWriteLock rw = new ReentrantReadWriteLock(true);
            p("  " + rw.isFair() + " " + rw.toString().replaceAll("@[0-9a-f]+", "@x"));
            rw.writeLock().lock(); rw.readLock().lock(); rw.writeLock().unlock();
            p("  downgraded: readers=" + rw.getReadLockCount() + " write=" + rw.isWriteLocked() + " holds=" + rw.getReadHoldCount());
            Thread w = new Thread(() -> { try { p("  writer tryLock(20ms) " + rw.writeLock().tryLock(20, TimeUnit.MILLISECONDS)); } catch (InterruptedException e) {} });
            w.start(); w.join();
            boolean up = rw.writeLock().tryLock(); p("  upgrade attempt " + up);
            rw.readLock().unlock();
            try { rw.readLock().unlock(); } catch (IllegalMonitorStateException e) { p("  extra unlock " + e); }
            try { rw.writeLock().unlock(); } catch (IllegalMonitorStateException e) { p("  write unlock " + e); }
            try { rw.readLock().newCondition(); } catch (UnsupportedOperationException e) { p("  read condition " + e); }
            rw.writeLock().lock(); p("  " + rw.writeLock().toString().replaceAll("@[0-9a-f]+", "@x") + " / " + rw.readLock().toString().replaceAll("@[0-9a-f]+", "@x")); rw.writeLock().unlock();
            p("  " + rw.toString().replaceAll("@[0-9a-f]+", "@x"));
        });
        section("stamped", () -> {
            StampedLock sl = new StampedLock();
            long s = sl.tryOptimisticRead();
            p("  optimistic valid " + sl.validate(s) + " " + (s != 0));
            long w = sl.writeLock();
            p("  after write valid " + sl.validate(s) + " opt now " + sl.tryOptimisticRead() + " isWrite " + sl.isWriteLocked());
            long r = sl.tryConvertToReadLock(w); p("  to read " + (r != 0) + " readLocked " + sl.isReadLocked() + " count " + sl.getReadLockCount());
            long w2 = sl.tryConvertToWriteLock(r); p("  back to write " + (w2 != 0));
            long o = sl.tryConvertToOptimisticRead(w2); p("  to optimistic " + sl.validate(o) + " unlocked " + (!sl.isWriteLocked() && !sl.isReadLocked()));
            long r1 = sl.readLock(), r2 = sl.readLock();
            p("  two readers convert " + sl.tryConvertToWriteLock(r1));
            sl.unlockRead(r1); sl.unlockRead(r2);
            try { sl.unlockRead(r2); } catch (IllegalMonitorStateException e) { p("  " + e); }
            try { sl.unlock(12345); } catch (IllegalMonitorStateException e) { p("  bad unlock " + e); }
            p("  " + sl.toString().replaceAll("@[0-9a-f]+", "@x"));
            Lock rv = sl.asReadLock(); rv.lock(); p("  view " + sl.isReadLocked()); rv.unlock();
        });
        section("conditions", () -> {
            ReentrantLock l = new ReentrantLock();
            Condition c = l.newCondition();
            l.lock();
            try {
                p("  await 10ms " + c.await(10, TimeUnit.MILLISECONDS));
                p("  awaitNanos <=0 " + (c.awaitNanos(1000000) <= 0));
                p("  awaitUntil past " + c.awaitUntil(new Date(System.currentTimeMillis() - 1000)));
                p("  waiters " + l.hasWaiters(c) + " " + l.getWaitQueueLength(c));
            } finally { l.unlock(); }
            try { c.signal(); } catch (IllegalMonitorStateException e) { p("  signal unowned " + e); }
            try { c.await(); } catch (IllegalMonitorStateException e) { p("  await unowned " + e); }
            final int[] st = {0};
            Thread t = new Thread(() -> { l.lock(); try { while (st[0] == 0) c.awaitUninterruptibly(); p("  woke flag=" + Thread.currentThread().isInterrupted()); } finally { l.unlock(); } });
            t.start(); while (t.getState() != Thread.State.WAITING) Thread.yield();
            t.interrupt(); Thread.sleep(20); l.lock(); st[0] = 1; c.signalAll(); l.unlock(); t.join();
        });
        section("barrier", () -> {
            CyclicBarrier b = new CyclicBarrier(3, () -> p("  action on " + Thread.currentThread().getName().startsWith("b")));
            List<Thread> ts = new ArrayList<>(); int[] idx = new int[3];
            for (int i = 0; i < 2; i++) { Thread t = new Thread(() -> { try { b.await(); } catch (Exception e) { p("  " + e); } }, "b" + i); ts.add(t); t.start(); }
            while (b.getNumberWaiting() < 2) Thread.yield();
            int arrival = b.await(); p("  main arrival " + arrival);
            for (Thread t : ts) t.join();
            CyclicBarrier b2 = new CyclicBarrier(2);
            try { b2.await(10, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("  timeout " + e + " broken=" + b2.isBroken()); }
            try { b2.await(); } catch (BrokenBarrierException e) { p("  then " + e); }
            b2.reset(); p("  reset broken=" + b2.isBroken());
            Thread w = new Thread(() -> { try { b2.await(); } catch (InterruptedException e) { p("  waiter interrupted"); } catch (BrokenBarrierException e) { p("  waiter broken"); } });
            w.start(); while (b2.getNumberWaiting() < 1) Thread.yield(); w.interrupt(); w.join(); p("  after interrupt broken=" + b2.isBroken());
            try { new CyclicBarrier(0); } catch (IllegalArgumentException e) { p("  " + e); }
            CyclicBarrier b3 = new CyclicBarrier(1, () -> { throw new IllegalStateException("action fails"); });
            try { b3.await(); } catch (IllegalStateException e) { p("  action threw " + e.getMessage() + " broken=" + b3.isBroken()); }
        });
        section("semaphore", () -> {
            Semaphore s = new Semaphore(5, true);
            p("  " + s.isFair() + " drain " + s.drainPermits() + " avail " + s.availablePermits());
            s.release(3); p("  tryAcquire(2) " + s.tryAcquire(2) + " left " + s.availablePermits());
            p("  tryAcquire(5,10ms) " + s.tryAcquire(5, 10, TimeUnit.MILLISECONDS));
            try { s.acquire(-1); } catch (IllegalArgumentException e) { p("  " + e); }
            Semaphore neg = new Semaphore(-2); p("  negative start " + neg.availablePermits() + " drain " + neg.drainPermits() + " after " + neg.availablePermits());
            p("  " + s.toString().replaceAll("@[0-9a-f]+", "@x"));
            CountDownLatch l = new CountDownLatch(2);
            p("  latch " + l.toString().replaceAll("@[0-9a-f]+", "@x") + " await(5ms)=" + l.await(5, TimeUnit.MILLISECONDS));
            l.countDown(); l.countDown(); l.countDown(); p("  latch count " + l.getCount() + " await=" + l.await(0, TimeUnit.SECONDS));
            try { new CountDownLatch(-1); } catch (IllegalArgumentException e) { p("  " + e); }
        });
        section("phaser", () -> {
            Phaser root = new Phaser() { protected boolean onAdvance(int phase, int parties) { p("  onAdvance " + phase + " " + parties); return phase >= 2 || parties == 0; } };
            Phaser c1 = new Phaser(root, 2), c2 = new Phaser(root, 1);
            p("  root parties " + root.getRegisteredParties() + " child " + c1.getRegisteredParties() + " parent==" + (c1.getParent() == root) + " root " + (c2.getRoot() == root));
            List<Thread> ts = new ArrayList<>();
            for (Phaser ph : new Phaser[]{c1, c1, c2}) {
                Thread t = new Thread(() -> { while (!ph.isTerminated()) { ph.arriveAndAwaitAdvance(); } });
                ts.add(t); t.start();
            }
            for (Thread t : ts) t.join();
            p("  terminated " + root.isTerminated() + " phase " + root.getPhase() + " child phase " + c1.getPhase());
            Phaser p2 = new Phaser(1);
            p("  arrive " + p2.arrive() + " phase " + p2.getPhase() + " arriveAndDeregister " + p2.arriveAndDeregister() + " term " + p2.isTerminated());
            try { p2.arrive(); } catch (IllegalStateException e) { p("  " + e); }
            Phaser p3 = new Phaser(2);
            try { p3.awaitAdvanceInterruptibly(0, 10, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("  timeout " + e); }
            p("  " + p3.toString().replaceAll("@[0-9a-f]+", "@x"));
            p("  awaitAdvance other phase " + p3.awaitAdvance(5));
            try { new Phaser().arriveAndDeregister(); } catch (IllegalStateException e) { p("  " + e.getMessage().replaceAll("@[0-9a-f]+", "@x")); }
        });
        section("exchanger", () -> {
            Exchanger<String> ex = new Exchanger<>();
            String[] got = new String[1];
            Thread t = new Thread(() -> { try { got[0] = ex.exchange("from-t"); } catch (InterruptedException e) {} });
            t.start(); String mine = ex.exchange("from-main"); t.join();
            p("  " + mine + " " + got[0]);
            try { ex.exchange("x", 10, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("  " + e); }
        });
        section("updaters", () -> {
            AtomicIntegerFieldUpdater<Box> ui = AtomicIntegerFieldUpdater.newUpdater(Box.class, "vi");
            Box b = new Box();
            p("  " + ui.incrementAndGet(b) + " " + ui.getAndAdd(b, 5) + " " + ui.accumulateAndGet(b, 3, Math::max) + " " + ui.updateAndGet(b, x -> x * 10));
            for (String[] f : new String[][]{{"int", "plain"}, {"int", "vl"}, {"int", "nosuch"}, {"long", "vi"}, {"long", "notInt"}, {"ref", "boxed"}, {"ref", "vi"}, {"ref", "vs"}}) {
                try {
                    Object u = f[0].equals("int") ? AtomicIntegerFieldUpdater.newUpdater(Box.class, f[1])
                            : f[0].equals("long") ? AtomicLongFieldUpdater.newUpdater(Box.class, f[1])
                            : AtomicReferenceFieldUpdater.newUpdater(Box.class, Integer.class, f[1]);
                    p("  " + f[0] + " " + f[1] + " ok");
                } catch (Exception e) {
                    p("  " + f[0] + " " + f[1] + " " + e.getClass().getName() + ": " + e.getMessage() + (e.getCause() != null ? " cause " + e.getCause().getClass().getName() : ""));
                }
            }
            AtomicReferenceFieldUpdater raw = AtomicReferenceFieldUpdater.newUpdater(Box.class, String.class, "vs");
            try { raw.set(b, 42); } catch (ClassCastException e) { p("  wrong value type CCE"); }
            try { ui.get(null); } catch (Exception e) { p("  null target " + e.getClass().getName()); }
            try { ((AtomicIntegerFieldUpdater) ui).get("str"); } catch (ClassCastException e) { p("  wrong target CCE"); }
        });
        section("adders", () -> {
            LongAdder a = new LongAdder(); DoubleAdder d = new DoubleAdder();
            LongAccumulator mx = new LongAccumulator(Long::max, Long.MIN_VALUE);
            DoubleAccumulator dm = new DoubleAccumulator(Double::sum, 0.5);
            Thread[] ts = new Thread[4];
            for (int i = 0; i < 4; i++) { final int k = i; ts[i] = new Thread(() -> { for (int j = 0; j < 1000; j++) { a.increment(); d.add(0.25); mx.accumulate(k * 1000 + j); dm.accumulate(1); } }); ts[i].start(); }
            for (Thread t : ts) t.join();
            p("  " + a + " " + a.sumThenReset() + " " + a.sum() + " " + d + " " + d.intValue() + " " + mx + " " + mx.getThenReset() + " " + mx.get() + " " + dm + " " + dm.longValue());
        });
        p("done");
    }
}
