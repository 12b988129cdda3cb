package java.nio.file;

/** The kinds of events a watch service reports for the entries of a directory. */
public final class StandardWatchEventKinds {
    private StandardWatchEventKinds() {
    }

    private static final class Kind<T> implements WatchEvent.Kind<T> {
        private final String name;
        private final Class<T> type;

        Kind(String name, Class<T> type) {
            this.name = name;
            this.type = type;
        }

        public String name() {
            return name;
        }

        public Class<T> type() {
            return type;
        }

        public String toString() {
            return name;
        }
    }

    public static final WatchEvent.Kind<Object> OVERFLOW = new Kind<Object>("OVERFLOW", Object.class);
    public static final WatchEvent.Kind<Path> ENTRY_CREATE = new Kind<Path>("ENTRY_CREATE", Path.class);
    public static final WatchEvent.Kind<Path> ENTRY_DELETE = new Kind<Path>("ENTRY_DELETE", Path.class);
    public static final WatchEvent.Kind<Path> ENTRY_MODIFY = new Kind<Path>("ENTRY_MODIFY", Path.class);
}
