import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.IOException;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.Arrays;

/**
 * The select-style wait with its wake-up handle: waits that time out, wake-ups consumed one per
 * wait, readiness of a real descriptor, the 1024 limit, and a waker that never blocks on a full
 * wake-up pipe.
 */
public class Main {
    static Method select0, interrupt0, create, delete;

    static Object call(Method m, Object... args) throws Throwable {
        try {
            return m.invoke(null, args);
        } catch (InvocationTargetException e) {
            throw e.getCause();
        }
    }

    static boolean select(int[] r, int[] w, int[] x, long timeout, long handle) throws Throwable {
        return (Boolean) call(select0, r, w, x, timeout, handle);
    }

    static int descriptorOf(FileDescriptor fd) throws Exception {
        Field f = FileDescriptor.class.getDeclaredField("fd");
        f.setAccessible(true);
        return f.getInt(fd);
    }

    public static void main(String[] args) throws Throwable {
        Class<?> c = Class.forName("sun.nio.ch.SelectSelectorImpl");
        select0 = c.getDeclaredMethod("select0", int[].class, int[].class, int[].class, long.class, long.class);
        interrupt0 = c.getDeclaredMethod("interrupt0", long.class);
        create = c.getDeclaredMethod("createWakeupHandle");
        delete = c.getDeclaredMethod("deleteWakeupHandle", long.class);
        for (Method m : new Method[] {select0, interrupt0, create, delete}) {
            m.setAccessible(true);
        }
        long handle = (Long) call(create);
        System.out.println("handle: " + (handle != 0));
        int[] none = new int[0];

        long start = System.nanoTime();
        boolean woke = select(none, none, none, 60, handle);
        long waitedMs = (System.nanoTime() - start) / 1000000;
        System.out.println("empty wait: woke " + woke + ", waited the timeout " + (waitedMs >= 50));

        call(interrupt0, handle);
        start = System.nanoTime();
        woke = select(none, none, none, 10000, handle);
        System.out.println("after a wake-up: " + woke + ", at once " + ((System.nanoTime() - start) / 1000000 < 5000));
        System.out.println("wake-up consumed: " + select(none, none, none, 0, handle));

        call(interrupt0, handle);
        call(interrupt0, handle);
        System.out.println("two wake-ups: " + select(none, none, none, 0, handle) + " "
                + select(none, none, none, 0, handle) + " " + select(none, none, none, 0, handle));

        // A waker keeps returning when nobody drains the pipe.
        for (int i = 0; i < 100000; i++) {
            call(interrupt0, handle);
        }
        System.out.println("100000 wake-ups written: " + select(none, none, none, 0, handle));
        while (select(none, none, none, 0, handle)) {
            // drain what is left
        }

        try (FileInputStream in = new FileInputStream("/dev/null")) {
            int fd = descriptorOf(in.getFD());
            int[] r = {fd, -1};
            int[] w = {-1, -1};
            int[] x = {fd, -1};
            woke = select(r, w, x, 1000, handle);
            System.out.println("readable descriptor: woke " + woke + " read " + (r[0] == fd) + " except " + x[0]
                    + " untouched " + Arrays.toString(w) + " " + r[1]);
        }

        int[] big = {1024};
        try {
            select(big, new int[] {-1}, new int[] {-1}, 0, handle);
        } catch (IOException e) {
            System.out.println("descriptor 1024: " + e.getMessage());
        }

        call(delete, 0L);
        System.out.println("delete of no handle: returns");
        call(delete, handle);
        System.out.println("deleted");
    }
}
