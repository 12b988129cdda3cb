import java.lang.reflect.Modifier;
import java.nio.charset.Charset;
import java.security.Permission;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;

/**
 * Java 8 API members later releases dropped or changed, so the output is this file's expected.out
 * rather than a newer JDK's: Thread.destroy, the window-system checks of SecurityManager, and the
 * "-" between a locale's script and extensions in toString.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        System.out.println("interface " + Modifier.toString(Modifier.interfaceModifiers()));
        System.out.println("constructor " + Modifier.toString(Modifier.constructorModifiers()));
        System.out.println("parameter " + Modifier.toString(Modifier.parameterModifiers()));
        System.out.println("charset " + Charset.forName("latin1").displayName(Locale.GERMANY));

        List<String> kinds = new ArrayList<>();
        Executor recording = r -> {
            kinds.add(r instanceof CompletableFuture.AsynchronousCompletionTask ? "async task" : "other");
            r.run();
        };
        CompletableFuture.supplyAsync(() -> 1, recording).thenApplyAsync(x -> x + 1, recording).thenApply(x -> x * 2).join();
        recording.execute(() -> { });
        System.out.println("executed " + kinds);

        for (String tag : new String[] {"zh-Hant-TW-x-java", "sr-Latn-RS-u-nu-latn", "en-Latn"}) {
            System.out.println(tag + " -> " + Locale.forLanguageTag(tag));
        }

        try {
            new Thread().destroy();
        } catch (NoSuchMethodError e) {
            System.out.println("destroy: " + e);
        }

        List<String> asked = new ArrayList<>();
        System.setSecurityManager(new SecurityManager() {
            @Override
            public void checkPermission(Permission p) {
                if (p instanceof java.awt.AWTPermission) {
                    asked.add(p.getName());
                    if (!p.getName().equals("accessEventQueue")) {
                        throw new SecurityException("denied " + p.getName());
                    }
                }
            }
        });
        SecurityManager sm = System.getSecurityManager();
        System.out.println("top-level window trusted: " + sm.checkTopLevelWindow(new Object()));
        try {
            sm.checkSystemClipboardAccess();
        } catch (SecurityException e) {
            System.out.println("clipboard: " + e.getMessage());
        }
        sm.checkAwtEventQueueAccess();
        System.out.println("event queue allowed");
        try {
            sm.checkTopLevelWindow(null);
        } catch (NullPointerException e) {
            System.out.println("null window: " + e.getMessage());
        }
        System.out.println("asked " + asked);
    }
}
