import java.util.*;
import java.util.concurrent.*;

// Per-tenant thread groups of a server: daemon groups that go away once their work is done, and
// the group bookkeeping around them (subgroups, unstarted threads, handlers).
public class Main {
    interface Case { String run() throws Exception; }

    static Thread worker(ThreadGroup g, String name, Runnable r) { return new Thread(g, r, name); }

    static void runAll(ThreadGroup g, int n) throws InterruptedException {
        List<Thread> ts = new ArrayList<>();
        for (int i = 0; i < n; i++) ts.add(worker(g, g.getName() + "-" + i, () -> { }));
        for (Thread t : ts) t.start();
        for (Thread t : ts) t.join();
    }

    public static void main(String[] args) throws Exception {
        LinkedHashMap<String, Case> cases = new LinkedHashMap<>();
        cases.put("daemon group after its last thread", () -> {
            ThreadGroup g = new ThreadGroup("tenant-a");
            g.setDaemon(true);
            runAll(g, 3);
            return "destroyed " + g.isDestroyed();
        });
        cases.put("non-daemon group after its last thread", () -> {
            ThreadGroup g = new ThreadGroup("tenant-b");
            runAll(g, 2);
            return "destroyed " + g.isDestroyed() + ", activeCount " + g.activeCount();
        });
        cases.put("daemon group with an unstarted thread", () -> {
            ThreadGroup g = new ThreadGroup("tenant-c");
            g.setDaemon(true);
            Thread spare = worker(g, "spare", () -> { });
            runAll(g, 1);
            String before = "destroyed " + g.isDestroyed();
            spare.start();
            spare.join();
            return before + ", after the spare ran " + g.isDestroyed();
        });
        cases.put("daemon parent after its last subgroup", () -> {
            ThreadGroup parent = new ThreadGroup("region");
            parent.setDaemon(true);
            ThreadGroup child = new ThreadGroup(parent, "zone");
            ThreadGroup other = new ThreadGroup(parent, "zone2");
            child.destroy();
            String one = "one left: parent " + parent.isDestroyed();
            other.destroy();
            return one + ", none left: parent " + parent.isDestroyed() + " groups " + parent.activeGroupCount();
        });
        cases.put("daemon chain ends from the bottom", () -> {
            ThreadGroup top = new ThreadGroup("top");
            ThreadGroup mid = new ThreadGroup(top, "mid");
            ThreadGroup leaf = new ThreadGroup(mid, "leaf");
            top.setDaemon(true); mid.setDaemon(true); leaf.setDaemon(true);
            runAll(leaf, 2);
            return "leaf " + leaf.isDestroyed() + " mid " + mid.isDestroyed() + " top " + top.isDestroyed();
        });
        cases.put("daemon group while a thread still runs", () -> {
            ThreadGroup g = new ThreadGroup("busy");
            g.setDaemon(true);
            CountDownLatch release = new CountDownLatch(1);
            Thread longRunner = worker(g, "long", () -> { try { release.await(); } catch (InterruptedException e) { } });
            longRunner.start();
            runAll(g, 2);
            String during = "while running " + g.isDestroyed();
            release.countDown();
            longRunner.join();
            return during + ", after " + g.isDestroyed();
        });
        cases.put("handler of a failing thread sees its group alive", () -> {
            final List<String> seen = Collections.synchronizedList(new ArrayList<>());
            ThreadGroup g = new ThreadGroup("failing") {
                @Override public void uncaughtException(Thread t, Throwable e) { seen.add(e.getMessage() + " destroyed=" + isDestroyed()); }
            };
            g.setDaemon(true);
            Thread t = worker(g, "bad", () -> { throw new IllegalStateException("job failed"); });
            t.start();
            t.join();
            return seen + ", afterwards destroyed " + g.isDestroyed();
        });
        cases.put("thread made before its group was destroyed", () -> {
            ThreadGroup g = new ThreadGroup("gone");
            Thread t = worker(g, "orphan", () -> { });
            g.destroy();
            try { t.start(); return "started"; } catch (IllegalThreadStateException e) { return "start: IllegalThreadStateException, state " + t.getState(); }
        });
        cases.put("new thread or group in a destroyed daemon group", () -> {
            ThreadGroup g = new ThreadGroup("closed");
            g.setDaemon(true);
            runAll(g, 1);
            String r = "destroyed " + g.isDestroyed();
            try { new Thread(g, "late"); r += ", thread made"; } catch (IllegalThreadStateException e) { r += ", thread: IllegalThreadStateException"; }
            try { new ThreadGroup(g, "late"); r += ", group made"; } catch (IllegalThreadStateException e) { r += ", group: IllegalThreadStateException"; }
            return r;
        });
        cases.put("explicit destroy of a group with a live thread", () -> {
            ThreadGroup g = new ThreadGroup("live");
            CountDownLatch release = new CountDownLatch(1);
            Thread t = worker(g, "holder", () -> { try { release.await(); } catch (InterruptedException e) { } });
            t.start();
            String r;
            try { g.destroy(); r = "destroyed"; } catch (IllegalThreadStateException e) { r = "IllegalThreadStateException"; }
            release.countDown();
            t.join();
            g.destroy();
            return r + ", after the thread ended " + g.isDestroyed();
        });
        for (Map.Entry<String, Case> e : cases.entrySet()) {
            String result;
            try { result = e.getValue().run(); } catch (Exception ex) { result = "threw " + ex; }
            System.out.println(e.getKey() + ": " + result);
        }
    }
}
