import java.util.logging.Level;
import java.util.logging.LogRecord;
import java.util.logging.XMLFormatter;

// A record without a message but with parameters: the reference implementation's XMLFormatter
// fails with a NullPointerException (so a handler drops the record); here it lists the parameters.
public class Main {
    public static void main(String[] args) {
        Object[][] parameters = {{"p1", null, 5}, {}, null};
        for (Object[] p : parameters) {
            LogRecord r = new LogRecord(Level.FINE, null);
            r.setMillis(86400000L);
            r.setSequenceNumber(9);
            r.setThreadID(3);
            r.setParameters(p);
            System.out.print(new XMLFormatter().format(r));
        }
    }
}
