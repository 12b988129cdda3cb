package java.util;

/**
 * The stable object sort of Arrays.sort(Object[]) and Arrays.sort(T[], Comparator): an adaptive,
 * iterative merge sort over natural runs.
 *
 * The range is cut into runs: a maximal ascending run (a[i] <= a[i+1]) or strictly descending one
 * (reversed in place, which keeps stability since its elements differ), extended to minRun
 * elements by binary insertion when shorter. Each run is pushed on a stack of pending runs, and
 * adjacent runs merge while the stack breaks one of its invariants (each run longer than the two
 * above it together, each longer than the one above it), so the run lengths stay about balanced.
 * A merge first gallops to skip the leading elements of the first run that are already in place
 * and the trailing elements of the second, then merges from the shorter side, switching to
 * galloping (exponential search, then binary search) once one side has won minGallop times in a
 * row; minGallop adapts, lower while galloping pays off, higher when it does not. A range below
 * MIN_MERGE elements is sorted by binary insertion after its first run alone.
 *
 * The order of the comparisons is fixed by that description: x is the element being placed and
 * compare(x, y) its comparison with an element y already in place. A comparator inconsistent
 * with itself can leave a merge with a run that ran out where none may; that throws
 * IllegalArgumentException.
 */
final class RunMergeSort {
    private static final int MIN_MERGE = 32;
    private static final int MIN_GALLOP = 7;

    private final Object[] a;
    private final Comparator<Object> c;     // null: the elements' natural order
    private Object[] tmp;
    private int minGallop = MIN_GALLOP;
    private final int[] runBase = new int[49];
    private final int[] runLen = new int[49];
    private int stackSize;

    private RunMergeSort(Object[] a, Comparator<Object> c) {
        this.a = a;
        this.c = c;
    }

    @SuppressWarnings("unchecked")
    private int compare(Object x, Object y) {
        return c == null ? ((Comparable<Object>) x).compareTo(y) : c.compare(x, y);
    }

    /** Sorts a[lo, hi) stably with the comparator (null: natural order). */
    @SuppressWarnings("unchecked")
    static void sort(Object[] a, int lo, int hi, Comparator<?> c) {
        int remaining = hi - lo;
        if (remaining < 2) {
            return;
        }
        RunMergeSort s = new RunMergeSort(a, (Comparator<Object>) c);
        if (remaining < MIN_MERGE) {
            int run = s.runFrom(lo, hi);
            s.insertionSort(lo, hi, lo + run);
            return;
        }
        int minRun = minRunLength(remaining);
        do {
            int run = s.runFrom(lo, hi);
            if (run < minRun) {
                int forced = Math.min(remaining, minRun);
                s.insertionSort(lo, lo + forced, lo + run);
                run = forced;
            }
            s.runBase[s.stackSize] = lo;
            s.runLen[s.stackSize] = run;
            s.stackSize++;
            s.collapse();
            lo += run;
            remaining -= run;
        } while (remaining != 0);
        s.collapseAll();
    }

    /**
     * The minimum run length for n elements (n >= MIN_MERGE): n's leading bits that form a number
     * in [MIN_MERGE / 2, MIN_MERGE), plus one when any bit shifted out was set, so that n / minRun
     * is a power of two or a little less.
     */
    private static int minRunLength(int n) {
        int extra = 0;
        while (n >= MIN_MERGE) {
            extra |= n & 1;
            n >>= 1;
        }
        return n + extra;
    }

    /** The length of the run at a[lo] (lo < hi), made ascending. */
    private int runFrom(int lo, int hi) {
        int end = lo + 1;
        if (end == hi) {
            return 1;
        }
        if (compare(a[end++], a[lo]) < 0) {
            while (end < hi && compare(a[end], a[end - 1]) < 0) {
                end++;
            }
            for (int i = lo, j = end - 1; i < j; i++, j--) {
                Object t = a[i];
                a[i] = a[j];
                a[j] = t;
            }
        } else {
            while (end < hi && compare(a[end], a[end - 1]) >= 0) {
                end++;
            }
        }
        return end - lo;
    }

    /** Binary insertion of a[start, hi) into the sorted a[lo, start); stable. */
    private void insertionSort(int lo, int hi, int start) {
        if (start == lo) {
            start++;
        }
        for (; start < hi; start++) {
            Object x = a[start];
            int left = lo;
            int right = start;
            while (left < right) {
                int mid = (left + right) >>> 1;
                if (compare(x, a[mid]) < 0) {
                    right = mid;
                } else {
                    left = mid + 1;
                }
            }
            System.arraycopy(a, left, a, left + 1, start - left);
            a[left] = x;
        }
    }

    /** Merges pending runs until the stack keeps its invariants again. */
    private void collapse() {
        while (stackSize > 1) {
            int n = stackSize - 2;
            if ((n > 0 && runLen[n - 1] <= runLen[n] + runLen[n + 1])
                    || (n > 1 && runLen[n - 2] <= runLen[n] + runLen[n - 1])) {
                if (runLen[n - 1] < runLen[n + 1]) {
                    n--;
                }
            } else if (runLen[n] > runLen[n + 1]) {
                break;
            }
            mergeAt(n);
        }
    }

    /** Merges all pending runs into one. */
    private void collapseAll() {
        while (stackSize > 1) {
            int n = stackSize - 2;
            if (n > 0 && runLen[n - 1] < runLen[n + 1]) {
                n--;
            }
            mergeAt(n);
        }
    }

    /** Merges the pending runs i and i + 1 (i + 1 is the top one or the one below it). */
    private void mergeAt(int i) {
        int base1 = runBase[i];
        int len1 = runLen[i];
        int base2 = runBase[i + 1];
        int len2 = runLen[i + 1];
        runLen[i] = len1 + len2;
        if (i == stackSize - 3) {
            runBase[i + 1] = runBase[i + 2];
            runLen[i + 1] = runLen[i + 2];
        }
        stackSize--;
        // Elements of run 1 not above run 2's first element stay where they are, and so do
        // elements of run 2 not below run 1's last one.
        int skip = gallopRight(a[base2], a, base1, len1, 0);
        base1 += skip;
        len1 -= skip;
        if (len1 == 0) {
            return;
        }
        len2 = gallopLeft(a[base1 + len1 - 1], a, base2, len2, len2 - 1);
        if (len2 == 0) {
            return;
        }
        if (len1 <= len2) {
            mergeLow(base1, len1, base2, len2);
        } else {
            mergeHigh(base1, len1, base2, len2);
        }
    }

    /**
     * The index in the sorted r[base, base + len) where key goes before any equal element: the
     * count of elements below key. The search starts at base + hint and gallops from there.
     */
    private int gallopLeft(Object key, Object[] r, int base, int len, int hint) {
        return gallop(key, r, base, len, hint, false);
    }

    /**
     * The index in the sorted r[base, base + len) where key goes after any equal element: the
     * count of elements not above key. The search starts at base + hint and gallops from there.
     */
    private int gallopRight(Object key, Object[] r, int base, int len, int hint) {
        return gallop(key, r, base, len, hint, true);
    }

    /** Whether key goes after element x: after an equal one too when {@code right}. */
    private boolean after(Object key, Object x, boolean right) {
        int c = compare(key, x);
        return right ? c >= 0 : c > 0;
    }

    /**
     * Both gallops: from base + hint outwards by offsets 1, 3, 7, ... to bracket the place, then a
     * binary search inside the bracket; {@code right} puts key after its equal elements.
     */
    private int gallop(Object key, Object[] r, int base, int len, int hint, boolean right) {
        int last = 0;
        int ofs = 1;
        if (after(key, r[base + hint], right)) {
            // key goes after r[base + hint + last] and before r[base + hint + ofs]
            int max = len - hint;
            while (ofs < max && after(key, r[base + hint + ofs], right)) {
                last = ofs;
                ofs = (ofs << 1) + 1;
                if (ofs <= 0) {
                    ofs = max;
                }
            }
            if (ofs > max) {
                ofs = max;
            }
            last += hint;
            ofs += hint;
        } else {
            // key goes after r[base + hint - ofs] and before r[base + hint - last]
            int max = hint + 1;
            while (ofs < max && !after(key, r[base + hint - ofs], right)) {
                last = ofs;
                ofs = (ofs << 1) + 1;
                if (ofs <= 0) {
                    ofs = max;
                }
            }
            if (ofs > max) {
                ofs = max;
            }
            int t = last;
            last = hint - ofs;
            ofs = hint - t;
        }
        // key goes after r[base + last] and before r[base + ofs]: binary search in between.
        last++;
        while (last < ofs) {
            int m = last + ((ofs - last) >>> 1);
            if (after(key, r[base + m], right)) {
                last = m + 1;
            } else {
                ofs = m;
            }
        }
        return ofs;
    }

    private Object[] scratch(int n) {
        if (tmp == null || tmp.length < n) {
            tmp = new Object[n];
        }
        return tmp;
    }

    private static IllegalArgumentException broken() {
        return new IllegalArgumentException("Comparison method violates its general contract!");
    }

    /**
     * Merges the adjacent runs a[base1, +len1) and a[base2, +len2) (len1 <= len2) from the front,
     * run 1 moved aside; run 1's first element belongs after run 2's first and its last element
     * after all of run 2.
     */
    private void mergeLow(int base1, int len1, int base2, int len2) {
        Object[] t = scratch(len1);
        System.arraycopy(a, base1, t, 0, len1);
        int c1 = 0;
        int c2 = base2;
        int dest = base1;
        a[dest++] = a[c2++];
        if (--len2 == 0) {
            System.arraycopy(t, c1, a, dest, len1);
            return;
        }
        if (len1 == 1) {
            System.arraycopy(a, c2, a, dest, len2);
            a[dest + len2] = t[c1];
            return;
        }
        int gallop = minGallop;
        outer:
        while (true) {
            int wins1 = 0;
            int wins2 = 0;
            // One element at a time until one run wins gallop times in a row.
            do {
                if (compare(a[c2], t[c1]) < 0) {
                    a[dest++] = a[c2++];
                    wins2++;
                    wins1 = 0;
                    if (--len2 == 0) {
                        break outer;
                    }
                } else {
                    a[dest++] = t[c1++];
                    wins1++;
                    wins2 = 0;
                    if (--len1 == 1) {
                        break outer;
                    }
                }
            } while ((wins1 | wins2) < gallop);
            // Galloping, while it moves MIN_GALLOP elements or more at a time.
            do {
                wins1 = gallopRight(a[c2], t, c1, len1, 0);
                if (wins1 != 0) {
                    System.arraycopy(t, c1, a, dest, wins1);
                    dest += wins1;
                    c1 += wins1;
                    len1 -= wins1;
                    if (len1 <= 1) {
                        break outer;
                    }
                }
                a[dest++] = a[c2++];
                if (--len2 == 0) {
                    break outer;
                }
                wins2 = gallopLeft(t[c1], a, c2, len2, 0);
                if (wins2 != 0) {
                    System.arraycopy(a, c2, a, dest, wins2);
                    dest += wins2;
                    c2 += wins2;
                    len2 -= wins2;
                    if (len2 == 0) {
                        break outer;
                    }
                }
                a[dest++] = t[c1++];
                if (--len1 == 1) {
                    break outer;
                }
                gallop--;
            } while (wins1 >= MIN_GALLOP | wins2 >= MIN_GALLOP);
            if (gallop < 0) {
                gallop = 0;
            }
            gallop += 2;
        }
        minGallop = gallop < 1 ? 1 : gallop;
        if (len1 == 1) {
            System.arraycopy(a, c2, a, dest, len2);
            a[dest + len2] = t[c1];
        } else if (len1 == 0) {
            throw broken();
        } else {
            System.arraycopy(t, c1, a, dest, len1);
        }
    }

    /**
     * Merges the adjacent runs a[base1, +len1) and a[base2, +len2) (len1 > len2) from the back,
     * run 2 moved aside; the mirror image of mergeLow.
     */
    private void mergeHigh(int base1, int len1, int base2, int len2) {
        Object[] t = scratch(len2);
        System.arraycopy(a, base2, t, 0, len2);
        int c1 = base1 + len1 - 1;
        int c2 = len2 - 1;
        int dest = base2 + len2 - 1;
        a[dest--] = a[c1--];
        if (--len1 == 0) {
            System.arraycopy(t, 0, a, dest - (len2 - 1), len2);
            return;
        }
        if (len2 == 1) {
            dest -= len1;
            c1 -= len1;
            System.arraycopy(a, c1 + 1, a, dest + 1, len1);
            a[dest] = t[c2];
            return;
        }
        int gallop = minGallop;
        outer:
        while (true) {
            int wins1 = 0;
            int wins2 = 0;
            do {
                if (compare(t[c2], a[c1]) < 0) {
                    a[dest--] = a[c1--];
                    wins1++;
                    wins2 = 0;
                    if (--len1 == 0) {
                        break outer;
                    }
                } else {
                    a[dest--] = t[c2--];
                    wins2++;
                    wins1 = 0;
                    if (--len2 == 1) {
                        break outer;
                    }
                }
            } while ((wins1 | wins2) < gallop);
            do {
                wins1 = len1 - gallopRight(t[c2], a, base1, len1, len1 - 1);
                if (wins1 != 0) {
                    dest -= wins1;
                    c1 -= wins1;
                    len1 -= wins1;
                    System.arraycopy(a, c1 + 1, a, dest + 1, wins1);
                    if (len1 == 0) {
                        break outer;
                    }
                }
                a[dest--] = t[c2--];
                if (--len2 == 1) {
                    break outer;
                }
                wins2 = len2 - gallopLeft(a[c1], t, 0, len2, len2 - 1);
                if (wins2 != 0) {
                    dest -= wins2;
                    c2 -= wins2;
                    len2 -= wins2;
                    System.arraycopy(t, c2 + 1, a, dest + 1, wins2);
                    if (len2 <= 1) {
                        break outer;
                    }
                }
                a[dest--] = a[c1--];
                if (--len1 == 0) {
                    break outer;
                }
                gallop--;
            } while (wins1 >= MIN_GALLOP | wins2 >= MIN_GALLOP);
            if (gallop < 0) {
                gallop = 0;
            }
            gallop += 2;
        }
        minGallop = gallop < 1 ? 1 : gallop;
        if (len2 == 1) {
            dest -= len1;
            c1 -= len1;
            System.arraycopy(a, c1 + 1, a, dest + 1, len1);
            a[dest] = t[c2];
        } else if (len2 == 0) {
            throw broken();
        } else {
            System.arraycopy(t, 0, a, dest - (len2 - 1), len2);
        }
    }
}
