package java.lang;

/** The running VM: memory figures, exit, and the native libraries linked into the executable. */
public class Runtime {
    private static final Runtime currentRuntime = new Runtime();

    static final int LIB_UNKNOWN = 0;
    static final int GRAPHICS_LIB_FREETYPE = 1;
    static final int GRAPHICS_LIB_LCMS = 2;
    static final int GRAPHICS_LIB_JPEG = 3;
    static final int GRAPHICS_LIB_AWT = 4;
    static final int GRAPHICS_LIB_FONTMANAGER = 5;
    static final int LIB_NIO = 6;
    static final int LIB_NET = 7;
    static final int GRAPHICS_LIB_SPLASHSCREEN = 8;
    static final int GRAPHICS_LIB_IMAGE = 9;
    static final int LIB_RMI = 10;
    static final int LIB_MANAGEMENT = 11;
    static final int LIB_JAAS = 12;

    private Runtime() {
    }

    public static Runtime getRuntime() {
        return currentRuntime;
    }

    // ---- Natives ----
    /** Starts the statically linked library with the given number; true when it is one. */
    static native boolean JNIOnLoad0(int library);

    public native long freeMemory();

    public native long totalMemory();

    public native long maxMemory();

    public native void gc();

    private static native void runFinalization0();

    public native void traceInstructions(boolean on);

    public native void traceMethodCalls(boolean on);

    /** The number of a library that is linked into the executable, LIB_UNKNOWN for others. */
    static int mapJNILib2Int(String name) {
        String[] names = {"freetype", "lcms", "jpeg", "awt", "fontmanager", "nio", "net", "splashscreen",
                          "image", "rmi", "management", "jaas_unix"};
        for (int i = 0; i < names.length; i++) {
            if (names[i].equals(name)) {
                return i + 1;
            }
        }
        return LIB_UNKNOWN;
    }

    // ---- Exit ----
    public void exit(int status) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkExit(status);
        }
        Shutdown.exit(status);
    }

    public void halt(int status) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkExit(status);
        }
        Shutdown.halt(status);
    }

    public void addShutdownHook(Thread hook) {
        if (hook == null) {
            throw new NullPointerException();
        }
        if (hook.isAlive()) {
            throw new IllegalArgumentException("Hook already running");
        }
        Shutdown.add(hook);
    }

    public boolean removeShutdownHook(Thread hook) {
        if (hook == null) {
            throw new NullPointerException();
        }
        return Shutdown.remove(hook);
    }

    public void runFinalization() {
        runFinalization0();
    }

    public int availableProcessors() {
        String n = System.getProperty("kelvra.num_cpus");
        if (n != null) {
            try {
                int v = Integer.parseInt(n);
                if (v > 0) {
                    return v;
                }
            } catch (NumberFormatException e) {
                // fall through to one CPU
            }
        }
        return 1;
    }

    // ---- Native libraries ----
    @sun.reflect.CallerSensitive
    public void load(String filename) {
        load0(sun.reflect.Reflection.getCallerClass(), filename);
    }

    /** Loads the library file for the class fromClass (whose loader the library belongs to). */
    void load0(Class<?> fromClass, String filename) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkLink(filename);
        }
        if (filename == null) {
            throw new NullPointerException();
        }
        if (!filename.startsWith("/")) {
            throw new UnsatisfiedLinkError("Expecting an absolute path of the library: " + filename);
        }
        LoadLibrary.load(fromClass, filename);
    }

    @sun.reflect.CallerSensitive
    public void loadLibrary(String libname) {
        loadLibrary0(sun.reflect.Reflection.getCallerClass(), libname);
    }

    /** Loads lib<libname>.so for the class fromClass; libraries linked into the executable first. */
    void loadLibrary0(Class<?> fromClass, String libname) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkLink(libname);
        }
        if (libname == null) {
            throw new NullPointerException();
        }
        if (libname.indexOf('/') >= 0) {
            throw new UnsatisfiedLinkError("Directory separator should not appear in library name: " + libname);
        }
        int number = mapJNILib2Int(libname);
        if (number != LIB_UNKNOWN && JNIOnLoad0(number)) {
            return;
        }
        LoadLibrary.loadLibrary(fromClass, libname);
    }

    public Process exec(String command) throws java.io.IOException {
        return exec(command, null, null);
    }

    public Process exec(String command, String[] envp) throws java.io.IOException {
        return exec(command, envp, null);
    }

    /** The command split at white space (spaces, tabs, line ends), as StringTokenizer splits it. */
    public Process exec(String command, String[] envp, java.io.File dir) throws java.io.IOException {
        if (command.length() == 0) {
            throw new IllegalArgumentException("Empty command");
        }
        java.util.ArrayList<String> words = new java.util.ArrayList<String>();
        int i = 0;
        int n = command.length();
        while (i < n) {
            while (i < n && " \t\n\r\f".indexOf(command.charAt(i)) >= 0) {
                i++;
            }
            int start = i;
            while (i < n && " \t\n\r\f".indexOf(command.charAt(i)) < 0) {
                i++;
            }
            if (i > start) {
                words.add(command.substring(start, i));
            }
        }
        return exec(words.toArray(new String[words.size()]), envp, dir);
    }

    public Process exec(String[] cmdarray) throws java.io.IOException {
        return exec(cmdarray, null, null);
    }

    public Process exec(String[] cmdarray, String[] envp) throws java.io.IOException {
        return exec(cmdarray, envp, null);
    }

    /** envp replaces the whole environment ("name=value" each; null: this process's). */
    public Process exec(String[] cmdarray, String[] envp, java.io.File dir) throws java.io.IOException {
        ProcessBuilder pb = new ProcessBuilder(cmdarray).directory(dir);
        if (envp != null) {
            java.util.Map<String, String> env = pb.environment();
            env.clear();
            for (String e : envp) {
                int eq = e.indexOf('=', e.length() > 0 ? 1 : 0);
                if (eq != -1) {
                    env.put(e.substring(0, eq), e.substring(eq + 1));
                }
            }
        }
        return pb.start();
    }
}
