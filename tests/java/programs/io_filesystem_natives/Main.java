import java.io.File;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;

// The file-system natives called directly, with values the library itself never passes: an access
// mode or space kind out of range is an IllegalArgumentException (the VM goes on), and the
// sun.nio.fs natives report their errors by number.
public class Main {
    static Object call(Class<?> cls, Object receiver, String name, Class<?>[] types, Object... args) throws Exception {
        Method m = cls.getDeclaredMethod(name, types);
        m.setAccessible(true);
        try {
            return m.invoke(receiver, args);
        } catch (InvocationTargetException e) {
            Throwable t = e.getCause();
            String detail = t.getMessage();
            try {
                Method errno = t.getClass().getDeclaredMethod("errno");
                errno.setAccessible(true);
                detail = "errno " + errno.invoke(t);
            } catch (NoSuchMethodException notUnix) {
                // not a UnixException
            }
            return t.getClass().getName() + ": " + detail;
        }
    }

    public static void main(String[] args) throws Exception {
        Class<?> ufs = Class.forName("java.io.UnixFileSystem");
        java.lang.reflect.Field instance = ufs.getDeclaredField("INSTANCE");
        instance.setAccessible(true);
        Object fs = instance.get(null);
        File tmp = new File(System.getProperty("java.io.tmpdir"));
        Class<?>[] access = {File.class, int.class};
        System.out.println("checkAccess 4 " + call(ufs, fs, "checkAccess", access, tmp, 4));
        System.out.println("checkAccess 3 " + call(ufs, fs, "checkAccess", access, tmp, 3));
        System.out.println("checkAccess 8 " + call(ufs, fs, "checkAccess", access, tmp, 8));
        Class<?>[] perm = {File.class, int.class, boolean.class, boolean.class};
        System.out.println("setPermission 0 " + call(ufs, fs, "setPermission", perm, tmp, 0, true, true));
        System.out.println("getSpace 3 " + call(ufs, fs, "getSpace", new Class<?>[] {File.class, int.class}, tmp, 3));
        System.out.println("getSpace -1 " + call(ufs, fs, "getSpace", new Class<?>[] {File.class, int.class}, tmp, -1));
        System.out.println("/dev/null attributes " + call(ufs, fs, "getBooleanAttributes0", new Class<?>[] {File.class},
                new File("/dev/null")));

        Class<?> nd = Class.forName("sun.nio.fs.UnixNativeDispatcher");
        System.out.println("strerror 2 " + new String((byte[]) call(nd, null, "strerror", new Class<?>[] {int.class}, 2)));
        System.out.println("strerror 0 length " + ((byte[]) call(nd, null, "strerror", new Class<?>[] {int.class}, 0)).length);
        System.out.println("getpwuid unknown " + call(nd, null, "getpwuid", new Class<?>[] {int.class}, 1999999999));
        System.out.println("getpwuid 0 " + new String((byte[]) call(nd, null, "getpwuid", new Class<?>[] {int.class}, 0)));
        System.out.println("close unknown descriptor " + call(nd, null, "close", new Class<?>[] {int.class}, 987));
        System.out.println("read bad descriptor " + call(nd, null, "read", new Class<?>[] {int.class, long.class, int.class}, 987, 0L, 0));
        System.out.println("dup bad descriptor " + call(nd, null, "dup", new Class<?>[] {int.class}, 987));
        Object dup = call(nd, null, "dup", new Class<?>[] {int.class}, 1);
        System.out.println("dup of stdout is new " + (((Integer) dup) > 2));
        System.out.println("close dup " + call(nd, null, "close", new Class<?>[] {int.class}, dup));
        System.out.println("closed twice " + call(nd, null, "close", new Class<?>[] {int.class}, dup));
        System.out.println("still printing");
    }
}
