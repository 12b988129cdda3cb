package sun.nio.ch;

import java.io.IOException;
import java.net.InetAddress;
import java.net.NetworkInterface;
import java.nio.channels.MembershipKey;
import java.nio.channels.MulticastChannel;
import java.util.ArrayList;

/** A datagram channel's membership in a multicast group, with the sources it blocks. */
final class MembershipKeyImpl extends MembershipKey {
    private final DatagramChannelImpl channel;
    private final InetAddress group;
    private final NetworkInterface interf;
    private final InetAddress source;
    private volatile boolean valid = true;
    private final ArrayList<InetAddress> blocked = new ArrayList<InetAddress>();

    MembershipKeyImpl(DatagramChannelImpl channel, InetAddress group, NetworkInterface interf, InetAddress source) {
        this.channel = channel;
        this.group = group;
        this.interf = interf;
        this.source = source;
    }

    public boolean isValid() {
        return valid;
    }

    void invalidate() {
        valid = false;
    }

    public void drop() {
        channel.drop(this);
    }

    public MembershipKey block(InetAddress toBlock) throws IOException {
        if (source != null) throw new IllegalStateException("key is source-specific");
        synchronized (blocked) {
            if (blocked.contains(toBlock)) return this;
            channel.blockOrUnblock(true, this, toBlock);
            blocked.add(toBlock);
        }
        return this;
    }

    public MembershipKey unblock(InetAddress toUnblock) {
        synchronized (blocked) {
            if (!blocked.contains(toUnblock)) throw new IllegalStateException("not blocked");
            try {
                channel.blockOrUnblock(false, this, toUnblock);
            } catch (IOException e) {
                throw new AssertionError(e);
            }
            blocked.remove(toUnblock);
        }
        return this;
    }

    public MulticastChannel channel() {
        return channel;
    }

    public InetAddress group() {
        return group;
    }

    public NetworkInterface networkInterface() {
        return interf;
    }

    public InetAddress sourceAddress() {
        return source;
    }

    public String toString() {
        StringBuilder sb = new StringBuilder(64).append('<').append(group.getHostAddress()).append(',')
                .append(interf.getName());
        if (source != null) sb.append(',').append(source.getHostAddress());
        return sb.append('>').toString();
    }
}
