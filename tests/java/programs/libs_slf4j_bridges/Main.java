import org.slf4j.Logger;
import org.slf4j.LoggerFactory;
import org.slf4j.MarkerFactory;
import org.slf4j.bridge.SLF4JBridgeHandler;
import org.slf4j.helpers.MessageFormatter;
import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;

public class Main {
    static class Worker {
        private static final Logger log = LoggerFactory.getLogger(Worker.class);
        private static final org.apache.commons.logging.Log jcl = org.apache.commons.logging.LogFactory.getLog("legacy.jcl");
        private static final org.apache.log4j.Logger log4j = org.apache.log4j.Logger.getLogger("legacy.log4j");

        void run(int n) {
            log.info("processing {} items for {}", n, "tenant-7");
            log.debug("debug detail {}", n);
            log.trace("hidden trace");
            if (n > 2) log.warn("large batch: {} > {}", n, 2);
            jcl.info("commons-logging says " + n);
            jcl.debug("commons-logging debug");
            log4j.warn("log4j warns about " + n);
            log4j.info("log4j info");
            try {
                Object[] arr = new Object[n];
                arr[n] = "boom";
            } catch (ArrayIndexOutOfBoundsException e) {
                log.error("failed with {} items", n, new IllegalStateException("batch failed", e).getMessage() == null ? null : "(stack elided)");
            }
        }
    }

    public static void main(String[] args) {
        System.setProperty("org.slf4j.simpleLogger.logFile", "System.out");
        System.setProperty("org.slf4j.simpleLogger.defaultLogLevel", "info");
        System.setProperty("org.slf4j.simpleLogger.log.Main$Worker", "debug");
        System.setProperty("org.slf4j.simpleLogger.showThreadName", "true");
        System.setProperty("org.slf4j.simpleLogger.levelInBrackets", "true");
        System.setProperty("org.slf4j.simpleLogger.showShortLogName", "true");
        System.setProperty("org.slf4j.simpleLogger.warnLevelString", "WARNING");
        Logger root = LoggerFactory.getLogger("app.root");
        root.info("started with args {}", Arrays.toString(args));
        root.info("marker message", MarkerFactory.getMarker("AUDIT"));
        root.info(MarkerFactory.getMarker("AUDIT"), "with marker {}", 1);
        System.out.println("enabled info=" + root.isInfoEnabled() + " debug=" + root.isDebugEnabled() + " name=" + root.getName()
            + " factory=" + LoggerFactory.getILoggerFactory().getClass().getSimpleName());
        new Worker().run(3);
        Thread t = new Thread(() -> LoggerFactory.getLogger("app.thread").info("from a named thread {}", Thread.currentThread().getName()), "worker-1");
        t.start();
        try { t.join(); } catch (InterruptedException e) { throw new RuntimeException(e); }

        // java.util.logging routed into slf4j
        SLF4JBridgeHandler.removeHandlersForRootLogger();
        SLF4JBridgeHandler.install();
        java.util.logging.Logger jul = java.util.logging.Logger.getLogger("legacy.jul");
        jul.info("jul info routed");
        jul.log(java.util.logging.Level.WARNING, "jul warning with param {0} and {1}", new Object[] {"p0", 42});
        jul.fine("jul fine dropped");
        System.out.println("bridge installed " + SLF4JBridgeHandler.isInstalled());
        SLF4JBridgeHandler.uninstall();

        // message formatting rules
        Map<String, Object> m = new HashMap<>();
        m.put("k", 1);
        String[] cases = {
            MessageFormatter.format("a {} b", "X").getMessage(),
            MessageFormatter.arrayFormat("{} {} {}", new Object[] {1, null, new int[] {1, 2}}).getMessage(),
            MessageFormatter.format("escaped \\{} and {}", "Y").getMessage(),
            MessageFormatter.format("double escaped \\\\{}", "Z").getMessage(),
            MessageFormatter.format("too few {} {}", "only").getMessage(),
            MessageFormatter.arrayFormat("nested {}", new Object[] {new Object[] {"a", new String[] {"b"}}}).getMessage(),
            MessageFormatter.format("map {}", m).getMessage(),
            String.valueOf(MessageFormatter.arrayFormat("trailing {}", new Object[] {"v", new RuntimeException("t")}).getThrowable()),
        };
        for (String c : cases) System.out.println("fmt: " + c);
    }
}
