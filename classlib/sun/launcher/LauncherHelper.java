package sun.launcher;

import java.io.PrintStream;

/** The Java side of starting an application: the VM calls it to find the main class. */
public final class LauncherHelper {
    private LauncherHelper() {
    }

    private static final int LM_CLASS = 1;
    private static final int LM_JAR = 2;

    /**
     * Loads the main class named by what: a class name (mode 1) or a jar file (mode 2). A class
     * that cannot be found is reported and the VM exits with status 1.
     */
    public static Class<?> checkAndLoadMain(boolean printToStderr, int mode, String what) {
        PrintStream ostream = printToStderr ? System.err : System.out;
        if (mode == LM_JAR) {
            throw new UnsupportedOperationException("LauncherHelper.checkAndLoadMain: jar files");
        }
        if (mode != LM_CLASS) {
            throw new InternalError("unknown launch mode " + mode);
        }
        String name = what.replace('/', '.');
        try {
            return ClassLoader.getSystemClassLoader().loadClass(name);
        } catch (ClassNotFoundException e) {
            ostream.println("Error: Could not find or load main class " + name);
            System.exit(1);
            return null;
        } catch (LinkageError e) {
            ostream.println("Error: Could not find or load main class " + name);
            ostream.println("Caused by: " + e);
            System.exit(1);
            return null;
        }
    }

    /** Prints the VM settings (-XshowSettings). */
    public static void showSettings(boolean printToStderr, String optionFlag, long initialHeapSize,
                                    long maxHeapSize, long stackSize) {
        PrintStream ostream = printToStderr ? System.err : System.out;
        ostream.println("VM settings:");
        ostream.println("    Initial Heap Size: " + initialHeapSize);
        ostream.println("    Max. Heap Size: " + maxHeapSize);
        ostream.println("    Thread Stack Size: " + stackSize);
        if (optionFlag != null && optionFlag.length() > 0) {
            ostream.println("    Settings: " + optionFlag);
        }
        ostream.println();
    }
}
