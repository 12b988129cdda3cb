package java.util.logging;

import java.io.Serializable;
import java.util.ArrayList;
import java.util.Locale;
import java.util.ResourceBundle;

/** A logging level: a name and an integer value; the standard levels are constants. */
public class Level implements Serializable {
    private static final long serialVersionUID = -8176160795706313070L;
    private static final ArrayList<Level> KNOWN = new ArrayList<Level>();

    // The bundle of the standard levels' localized names.
    private static final String STANDARD_BUNDLE = "sun.util.logging.resources.logging";

    public static final Level OFF = new Level("OFF", Integer.MAX_VALUE, STANDARD_BUNDLE);
    public static final Level SEVERE = new Level("SEVERE", 1000, STANDARD_BUNDLE);
    public static final Level WARNING = new Level("WARNING", 900, STANDARD_BUNDLE);
    public static final Level INFO = new Level("INFO", 800, STANDARD_BUNDLE);
    public static final Level CONFIG = new Level("CONFIG", 700, STANDARD_BUNDLE);
    public static final Level FINE = new Level("FINE", 500, STANDARD_BUNDLE);
    public static final Level FINER = new Level("FINER", 400, STANDARD_BUNDLE);
    public static final Level FINEST = new Level("FINEST", 300, STANDARD_BUNDLE);
    public static final Level ALL = new Level("ALL", Integer.MIN_VALUE, STANDARD_BUNDLE);

    private final String name;
    private final int value;
    private final String resourceBundleName;

    protected Level(String name, int value) {
        this(name, value, null);
    }

    protected Level(String name, int value, String resourceBundleName) {
        if (name == null) {
            throw new NullPointerException();
        }
        this.name = name;
        this.value = value;
        this.resourceBundleName = resourceBundleName;
        synchronized (KNOWN) {
            KNOWN.add(this);
        }
    }

    public String getResourceBundleName() {
        return resourceBundleName;
    }

    public String getName() {
        return name;
    }

    /** The level's name in its bundle for the default locale; the name itself without one. */
    public String getLocalizedName() {
        if (resourceBundleName == null) {
            return name;
        }
        try {
            ResourceBundle rb = ResourceBundle.getBundle(resourceBundleName, Locale.getDefault(),
                                                         ClassLoader.getSystemClassLoader());
            return rb.getString(name);
        } catch (RuntimeException e) {   // no bundle or no such key
            return name;
        }
    }

    public final String toString() {
        return name;
    }

    public final int intValue() {
        return value;
    }

    /** A level by name, or by integer value (a new level named after the number when none has it). */
    public static synchronized Level parse(String name) throws IllegalArgumentException {
        name.length();   // null check
        synchronized (KNOWN) {
            for (Level l : KNOWN) {
                if (l.name.equals(name)) {
                    return l;
                }
            }
        }
        try {
            int x = Integer.parseInt(name);
            synchronized (KNOWN) {
                for (Level l : KNOWN) {
                    if (l.value == x) {
                        return l;
                    }
                }
            }
            return new Level(name, x);
        } catch (NumberFormatException ex) {
            throw new IllegalArgumentException("Bad level \"" + name + "\"");
        }
    }

    public boolean equals(Object ox) {
        return ox instanceof Level && ((Level) ox).value == value;
    }

    public int hashCode() {
        return value;
    }
}
