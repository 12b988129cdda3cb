package sun.nio.ch;

import java.io.IOException;
import java.nio.channels.ClosedSelectorException;
import java.nio.channels.SelectableChannel;
import java.nio.channels.SelectionKey;
import java.nio.channels.Selector;
import java.nio.channels.spi.AbstractSelectableChannel;
import java.nio.channels.spi.AbstractSelector;
import java.nio.channels.spi.SelectorProvider;
import java.util.AbstractSet;
import java.util.Collections;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Iterator;
import java.util.Set;

import sun.misc.Unsafe;

/**
 * A selector on epoll. Interest changes go to the kernel at once; cancelled keys leave the epoll
 * set at the next selection, and a closed channel's descriptor is closed once its last key has
 * left. wakeup writes one byte into a pipe in the epoll set; the selection that sees it drains
 * the pipe and clears the flag, so the next wakeup writes again.
 */
final class EPollSelectorImpl extends AbstractSelector {
    static final int POLLIN = 0x001;
    static final int POLLOUT = 0x004;
    static final int POLLERR = 0x008;
    static final int POLLHUP = 0x010;

    /** The one op of a channel with one op: ready on its event, an error or a hang-up. */
    static int readyIf(int events, int event, int op, int interestOps) {
        return (events & (event | POLLERR | POLLHUP)) != 0 ? op & interestOps : 0;
    }

    private static final Unsafe unsafe = Unsafe.getUnsafe();
    private static final int EVENT_SIZE = EPollArrayWrapper.sizeofEPollEvent();
    private static final int DATA_OFFSET = EPollArrayWrapper.offsetofData();
    private static final int MAX_EVENTS = 512;

    private final int epfd;
    private final int wakeupRead;
    private final int wakeupWrite;
    private final long events;
    private final HashMap<Integer, SelectionKeyImpl> fdToKey = new HashMap<Integer, SelectionKeyImpl>();
    private final HashSet<SelectionKey> keys = new HashSet<SelectionKey>();
    private final Set<SelectionKey> publicKeys = Collections.unmodifiableSet(keys);
    private final HashSet<SelectionKey> selected = new HashSet<SelectionKey>();
    private final Set<SelectionKey> publicSelected = new UngrowableSet(selected);
    private final Object interruptLock = new Object();
    private boolean interruptTriggered = false;
    private boolean closed = false;

    EPollSelectorImpl(SelectorProvider provider) throws IOException {
        super(provider);
        long pipe = IOUtil.makePipe(false);
        wakeupRead = (int) (pipe >>> 32);
        wakeupWrite = (int) pipe;
        int fd;
        try {
            fd = EPollArrayWrapper.epollCreate();
            EPollArrayWrapper.epollCtl(fd, EPollArrayWrapper.EPOLL_CTL_ADD, wakeupRead, POLLIN);
        } catch (IOException e) {
            IOUtil.close0(wakeupRead);
            IOUtil.close0(wakeupWrite);
            throw e;
        }
        epfd = fd;
        events = unsafe.allocateMemory((long) EVENT_SIZE * MAX_EVENTS);
    }

    private void ensureOpen() {
        if (closed) throw new ClosedSelectorException();
    }

    public Set<SelectionKey> keys() {
        ensureOpen();
        return publicKeys;
    }

    public Set<SelectionKey> selectedKeys() {
        ensureOpen();
        return publicSelected;
    }

    protected SelectionKey register(AbstractSelectableChannel ch, int ops, Object attachment) {
        if (!(ch instanceof SelChImpl)) throw new java.nio.channels.IllegalSelectorException();
        SelectionKeyImpl k = new SelectionKeyImpl((SelChImpl) ch, this);
        k.attach(attachment);
        synchronized (this) {
            ensureOpen();
            int fd = ((SelChImpl) ch).getFDVal();
            try {
                EPollArrayWrapper.epollCtl(epfd, EPollArrayWrapper.EPOLL_CTL_ADD, fd, 0);
            } catch (IOException e) {
                throw new IllegalStateException(e.getMessage());
            }
            fdToKey.put(Integer.valueOf(fd), k);
            keys.add(k);
        }
        k.interestOps(ops);
        return k;
    }

    /** The kernel's events of a key (interest changes). */
    void setEvents(SelectionKeyImpl k, int pollEvents) {
        synchronized (this) {
            if (closed || !k.isValid()) return;
            try {
                EPollArrayWrapper.epollCtl(epfd, EPollArrayWrapper.EPOLL_CTL_MOD, k.channel.getFDVal(), pollEvents);
            } catch (IOException e) {
                throw new IllegalStateException(e.getMessage());
            }
        }
    }

    private void processDeregisterQueue() throws IOException {
        Set<SelectionKey> cancelled = cancelledKeys();
        synchronized (cancelled) {
            if (cancelled.isEmpty()) return;
            for (SelectionKey sk : cancelled) {
                SelectionKeyImpl k = (SelectionKeyImpl) sk;
                int fd = k.channel.getFDVal();
                Integer boxed = Integer.valueOf(fd);
                if (fdToKey.get(boxed) == k) {
                    fdToKey.remove(boxed);
                    EPollArrayWrapper.epollCtl(epfd, EPollArrayWrapper.EPOLL_CTL_DEL, fd, 0);
                }
                keys.remove(k);
                selected.remove(k);
                deregister(k);
                SelectableChannel ch = k.channel();
                if (!ch.isOpen() && !ch.isRegistered()) k.channel.kill();
            }
            cancelled.clear();
        }
    }

    private int doSelect(long timeout) throws IOException {
        synchronized (this) {
            ensureOpen();
            synchronized (publicKeys) {
                synchronized (selected) {
                    processDeregisterQueue();
                    int n;
                    try {
                        begin();
                        n = EPollArrayWrapper.epollWait(events, MAX_EVENTS, timeout, epfd);
                    } finally {
                        end();
                    }
                    processDeregisterQueue();
                    return updateSelectedKeys(n);
                }
            }
        }
    }

    private int updateSelectedKeys(int n) throws IOException {
        int count = 0;
        for (int i = 0; i < n; i++) {
            long event = events + (long) i * EVENT_SIZE;
            int ready = unsafe.getInt(event);
            int fd = unsafe.getInt(event + DATA_OFFSET);
            if (fd == wakeupRead) {
                synchronized (interruptLock) {
                    IOUtil.drain(wakeupRead);
                    interruptTriggered = false;
                }
                continue;
            }
            SelectionKeyImpl k = fdToKey.get(Integer.valueOf(fd));
            if (k == null || !k.isValid()) continue;
            int ops = k.channel.translateReadyOps(ready, k.rawInterestOps());
            if (ops == 0) continue;
            if (selected.contains(k)) {
                int before = k.rawReadyOps();
                k.readyOps(before | ops);
                if ((before | ops) != before) count++;
            } else {
                k.readyOps(ops);
                selected.add(k);
                count++;
            }
        }
        return count;
    }

    public int selectNow() throws IOException {
        return doSelect(0);
    }

    public int select(long timeout) throws IOException {
        if (timeout < 0) throw new IllegalArgumentException("Negative timeout");
        return doSelect(timeout == 0 ? -1 : timeout);
    }

    public int select() throws IOException {
        return select(0);
    }

    public Selector wakeup() {
        synchronized (interruptLock) {
            if (!interruptTriggered && !closed) {
                try {
                    EPollArrayWrapper.interrupt(wakeupWrite);
                } catch (IOException e) {
                    throw new InternalError(e.toString());
                }
                interruptTriggered = true;
            }
        }
        return this;
    }

    protected void implCloseSelector() throws IOException {
        wakeup();
        synchronized (this) {
            synchronized (publicKeys) {
                synchronized (selected) {
                    synchronized (interruptLock) {
                        closed = true;
                    }
                    for (Iterator<SelectionKey> i = keys.iterator(); i.hasNext();) {
                        SelectionKeyImpl k = (SelectionKeyImpl) i.next();
                        deregister(k);
                        SelectableChannel ch = k.channel();
                        if (!ch.isOpen() && !ch.isRegistered()) k.channel.kill();
                    }
                    keys.clear();
                    selected.clear();
                    fdToKey.clear();
                    synchronized (cancelledKeys()) {
                        cancelledKeys().clear();
                    }
                    unsafe.freeMemory(events);
                    // the epoll descriptor is closed here, once
                    EPollArrayWrapper.epollClose(epfd);
                    IOUtil.close0(wakeupRead);
                    IOUtil.close0(wakeupWrite);
                }
            }
        }
    }

    /** The selected-key set as the API hands it out: elements can be removed, never added. */
    private static final class UngrowableSet extends AbstractSet<SelectionKey> {
        private final Set<SelectionKey> set;

        UngrowableSet(Set<SelectionKey> set) {
            this.set = set;
        }

        public int size() {
            return set.size();
        }

        public boolean isEmpty() {
            return set.isEmpty();
        }

        public boolean contains(Object o) {
            return set.contains(o);
        }

        public Iterator<SelectionKey> iterator() {
            return set.iterator();
        }

        public boolean remove(Object o) {
            return set.remove(o);
        }

        public void clear() {
            set.clear();
        }

        public boolean add(SelectionKey o) {
            throw new UnsupportedOperationException();
        }
    }
}
