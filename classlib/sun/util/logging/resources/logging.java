package sun.util.logging.resources;

import java.util.ListResourceBundle;

/** The names of the standard logging levels, the bundle those levels name for their localized names. */
public final class logging extends ListResourceBundle {
    @Override
    protected Object[][] getContents() {
        return new Object[][] {
            {"ALL", "ALL"}, {"SEVERE", "SEVERE"}, {"WARNING", "WARNING"}, {"INFO", "INFO"}, {"CONFIG", "CONFIG"},
            {"FINE", "FINE"}, {"FINER", "FINER"}, {"FINEST", "FINEST"}, {"OFF", "OFF"},
        };
    }
}
