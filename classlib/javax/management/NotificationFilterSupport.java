package javax.management;

import java.util.Vector;

/** Passes the notifications whose type starts with one of the enabled prefixes. */
public class NotificationFilterSupport implements NotificationFilter {
    private static final long serialVersionUID = 6579080007561786969L;

    private final Vector<String> enabledTypes = new Vector<String>();

    public synchronized boolean isNotificationEnabled(Notification notification) {
        if (notification == null) {
            return false;
        }
        String type = notification.getType();
        for (String prefix : enabledTypes) {
            if (type.startsWith(prefix)) {
                return true;
            }
        }
        return false;
    }

    public synchronized void enableType(String prefix) throws IllegalArgumentException {
        if (prefix == null) {
            throw new IllegalArgumentException("The prefix cannot be null.");
        }
        if (!enabledTypes.contains(prefix)) {
            enabledTypes.add(prefix);
        }
    }

    public synchronized void disableType(String prefix) {
        enabledTypes.remove(prefix);
    }

    public synchronized void disableAllTypes() {
        enabledTypes.clear();
    }

    public synchronized Vector<String> getEnabledTypes() {
        return enabledTypes;
    }
}
