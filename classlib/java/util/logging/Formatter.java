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

    /**
     * The record's message, looked up in its bundle when it has one, with its parameters put in by
     * java.text.MessageFormat when it refers to one of the first four ("{0" to "{3"); a message that
     * cannot be formatted comes back as it is.
     */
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
        if (format.indexOf("{0") < 0 && format.indexOf("{1") < 0 && format.indexOf("{2") < 0 && format.indexOf("{3") < 0) {
            return format;
        }
        try {
            return java.text.MessageFormat.format(format, parameters);
        } catch (RuntimeException e) {
            return format;   // a pattern or an argument MessageFormat refuses
        }
    }
}
