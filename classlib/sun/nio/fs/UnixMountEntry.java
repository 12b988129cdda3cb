package sun.nio.fs;

/** One line of the mount table; the natives set the byte fields, the file store the device. */
final class UnixMountEntry {
    private byte[] name;
    private byte[] dir;
    private byte[] fstype;
    private byte[] opts;
    long dev;

    String name() {
        return new String(name);
    }

    String fstype() {
        return new String(fstype);
    }

    byte[] dir() {
        return dir;
    }

    boolean hasOption(String option) {
        String[] all = new String(opts).split(",");
        for (int i = 0; i < all.length; i++) {
            if (all[i].equals(option)) {
                return true;
            }
        }
        return false;
    }
}
