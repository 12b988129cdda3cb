import com.vantri.kelvra.lang.Debug;

import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * The VM's diagnostic dumps, which write to standard error: each case runs in a child VM (this
 * executable again) and the parent prints the child's report with the parts that change from run
 * to run (addresses, block numbers, slot numbers, OS thread ids) masked. Cases: the stack of the
 * calling thread with named locals and a synchronized frame; the stacks and blocked reasons of
 * threads blocked on a monitor, waiting, sleeping and running; the dump of another thread, after
 * which the caller goes on; a class and a constant pool; the reachability report; a JNI fatal
 * error with the Java stack.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        if (args.length > 0) {
            child(args[0]);
        } else {
            parent();
        }
    }

    static void parent() throws Exception {
        String[][] cases = {{"print"}, {"stack"}, {"threads"}, {"other"}, {"class"}, {"pool"}, {"reach"}, {"fatal", "-Xcheck:jni"}};
        for (String[] c : cases) {
            run(c);
        }
    }

    // ---- the parent: runs a child and prints its masked report ----

    static void run(String[] c) throws Exception {
        List<String> command = new ArrayList<String>();
        command.add("/proc/self/exe");
        for (int i = 1; i < c.length; i++) {
            command.add(c[i]);
        }
        command.add("-cp");
        command.add(System.getProperty("java.class.path"));
        command.add("Main");
        command.add(c[0]);
        Process p = new ProcessBuilder(command).start();
        p.getOutputStream().close();
        String err = readAll(p.getErrorStream());
        String out = readAll(p.getInputStream());
        int status = p.waitFor();
        System.out.println("== " + c[0] + " (status " + status + ")");
        for (String line : out.split("\n")) {
            if (line.length() > 0) {
                System.out.println("out: " + line);
            }
        }
        List<String> lines = new ArrayList<String>();
        boolean libraryFrame = false;
        for (String line : err.split("\n")) {
            line = mask(line);
            // Positions and lines inside the class library's methods change with the library.
            if (line.contains("[METHOD]")) {
                libraryFrame = line.contains(": java/");
            } else if (libraryFrame && line.contains("[PC ")) {
                line = line.substring(0, line.indexOf("[PC ")) + "[PC ?] [source line:?]";
            }
            lines.add(line);
        }
        if (c[0].equals("threads")) {
            lines = threadSections(lines);
        } else if (c[0].equals("reach")) {
            lines = chainHeads(lines);
        } else if (c[0].equals("stack")) {
            lines = framesUpToMain(lines);
        } else if (c[0].equals("other") || c[0].equals("fatal")) {
            lines = namedLines(framesUpToMain(lines));
        }
        for (String line : lines) {
            System.out.println(line);
        }
    }

    static String readAll(InputStream in) throws Exception {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] b = new byte[4096];
        int n;
        while ((n = in.read(b)) > 0) {
            out.write(b, 0, n);
        }
        return new String(out.toByteArray(), "UTF-8");
    }

    static String mask(String line) {
        // A stack slot: its number, tag and (unless it is a plain int) value change from run to run.
        if (line.matches("^.\\[\\d{4}\\].{5}:0x[0-9a-f]{8},\\s*\\d+: .*")) {
            String kind = line.substring(7, 12);
            String value = line.substring(line.indexOf(',') + 1, line.indexOf(": ")).trim();
            line = line.charAt(0) + "[....]" + kind + ": " + (kind.equals(" int ") ? value + " " : "")
                   + line.substring(line.indexOf(": ") + 2);
        }
        line = line.replaceAll("0x[0-9a-fA-F]+", "0x?");
        line = line.replaceAll("(System thread ID|Current frame): -?\\d+", "$1: ?");
        line = line.replaceAll("thread # ?\\d+", "thread #?");
        line = line.replaceAll("\\(ch=\\d+ idx=\\d+", "(ch=? idx=?");
        line = line.replaceAll("\\[[ 0-9a-f]{8}\\]$", "[?]");
        return line;
    }

    /** The report up to the end of the frame of Main.main (the frames below it are the VM's). */
    static List<String> framesUpToMain(List<String> lines) {
        List<String> kept = new ArrayList<String>();
        boolean inMain = false;
        for (String line : lines) {
            if (inMain && line.equals("-------")) {
                break;
            }
            kept.add(line);
            if (line.contains("[METHOD]") && line.contains("Main.main(")) {
                inMain = true;
            }
        }
        return kept;
    }

    /**
     * Of a stack dump, the report's header and the lines that name methods, locals and monitors
     * (the other slots of native and library frames hold words that change from run to run).
     */
    static List<String> namedLines(List<String> lines) {
        List<String> kept = new ArrayList<String>();
        for (String line : lines) {
            if (!line.startsWith(" [....]") || line.contains("[METHOD]") || line.contains("[local")
                || line.contains("[SYNC_OBJECT")) {
                kept.add(line);
            }
        }
        return kept;
    }

    /**
     * From the dump of every thread, the sections of this program's four threads (sorted by name):
     * the blocked reasons, the name line, and the method and monitor lines of their frames.
     */
    static List<String> threadSections(List<String> lines) {
        List<List<String>> sections = new ArrayList<List<String>>();
        List<String> current = null;
        String state = null;
        for (String line : lines) {
            if (line.startsWith(" thread #")) {
                state = line;
                current = null;
            } else if (line.startsWith("Current thread pointer:")) {
                current = null;
                for (String name : new String[] {"blocker", "waiter", "sleeper", "runner"}) {
                    if (line.contains("java name:'" + name + "'")) {
                        current = new ArrayList<String>();
                        current.add(state);
                        current.add(line);
                        sections.add(current);
                    }
                }
            } else if (current != null && (line.contains("[METHOD]") || line.contains("[SYNC_OBJECT"))) {
                current.add(line);
            }
        }
        List<String> kept = new ArrayList<String>();
        List<String> heads = new ArrayList<String>();
        for (List<String> s : sections) {
            heads.add(s.get(1));
        }
        Collections.sort(heads);
        for (String head : heads) {
            for (List<String> s : sections) {
                if (s.get(1).equals(head)) {
                    kept.addAll(s);
                }
            }
        }
        return kept;
    }

    /** Of each predecessor chain, the object and the block that holds it (sorted); and the count. */
    static List<String> chainHeads(List<String> lines) {
        List<String> heads = new ArrayList<String>();
        List<String> rest = new ArrayList<String>();
        for (int i = 0; i < lines.size(); i++) {
            if (lines.get(i).startsWith("-----") && i + 2 < lines.size()) {
                heads.add(lines.get(i + 1) + "\n" + lines.get(i + 2));
            } else if (lines.get(i).contains("objects found")) {
                rest.add(lines.get(i));
            }
        }
        Collections.sort(heads);
        heads.addAll(rest);
        return heads;
    }

    // ---- the children ----

    static final Object gate = new Object();
    static volatile boolean stop;

    static void child(String what) throws Exception {
        if (what.equals("print")) {
            print();
        } else if (what.equals("stack")) {
            here(7, "label");
        } else if (what.equals("threads") || what.equals("other")) {
            threads(what.equals("other"));
        } else if (what.equals("class")) {
            Debug.nativeDumpClass(Shape.class);
            Debug.nativeDumpClass(Runnable.class);
        } else if (what.equals("pool")) {
            new Small().twice(3);
            Debug.nativeDumpConstantPool(Small.class);
        } else if (what.equals("reach")) {
            reach();
        } else if (what.equals("fatal")) {
            System.loadLibrary("kelvra_jnitest");
            fatalInNative(new Shape(1, 2));
            System.out.println("not reached");
        }
    }

    /** The output buffer's rules, the formats the formatted prints take, and the heap and thread queries. */
    static void print() {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < 250; i++) {
            sb.append((char) ('a' + i % 26));
        }
        Debug.native_print(sb.toString());
        Debug.native_print("%d", 1234567);   // fills the buffer: "7" is dropped
        Debug.native_print("%d", 5);         // the buffer is full: nothing
        Debug.native_println();              // writes 256 bytes and adds no newline
        Debug.native_print("|after a full buffer\n");
        Debug.native_print("long %x ", 0x123456789abL);
        Debug.native_print("%d ", Long.MIN_VALUE);
        Debug.native_print("[%5d] ", -42);
        Debug.native_print("%.3f ", 1.5f);
        Debug.native_print("%e 100%%\n", 1e300);
        Debug.native_print("abcdef".toCharArray(), 4, 10);
        Debug.native_print("abcdef".toCharArray(), 7, 1);
        Debug.native_println();
        String[] formats = {"%n", "%s", "%d %d", "no conversion", "%*d", "%p"};
        for (String f : formats) {
            try {
                Debug.native_print(f, 1);
                System.out.println("format " + f + ": taken");
            } catch (IllegalArgumentException e) {
                System.out.println("format " + f + ": " + e.getMessage());
            }
        }
        try {
            Debug.native_print("%d", 1.0);
            System.out.println("double with %d: taken");
        } catch (IllegalArgumentException e) {
            System.out.println("double with %d: refused");
        }
        try {
            Debug.native_print("%c", 1L);
            System.out.println("long with %c: taken");
        } catch (IllegalArgumentException e) {
            System.out.println("long with %c: refused");
        }
        try {
            Debug.nativeGetFreeRangeStats(new int[31]);
        } catch (IllegalArgumentException e) {
            System.out.println("free-range statistics into 31 elements: " + e.getMessage());
        }
        int[] stats = new int[32];
        int ranges = Debug.nativeGetFreeRangeStats(stats);
        int again = Debug.nativeGetNumberOfFreeRanges();
        int counted = 0;
        for (int i = 0; i < 31; i++) {
            counted += stats[i];
        }
        // The longest range's own bucket (the smallest i with 2^i >= its length) counts it.
        boolean longestFits = stats[31] > 0 && stats[32 - Integer.numberOfLeadingZeros(stats[31] - 1)] > 0;
        System.out.println("free ranges counted alike: " + (ranges == again) + ", every range in a bucket: "
                           + (counted == ranges) + ", longest recorded: " + longestFits);
        System.out.println("blocks: " + (Debug.nativeGetNumberOfBlocks() > 0));
        System.out.println("depth of int[4] " + Debug.nativeGetArrayDepth(new int[4]) + ", of a string "
                           + Debug.nativeGetArrayDepth("abc"));
        Debug.nativeForceTreeArrays(true);
        int[] tree = new int[1000];
        Debug.nativeForceTreeArrays(false);
        System.out.println("forced tree array depth " + Debug.nativeGetArrayDepth(tree) + ", afterwards "
                           + Debug.nativeGetArrayDepth(new int[1000]));
        try {
            Debug.nativeGetArrayDepth(new Object());
        } catch (IllegalArgumentException e) {
            System.out.println("depth of an object: " + e.getMessage());
        }
        try {
            Debug.nativeGetArrayDepth(null);
        } catch (NullPointerException e) {
            System.out.println("depth of null: " + e.getMessage());
        }
        Object lock = new Object();
        synchronized (lock) {
            System.out.println("owner while held: " + (Debug.nativeGetOwner(lock) == Thread.currentThread()));
        }
        System.out.println("owner when free: " + Debug.nativeGetOwner(lock));
        Thread unstarted = new Thread();
        System.out.println("unstarted thread: id " + Debug.nativeGetVMThreadId(unstarted) + ", system id "
                           + Debug.nativeGetSystemThreadId(unstarted) + "; current thread has an id: "
                           + (Debug.nativeGetVMThreadId(Thread.currentThread()) > 0));
    }

    static synchronized void here(int count, String label) {
        long wide = 1L << 40;
        int[] numbers = {count, 2};
        Debug.nativeDumpStack();
        System.out.println("dumped " + count + " " + label + " " + wide + " " + numbers.length);
    }

    static void threads(boolean one) throws Exception {
        final Object monitor = new Object();
        Thread waiter = new Thread(new Runnable() {
            public void run() {
                synchronized (monitor) {
                    try {
                        monitor.wait();
                    } catch (InterruptedException e) {
                        // ends the thread
                    }
                }
            }
        }, "waiter");
        Thread sleeper = new Thread(new Runnable() {
            public void run() {
                try {
                    Thread.sleep(600000);
                } catch (InterruptedException e) {
                    // ends the thread
                }
            }
        }, "sleeper");
        Thread blocker = new Thread(new Runnable() {
            public void run() {
                Gate.pass();
            }
        }, "blocker");
        Thread runner = new Thread(new Runnable() {
            public void run() {
                long n = 0;
                while (!stop) {
                    n++;
                }
            }
        }, "runner");
        Thread[] all = {waiter, sleeper, blocker, runner};
        synchronized (Gate.class) {
            for (Thread t : all) {
                t.setDaemon(true);
                t.start();
            }
            // Until each is where it should be: waiting, sleeping, blocked on the class's monitor.
            while (waiter.getState() != Thread.State.WAITING || sleeper.getState() != Thread.State.TIMED_WAITING
                   || blocker.getState() != Thread.State.BLOCKED) {
                Thread.sleep(10);
            }
            Thread.sleep(50);
            if (one) {
                Debug.nativeDumpStackOf(waiter);
                System.out.println("the caller goes on after dumping the waiter");
            } else {
                Debug.nativeDumpStackOf(null);
                System.out.println("every thread dumped");
            }
        }
        stop = true;
    }

    static void reach() {
        Target inStatic = new Target("static");
        held = inStatic;
        array[1] = new Target("array");
        Holder holder = new Holder();
        holder.target = new Target("field");
        holderInStatic = holder;
        Debug.showReachability0(Target.class);
        Debug.showReachability0(Unused.class);
        Debug.showReferencesToClass0(Holder.class);
        System.out.println("report done for " + held.name + " " + array[1].name + " " + holderInStatic.target.name);
    }

    static Target held;
    static final Target[] array = new Target[3];
    static Holder holderInStatic;

    static native void fatalInNative(Object o);

    static class Target {
        final String name;

        Target(String name) {
            this.name = name;
        }
    }

    static class Holder {
        Object unrelated = "x";
        Target target;
    }

    static class Unused {
    }

    static class Gate {
        static synchronized void pass() {
            stop = stop;
        }
    }

    static class Shape implements Comparable<Shape>, java.io.Serializable {
        static int made;
        static final String KIND = "shape";
        private final int width;
        protected long height;
        Object tag;

        Shape(int width, long height) {
            this.width = width;
            this.height = height;
            made++;
        }

        public synchronized int compareTo(Shape other) {
            return width - other.width;
        }

        static native void nothing();

        abstract static class Inner {
            abstract void run();
        }
    }

    static class Small {
        int value = 5;

        int twice(int x) {
            return Math.abs(x) * 2 + value;
        }
    }
}
