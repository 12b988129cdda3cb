package java.util.logging;

public abstract class Formatter {
    protected Formatter() {
    }

    public abstract String format(LogRecord record);

    public String getHead(Handler h) {
        return "";
    }

    public String getTail(Handler h) {
        return "";
    }

    /** The record's message with its parameters put in for "{0}"-style references. */
    public synchronized String formatMessage(LogRecord record) {
        String format = record.getMessage();
        java.util.ResourceBundle catalog = record.getResourceBundle();
        if (catalog != null && format != null) {
            try {
                format = catalog.getString(format);
            } catch (java.util.MissingResourceException e) {
                // the message itself then
            }
        }
        Object[] parameters = record.getParameters();
        if (format == null || parameters == null || parameters.length == 0) {
            return format;
        }
        int index = format.indexOf("{");
        if (index < 0 || index + 2 > format.length()) {
            return format;
        }
        char c = format.charAt(index + 1);
        if (c < '0' || c > '3') {
            return format;   // only messages that start a parameter with {0..3 are formatted
        }
        StringBuilder sb = new StringBuilder();
        int i = 0;
        while (i < format.length()) {
            char ch = format.charAt(i);
            int close = ch == '{' ? format.indexOf('}', i) : -1;
            if (close > i + 1) {
                String n = format.substring(i + 1, close);
                int comma = n.indexOf(',');
                try {
                    int k = Integer.parseInt(comma < 0 ? n : n.substring(0, comma));
                    sb.append(k >= 0 && k < parameters.length ? String.valueOf(parameters[k]) : "{" + k + "}");
                    i = close + 1;
                    continue;
                } catch (NumberFormatException e) {
                    // not a parameter reference: copied as it is
                }
            }
            sb.append(ch);
            i++;
        }
        return sb.toString();
    }
}
