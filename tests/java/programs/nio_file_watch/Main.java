import java.io.IOException;
import java.net.URI;
import java.nio.file.*;
import java.util.*;
import java.util.concurrent.Callable;
import java.util.concurrent.TimeUnit;

/** The default file system's watch service and event kinds, file systems by URI, link permissions. */
public class Main {
    static String tempDir = "?";

    static String error(Callable<?> c) {
        try {
            return "ok " + c.call();
        } catch (NullPointerException e) {
            return e.getClass().getName();   // the message differs between Java versions
        } catch (Exception e) {
            return e.toString().replace(tempDir, "DIR");
        }
    }

    /**
     * Waits until the events of one step include the expected ones, then a little longer for any
     * others, and prints them all (a set: how events are split between keys and counted may vary).
     */
    static void step(String label, WatchService ws, String... expected) throws Exception {
        TreeSet<String> seen = new TreeSet<String>();
        List<String> want = Arrays.asList(expected);
        long deadline = System.currentTimeMillis() + 10000;
        long settleUntil = Long.MAX_VALUE;
        while (System.currentTimeMillis() < Math.min(deadline, settleUntil)) {
            WatchKey k = ws.poll(50, TimeUnit.MILLISECONDS);
            if (k != null) {
                for (WatchEvent<?> e : k.pollEvents()) {
                    Object ctx = e.context();
                    seen.add(e.kind().name() + " " + ctx + (ctx instanceof Path && !((Path) ctx).isAbsolute() ? "" : " (absolute?)"));
                }
                k.reset();
            }
            if (settleUntil == Long.MAX_VALUE && seen.containsAll(want)) settleUntil = System.currentTimeMillis() + 400;
        }
        System.out.println(label + ": " + seen + (seen.containsAll(want) ? "" : " missing some of " + want));
    }

    static void watching() throws Exception {
        final Path dir = Files.createTempDirectory("watch");
        tempDir = dir.toString();
        final WatchService ws = FileSystems.getDefault().newWatchService();
        WatchKey key = dir.register(ws, StandardWatchEventKinds.ENTRY_CREATE, StandardWatchEventKinds.ENTRY_DELETE,
                StandardWatchEventKinds.ENTRY_MODIFY);
        System.out.println("watchable is dir: " + (key.watchable() == dir) + " valid=" + key.isValid() + " poll="
                + ws.poll());
        System.out.println("same key again: " + (dir.register(ws, StandardWatchEventKinds.ENTRY_CREATE,
                StandardWatchEventKinds.ENTRY_DELETE, StandardWatchEventKinds.ENTRY_MODIFY) == key));
        Files.createFile(dir.resolve("a"));
        Files.createDirectory(dir.resolve("sub"));
        step("create", ws, "ENTRY_CREATE a", "ENTRY_CREATE sub");
        Files.write(dir.resolve("a"), "content".getBytes("US-ASCII"));
        step("modify", ws, "ENTRY_MODIFY a");
        Files.delete(dir.resolve("a"));
        step("delete", ws, "ENTRY_DELETE a");
        Files.move(dir.resolve("sub"), dir.resolve("sub2"));
        step("rename", ws, "ENTRY_DELETE sub", "ENTRY_CREATE sub2");
        Files.createFile(dir.resolve("sub2").resolve("inner"));
        Files.createFile(dir.resolve("z"));
        step("nested file then z", ws, "ENTRY_CREATE z");

        // Registering only for deletions: creations are not reported.
        key = dir.register(ws, StandardWatchEventKinds.ENTRY_DELETE);
        Files.createFile(dir.resolve("y"));
        Files.delete(dir.resolve("z"));
        step("deletions only", ws, "ENTRY_DELETE z");
        key.cancel();
        System.out.println("cancelled valid=" + key.isValid() + " reset=" + key.reset());

        // The watched directory goes away: its key is signalled and no longer valid.
        Path gone = Files.createDirectory(dir.resolve("gone"));
        WatchKey goneKey = gone.register(ws, StandardWatchEventKinds.ENTRY_CREATE);
        Files.delete(gone);
        WatchKey signalled = ws.poll(10, TimeUnit.SECONDS);
        System.out.println("removed dir signalled: " + (signalled == goneKey));
        long until = System.currentTimeMillis() + 10000;
        while (goneKey.isValid() && System.currentTimeMillis() < until) Thread.sleep(20);
        System.out.println("removed dir key valid=" + goneKey.isValid() + " reset=" + goneKey.reset());

        final Path file = dir.resolve("y");
        String[] cases = {"a file", "missing dir", "no kinds", "overflow only", "null kind", "null watcher",
            "unknown kind", "other file system's service"};
        for (final String c : cases) {
            System.out.println(c + ": " + error(new Callable<Object>() {
                public Object call() throws Exception {
                    switch (c) {
                        case "a file": return file.register(ws, StandardWatchEventKinds.ENTRY_CREATE).isValid();
                        case "missing dir": return dir.resolve("none").register(ws, StandardWatchEventKinds.ENTRY_CREATE).isValid();
                        case "no kinds": return dir.register(ws).isValid();
                        case "overflow only": return dir.register(ws, StandardWatchEventKinds.OVERFLOW).isValid();
                        case "null kind": return dir.register(ws, StandardWatchEventKinds.ENTRY_CREATE, null).isValid();
                        case "null watcher": return dir.register(null, StandardWatchEventKinds.ENTRY_CREATE).isValid();
                        case "unknown kind":
                            return dir.register(ws, new WatchEvent.Kind<Object>() {
                                public String name() { return "X"; }
                                public Class<Object> type() { return Object.class; }
                            }).isValid();
                        default:
                            return dir.register(new WatchService() {
                                public void close() { }
                                public WatchKey poll() { return null; }
                                public WatchKey poll(long t, TimeUnit u) { return null; }
                                public WatchKey take() { return null; }
                            }, StandardWatchEventKinds.ENTRY_CREATE).isValid();
                    }
                }
            }));
        }
        WatchKey last = dir.register(ws, StandardWatchEventKinds.ENTRY_CREATE);
        ws.close();
        ws.close();
        System.out.println("after close key valid=" + last.isValid());
        String[] closedCases = {"poll", "poll with timeout", "take", "register"};
        for (final String c : closedCases) {
            System.out.println("closed " + c + ": " + error(new Callable<Object>() {
                public Object call() throws Exception {
                    switch (c) {
                        case "poll": return ws.poll();
                        case "poll with timeout": return ws.poll(1, TimeUnit.SECONDS);
                        case "take": return ws.take();
                        default: return dir.register(ws, StandardWatchEventKinds.ENTRY_CREATE);
                    }
                }
            }));
        }
        Files.delete(dir.resolve("y"));
        Files.delete(dir.resolve("sub2").resolve("inner"));
        Files.delete(dir.resolve("sub2"));
        Files.delete(dir);
    }

    static void kinds() {
        for (WatchEvent.Kind<?> k : Arrays.asList(StandardWatchEventKinds.OVERFLOW, StandardWatchEventKinds.ENTRY_CREATE,
                StandardWatchEventKinds.ENTRY_DELETE, StandardWatchEventKinds.ENTRY_MODIFY)) {
            System.out.println("kind " + k + " name=" + k.name() + " type=" + k.type().getName());
        }
    }

    static void fileSystems() {
        String[] uris = {"file:///", "file:/", "FILE:///", "file:///x", "file://host/", "file:///?q", "file:///#f",
            "foo:///"};
        for (final String u : uris) {
            System.out.println("get " + u + ": " + error(new Callable<Object>() {
                public Object call() {
                    return FileSystems.getFileSystem(URI.create(u)) == FileSystems.getDefault();
                }
            }) + " | new: " + error(new Callable<Object>() {
                public Object call() throws IOException {
                    return FileSystems.newFileSystem(URI.create(u), new HashMap<String, Object>());
                }
            }) + " | new with loader: " + error(new Callable<Object>() {
                public Object call() throws IOException {
                    return FileSystems.newFileSystem(URI.create(u), null, Main.class.getClassLoader());
                }
            }));
        }
        System.out.println("get null: " + error(new Callable<Object>() {
            public Object call() {
                return FileSystems.getFileSystem(null);
            }
        }));
    }

    static void linkPermissions() {
        String[][] cases = {{"hard", null}, {"symbolic", ""}, {"symbolic", null}, {"soft", null}, {"hard", "read"},
            {"HARD", null}, {"*", null}, {"", null}, {null, null}};
        for (final String[] c : cases) {
            System.out.println("link permission " + Arrays.toString(c) + ": " + error(new Callable<Object>() {
                public Object call() {
                    LinkPermission p = c[1] == null && c[0] != null && c[0].equals("hard") ? new LinkPermission(c[0])
                            : new LinkPermission(c[0], c[1]);
                    return p + " actions=[" + p.getActions() + "]";
                }
            }));
        }
        LinkPermission hard = new LinkPermission("hard");
        System.out.println("implies self=" + hard.implies(new LinkPermission("hard", "")) + " other="
                + hard.implies(new LinkPermission("symbolic")) + " equals=" + hard.equals(new LinkPermission("hard"))
                + " hash equal=" + (hard.hashCode() == new LinkPermission("hard").hashCode()));
    }

    public static void main(String[] args) throws Exception {
        kinds();
        fileSystems();
        linkPermissions();
        watching();
    }
}
