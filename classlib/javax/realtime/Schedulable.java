package javax.realtime;

/** An object the real-time scheduler releases: a real-time thread or an event handler. */
public interface Schedulable extends Runnable {
    MemoryParameters getMemoryParameters();

    ReleaseParameters getReleaseParameters();

    Scheduler getScheduler();

    SchedulingParameters getSchedulingParameters();

    void setMemoryParameters(MemoryParameters memory);

    void setReleaseParameters(ReleaseParameters release);

    void setScheduler(Scheduler scheduler);

    void setSchedulingParameters(SchedulingParameters scheduling);
}
