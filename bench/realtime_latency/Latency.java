import javax.realtime.AbsoluteTime;
import javax.realtime.Clock;
import javax.realtime.PeriodicParameters;
import javax.realtime.PriorityParameters;
import javax.realtime.PriorityScheduler;
import javax.realtime.RealtimeThread;
import javax.realtime.RelativeTime;

/**
 * Release latency of a periodic real-time thread at the highest priority while ordinary threads
 * allocate and drop objects at full speed over a heap kept about half full of live objects.
 * Arguments: releases, period in microseconds, allocating threads, live megabytes.
 */
public class Latency {
    static volatile boolean stop;
    static Object[] live;

    public static void main(String[] args) throws Exception {
        final int releases = args.length > 0 ? Integer.parseInt(args[0]) : 100000;
        final long periodUs = args.length > 1 ? Long.parseLong(args[1]) : 1000;
        int allocators = args.length > 2 ? Integer.parseInt(args[2]) : 2;
        int liveMb = args.length > 3 ? Integer.parseInt(args[3]) : 32;

        // Live data: arrays of 256 bytes, about liveMb megabytes in all.
        final int slots = liveMb * 4096;
        live = new Object[slots];
        for (int i = 0; i < slots; i++) {
            live[i] = new byte[224];
        }
        Thread[] workers = new Thread[allocators];
        for (int w = 0; w < allocators; w++) {
            final int seed = w + 1;
            workers[w] = new Thread() {
                public void run() {
                    int x = seed;
                    long sink = 0;
                    while (!stop) {
                        // Drop and replace one live array, and make short-lived garbage.
                        x = x * 1103515245 + 12345;
                        int i = (x >>> 1) % slots;
                        live[i] = new byte[224];
                        for (int k = 0; k < 8; k++) {
                            sink += new int[16].length + new StringBuilder("x").append(k).length();
                        }
                    }
                    if (sink == 42) {
                        System.out.print("");
                    }
                }
            };
            workers[w].setDaemon(true);
            workers[w].setPriority(Thread.NORM_PRIORITY);
            workers[w].start();
        }
        Thread.sleep(500);

        final long[] latency = new long[releases];
        final Clock clock = Clock.getRealtimeClock();
        final AbsoluteTime start = clock.getTime().add(new RelativeTime(20, 0));
        final RelativeTime period = new RelativeTime(periodUs / 1000, (int) (periodUs % 1000) * 1000);
        int top = PriorityScheduler.instance().getMaxPriority();
        RealtimeThread rt = new RealtimeThread(new PriorityParameters(top), new PeriodicParameters(start, period)) {
            public void run() {
                AbsoluteTime now = new AbsoluteTime(0, 0, clock);
                long release = start.getMilliseconds() * 1000000L + start.getNanoseconds();
                long step = periodUs * 1000L;
                for (int i = 0; i < releases; i++) {
                    waitForNextPeriod();
                    clock.getTime(now);
                    latency[i] = now.getMilliseconds() * 1000000L + now.getNanoseconds() - release;
                    release += step;
                }
            }
        };
        rt.start();
        rt.join();
        stop = true;
        java.util.Arrays.sort(latency);
        System.out.printf("Java (kelvra, %d allocating threads, %d MB live) releases %d  p50 %7.1f us  p99 %7.1f us"
                + "  p99.9 %7.1f us  max %8.1f us%n", allocators, liveMb, releases, pct(latency, 0.5), pct(latency, 0.99),
                pct(latency, 0.999), latency[releases - 1] / 1000.0);
    }

    static double pct(long[] sorted, double p) {
        int i = (int) (p * sorted.length);
        if (i >= sorted.length) {
            i = sorted.length - 1;
        }
        return sorted[i] / 1000.0;
    }
}
