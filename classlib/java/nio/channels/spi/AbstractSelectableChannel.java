package java.nio.channels.spi;

import java.io.IOException;
import java.nio.channels.CancelledKeyException;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.ClosedSelectorException;
import java.nio.channels.IllegalBlockingModeException;
import java.nio.channels.IllegalSelectorException;
import java.nio.channels.SelectableChannel;
import java.nio.channels.SelectionKey;
import java.nio.channels.Selector;

/** The registration and blocking-mode bookkeeping of selectable channels. */
public abstract class AbstractSelectableChannel extends SelectableChannel {
    private final SelectorProvider provider;
    private SelectionKey[] keys = null;
    private int keyCount = 0;
    private final Object keyLock = new Object();
    private final Object regLock = new Object();
    boolean blocking = true;

    protected AbstractSelectableChannel(SelectorProvider provider) {
        this.provider = provider;
    }

    public final SelectorProvider provider() {
        return provider;
    }

    private void addKey(SelectionKey k) {
        if (keys == null) keys = new SelectionKey[3];
        int i = 0;
        for (; i < keys.length; i++) {
            if (keys[i] == null) break;
        }
        if (i == keys.length) {
            SelectionKey[] grown = new SelectionKey[keys.length * 2];
            System.arraycopy(keys, 0, grown, 0, keys.length);
            keys = grown;
        }
        keys[i] = k;
        keyCount++;
    }

    private SelectionKey findKey(Selector sel) {
        if (keys == null) return null;
        for (SelectionKey k : keys) {
            if (k != null && k.selector() == sel) return k;
        }
        return null;
    }

    void removeKey(SelectionKey k) {
        synchronized (keyLock) {
            for (int i = 0; i < keys.length; i++) {
                if (keys[i] == k) {
                    keys[i] = null;
                    keyCount--;
                }
            }
            ((AbstractSelectionKey) k).invalidate();
        }
    }

    private boolean haveValidKeys() {
        synchronized (keyLock) {
            if (keyCount == 0) return false;
            for (SelectionKey k : keys) {
                if (k != null && k.isValid()) return true;
            }
            return false;
        }
    }

    public final boolean isRegistered() {
        synchronized (keyLock) {
            return keyCount != 0;
        }
    }

    public final SelectionKey keyFor(Selector sel) {
        synchronized (keyLock) {
            return findKey(sel);
        }
    }

    public final SelectionKey register(Selector sel, int ops, Object att) throws ClosedChannelException {
        synchronized (regLock) {
            if (!isOpen()) throw new ClosedChannelException();
            if ((ops & ~validOps()) != 0) throw new IllegalArgumentException();
            if (blocking) throw new IllegalBlockingModeException();
            if (!(sel instanceof AbstractSelector) || ((AbstractSelector) sel).provider() != provider) {
                throw new IllegalSelectorException();
            }
            if (!sel.isOpen()) throw new ClosedSelectorException();
            SelectionKey k = findKey(sel);
            if (k != null) {
                if (!k.isValid()) throw new CancelledKeyException();
                k.interestOps(ops);
                k.attach(att);
                return k;
            }
            synchronized (keyLock) {
                if (!isOpen()) throw new ClosedChannelException();
                k = ((AbstractSelector) sel).register(this, ops, att);
                addKey(k);
            }
            return k;
        }
    }

    protected final void implCloseChannel() throws IOException {
        implCloseSelectableChannel();
        synchronized (keyLock) {
            int n = keys == null ? 0 : keys.length;
            for (int i = 0; i < n; i++) {
                SelectionKey k = keys[i];
                if (k != null) k.cancel();
            }
        }
    }

    protected abstract void implCloseSelectableChannel() throws IOException;

    public final boolean isBlocking() {
        synchronized (regLock) {
            return blocking;
        }
    }

    public final Object blockingLock() {
        return regLock;
    }

    public final SelectableChannel configureBlocking(boolean block) throws IOException {
        synchronized (regLock) {
            if (!isOpen()) throw new ClosedChannelException();
            if (blocking == block) return this;
            if (block && haveValidKeys()) throw new IllegalBlockingModeException();
            implConfigureBlocking(block);
            blocking = block;
        }
        return this;
    }

    protected abstract void implConfigureBlocking(boolean block) throws IOException;
}
