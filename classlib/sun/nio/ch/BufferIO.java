package sun.nio.ch;

import java.io.IOException;
import java.nio.ByteBuffer;

/**
 * One read or write of a registered socket from or into buffers. Heap buffers pass through the
 * channel's own direct buffer; several buffers are gathered into it (or scattered from it), so a
 * gathering write or a scattering read is one system call. Results are counts or IOStatus values.
 */
final class BufferIO {
    private static final int SCRATCH_SIZE = 65536;
    private ByteBuffer scratch;
    private final boolean datagram;

    BufferIO() {
        this(false);
    }

    /** With datagram, reads and writes go through the datagram dispatcher (its refusals and texts). */
    BufferIO(boolean datagram) {
        this.datagram = datagram;
    }

    private int read0(ChannelFD cfd, long address, int length) throws IOException {
        return datagram ? DatagramDispatcher.read0(cfd.fd, address, length) : SocketDispatcher.read0(cfd.fd, address, length);
    }

    private int write0(ChannelFD cfd, long address, int length) throws IOException {
        return datagram ? DatagramDispatcher.write0(cfd.fd, address, length) : SocketDispatcher.write0(cfd.fd, address, length);
    }

    ByteBuffer scratch(int n) {
        if (scratch == null) scratch = ByteBuffer.allocateDirect(SCRATCH_SIZE);
        scratch.clear();
        scratch.limit(Math.min(n, SCRATCH_SIZE));
        return scratch;
    }

    static long address(ByteBuffer b) {
        return ((DirectBuffer) b).address() + b.position();
    }

    int read(ChannelFD cfd, ByteBuffer dst) throws IOException {
        if (dst.isReadOnly()) throw new IllegalArgumentException("Read-only buffer");
        int rem = dst.remaining();
        if (dst.isDirect()) {
            int n = read0(cfd, address(dst), rem);
            if (n > 0) dst.position(dst.position() + n);
            return n;
        }
        ByteBuffer tmp = scratch(rem);
        int n = read0(cfd, address(tmp), tmp.remaining());
        if (n > 0) {
            tmp.limit(n);
            dst.put(tmp);
        }
        return n;
    }

    int write(ChannelFD cfd, ByteBuffer src) throws IOException {
        int rem = src.remaining();
        if (src.isDirect()) {
            int n = write0(cfd, address(src), rem);
            if (n > 0) src.position(src.position() + n);
            return n;
        }
        ByteBuffer tmp = scratch(rem);
        ByteBuffer part = src.duplicate();
        part.limit(part.position() + tmp.remaining());
        tmp.put(part);
        tmp.flip();
        int n = write0(cfd, address(tmp), tmp.remaining());
        if (n > 0) src.position(src.position() + n);
        return n;
    }

    static void checkRange(ByteBuffer[] bufs, int offset, int length) {
        if (offset < 0 || length < 0 || offset > bufs.length - length) throw new IndexOutOfBoundsException();
    }

    long read(ChannelFD cfd, ByteBuffer[] dsts, int offset, int length) throws IOException {
        long total = 0;
        for (int i = offset; i < offset + length; i++) {
            if (dsts[i].isReadOnly()) throw new IllegalArgumentException("Read-only buffer");
            total += dsts[i].remaining();
        }
        ByteBuffer tmp = scratch((int) Math.min(total, SCRATCH_SIZE));
        int n = read0(cfd, address(tmp), tmp.remaining());
        if (n <= 0) return n;
        tmp.limit(n);
        for (int i = offset; i < offset + length && tmp.hasRemaining(); i++) {
            ByteBuffer part = tmp.duplicate();
            int take = Math.min(dsts[i].remaining(), part.remaining());
            part.limit(part.position() + take);
            dsts[i].put(part);
            tmp.position(tmp.position() + take);
        }
        return n;
    }

    long write(ChannelFD cfd, ByteBuffer[] srcs, int offset, int length) throws IOException {
        long total = 0;
        for (int i = offset; i < offset + length; i++) total += srcs[i].remaining();
        ByteBuffer tmp = scratch((int) Math.min(total, SCRATCH_SIZE));
        for (int i = offset; i < offset + length && tmp.hasRemaining(); i++) {
            ByteBuffer part = srcs[i].duplicate();
            if (part.remaining() > tmp.remaining()) part.limit(part.position() + tmp.remaining());
            tmp.put(part);
        }
        tmp.flip();
        if (!tmp.hasRemaining()) return 0;
        int n = write0(cfd, address(tmp), tmp.remaining());
        if (n <= 0) return n;
        int left = n;
        for (int i = offset; i < offset + length && left > 0; i++) {
            int take = Math.min(srcs[i].remaining(), left);
            srcs[i].position(srcs[i].position() + take);
            left -= take;
        }
        return n;
    }
}
