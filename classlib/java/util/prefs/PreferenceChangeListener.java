package java.util.prefs;

/** Told of preferences put into and removed from the nodes it listens to. */
@FunctionalInterface
public interface PreferenceChangeListener extends java.util.EventListener {
    void preferenceChange(PreferenceChangeEvent evt);
}
