import java.util.Arrays;
import java.util.concurrent.CountDownLatch;

// Thread groups as a tree: counting and listing subgroups, destroying groups (and what a
// destroyed group refuses), and maximum priorities passed down the tree.
@SuppressWarnings("removal")
public class Main {
    interface Step {
        Object run() throws Exception;
    }

    static void show(String name, Step s) {
        try {
            System.out.println(name + " -> " + s.run());
        } catch (NullPointerException e) {
            System.out.println(name + " !! NullPointerException");
        } catch (Exception e) {
            System.out.println(name + " !! " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static String names(ThreadGroup[] list, int n) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < n; i++) {
            b.append(list[i].getName()).append(' ');
        }
        return n + " [" + b.toString().trim() + "]";
    }

    public static void main(String[] args) throws Exception {
        ThreadGroup root = new ThreadGroup("root");
        ThreadGroup a = new ThreadGroup(root, "a");
        ThreadGroup a1 = new ThreadGroup(a, "a1");
        ThreadGroup a2 = new ThreadGroup(a, "a2");
        ThreadGroup a21 = new ThreadGroup(a2, "a21");
        ThreadGroup b = new ThreadGroup(root, "b");
        ThreadGroup[] all = {root, a, a1, a2, a21, b};
        for (ThreadGroup g : all) {
            System.out.println(g.getName() + " groups " + g.activeGroupCount() + " parent "
                               + (g.getParent() == null ? null : g.getParent().getName()) + " destroyed " + g.isDestroyed());
        }
        // {list length, recurse}
        int[][] listings = {{10, 1}, {10, 0}, {3, 1}, {0, 1}, {1, 0}};
        for (int[] l : listings) {
            ThreadGroup[] list = new ThreadGroup[l[0]];
            show("enumerate " + Arrays.toString(l), () -> names(list, root.enumerate(list, l[1] == 1)));
        }
        show("enumerate default", () -> {
            ThreadGroup[] list = new ThreadGroup[5];
            return names(list, a.enumerate(list));
        });
        show("allowThreadSuspension", () -> root.allowThreadSuspension(false) + " " + root.allowThreadSuspension(true));
        show("checkAccess", () -> {
            root.checkAccess();
            return "allowed";
        });

        root.setMaxPriority(7);
        a.setMaxPriority(9);
        a2.setMaxPriority(3);
        b.setMaxPriority(0);
        for (ThreadGroup g : all) {
            System.out.print(g.getName() + "=" + g.getMaxPriority() + " ");
        }
        System.out.println();

        // A group with a live thread of its own cannot be destroyed.
        CountDownLatch started = new CountDownLatch(1);
        CountDownLatch release = new CountDownLatch(1);
        Runnable hold = () -> {
            started.countDown();
            try {
                release.await();
            } catch (InterruptedException e) {
                throw new RuntimeException(e);
            }
        };
        Thread t = new Thread(a21, hold, "worker");
        t.start();
        started.await();
        show("destroy a21 while running", () -> {
            a21.destroy();
            return "destroyed";
        });
        System.out.println("after failed destroy: a2 groups " + a2.activeGroupCount() + " a21 destroyed " + a21.isDestroyed());
        // An ancestor without threads of its own is destroyed, with the subgroups before the busy one.
        ThreadGroup p = new ThreadGroup("p");
        ThreadGroup p1 = new ThreadGroup(p, "p1");
        ThreadGroup p2 = new ThreadGroup(p, "p2");
        ThreadGroup p3 = new ThreadGroup(p, "p3");
        Thread u = new Thread(p2, hold, "worker2");
        u.start();
        show("destroy p while running", () -> {
            p.destroy();
            return "destroyed";
        });
        System.out.println("after partial destroy: p " + p.isDestroyed() + " p1 " + p1.isDestroyed() + " p2 " + p2.isDestroyed()
                           + " p3 " + p3.isDestroyed() + " p groups " + p.activeGroupCount());
        release.countDown();
        t.join();
        u.join();

        show("destroy a", () -> {
            a.destroy();
            return a.isDestroyed() + " " + a1.isDestroyed() + " " + a2.isDestroyed() + " " + a21.isDestroyed()
                + " root groups " + root.activeGroupCount();
        });
        show("destroy a again", () -> {
            a.destroy();
            return "destroyed";
        });
        show("subgroup of destroyed", () -> new ThreadGroup(a2, "late").getName());
        show("thread in destroyed", () -> new Thread(a1, "late").getName());
        show("root listing", () -> {
            ThreadGroup[] list = new ThreadGroup[4];
            return names(list, root.enumerate(list));
        });
        show("destroy root", () -> {
            root.destroy();
            return root.isDestroyed() + " " + b.isDestroyed();
        });
        show("null parent", () -> new ThreadGroup(null, "x"));

        // Threads are listed in the order they were started, not made.
        ThreadGroup order = new ThreadGroup("order");
        CountDownLatch gate = new CountDownLatch(1);
        Thread[] made = new Thread[4];
        for (int i = 0; i < made.length; i++) {
            made[i] = new Thread(order, () -> {
                try {
                    gate.await();
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            }, "w" + i);
        }
        for (int i : new int[] {2, 0, 3, 1}) {
            made[i].start();
        }
        show("start order", () -> {
            Thread[] list = new Thread[8];
            int n = order.enumerate(list);
            StringBuilder listed = new StringBuilder();
            for (int i = 0; i < n; i++) {
                listed.append(list[i].getName()).append(' ');
            }
            return listed.toString().trim();
        });
        gate.countDown();
        for (Thread w : made) {
            w.join();
        }
    }
}
