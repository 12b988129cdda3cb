package java.text;

/**
 * The key of a {@link RuleBasedCollator}: the weights as a string of 16-bit units, level after
 * level (primaries, then secondaries, then tertiaries, then for IDENTICAL the normalized text), the
 * levels parted by a 0 unit that no weight uses.
 */
final class RuleBasedCollationKey extends CollationKey {
    private final String key;

    RuleBasedCollationKey(String source, String key) {
        super(source);
        this.key = key;
    }

    @Override
    public int compareTo(CollationKey target) {
        return key.compareTo(((RuleBasedCollationKey) target).key);
    }

    @Override
    public boolean equals(Object target) {
        if (this == target) {
            return true;
        }
        if (target == null || getClass() != target.getClass()) {
            return false;
        }
        return key.equals(((RuleBasedCollationKey) target).key);
    }

    @Override
    public int hashCode() {
        return key.hashCode();
    }

    @Override
    public byte[] toByteArray() {
        byte[] bytes = new byte[key.length() * 2];
        for (int i = 0; i < key.length(); i++) {
            char c = key.charAt(i);
            bytes[2 * i] = (byte) (c >>> 8);
            bytes[2 * i + 1] = (byte) c;
        }
        return bytes;
    }
}
