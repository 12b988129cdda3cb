import java.io.*;
import java.util.*;
import java.util.function.Supplier;
import java.util.logging.*;

public class Main {
    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Locale.setDefault(Locale.US);
        LogRecord rec = new LogRecord(Level.WARNING, "disk {0} at {1}% of {2}");
        rec.setParameters(new Object[] { "/var", 91.5, 1234567 });
        rec.setLoggerName("ops.disk");
        rec.setMillis(1600000000123L);
        rec.setSourceClassName("ops.Disk");
        rec.setSourceMethodName("check");
        SimpleFormatter sf = new SimpleFormatter();
        System.out.print(sf.format(rec).replace(System.lineSeparator(), "\n"));
        rec.setSourceClassName(null);
        System.out.print(sf.format(rec).replace(System.lineSeparator(), "\n"));
        rec.setThrown(new IOException("no space", new IllegalStateException("inner")));
        String withTrace = sf.format(rec).replace(System.lineSeparator(), "\n");
        for (String line : withTrace.split("\n")) if (!line.startsWith("\tat ") && !line.startsWith("\t...")) System.out.println(line);
        rec.setThrown(null);
        rec.setMessage("bad {0,number,integer} and {oops}");
        System.out.print(sf.format(rec));
        rec.setMessage(null);
        System.out.print(sf.format(rec));
        rec.setMessage("plain {0}");
        rec.setParameters(null);
        System.out.print(sf.format(rec));
        rec.setParameters(new Object[0]);
        System.out.print(sf.format(rec));

        XMLFormatter xf = new XMLFormatter();
        LogRecord x = new LogRecord(Level.INFO, "a <b> & \"c\" {0}");
        x.setParameters(new Object[] { "p<1>" });
        x.setLoggerName("xml.test");
        x.setMillis(1600000000123L);
        x.setSequenceNumber(5);
        x.setThreadID(9);
        x.setSourceClassName("X"); x.setSourceMethodName("m");
        System.out.print(xf.getHead(new ConsoleHandler()).replace(System.lineSeparator(), "\n"));
        System.out.print(xf.format(x).replace(System.lineSeparator(), "\n"));
        System.out.print(xf.getTail(null));

        ByteArrayOutputStream err = new ByteArrayOutputStream();
        PrintStream old = System.err;
        System.setErr(new PrintStream(err, true, "UTF-8"));
        ConsoleHandler ch = new ConsoleHandler();
        System.setErr(old);
        System.out.println("console level=" + ch.getLevel() + " formatter=" + ch.getFormatter().getClass().getSimpleName() + " encoding=" + ch.getEncoding() + " filter=" + ch.getFilter());
        Logger l = Logger.getLogger("supplier.test");
        l.setUseParentHandlers(false);
        l.addHandler(ch);
        int[] calls = { 0 };
        Supplier<String> s = () -> { calls[0]++; return "computed"; };
        l.fine(s);
        l.info(s);
        l.log(Level.SEVERE, new RuntimeException("boom"), () -> "with thrown");
        ch.flush();
        System.out.println("supplier calls=" + calls[0]);
        int lines = 0;
        for (String line : err.toString("UTF-8").split(System.lineSeparator())) {
            if (line.startsWith("\tat ")) continue;
            lines++;
            System.out.println("console: " + line.replaceAll("^[A-Z][a-z]{2} \\d\\d, \\d{4} \\d{1,2}:\\d\\d:\\d\\d [AP]M ", "DATE "));
        }
        System.out.println("level names " + Level.FINEST.getLocalizedName() + " " + Level.parse("FINEST") + " " + Level.parse("300"));
        try { Level.parse(null); } catch (NullPointerException e) { System.out.println("npe"); }
        System.out.println("handlers of root " + Logger.getLogger("").getHandlers().length + " " + Logger.getLogger("").getHandlers()[0].getClass().getSimpleName() + " level " + Logger.getLogger("").getLevel());
        System.out.println("logger level default " + l.getLevel() + " resource " + l.getResourceBundleName() + " filter " + l.getFilter());
        LogManager.getLogManager().readConfiguration(new ByteArrayInputStream("handlers=\n.level=FINE\nsupplier.test.level=SEVERE\nsupplier.test.useParentHandlers=true\n".getBytes()));
        System.out.println("after config " + l.getLevel() + " " + Logger.getLogger("").getLevel() + " root handlers " + Logger.getLogger("").getHandlers().length + " useParent " + l.getUseParentHandlers());
        Logger child = Logger.getLogger("supplier.test.child");
        System.out.println("child loggable FINE=" + child.isLoggable(Level.FINE) + " SEVERE=" + child.isLoggable(Level.SEVERE));
        System.out.println("mxbean " + LogManager.getLoggingMXBean().getLoggerLevel("supplier.test") + "|" + LogManager.getLoggingMXBean().getLoggerLevel("supplier.test.child") + "|" + LogManager.getLoggingMXBean().getLoggerLevel("no.such") + "|" + LogManager.getLoggingMXBean().getParentLoggerName("supplier.test.child"));
    }
}
