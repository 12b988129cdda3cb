package java.util.concurrent.locks;

/** A synchronizer that a single thread may own exclusively; records that owner. */
public abstract class AbstractOwnableSynchronizer implements java.io.Serializable {
    private static final long serialVersionUID = 3737899427754241961L;

    private transient Thread exclusiveOwnerThread;
    // the thread whose list of owned synchronizers holds this one (OwnableSynchronizers)
    private transient Thread listedWith;

    protected AbstractOwnableSynchronizer() {
    }

    protected final void setExclusiveOwnerThread(Thread thread) {
        exclusiveOwnerThread = thread;
        if (thread != null && thread != listedWith) {
            // listed with the thread for the thread bean's locked synchronizers
            listedWith = thread;
            com.vantri.kelvra.lang.OwnableSynchronizers.owns(thread, this);
        }
    }

    protected final Thread getExclusiveOwnerThread() {
        return exclusiveOwnerThread;
    }
}
