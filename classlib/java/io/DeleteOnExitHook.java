package java.io;

import java.util.ArrayList;
import java.util.LinkedHashSet;

/** The files File.deleteOnExit names, deleted by one shutdown hook, the last requested first. */
final class DeleteOnExitHook {
    private static LinkedHashSet<String> files = new LinkedHashSet<String>();
    private static boolean registered;

    private DeleteOnExitHook() {
    }

    static synchronized void add(String file) {
        if (files == null) {
            throw new IllegalStateException("Shutdown in progress");
        }
        if (!registered) {
            Runtime.getRuntime().addShutdownHook(new Thread("DeleteOnExitHook") {
                public void run() {
                    runHooks();
                }
            });
            registered = true;
        }
        files.add(file);
    }

    static void runHooks() {
        LinkedHashSet<String> theFiles;
        synchronized (DeleteOnExitHook.class) {
            theFiles = files;
            files = null;
        }
        ArrayList<String> toBeDeleted = new ArrayList<String>(theFiles);
        for (int i = toBeDeleted.size() - 1; i >= 0; i--) {
            new File(toBeDeleted.get(i)).delete();
        }
    }
}
