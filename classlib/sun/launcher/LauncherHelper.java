package sun.launcher;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.PrintStream;

/** The Java side of starting an application: the VM calls it to find the main class. */
public final class LauncherHelper {
    private LauncherHelper() {
    }

    private static final int LM_CLASS = 1;
    private static final int LM_JAR = 2;

    /**
     * Loads the main class named by what: a class name (mode 1) or a jar file (mode 2) whose
     * manifest names it in its Main-Class attribute. A class that cannot be found is reported and
     * the VM exits with status 1.
     */
    public static Class<?> checkAndLoadMain(boolean printToStderr, int mode, String what) {
        PrintStream ostream = printToStderr ? System.err : System.out;
        String name;
        if (mode == LM_JAR) {
            name = mainClassOfJar(ostream, what);
        } else if (mode == LM_CLASS) {
            name = what;
        } else {
            throw new InternalError("unknown launch mode " + mode);
        }
        name = name.replace('/', '.');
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

    /** The Main-Class attribute of the jar's manifest (the jar is the class path in jar mode). */
    private static String mainClassOfJar(PrintStream ostream, String jar) {
        InputStream in = ClassLoader.getSystemResourceAsStream("META-INF/MANIFEST.MF");
        if (in == null) {
            ostream.println("Error: Invalid or corrupt jarfile " + jar);
            System.exit(1);
            return null;
        }
        String mainClass = null;
        try {
            BufferedReader reader = new BufferedReader(new InputStreamReader(in, "UTF-8"));
            // A header longer than a manifest line goes on in lines that begin with one space.
            StringBuilder header = null;
            String line;
            while ((line = reader.readLine()) != null) {
                if (line.startsWith(" ") && header != null) {
                    header.append(line, 1, line.length());
                    continue;
                }
                if (header != null) {
                    mainClass = mainClassOf(header.toString(), mainClass);
                    header = null;
                }
                if (line.length() == 0) {
                    break;   // the end of the main section
                }
                header = new StringBuilder(line);
            }
            if (header != null) {
                mainClass = mainClassOf(header.toString(), mainClass);
            }
            reader.close();
        } catch (IOException e) {
            ostream.println("Error: Invalid or corrupt jarfile " + jar);
            System.exit(1);
            return null;
        }
        if (mainClass == null || mainClass.length() == 0) {
            ostream.println("no main manifest attribute, in " + jar);
            System.exit(1);
            return null;
        }
        return mainClass;
    }

    /** The value of a Main-Class header, else the value found before. */
    private static String mainClassOf(String header, String found) {
        int colon = header.indexOf(':');
        if (colon > 0 && header.substring(0, colon).trim().equalsIgnoreCase("Main-Class")) {
            return header.substring(colon + 1).trim();
        }
        return found;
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
