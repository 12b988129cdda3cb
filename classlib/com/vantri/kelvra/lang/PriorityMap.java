package com.vantri.kelvra.lang;

/**
 * The VM's map from Java priorities to the operating system's priorities and scheduling policies,
 * one entry for every Java priority from 0 to the highest.
 */
public final class PriorityMap {
    private PriorityMap() {
    }

    /** The highest Java priority of the map. */
    public static int getMaxPriority() {
        return nativeGetDomainSize() - 1;
    }

    /** The operating-system priority of a Java priority. */
    public static int getNativePriority(int priority) {
        int[] priorities = new int[nativeGetDomainSize()];
        nativeGetPriMap(priorities, new String[priorities.length], new int[priorities.length]);
        return priorities[check(priority, priorities.length)];
    }

    /** The name of the operating-system policy of a Java priority ("FIFO", "RR" or "OTHER"). */
    public static String getPolicyName(int priority) {
        int n = nativeGetDomainSize();
        String[] names = new String[n];
        nativeGetPriMap(new int[n], names, new int[n]);
        return names[check(priority, n)];
    }

    /** The operating-system policy number of a Java priority. */
    public static int getPolicy(int priority) {
        int n = nativeGetDomainSize();
        int[] codes = new int[n];
        nativeGetPriMap(new int[n], new String[n], codes);
        return codes[check(priority, n)];
    }

    private static int check(int priority, int n) {
        if (priority < 0 || priority >= n) {
            throw new IllegalArgumentException("priority " + priority + " out of range [0.." + (n - 1) + "]");
        }
        return priority;
    }

    /** The number of Java priorities, the highest + 1. */
    public static native int nativeGetDomainSize();

    /** Copies the map into three arrays of exactly nativeGetDomainSize() elements each. */
    public static native void nativeGetPriMap(int[] priorities, String[] policyNames, int[] policyCodes);
}
