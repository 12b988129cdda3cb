import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Comparator;
import java.util.LinkedList;
import java.util.List;
import java.util.Random;

/**
 * The object sorts' sequences of comparisons: a job queue sorts its jobs by priority through
 * Arrays.sort with a comparator, Arrays.sort of Comparable jobs, Collections.sort of an ArrayList
 * and List.sort of a LinkedList, over random, sorted, reversed, partly sorted, sawtooth and
 * many-duplicates inputs of 0 to 100,000 jobs. Each comparison is logged (which job against which)
 * into a checksum with the count of calls, so a sort that compares other pairs or in another order
 * shows. Then comparators that break their contract: the same exception on the same input.
 */
public class Main {
    static long hash;
    static long calls;

    static final class Job implements Comparable<Job> {
        final int priority;
        final int id;

        Job(int priority, int id) {
            this.priority = priority;
            this.id = id;
        }

        public int compareTo(Job o) {
            log(this, o);
            return Integer.compare(priority, o.priority);
        }

        public String toString() {
            return id + ":" + priority;
        }
    }

    static void log(Job x, Job y) {
        hash = hash * 1000003 + x.id * 65537L + y.id;
        calls++;
    }

    static final Comparator<Job> BY_PRIORITY = new Comparator<Job>() {
        public int compare(Job x, Job y) {
            log(x, y);
            return Integer.compare(x.priority, y.priority);
        }
    };

    static final String[] KINDS = {"random", "sorted", "reversed", "partly", "duplicates", "sawtooth", "appended"};

    static Job[] jobs(int n, int kind, Random r) {
        Job[] a = new Job[n];
        for (int i = 0; i < n; i++) {
            int p;
            switch (kind) {
                case 0: p = r.nextInt(); break;
                case 1: p = i; break;
                case 2: p = n - i; break;
                case 3: p = r.nextInt(10) == 0 ? r.nextInt(n + 1) : i; break;
                case 4: p = r.nextInt(5); break;
                case 5: p = (i / 37) % 2 == 0 ? i % 1000 : -(i % 1000); break;
                default: p = i % 100 < 90 ? i : r.nextInt(n); break;
            }
            a[i] = new Job(p, i);
        }
        return a;
    }

    static void check(Job[] a, int from, int to) {
        for (int i = from + 1; i < to; i++) {
            Job x = a[i - 1];
            Job y = a[i];
            if (x.priority > y.priority || (x.priority == y.priority && x.id > y.id)) {
                System.out.println("  not sorted stably at " + i + ": " + x + " " + y);
                return;
            }
        }
    }

    static String result() {
        return calls + " calls, " + Long.toHexString(hash);
    }

    public static void main(String[] args) {
        Random r = new Random(20261216);
        int[] sizes = {0, 1, 2, 3, 7, 31, 32, 33, 64, 65, 100, 257, 1000, 1025, 4096, 10000, 100000};
        for (int n : sizes) {
            for (int kind = 0; kind < KINDS.length; kind++) {
                if (n == 100000 && kind != 0) {
                    continue;
                }
                Job[] input = jobs(n, kind, r);
                StringBuilder line = new StringBuilder();
                line.append(n).append(' ').append(KINDS[kind]).append(':');

                Job[] a = input.clone();
                hash = 0;
                calls = 0;
                Arrays.sort(a, BY_PRIORITY);
                check(a, 0, n);
                line.append(" comparator ").append(result());
                if (n == 100000) {
                    System.out.println(line);
                    continue;
                }

                a = input.clone();
                hash = 0;
                calls = 0;
                Arrays.sort(a);
                check(a, 0, n);
                line.append("; comparable ").append(result());

                if (n <= 4096) {
                    List<Job> list = new ArrayList<Job>(Arrays.asList(input));
                    hash = 0;
                    calls = 0;
                    Collections.sort(list, BY_PRIORITY);
                    check(list.toArray(new Job[0]), 0, n);
                    line.append("; ArrayList ").append(result());

                    list = new LinkedList<Job>(Arrays.asList(input));
                    hash = 0;
                    calls = 0;
                    list.sort(null);
                    check(list.toArray(new Job[0]), 0, n);
                    line.append("; LinkedList ").append(result());

                    a = input.clone();
                    int from = n / 5;
                    int to = n - n / 7;
                    hash = 0;
                    calls = 0;
                    Arrays.sort(a, from, to, BY_PRIORITY);
                    check(a, from, to);
                    line.append("; range ").append(result());
                    for (int i = 0; i < n; i++) {
                        if ((i < from || i >= to) && a[i] != input[i]) {
                            System.out.println("  moved outside the range: " + i);
                            break;
                        }
                    }
                }
                System.out.println(line);
            }
        }

        // Comparators that break their contract: a coin toss, and one that is not transitive.
        int thrown = 0;
        for (int t = 0; t < 60; t++) {
            int n = 40 + r.nextInt(2000);
            Job[] a = jobs(n, t % 2 == 0 ? 0 : 4, r);
            final Random coin = new Random(t);
            String outcome;
            try {
                Arrays.sort(a, new Comparator<Job>() {
                    public int compare(Job x, Job y) {
                        return coin.nextInt(3) - 1;
                    }
                });
                outcome = "sorted";
            } catch (IllegalArgumentException e) {
                outcome = e.getMessage();
                thrown++;
            }
            long h = 0;
            for (Job j : a) {
                h = h * 31 + j.id;
            }
            System.out.println("coin " + t + " n=" + n + ": " + outcome + ", order " + Long.toHexString(h));
        }
        List<Integer> values = new ArrayList<Integer>();
        for (int i = 0; i < 500; i++) {
            values.add((i * 7919) % 500);
        }
        try {
            Collections.sort(values, new Comparator<Integer>() {
                public int compare(Integer x, Integer y) {
                    return Math.abs(x - y) < 20 ? 0 : x - y;    // "equal" is not transitive
                }
            });
            System.out.println("near-equal comparator: sorted " + values.subList(0, 12));
        } catch (IllegalArgumentException e) {
            System.out.println("near-equal comparator: " + e.getMessage());
        }
        System.out.println("coin comparators that threw: " + thrown);
    }
}
