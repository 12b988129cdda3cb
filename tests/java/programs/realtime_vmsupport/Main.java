import com.vantri.kelvra.lang.CpuTime;
import com.vantri.kelvra.lang.LowLevelRTSJ;
import com.vantri.kelvra.lang.MemoryReservationThread;
import com.vantri.kelvra.lang.PriorityMap;
import com.vantri.kelvra.lang.Profile;
import com.vantri.kelvra.lang.Scheduler;
import com.vantri.kelvra.lang.ThreadPool;
import com.vantri.kelvra.lang.VMInterface;
import javax.realtime.RelativeTime;

/**
 * The VM's support classes for threads, scheduling and memory: CPU time of threads, the
 * reserve, the priority map, the scheduler's bands and per-thread adjustments, the snapshot of
 * thread contexts, object sizes and the VM's description.
 */
public class Main {
    static void print(String s) {
        System.out.println(s);
    }

    static String thrown(Runnable r) {
        try {
            r.run();
            return "returned";
        } catch (Throwable t) {
            return t.getClass().getName() + ": " + t.getMessage();
        }
    }

    public static void main(String[] args) throws Exception {
        vmInterface();
        cpuTime();
        priorityMap();
        schedulerBands();
        perThread();
        threadPool();
        objectSizes();
        reserve();
    }

    static void vmInterface() {
        print("vm: debug " + VMInterface.isDebug() + ", profile " + VMInterface.isProfile() + ", multicore "
                + VMInterface.isMulticore() + ", jvmti " + VMInterface.hasJVMTI() + ", target "
                + VMInterface.getTarget() + ", major " + VMInterface.getMajorVersion());
        Profile.resetProfileData();
        Profile.profileMemory(true);
        Profile.dumpProfileData("unused");
        print("profile controls accepted");
    }

    static volatile long sink;

    static void cpuTime() throws InterruptedException {
        print("cpu rate: " + CpuTime.getCpuRate());
        Thread me = Thread.currentThread();
        // The machine may be loaded: spin until 20 ms of CPU time have passed, for at most 20 s.
        RelativeTime before = CpuTime.getCpuTime(me);
        long deadline = System.nanoTime() + 20000000000L;
        long spent = 0;
        while (spent < 20 && System.nanoTime() < deadline) {
            sink++;
            spent = CpuTime.getCpuTime(me).subtract(before).getMilliseconds();
        }
        RelativeTime into = new RelativeTime();
        boolean read = CpuTime.getCpuTime(me, into);
        print("cpu time advances while spinning: " + (spent >= 20) + ", read into a time " + read + " "
                + (into.compareTo(before) > 0));
        Thread notStarted = new Thread();
        print("cpu time of a thread not started: " + CpuTime.getCpuTime(notStarted));
        Thread ended = new Thread();
        ended.start();
        ended.join();
        print("cpu time of an ended thread: " + CpuTime.getCpuTime(ended));
        print("null thread: " + thrown(new Runnable() {
            public void run() {
                CpuTime.getCpuTime(null);
            }
        }));
    }

    static void priorityMap() {
        final int n = PriorityMap.nativeGetDomainSize();
        print("priority domain: " + n + ", highest " + PriorityMap.getMaxPriority());
        int[] priorities = new int[n];
        String[] names = new String[n];
        int[] codes = new int[n];
        PriorityMap.nativeGetPriMap(priorities, names, codes);
        boolean namesKnown = true;
        for (int p = 0; p < n; p++) {
            namesKnown &= names[p].equals("FIFO") || names[p].equals("RR") || names[p].equals("OTHER");
        }
        print("map: policies named " + namesKnown + ", priority 38 " + names[38] + " " + priorities[38]
                + ", codes agree " + (PriorityMap.getPolicy(38) == codes[38]));
        // Each wrong length is refused before anything is written, checked in argument order.
        final int[] untouched = new int[n];
        untouched[0] = 77;
        String[] cases = {
            thrown(new Runnable() {
                public void run() {
                    PriorityMap.nativeGetPriMap(new int[n - 1], new String[n], untouched);
                }
            }),
            thrown(new Runnable() {
                public void run() {
                    PriorityMap.nativeGetPriMap(untouched, new String[n + 1], new int[n - 1]);
                }
            }),
            thrown(new Runnable() {
                public void run() {
                    PriorityMap.nativeGetPriMap(untouched, new String[n], new int[0]);
                }
            }),
            thrown(new Runnable() {
                public void run() {
                    PriorityMap.nativeGetPriMap(null, new String[n], new int[n]);
                }
            }),
        };
        for (int i = 0; i < cases.length; i++) {
            print("map with a wrong array: " + cases[i]);
        }
        print("nothing written: " + (untouched[0] == 77 && untouched[1] == 0));
        print("priority out of the map: " + thrown(new Runnable() {
            public void run() {
                PriorityMap.getPolicyName(n);
            }
        }));
    }

    static void schedulerBands() {
        int top = Scheduler.setMaxNonStrictPriority(-1);
        print("non-strict band read twice alike: " + (Scheduler.setMaxNonStrictPriority(-1) == top));
        int ignore = Scheduler.setMaxIgnorePriority(-1);
        print("ignore band below the non-strict band: " + (ignore <= top));
        final int[] outOfRange = {-2, 39};
        for (int i = 0; i < outOfRange.length; i++) {
            final int p = outOfRange[i];
            print("band top " + p + ": " + thrown(new Runnable() {
                public void run() {
                    Scheduler.setMaxNonStrictPriority(p);
                }
            }) + " / " + thrown(new Runnable() {
                public void run() {
                    Scheduler.setMaxIgnorePriority(p);
                }
            }));
        }
        int old = Scheduler.setMaxNonStrictPriority(top);
        print("set to the same top answers it: " + (old == top) + ", kept " + (Scheduler.setMaxNonStrictPriority(-1) == top));
        Scheduler.useStrictPriority(true);
        Scheduler.useStrictPriority(false);
        byte[] log = new byte[4096];
        Scheduler.recordTo(log, -1);
        Scheduler.recordUserEvent(0x102, "user event");
        int written = Scheduler.recordTo(null, 0);
        print("recorded a user event: " + (written > 0));
    }

    static void perThread() throws InterruptedException {
        final Thread me = Thread.currentThread();
        print("micro adjust of a live thread: " + Scheduler.microAdjustPriority(me, 1) + " then "
                + Scheduler.microAdjustPriority(me, 0));
        Thread notStarted = new Thread();
        print("micro adjust of a thread not started: " + Scheduler.microAdjustPriority(notStarted, 1));
        String[] cases = {
            thrown(new Runnable() {
                public void run() {
                    Scheduler.microAdjustPriority(null, 2);
                }
            }),
            thrown(new Runnable() {
                public void run() {
                    Scheduler.microAdjustPriority(me, -2);
                }
            }),
            thrown(new Runnable() {
                public void run() {
                    Scheduler.microAdjustPriority(null, 0);
                }
            }),
            thrown(new Runnable() {
                public void run() {
                    Scheduler.setLeastEligible(null, true);
                }
            }),
            thrown(new Runnable() {
                public void run() {
                    Scheduler.interruptBlockingIO(null);
                }
            }),
        };
        for (int i = 0; i < cases.length; i++) {
            print("bad argument: " + cases[i]);
        }
        Scheduler.setLeastEligible(notStarted, true);
        Scheduler.setLeastEligible(me, true);
        Scheduler.setLeastEligible(me, false);
        Scheduler.interruptBlockingIO(notStarted);
        print("least eligible and blocking I/O of threads alive or not: done");
    }

    static void threadPool() throws InterruptedException {
        print("max threads: " + ThreadPool.getMaxNumThreads());
        ThreadPool.Entry mine = null;
        ThreadPool.Entry[] all = ThreadPool.snapshot();
        for (int i = 0; i < all.length; i++) {
            if (all[i].thread == Thread.currentThread()) {
                mine = all[i];
            }
        }
        print("snapshot holds this thread: " + (mine != null) + ", base priority " + mine.basePriority
                + ", active " + mine.activePriority + ", state " + mine.state + ", os id positive "
                + (mine.osThreadId > 0));
        final Object gate = new Object();
        Thread t = new Thread() {
            public void run() {
                synchronized (gate) {
                    try {
                        gate.wait();
                    } catch (InterruptedException e) {
                        return;
                    }
                }
            }
        };
        t.setPriority(7);
        t.start();
        Thread.sleep(20);
        print("active priority of a waiting thread of priority 7: " + ThreadPool.getActivePriority(t));
        synchronized (gate) {
            gate.notify();
        }
        t.join();
        print("active priority of an ended thread: " + ThreadPool.getActivePriority(t));
    }

    static void objectSizes() {
        Object[][] cases = {
            {"new int[0]", new int[0]}, {"new int[4]", new int[4]}, {"new int[5]", new int[5]},
            {"new byte[16]", new byte[16]}, {"new byte[17]", new byte[17]}, {"new long[2]", new long[2]},
            {"new long[3]", new long[3]}, {"new Object[4]", new Object[4]}, {"new Object()", new Object()},
        };
        StringBuilder sb = new StringBuilder("object sizes:");
        for (int i = 0; i < cases.length; i++) {
            sb.append(' ').append(cases[i][0]).append('=').append(LowLevelRTSJ.getObjectSize(cases[i][1]));
        }
        print(sb.toString());
        print("size of null: " + thrown(new Runnable() {
            public void run() {
                LowLevelRTSJ.getObjectSize(null);
            }
        }));
    }

    static void reserve() {
        int percent = MemoryReservationThread.reservedMemoryPercentage();
        print("reserve percentage: " + percent);
        int now = MemoryReservationThread.reservedMemory();
        MemoryReservationThread.minReservedMemory(true);
        print("lowest reserve after a reset is the current one: " + (MemoryReservationThread.minReservedMemory(false) == now));
        MemoryReservationThread.performReservation(false);
        print("one round of reservation returns: reserved " + (MemoryReservationThread.reservedMemory() >= 0));
        print("reservation thread started: " + MemoryReservationThread.start(20) + ", again "
                + MemoryReservationThread.start(20));
    }
}
