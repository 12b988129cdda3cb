package java.util.prefs;

/** The default factory: trees kept in directories of the file system (see FilePreferences). */
class FilePreferencesFactory implements PreferencesFactory {
    public Preferences userRoot() {
        return FilePreferences.userTree();
    }

    public Preferences systemRoot() {
        return FilePreferences.systemTree();
    }
}
