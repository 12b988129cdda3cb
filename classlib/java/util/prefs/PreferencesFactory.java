package java.util.prefs;

/** Makes the two roots of the preferences trees; named by the java.util.prefs.PreferencesFactory property. */
public interface PreferencesFactory {
    Preferences systemRoot();

    Preferences userRoot();
}
