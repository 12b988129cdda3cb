import com.vantri.kelvra.lang.Debug;

import java.io.ByteArrayOutputStream;
import java.io.InputStream;

/**
 * What the reachability report says about the blocks on a chain that are not the head of an
 * object: the reference-tag stack of a thread holding the object in a local variable, the inner
 * blocks of a block-tree array and of an object larger than one block. The report runs in a child
 * VM (it writes to standard error); the parent prints, per chain, the target's line and the lines
 * with those labels, numbers masked. Also the C stack of the calling thread (its frames counted)
 * and the heap-use report (its header lines and the line of one class).
 */
public class Main {
    public static void main(String[] args) throws Exception {
        if (args.length > 0) {
            child(args[0]);
            return;
        }
        for (String c : new String[] {"local", "tree", "large", "native", "heap"}) {
            Process p = new ProcessBuilder("/proc/self/exe", "-cp", System.getProperty("java.class.path"), "Main", c).start();
            p.getOutputStream().close();
            String err = readAll(p.getErrorStream());
            readAll(p.getInputStream());
            System.out.println("== " + c + " (status " + p.waitFor() + ")");
            if (c.equals("native")) {
                String[] lines = err.split("\n");
                int frames = 0;
                for (String line : lines) {
                    frames += line.matches("\\d+: .+") ? 1 : 0;
                }
                System.out.println(lines[0] + " frames numbered from 0: " + lines[1].startsWith("0: ") + ", more than 3: " + (frames > 3));
                continue;
            }
            if (c.equals("heap")) {
                for (String line : err.split("\n")) {
                    if (line.startsWith("HEAP_REFS") || line.endsWith("Main$Large")) {
                        System.out.println(line.replaceAll("\\d+", "?"));
                    }
                }
                continue;
            }
            for (String line : err.split("\n")) {
                String label = line.contains(")\t") ? line.substring(line.lastIndexOf(")\t") + 2) : line;
                if (line.startsWith("   0:") || line.startsWith("tree depth") || label.startsWith("local refs") || label.startsWith("inner block")
                        || label.contains("object inner link") || label.contains("objects found") || label.startsWith("Not reachable")) {
                    System.out.println(label.replaceAll("# \\d+", "# ?"));
                }
            }
        }
    }

    static String readAll(InputStream in) throws Exception {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] b = new byte[4096];
        for (int n; (n = in.read(b)) > 0;) {
            out.write(b, 0, n);
        }
        return new String(out.toByteArray(), "UTF-8");
    }

    static class Target {
    }

    /** An object of 20 reference fields: more words than one block holds. */
    static class Large {
        Object f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19;
    }

    static Object[] tree;
    static Large large;

    static void child(String what) throws Exception {
        if (what.equals("local")) {
            final Object lock = new Object();
            Thread holder = new Thread("holder") {
                public void run() {
                    Target kept = new Target();
                    synchronized (lock) {
                        lock.notify();
                        try {
                            lock.wait();
                        } catch (InterruptedException e) {
                            return;
                        }
                    }
                    System.out.println(kept);
                }
            };
            synchronized (lock) {
                holder.setDaemon(true);
                holder.start();
                lock.wait();
            }
            Debug.showReachability0(Target.class);
        } else if (what.equals("tree")) {
            Debug.nativeForceTreeArrays(true);
            tree = new Object[5000];
            Debug.nativeForceTreeArrays(false);
            tree[4321] = new Target();
            System.err.println("tree depth above 0: " + (Debug.nativeGetArrayDepth(tree) > 0));
            Debug.showReachability0(Target.class);
        } else if (what.equals("native")) {
            Debug.nativeDumpNativeStack();
        } else if (what.equals("heap")) {
            large = new Large();
            Debug.dumpHeapUse0();
        } else {
            large = new Large();
            large.f19 = new Target();
            Debug.showReachability0(Target.class);
        }
    }
}
