package java.util.logging;

import java.nio.charset.Charset;
import java.util.Calendar;
import java.util.MissingResourceException;
import java.util.ResourceBundle;

/**
 * Formats each record as a "record" element of a "log" document whose head names the handler's
 * encoding and the "logger.dtd" document type. Dates are local times to the second.
 */
public class XMLFormatter extends Formatter {
    public XMLFormatter() {
    }

    private static void escape(StringBuilder b, String text) {
        if (text == null) {
            text = "null";
        }
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == '<') {
                b.append("&lt;");
            } else if (c == '>') {
                b.append("&gt;");
            } else if (c == '&') {
                b.append("&amp;");
            } else {
                b.append(c);
            }
        }
    }

    private static void element(StringBuilder b, String indent, String name, String text) {
        b.append(indent).append('<').append(name).append('>');
        escape(b, text);
        b.append("</").append(name).append(">\n");
    }

    private static void twoDigits(StringBuilder b, int n) {
        if (n < 10) {
            b.append('0');
        }
        b.append(n);
    }

    /** yyyy-MM-ddTHH:mm:ss in the default time zone. */
    private static void appendDate(StringBuilder b, long millis) {
        Calendar c = Calendar.getInstance();
        c.setTimeInMillis(millis);
        b.append(c.get(Calendar.YEAR)).append('-');
        twoDigits(b, c.get(Calendar.MONTH) + 1);
        b.append('-');
        twoDigits(b, c.get(Calendar.DAY_OF_MONTH));
        b.append('T');
        twoDigits(b, c.get(Calendar.HOUR_OF_DAY));
        b.append(':');
        twoDigits(b, c.get(Calendar.MINUTE));
        b.append(':');
        twoDigits(b, c.get(Calendar.SECOND));
    }

    public String format(LogRecord record) {
        StringBuilder b = new StringBuilder(500);
        b.append("<record>\n");
        b.append("  <date>");
        appendDate(b, record.getMillis());
        b.append("</date>\n");
        b.append("  <millis>").append(record.getMillis()).append("</millis>\n");
        b.append("  <sequence>").append(record.getSequenceNumber()).append("</sequence>\n");
        if (record.getLoggerName() != null) {
            element(b, "  ", "logger", record.getLoggerName());
        }
        element(b, "  ", "level", record.getLevel().toString());
        if (record.getSourceClassName() != null) {
            element(b, "  ", "class", record.getSourceClassName());
        }
        if (record.getSourceMethodName() != null) {
            element(b, "  ", "method", record.getSourceMethodName());
        }
        b.append("  <thread>").append(record.getThreadID()).append("</thread>\n");
        String raw = record.getMessage();
        if (raw != null) {
            element(b, "  ", "message", formatMessage(record));
            ResourceBundle bundle = record.getResourceBundle();
            if (bundle != null) {
                try {
                    bundle.getString(raw);
                    element(b, "  ", "key", raw);
                    element(b, "  ", "catalog", record.getResourceBundleName());
                } catch (MissingResourceException | ClassCastException e) {
                    // not a key of the catalog: no key element
                }
            }
        }
        Object[] parameters = record.getParameters();
        // Parameters are listed when the message does not take them in as {n} references.
        if (parameters != null && parameters.length != 0 && (raw == null || raw.indexOf('{') < 0)) {
            for (Object p : parameters) {
                String text;
                try {
                    text = p.toString();
                } catch (Exception e) {
                    text = null;
                }
                if (text == null) {
                    b.append("  <param>???</param>\n");
                } else {
                    element(b, "  ", "param", text);
                }
            }
        }
        Throwable thrown = record.getThrown();
        if (thrown != null) {
            b.append("  <exception>\n");
            element(b, "    ", "message", thrown.toString());
            for (StackTraceElement frame : thrown.getStackTrace()) {
                b.append("    <frame>\n");
                element(b, "      ", "class", frame.getClassName());
                element(b, "      ", "method", frame.getMethodName());
                if (frame.getLineNumber() >= 0) {
                    b.append("      <line>").append(frame.getLineNumber()).append("</line>\n");
                }
                b.append("    </frame>\n");
            }
            b.append("  </exception>\n");
        }
        b.append("</record>\n");
        return b.toString();
    }

    public String getHead(Handler h) {
        String encoding = h == null ? null : h.getEncoding();
        if (encoding == null) {
            encoding = Charset.defaultCharset().name();
        }
        try {
            encoding = Charset.forName(encoding).name();
        } catch (Exception e) {
            // the name as the handler gave it
        }
        return "<?xml version=\"1.0\" encoding=\"" + encoding + "\" standalone=\"no\"?>\n"
                + "<!DOCTYPE log SYSTEM \"logger.dtd\">\n"
                + "<log>\n";
    }

    public String getTail(Handler h) {
        return "</log>\n";
    }
}
