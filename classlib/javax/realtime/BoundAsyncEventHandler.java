package javax.realtime;

/** An event handler with a thread of its own, made with the handler and kept for its life. */
public abstract class BoundAsyncEventHandler extends AsyncEventHandler {
    public BoundAsyncEventHandler() {
        super();
    }

    public BoundAsyncEventHandler(SchedulingParameters scheduling, ReleaseParameters release, MemoryParameters memory,
            MemoryArea area, ProcessingGroupParameters group, boolean noHeap, Runnable logic) {
        super(scheduling, release, memory, area, group, noHeap, logic);
    }
}
