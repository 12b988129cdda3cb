package java.util;

/**
 * Runs tasks in one background thread, once or repeatedly, at fixed delay or fixed rate. The tasks
 * wait in a heap ordered by next execution time, guarded by the heap's monitor, which the thread
 * waits on until the earliest task is due. A task that throws ends the timer.
 */
public class Timer {
    private final TaskQueue queue = new TaskQueue();
    private final TimerThread thread;

    private static int nextSerialNumber;

    private static synchronized int serialNumber() {
        return nextSerialNumber++;
    }

    public Timer() {
        this("Timer-" + serialNumber());
    }

    public Timer(boolean isDaemon) {
        this("Timer-" + serialNumber(), isDaemon);
    }

    public Timer(String name) {
        this(name, false);
    }

    public Timer(String name, boolean isDaemon) {
        if (name == null) {
            throw new NullPointerException();
        }
        thread = new TimerThread(queue, name);
        thread.setDaemon(isDaemon);
        thread.start();
    }

    public void schedule(TimerTask task, long delay) {
        if (delay < 0) {
            throw new IllegalArgumentException("Negative delay.");
        }
        sched(task, System.currentTimeMillis() + delay, 0);
    }

    public void schedule(TimerTask task, long delay, long period) {
        if (delay < 0) {
            throw new IllegalArgumentException("Negative delay.");
        }
        sched(task, System.currentTimeMillis() + delay, -positivePeriod(period));
    }

    public void scheduleAtFixedRate(TimerTask task, long delay, long period) {
        if (delay < 0) {
            throw new IllegalArgumentException("Negative delay.");
        }
        sched(task, System.currentTimeMillis() + delay, positivePeriod(period));
    }

    /** Runs the task once at time, or at once when time has passed. */
    public void schedule(TimerTask task, Date time) {
        sched(task, time.getTime(), 0);
    }

    /** Runs the task first at firstTime (at once when it has passed), then period ms after each run. */
    public void schedule(TimerTask task, Date firstTime, long period) {
        long p = positivePeriod(period);
        sched(task, firstTime.getTime(), -p);
    }

    /** Runs the task first at firstTime, then at firstTime + n * period, catching up on runs missed. */
    public void scheduleAtFixedRate(TimerTask task, Date firstTime, long period) {
        long p = positivePeriod(period);
        sched(task, firstTime.getTime(), p);
    }

    private static long positivePeriod(long period) {
        if (period <= 0) {
            throw new IllegalArgumentException("Non-positive period.");
        }
        return period;
    }

    private void sched(TimerTask task, long time, long period) {
        if (time < 0) {
            throw new IllegalArgumentException("Illegal execution time.");
        }
        if (Math.abs(period) > (Long.MAX_VALUE >> 1)) {
            period >>= 1;
        }
        synchronized (queue) {
            if (!queue.newTasksMayBeScheduled) {
                throw new IllegalStateException("Timer already cancelled.");
            }
            synchronized (task.lock) {
                if (task.state != TimerTask.VIRGIN) {
                    throw new IllegalStateException("Task already scheduled or cancelled");
                }
                task.nextExecutionTime = time;
                task.period = period;
                task.state = TimerTask.SCHEDULED;
            }
            queue.add(task);
            if (queue.getMin() == task) {
                queue.notify();
            }
        }
    }

    public void cancel() {
        synchronized (queue) {
            queue.newTasksMayBeScheduled = false;
            queue.clear();
            queue.notify();
        }
    }

    public int purge() {
        int result = 0;
        synchronized (queue) {
            for (int i = queue.size(); i > 0; i--) {
                if (queue.get(i).state == TimerTask.CANCELLED) {
                    queue.quickRemove(i);
                    result++;
                }
            }
            if (result != 0) {
                queue.heapify();
            }
        }
        return result;
    }
}

/** A timer's thread: takes each task when it is due and runs it. Named in stack traces of failing tasks. */
final class TimerThread extends Thread {
    private final TaskQueue queue;

    TimerThread(TaskQueue queue, String name) {
        super(name);
        this.queue = queue;
    }

    public void run() {
        try {
            mainLoop();
        } finally {
            synchronized (queue) {
                queue.newTasksMayBeScheduled = false;
                queue.clear();
            }
        }
    }

    private void mainLoop() {
        while (true) {
            try {
                TimerTask task;
                boolean taskFired;
                synchronized (queue) {
                    while (queue.isEmpty() && queue.newTasksMayBeScheduled) {
                        queue.wait();
                    }
                    if (queue.isEmpty()) {
                        break;
                    }
                    long currentTime;
                    long executionTime;
                    task = queue.getMin();
                    synchronized (task.lock) {
                        if (task.state == TimerTask.CANCELLED) {
                            queue.removeMin();
                            continue;
                        }
                        currentTime = System.currentTimeMillis();
                        executionTime = task.nextExecutionTime;
                        taskFired = executionTime <= currentTime;
                        if (taskFired) {
                            if (task.period == 0) {
                                queue.removeMin();
                                task.state = TimerTask.EXECUTED;
                            } else {
                                queue.rescheduleMin(task.period < 0 ? currentTime - task.period
                                                                    : executionTime + task.period);
                            }
                        }
                    }
                    if (!taskFired) {
                        queue.wait(executionTime - currentTime);
                    }
                }
                if (taskFired) {
                    task.run();
                }
            } catch (InterruptedException ignored) {
                // the loop looks at the queue again
            }
        }
    }
}

/** A binary heap of tasks by next execution time, in queue[1..size]. */
final class TaskQueue {
    private TimerTask[] queue = new TimerTask[128];
    private int size;
    boolean newTasksMayBeScheduled = true;

    int size() {
        return size;
    }

    boolean isEmpty() {
        return size == 0;
    }

    TimerTask getMin() {
        return queue[1];
    }

    TimerTask get(int i) {
        return queue[i];
    }

    void add(TimerTask task) {
        if (size + 1 == queue.length) {
            queue = Arrays.copyOf(queue, 2 * queue.length);
        }
        queue[++size] = task;
        fixUp(size);
    }

    void removeMin() {
        queue[1] = queue[size];
        queue[size--] = null;
        fixDown(1);
    }

    void quickRemove(int i) {
        queue[i] = queue[size];
        queue[size--] = null;
    }

    void rescheduleMin(long newTime) {
        queue[1].nextExecutionTime = newTime;
        fixDown(1);
    }

    void clear() {
        for (int i = 1; i <= size; i++) {
            queue[i] = null;
        }
        size = 0;
    }

    private void fixUp(int k) {
        while (k > 1) {
            int j = k >> 1;
            if (queue[j].nextExecutionTime <= queue[k].nextExecutionTime) {
                break;
            }
            swap(j, k);
            k = j;
        }
    }

    private void fixDown(int k) {
        int j;
        while ((j = k << 1) <= size && j > 0) {
            if (j < size && queue[j].nextExecutionTime > queue[j + 1].nextExecutionTime) {
                j++;
            }
            if (queue[k].nextExecutionTime <= queue[j].nextExecutionTime) {
                break;
            }
            swap(j, k);
            k = j;
        }
    }

    private void swap(int i, int j) {
        TimerTask t = queue[i];
        queue[i] = queue[j];
        queue[j] = t;
    }

    void heapify() {
        for (int i = size / 2; i >= 1; i--) {
            fixDown(i);
        }
    }
}
