package sun.nio.ch;

import java.io.IOException;
import java.nio.channels.Channel;

/** What a selector needs of its channels. */
interface SelChImpl extends Channel {
    int getFDVal();

    /** The epoll events for the interest ops. */
    int translateInterestOps(int ops);

    /** The ready ops for the epoll events; with initialOps the key's earlier ready ops are kept. */
    int translateReadyOps(int events, int interestOps);

    /** Closes the descriptor of a closed channel once the selector has let it go. */
    void kill() throws IOException;

    boolean isRegistered();
}
