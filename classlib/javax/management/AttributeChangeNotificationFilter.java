package javax.management;

import java.util.Vector;

/** Passes the attribute change notifications of the enabled attributes. */
public class AttributeChangeNotificationFilter implements NotificationFilter {
    private static final long serialVersionUID = -6347317584796410029L;

    private final Vector<String> enabledAttributes = new Vector<String>();

    public synchronized boolean isNotificationEnabled(Notification notification) {
        return notification instanceof AttributeChangeNotification
            && enabledAttributes.contains(((AttributeChangeNotification) notification).getAttributeName());
    }

    public synchronized void enableAttribute(String name) throws IllegalArgumentException {
        if (name == null) {
            throw new IllegalArgumentException("The name cannot be null.");
        }
        if (!enabledAttributes.contains(name)) {
            enabledAttributes.add(name);
        }
    }

    public synchronized void disableAttribute(String name) {
        enabledAttributes.remove(name);
    }

    public synchronized void disableAllAttributes() {
        enabledAttributes.clear();
    }

    public synchronized Vector<String> getEnabledAttributes() {
        return enabledAttributes;
    }
}
