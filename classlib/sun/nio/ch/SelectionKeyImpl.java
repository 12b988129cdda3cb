package sun.nio.ch;

import java.nio.channels.CancelledKeyException;
import java.nio.channels.SelectableChannel;
import java.nio.channels.SelectionKey;
import java.nio.channels.Selector;
import java.nio.channels.spi.AbstractSelectionKey;

/** The key of a channel on an epoll selector. */
final class SelectionKeyImpl extends AbstractSelectionKey {
    final SelChImpl channel;
    final EPollSelectorImpl selector;
    private volatile int interestOps;
    private int readyOps;

    SelectionKeyImpl(SelChImpl channel, EPollSelectorImpl selector) {
        this.channel = channel;
        this.selector = selector;
    }

    public SelectableChannel channel() {
        return (SelectableChannel) channel;
    }

    public Selector selector() {
        return selector;
    }

    private void ensureValid() {
        if (!isValid()) throw new CancelledKeyException();
    }

    public int interestOps() {
        ensureValid();
        return interestOps;
    }

    public SelectionKey interestOps(int ops) {
        ensureValid();
        if ((ops & ~channel().validOps()) != 0) throw new IllegalArgumentException();
        interestOps = ops;
        selector.setEvents(this, channel.translateInterestOps(ops));
        return this;
    }

    int rawInterestOps() {
        return interestOps;
    }

    public int readyOps() {
        ensureValid();
        return readyOps;
    }

    void readyOps(int ops) {
        readyOps = ops;
    }

    int rawReadyOps() {
        return readyOps;
    }
}
