package sun.nio.ch;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.Pipe;
import java.nio.channels.SelectionKey;
import java.nio.channels.spi.SelectorProvider;

/**
 * A pipe over two connected stream sockets (registered sockets), so that its ends block, wake on
 * a close from another thread and select like socket channels.
 */
class PipeImpl extends Pipe {
    private final SourceChannelImpl source;
    private final SinkChannelImpl sink;

    PipeImpl(SelectorProvider provider) throws IOException {
        int[] fds = new int[2];
        SocketDispatcher.socketPair0(fds);
        source = new SourceChannelImpl(provider, new ChannelFD(IOUtil.newFD(fds[0])));
        sink = new SinkChannelImpl(provider, new ChannelFD(IOUtil.newFD(fds[1])));
    }

    public SourceChannel source() {
        return source;
    }

    public SinkChannel sink() {
        return sink;
    }

    static final class SourceChannelImpl extends SourceChannel implements SelChImpl, InterruptibleIO {
        public void beginIO() {
            begin();
        }

        public void endIO(boolean completed) throws java.nio.channels.AsynchronousCloseException {
            end(completed);
        }

        private final ChannelFD cfd;
        private final BufferIO bufferIO = new BufferIO();

        SourceChannelImpl(SelectorProvider provider, ChannelFD cfd) {
            super(provider);
            this.cfd = cfd;
        }

        public synchronized int read(final ByteBuffer dst) throws IOException {
            if (dst == null) throw new NullPointerException();
            return (int) cfd.io(this, new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return bufferIO.read(cfd, dst);
                }
            });
        }

        public synchronized long read(final ByteBuffer[] dsts, final int offset, final int length) throws IOException {
            BufferIO.checkRange(dsts, offset, length);
            return cfd.io(this, new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return bufferIO.read(cfd, dsts, offset, length);
                }
            });
        }

        public long read(ByteBuffer[] dsts) throws IOException {
            return read(dsts, 0, dsts.length);
        }

        protected void implConfigureBlocking(boolean block) throws IOException {
            IOUtil.configureBlocking(cfd.fd, block);
        }

        protected void implCloseSelectableChannel() throws IOException {
            cfd.close(isRegistered());
        }

        public void kill() throws IOException {
            cfd.kill();
        }

        public int getFDVal() {
            return cfd.fdVal;
        }

        public int translateInterestOps(int ops) {
            return (ops & SelectionKey.OP_READ) != 0 ? EPollSelectorImpl.POLLIN : 0;
        }

        public int translateReadyOps(int events, int interestOps) {
            return EPollSelectorImpl.readyIf(events, EPollSelectorImpl.POLLIN, SelectionKey.OP_READ, interestOps);
        }
    }

    static final class SinkChannelImpl extends SinkChannel implements SelChImpl, InterruptibleIO {
        public void beginIO() {
            begin();
        }

        public void endIO(boolean completed) throws java.nio.channels.AsynchronousCloseException {
            end(completed);
        }

        private final ChannelFD cfd;
        private final BufferIO bufferIO = new BufferIO();

        SinkChannelImpl(SelectorProvider provider, ChannelFD cfd) {
            super(provider);
            this.cfd = cfd;
        }

        public synchronized int write(final ByteBuffer src) throws IOException {
            if (src == null) throw new NullPointerException();
            return (int) cfd.io(this, new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return bufferIO.write(cfd, src);
                }
            });
        }

        public synchronized long write(final ByteBuffer[] srcs, final int offset, final int length) throws IOException {
            BufferIO.checkRange(srcs, offset, length);
            return cfd.io(this, new InterruptibleIO.Op() {
                public long run() throws IOException {
                    return bufferIO.write(cfd, srcs, offset, length);
                }
            });
        }

        public long write(ByteBuffer[] srcs) throws IOException {
            return write(srcs, 0, srcs.length);
        }

        protected void implConfigureBlocking(boolean block) throws IOException {
            IOUtil.configureBlocking(cfd.fd, block);
        }

        protected void implCloseSelectableChannel() throws IOException {
            cfd.close(isRegistered());
        }

        public void kill() throws IOException {
            cfd.kill();
        }

        public int getFDVal() {
            return cfd.fdVal;
        }

        public int translateInterestOps(int ops) {
            return (ops & SelectionKey.OP_WRITE) != 0 ? EPollSelectorImpl.POLLOUT : 0;
        }

        public int translateReadyOps(int events, int interestOps) {
            return EPollSelectorImpl.readyIf(events, EPollSelectorImpl.POLLOUT, SelectionKey.OP_WRITE, interestOps);
        }
    }
}
