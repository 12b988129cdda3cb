import java.io.ObjectStreamClass;
import java.io.Serializable;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ConcurrentLinkedDeque;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.ConcurrentSkipListMap;
import java.util.concurrent.ConcurrentSkipListSet;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.CopyOnWriteArraySet;
import java.util.concurrent.LinkedBlockingDeque;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.LinkedTransferQueue;
import java.util.concurrent.PriorityBlockingQueue;
import java.util.concurrent.Semaphore;
import java.util.concurrent.SynchronousQueue;
import java.util.concurrent.atomic.AtomicLongArray;
import java.util.concurrent.atomic.AtomicReferenceArray;
import java.util.concurrent.atomic.DoubleAccumulator;
import java.util.concurrent.atomic.DoubleAdder;
import java.util.concurrent.atomic.LongAccumulator;
import java.util.concurrent.atomic.LongAdder;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;
import java.util.concurrent.locks.ReentrantReadWriteLock;
import java.util.concurrent.locks.StampedLock;
import java.util.function.DoubleBinaryOperator;
import java.util.function.LongBinaryOperator;

/**
 * The object-stream forms of the concurrent collections, locks, synchronizers and atomics,
 * checked against streams the reference runtime wrote (JdkStreams, made by running this program
 * with the argument "emit" on it): each object is written here and must give the same bytes; the
 * reference's stream and this one's are read back and the copies shown and used. Then the class
 * descriptors (uid and fields) of every serializable class of the packages are listed, for the
 * reference's list to be compared with.
 */
public class Main {
    static final class Max implements LongBinaryOperator, DoubleBinaryOperator, Serializable {
        private static final long serialVersionUID = 1L;

        public long applyAsLong(long a, long b) {
            return Math.max(a, b);
        }

        public double applyAsDouble(double a, double b) {
            return Math.max(a, b);
        }
    }

    /** A task whose result is its number doubled. */
    static final class Twice extends java.util.concurrent.RecursiveTask<Integer> {
        private static final long serialVersionUID = 1L;
        final int n;

        Twice(int n) {
            this.n = n;
        }

        protected Integer compute() {
            return 2 * n;
        }
    }

    static Object[][] cases() {
        ConcurrentHashMap<String, Integer> map = new ConcurrentHashMap<String, Integer>();
        for (String s : new String[] {"pear", "apple", "fig", "kiwi", "quince", "banana", "cherry", "date"}) {
            map.put(s, s.length());
        }
        ConcurrentHashMap<Integer, String> grown = new ConcurrentHashMap<Integer, String>();
        for (int i = 0; i < 60; i += 3) {
            grown.put(i * 37, "v" + i);
        }
        ConcurrentHashMap.KeySetView<String, Boolean> keySet = ConcurrentHashMap.newKeySet();
        keySet.addAll(Arrays.asList("x", "y", "z"));
        ConcurrentSkipListMap<String, Integer> reversed = new ConcurrentSkipListMap<String, Integer>(Collections.reverseOrder());
        reversed.putAll(map);
        ArrayBlockingQueue<Integer> wrapped = new ArrayBlockingQueue<Integer>(4, true);
        for (int i = 0; i < 6; i++) {
            wrapped.offer(i);
            if (i % 2 == 1) {
                wrapped.poll();
            }
        }
        ArrayBlockingQueue<String> headRemoved = new ArrayBlockingQueue<String>(5, false, Arrays.asList("a", "b", "c"));
        headRemoved.remove("a");
        ArrayBlockingQueue<String> cleared = new ArrayBlockingQueue<String>(3, false, Arrays.asList("a", "b"));
        cleared.clear();
        PriorityBlockingQueue<String> pbq = new PriorityBlockingQueue<String>(3, Collections.reverseOrder());
        pbq.addAll(Arrays.asList("m", "c", "x", "a", "q"));
        ReentrantLock held = new ReentrantLock();
        held.lock();
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock(true);
        LongAdder adder = new LongAdder();
        adder.add(40);
        adder.increment();
        DoubleAdder dadder = new DoubleAdder();
        dadder.add(1.5);
        LongAccumulator lacc = new LongAccumulator(new Max(), Long.MIN_VALUE);
        lacc.accumulate(7);
        DoubleAccumulator dacc = new DoubleAccumulator(new Max(), 0.5);
        dacc.accumulate(2.25);
        Twice done = new Twice(21);
        done.invoke();
        Twice cancelled = new Twice(1);
        cancelled.cancel(true);
        return new Object[][] {
            {"ConcurrentHashMap", map},
            {"ConcurrentHashMap empty", new ConcurrentHashMap<String, String>()},
            {"ConcurrentHashMap grown", grown},
            {"ConcurrentHashMap key set", keySet},
            {"ConcurrentHashMap key set with value", map.keySet(-1)},
            {"ConcurrentLinkedQueue", new ConcurrentLinkedQueue<Object>(Arrays.asList("x", 2, "z"))},
            {"ConcurrentLinkedDeque", new ConcurrentLinkedDeque<Object>(Arrays.asList("x", 2, "z"))},
            {"ConcurrentSkipListMap", new ConcurrentSkipListMap<String, Integer>(map)},
            {"ConcurrentSkipListMap comparator", reversed},
            {"ConcurrentSkipListSet", new ConcurrentSkipListSet<String>(Arrays.asList("b", "a", "c"))},
            {"LinkedBlockingDeque", new LinkedBlockingDeque<String>(Arrays.asList("p", "q"))},
            {"LinkedBlockingDeque bounded", new LinkedBlockingDeque<String>(3)},
            {"LinkedBlockingQueue", new LinkedBlockingQueue<Object>(Arrays.asList("p", 1, "q"))},
            {"LinkedBlockingQueue bounded", new LinkedBlockingQueue<String>(2)},
            {"ArrayBlockingQueue", new ArrayBlockingQueue<String>(3, false, Arrays.asList("a", "b"))},
            {"ArrayBlockingQueue fair wrapped", wrapped},
            {"ArrayBlockingQueue head removed", headRemoved},
            {"ArrayBlockingQueue cleared", cleared},
            {"PriorityBlockingQueue", pbq},
            {"LinkedTransferQueue", new LinkedTransferQueue<String>(Arrays.asList("t", "u"))},
            {"SynchronousQueue", new SynchronousQueue<String>()},
            {"SynchronousQueue fair", new SynchronousQueue<String>(true)},
            {"CopyOnWriteArrayList", new CopyOnWriteArrayList<String>(Arrays.asList("c", "o", "w"))},
            {"CopyOnWriteArraySet", new CopyOnWriteArraySet<Integer>(Arrays.asList(4, 5, 6))},
            {"Semaphore", new Semaphore(3)},
            {"Semaphore fair", new Semaphore(-2, true)},
            {"ReentrantLock", new ReentrantLock()},
            {"ReentrantLock fair", new ReentrantLock(true)},
            {"ReentrantLock held", held},
            {"ReentrantLock condition", new ReentrantLock().newCondition()},
            {"ReentrantReadWriteLock fair", rw},
            {"ReentrantReadWriteLock read lock", rw.readLock()},
            {"ReentrantReadWriteLock", new ReentrantReadWriteLock()},
            {"StampedLock", new StampedLock()},
            {"AtomicLongArray", new AtomicLongArray(new long[] {1, -2, 3})},
            {"AtomicReferenceArray", new AtomicReferenceArray<Object>(new Object[] {"r", null, 3})},
            {"LongAdder", adder},
            {"DoubleAdder", dadder},
            {"LongAccumulator", lacc},
            {"DoubleAccumulator", dacc},
            {"ForkJoinTask done", done},
            {"ForkJoinTask cancelled", cancelled},
            {"ForkJoinTask not run", new Twice(3)},
        };
    }

    /**
     * Cases whose stream the reference writes in a later release's form (since Java 9 a task's
     * status word has another layout): only the copy of this runtime's stream is shown.
     */
    static final List<String> NEWER_FORM = Arrays.asList("ForkJoinTask done", "ForkJoinTask cancelled",
            "ForkJoinTask not run");

    /** The serializable classes of the packages, nested ones included, whose descriptors are listed. */
    static final String[] CLASSES = {
        "java.util.concurrent.ArrayBlockingQueue", "java.util.concurrent.ConcurrentHashMap",
        "java.util.concurrent.ConcurrentHashMap$Segment", "java.util.concurrent.ConcurrentHashMap$KeySetView",
        "java.util.concurrent.ConcurrentLinkedDeque", "java.util.concurrent.ConcurrentLinkedQueue",
        "java.util.concurrent.ConcurrentSkipListMap", "java.util.concurrent.ConcurrentSkipListSet",
        "java.util.concurrent.CopyOnWriteArrayList", "java.util.concurrent.CopyOnWriteArraySet",
        "java.util.concurrent.LinkedBlockingDeque", "java.util.concurrent.LinkedBlockingQueue",
        "java.util.concurrent.LinkedTransferQueue", "java.util.concurrent.PriorityBlockingQueue",
        "java.util.concurrent.Semaphore", "java.util.concurrent.Semaphore$Sync",
        "java.util.concurrent.Semaphore$NonfairSync", "java.util.concurrent.Semaphore$FairSync",
        "java.util.concurrent.SynchronousQueue", "java.util.concurrent.TimeUnit",
        "java.util.concurrent.CountDownLatch", "java.util.concurrent.DelayQueue", "java.util.concurrent.CyclicBarrier",
        "java.util.concurrent.BrokenBarrierException", "java.util.concurrent.CancellationException",
        "java.util.concurrent.CompletionException", "java.util.concurrent.ExecutionException",
        "java.util.concurrent.RejectedExecutionException", "java.util.concurrent.TimeoutException",
        "java.util.concurrent.ForkJoinTask", "java.util.concurrent.RecursiveAction", "java.util.concurrent.RecursiveTask",
        "java.util.concurrent.atomic.AtomicBoolean", "java.util.concurrent.atomic.AtomicInteger",
        "java.util.concurrent.atomic.AtomicIntegerArray", "java.util.concurrent.atomic.AtomicLong",
        "java.util.concurrent.atomic.AtomicLongArray", "java.util.concurrent.atomic.AtomicReference",
        "java.util.concurrent.atomic.AtomicReferenceArray", "java.util.concurrent.atomic.AtomicMarkableReference",
        "java.util.concurrent.atomic.AtomicStampedReference", "java.util.concurrent.atomic.DoubleAccumulator",
        "java.util.concurrent.atomic.DoubleAdder", "java.util.concurrent.atomic.LongAccumulator",
        "java.util.concurrent.atomic.LongAdder", "java.util.concurrent.atomic.Striped64",
        "java.util.concurrent.locks.AbstractOwnableSynchronizer",
        "java.util.concurrent.locks.AbstractQueuedSynchronizer",
        "java.util.concurrent.locks.AbstractQueuedSynchronizer$ConditionObject",
        "java.util.concurrent.locks.AbstractQueuedLongSynchronizer",
        "java.util.concurrent.locks.AbstractQueuedLongSynchronizer$ConditionObject",
        "java.util.concurrent.locks.ReentrantLock", "java.util.concurrent.locks.ReentrantLock$Sync",
        "java.util.concurrent.locks.ReentrantLock$NonfairSync", "java.util.concurrent.locks.ReentrantLock$FairSync",
        "java.util.concurrent.locks.ReentrantReadWriteLock", "java.util.concurrent.locks.ReentrantReadWriteLock$Sync",
        "java.util.concurrent.locks.ReentrantReadWriteLock$NonfairSync",
        "java.util.concurrent.locks.ReentrantReadWriteLock$FairSync",
        "java.util.concurrent.locks.ReentrantReadWriteLock$ReadLock",
        "java.util.concurrent.locks.ReentrantReadWriteLock$WriteLock", "java.util.concurrent.locks.StampedLock",
    };

    /**
     * The copy as text, after using it: a queue takes an element and drains, a map and a set take
     * an entry, a lock or semaphore is taken and released by this thread.
     */
    @SuppressWarnings("unchecked")
    static String use(Object o) throws Exception {
        String name = o.getClass().getName();
        if (o instanceof PriorityBlockingQueue) {
            PriorityBlockingQueue<Object> q = (PriorityBlockingQueue<Object>) o;
            List<Object> drained = new ArrayList<Object>();
            q.drainTo(drained);
            return name + " " + drained + " by priority, comparator " + (q.comparator() != null);
        }
        if (o instanceof SynchronousQueue) {
            SynchronousQueue<Object> q = (SynchronousQueue<Object>) o;
            return name + " offer " + q.offer("o") + " size " + q.size();
        }
        if (o instanceof BlockingQueue) {
            BlockingQueue<Object> q = (BlockingQueue<Object>) o;
            String before = q + " room " + q.remainingCapacity();
            boolean added = q.offer("added");
            Object head = q.poll();
            return name + " " + before + ", offer " + added + " poll " + head + " then " + q;
        }
        if (o instanceof Collection && !(o instanceof ConcurrentHashMap.KeySetView)) {
            Collection<Object> c = (Collection<Object>) o;
            String before = c.toString();
            c.add("added");
            return name + " " + before + " then " + c;
        }
        if (o instanceof ConcurrentHashMap.KeySetView) {
            ConcurrentHashMap.KeySetView<Object, Object> v = (ConcurrentHashMap.KeySetView<Object, Object>) o;
            String before = v.toString();
            String added;
            try {
                added = String.valueOf(v.add("added"));
            } catch (UnsupportedOperationException e) {
                added = "unsupported";
            }
            return name + " " + before + " add " + added + " value " + v.getMappedValue() + " map " + v.getMap();
        }
        if (o instanceof Map) {
            Map<Object, Object> m = (Map<Object, Object>) o;
            String before = m.toString();
            m.put("added", 0);
            return name + " " + before + " then size " + m.size() + " first " + m.keySet().iterator().next();
        }
        if (o instanceof ReentrantLock) {
            ReentrantLock l = (ReentrantLock) o;
            String before = "locked " + l.isLocked() + " fair " + l.isFair();
            l.lock();
            Condition c = l.newCondition();
            boolean waiters = l.hasWaiters(c);
            l.unlock();
            return name + " " + before + ", taken and given back, waiters " + waiters + " locked " + l.isLocked();
        }
        if (o instanceof ReentrantReadWriteLock) {
            ReentrantReadWriteLock l = (ReentrantReadWriteLock) o;
            String before = "fair " + l.isFair() + " readers " + l.getReadLockCount() + " write locked " + l.isWriteLocked();
            l.writeLock().lock();
            l.readLock().lock();
            l.writeLock().unlock();
            String during = " readers " + l.getReadLockCount();
            l.readLock().unlock();
            return name + " " + before + "," + during + " then " + l.getReadLockCount();
        }
        if (o instanceof ReentrantReadWriteLock.ReadLock) {
            ReentrantReadWriteLock.ReadLock l = (ReentrantReadWriteLock.ReadLock) o;
            l.lock();
            String during = l.toString().substring(l.toString().indexOf('['));
            l.unlock();
            return name + " " + during;
        }
        if (o instanceof Condition) {
            try {
                ((Condition) o).signal();
                return name + " signalled without its lock";
            } catch (IllegalMonitorStateException e) {
                return name + " " + e.getClass().getName();
            }
        }
        if (o instanceof Semaphore) {
            Semaphore s = (Semaphore) o;
            String before = "permits " + s.availablePermits() + " fair " + s.isFair();
            s.release(3);
            return name + " " + before + ", after 3 released: tryAcquire " + s.tryAcquire() + " permits " + s.availablePermits();
        }
        if (o instanceof StampedLock) {
            StampedLock l = (StampedLock) o;
            long stamp = l.writeLock();
            boolean during = l.isWriteLocked();
            l.unlockWrite(stamp);
            return name + " write locked " + during + " then " + l.isWriteLocked();
        }
        if (o instanceof Twice) {
            Twice t = (Twice) o;
            String state = "done " + t.isDone() + " cancelled " + t.isCancelled() + " abnormal "
                    + t.isCompletedAbnormally() + " exception " + t.getException();
            Object result;
            try {
                result = t.invoke();
            } catch (RuntimeException e) {
                result = e.getClass().getName();
            }
            return name + " " + state + ", invoked: " + result;
        }
        if (o instanceof LongAccumulator) {
            LongAccumulator a = (LongAccumulator) o;
            a.accumulate(3);
            return name + " " + a + " after 3, then reset " + a.getThenReset() + " " + a;
        }
        if (o instanceof DoubleAccumulator) {
            DoubleAccumulator a = (DoubleAccumulator) o;
            a.accumulate(1);
            return name + " " + a + " after 1, then reset " + a.getThenReset() + " " + a;
        }
        if (o instanceof LongAdder) {
            ((LongAdder) o).add(2);
        } else if (o instanceof DoubleAdder) {
            ((DoubleAdder) o).add(2);
        }
        return name + " " + o;
    }

    public static void main(String[] args) throws Exception {
        Object[][] cases = cases();
        if (SerialStreams.emit(args, cases)) {
            return;
        }
        SerialStreams.compare(args, cases, JdkStreams.HEX, NEWER_FORM, false, o -> false, Main::use);
        System.out.println("descriptors:");
        for (String n : CLASSES) {
            Class<?> c = Class.forName(n);
            ObjectStreamClass d = ObjectStreamClass.lookup(c);
            System.out.println(n + (d == null ? " not serializable"
                    : " uid " + d.getSerialVersionUID() + " fields " + Arrays.toString(d.getFields())));
        }
    }
}
