package java.nio.channels.spi;

import java.io.IOException;
import java.nio.channels.SelectionKey;
import java.nio.channels.Selector;
import java.util.HashSet;
import java.util.Set;

import sun.nio.ch.BlockedThreads;
import sun.nio.ch.Interruptible;

/** A selector with its cancelled-key set and the interrupt handling of its selection. */
public abstract class AbstractSelector extends Selector {
    private final SelectorProvider provider;
    private volatile boolean open = true;
    private final Set<SelectionKey> cancelledKeys = new HashSet<SelectionKey>();
    private Interruptible interruptor;

    protected AbstractSelector(SelectorProvider provider) {
        this.provider = provider;
    }

    void cancel(SelectionKey k) {
        synchronized (cancelledKeys) {
            cancelledKeys.add(k);
        }
    }

    public final void close() throws IOException {
        synchronized (this) {
            if (!open) return;
            open = false;
        }
        implCloseSelector();
    }

    protected abstract void implCloseSelector() throws IOException;

    public final boolean isOpen() {
        return open;
    }

    public final SelectorProvider provider() {
        return provider;
    }

    protected final Set<SelectionKey> cancelledKeys() {
        return cancelledKeys;
    }

    protected abstract SelectionKey register(AbstractSelectableChannel ch, int ops, Object att);

    protected final void deregister(AbstractSelectionKey key) {
        ((AbstractSelectableChannel) key.channel()).removeKey(key);
    }

    /** Marks the start of a selection that may block: an interrupt of the thread wakes it. */
    protected final void begin() {
        if (interruptor == null) {
            interruptor = new Interruptible() {
                public void interrupt(Thread ignore) {
                    AbstractSelector.this.wakeup();
                }
            };
        }
        BlockedThreads.blockedOn(interruptor);
        if (Thread.currentThread().isInterrupted()) wakeup();
    }

    protected final void end() {
        BlockedThreads.blockedOn(null);
    }
}
