package java.util;

/** An immutable 128-bit universally unique identifier (RFC 4122), held as two longs. */
public final class UUID implements java.io.Serializable, Comparable<UUID> {
    private static final long serialVersionUID = -4856846361193249489L;

    private final long mostSigBits;
    private final long leastSigBits;

    public UUID(long mostSigBits, long leastSigBits) {
        this.mostSigBits = mostSigBits;
        this.leastSigBits = leastSigBits;
    }

    /** The UUID of 16 bytes (big-endian) with its version and the IETF variant stamped in. */
    private static UUID stamped(byte[] b, int version) {
        b[6] = (byte) ((b[6] & 0x0f) | (version << 4));
        b[8] = (byte) ((b[8] & 0x3f) | 0x80);
        long msb = 0;
        long lsb = 0;
        for (int i = 0; i < 8; i++) {
            msb = (msb << 8) | (b[i] & 0xff);
            lsb = (lsb << 8) | (b[i + 8] & 0xff);
        }
        return new UUID(msb, lsb);
    }

    private static final class Random {
        static final java.security.SecureRandom GENERATOR = new java.security.SecureRandom();
    }

    public static UUID randomUUID() {
        byte[] b = new byte[16];
        Random.GENERATOR.nextBytes(b);
        return stamped(b, 4);
    }

    public static UUID nameUUIDFromBytes(byte[] name) {
        try {
            return stamped(java.security.MessageDigest.getInstance("MD5").digest(name), 3);
        } catch (java.security.NoSuchAlgorithmException e) {
            throw new InternalError("MD5 not supported", e);
        }
    }

    public static UUID fromString(String name) {
        String[] parts = name.split("-");
        if (parts.length != 5) {
            throw new IllegalArgumentException("Invalid UUID string: " + name);
        }
        long[] v = new long[5];
        for (int i = 0; i < 5; i++) {
            v[i] = Long.decode("0x" + parts[i]).longValue();
        }
        long msb = (((v[0] << 16) | v[1]) << 16) | v[2];
        long lsb = (v[3] << 48) | v[4];
        return new UUID(msb, lsb);
    }

    public long getLeastSignificantBits() {
        return leastSigBits;
    }

    public long getMostSignificantBits() {
        return mostSigBits;
    }

    public int version() {
        return (int) ((mostSigBits >> 12) & 0x0f);
    }

    public int variant() {
        // 0xx: 0 (NCS), 10x: 2 (IETF), 110: 6 (Microsoft), 111: 7 (reserved)
        int top = (int) (leastSigBits >>> 61);
        if ((top & 4) == 0) {
            return 0;
        }
        if ((top & 2) == 0) {
            return 2;
        }
        return top;
    }

    private void requireTimeBased() {
        if (version() != 1) {
            throw new UnsupportedOperationException("Not a time-based UUID");
        }
    }

    public long timestamp() {
        requireTimeBased();
        return ((mostSigBits & 0x0fffL) << 48) | (((mostSigBits >> 16) & 0xffffL) << 32) | (mostSigBits >>> 32);
    }

    public int clockSequence() {
        requireTimeBased();
        return (int) ((leastSigBits & 0x3fff000000000000L) >>> 48);
    }

    public long node() {
        requireTimeBased();
        return leastSigBits & 0x0000ffffffffffffL;
    }

    private static void hex(StringBuilder b, long value, int digits) {
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
            b.append(Character.forDigit((int) (value >>> shift) & 0xf, 16));
        }
    }

    public String toString() {
        StringBuilder b = new StringBuilder(36);
        hex(b, mostSigBits >>> 32, 8);
        b.append('-');
        hex(b, mostSigBits >>> 16, 4);
        b.append('-');
        hex(b, mostSigBits, 4);
        b.append('-');
        hex(b, leastSigBits >>> 48, 4);
        b.append('-');
        hex(b, leastSigBits, 12);
        return b.toString();
    }

    public int hashCode() {
        long x = mostSigBits ^ leastSigBits;
        return (int) (x >> 32) ^ (int) x;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof UUID)) {
            return false;
        }
        UUID u = (UUID) obj;
        return mostSigBits == u.mostSigBits && leastSigBits == u.leastSigBits;
    }

    /** Orders by the most significant long, then the least, both compared as signed numbers. */
    public int compareTo(UUID val) {
        int c = Long.compare(mostSigBits, val.mostSigBits);
        if (c != 0) {
            return c < 0 ? -1 : 1;
        }
        c = Long.compare(leastSigBits, val.leastSigBits);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
}
