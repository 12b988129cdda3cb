package javax.realtime;

/** The real-time clock of the VM, read through the VM's clock natives. */
final class RealtimeClock extends Clock {
    RealtimeClock() {
        clockId_ = realtimeClockId();
    }

    native void getSystemTime0(AbsoluteTime time);

    native void getResolution0(RelativeTime time);

    native void setResolution0(long millis, int nanos);

    static native int invalidClockId();

    static native int realtimeClockId();

    public RelativeTime getResolution() {
        RelativeTime r = new RelativeTime(0, 0, this);
        getResolution0(r);
        return r;
    }

    public AbsoluteTime getTime() {
        return getTime(new AbsoluteTime(0, 0, this));
    }

    public AbsoluteTime getTime(AbsoluteTime dest) {
        if (dest == null) {
            return getTime();
        }
        getSystemTime0(dest);
        dest.clock = this;
        return dest;
    }

    public void setResolution(RelativeTime resolution) {
        if (resolution == null) {
            throw new IllegalArgumentException("resolution is null");
        }
        setResolution0(resolution.milli, resolution.nano);
    }

    /** The real-time clock counts from the epoch itself. */
    public RelativeTime getEpochOffset() {
        return new RelativeTime(0, 0, this);
    }
}
