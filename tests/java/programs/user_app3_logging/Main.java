import java.io.*;
import java.util.*;
import java.util.logging.*;
public class Main {
    public static void main(String[] args) throws Exception {
        System.setProperty("java.util.logging.SimpleFormatter.format", "[%4$s] %3$s %2$s: %5$s%6$s%n");
        Logger root = Logger.getLogger("");
        for (Handler h : root.getHandlers()) root.removeHandler(h);
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        StreamHandler sh = new StreamHandler(bo, new SimpleFormatter());
        sh.setLevel(Level.ALL);
        root.addHandler(sh);
        Logger a = Logger.getLogger("com.shop.Cart");
        a.setLevel(Level.FINER);
        a.info("cart opened");
        a.entering("Cart", "add", new Object[]{"apple", 3});
        a.exiting("Cart", "add", true);
        a.log(Level.WARNING, "stock low: {0} left of {1,number,integer}", new Object[]{2, 1000});
        a.log(Level.SEVERE, "checkout failed", new IOException("disk"));
        Logger.getLogger("com.shop").setLevel(Level.OFF);
        Logger.getLogger("com.shop.Other").severe("silenced");
        a.config("config msg");
        a.throwing("Cart", "pay", new IllegalStateException("x"));
        sh.flush();
        String out = bo.toString("UTF-8");
        for (String l : out.split("\n")) System.out.println(l.startsWith("\tat ") ? "\tat ..." : l);
        System.out.println(Logger.getLogger("com.shop.Cart").getParent().getName() + " " + Logger.getLogger("com.shop.Other").getParent().getName() + " " + a.getLevel() + " " + Logger.getGlobal().getName() + " " + Logger.getAnonymousLogger().getParent().getName().isEmpty());
        LogRecord r = new LogRecord(Level.INFO, "x"); r.setLoggerName("n");
        XMLFormatter xf = new XMLFormatter();
        String x = xf.format(r);
        System.out.println(x.contains("<level>INFO</level>") + " " + x.contains("<logger>n</logger>") + " " + x.contains("<message>x</message>"));
        Filter f = rec -> !rec.getMessage().contains("secret");
        a.setFilter(f); a.info("secret data"); a.info("public"); sh.flush();
        String[] more = bo.toString("UTF-8").split("\n"); System.out.println(more[more.length - 1]);
        System.out.println(Level.parse("FINEST").getLocalizedName() + " " + Level.CONFIG.getName() + " " + Level.parse("1000") + " " + Level.parse("123").getName());
        try { Level.parse("NOPE"); } catch (IllegalArgumentException e) { System.out.println(e.getMessage()); }
        ErrorManager em = new ErrorManager();
        System.out.println(ErrorManager.FORMAT_FAILURE + " " + LogManager.getLogManager().getLogger("com.shop.Cart").getName() + " " + new TreeSet<>(Collections.list(LogManager.getLogManager().getLoggerNames())).contains("com.shop"));
    }
}
